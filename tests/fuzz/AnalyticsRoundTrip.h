#pragma once

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <utility>

#include <QByteArray>

#include "analytics/Protobuf/Streams.h"

// What every analytics file reader must do with any input: end in a value or an error, and a value
// read writes back to bytes that read and write back the very same bytes (compared as bytes, since
// a NaN is not equal to itself).
template <typename Serializer> int ReadWriteRead(const uint8_t* data, size_t size)
{
    using namespace Tovrin::Tessavo;
    const Serializer serializer;
    decltype(serializer.Deserialize(std::declval<Protobuf::InputStream&>())) value;
    try {
        Protobuf::InputStream stream(
            QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
        value = serializer.Deserialize(stream);
    } catch (const std::exception&) {
        return 0;
    }
    Protobuf::OutputStream written;
    serializer.Serialize(written, value); // what was read can always be written again
    Protobuf::InputStream again(written.Bytes());
    Protobuf::OutputStream rewritten;
    serializer.Serialize(rewritten, serializer.Deserialize(again));
    if (rewritten.Bytes() != written.Bytes())
        std::abort();
    return 0;
}
