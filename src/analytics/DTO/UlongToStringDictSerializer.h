#pragma once

#include <cstdint>
#include <map>

#include <QString>

#include "analytics/Interface/IStreamSerializer.h"

namespace Tovrin::Tessavo::DTO {

/// Session identifiers and the request-parameter text each session began with.
using SessionIdMap = std::map<std::uint64_t, QString>;

/// The map file: entries to the end of the file, each an 8-byte little-endian identifier, a 4-byte
/// little-endian signed byte count and that many UTF-8 bytes. No header, count or trailer.
class UlongToStringDictSerializer final : public Interface::IStreamSerializer<SessionIdMap>
{
public:
    void Serialize(Protobuf::OutputStream& stream, const SessionIdMap& map) const override;
    /// An entry cut short at the end is dropped; a negative length, a length beyond the end of the
    /// input or a repeated identifier throws.
    SessionIdMap Deserialize(Protobuf::InputStream& stream) const override;
};

} // namespace Tovrin::Tessavo::DTO
