#pragma once

#include <vector>

#include "analytics/DTO/ReportMessage.h"
#include "analytics/Interface/IStreamSerializer.h"

namespace Tovrin::Tessavo::DTO {

/// The sessions file: one report message with a zero send time and the stored sessions.
class SessionsProtoSerializer final : public Interface::IStreamSerializer<std::vector<ReportMessage::Session>>
{
public:
    void Serialize(Protobuf::OutputStream& stream,
                   const std::vector<ReportMessage::Session>& sessions) const override;
    /// The sessions read; an empty input gives an empty list. Sessions that could not be written
    /// back are left out.
    std::vector<ReportMessage::Session> Deserialize(Protobuf::InputStream& stream) const override;
};

} // namespace Tovrin::Tessavo::DTO
