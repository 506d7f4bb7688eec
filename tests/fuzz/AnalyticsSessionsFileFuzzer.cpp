// The stored sessions as read at start; a session that could not be written again is dropped.
#include "AnalyticsRoundTrip.h"
#include "analytics/DTO/SessionsProtoSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return ReadWriteRead<Tovrin::Tessavo::DTO::SessionsProtoSerializer>(data, size);
}
