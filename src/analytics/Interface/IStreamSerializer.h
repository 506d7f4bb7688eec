#pragma once

#include "analytics/Protobuf/Streams.h"

namespace Tovrin::Tessavo::Interface {

/// Writes a value to a stream and reads one back; a value that does not decode throws.
template <typename T> class IStreamSerializer
{
public:
    virtual ~IStreamSerializer() = default;
    virtual void Serialize(Protobuf::OutputStream& stream, const T& value) const = 0;
    virtual T Deserialize(Protobuf::InputStream& stream) const = 0;
};

} // namespace Tovrin::Tessavo::Interface
