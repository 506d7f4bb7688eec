// The session request-parameter map as read at start.
#include "AnalyticsRoundTrip.h"
#include "analytics/DTO/UlongToStringDictSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return ReadWriteRead<Tovrin::Tessavo::DTO::UlongToStringDictSerializer>(data, size);
}
