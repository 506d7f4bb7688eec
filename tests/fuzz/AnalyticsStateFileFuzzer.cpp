// The analytics state file as read at start.
#include "AnalyticsRoundTrip.h"
#include "analytics/DL/Config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return ReadWriteRead<Tovrin::Tessavo::DL::ConfigProtoSerializer>(data, size);
}
