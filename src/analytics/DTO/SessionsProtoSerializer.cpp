#include "analytics/DTO/SessionsProtoSerializer.h"

namespace Tovrin::Tessavo::DTO {

void SessionsProtoSerializer::Serialize(Protobuf::OutputStream& stream,
                                        const std::vector<ReportMessage::Session>& sessions) const
{
    ReportMessage message;
    message.SendTime = Time{};
    message.Sessions = sessions;
    Protobuf::Serialize(stream, message);
}

std::vector<ReportMessage::Session> SessionsProtoSerializer::Deserialize(Protobuf::InputStream& stream) const
{
    // A session that cannot be written again (no description, a required field missing) would
    // make every later save of the file fail, so it is dropped here.
    auto sessions = Protobuf::Deserialize<ReportMessage>(stream).Sessions;
    std::erase_if(sessions, [](const ReportMessage::Session& session) {
        try {
            Protobuf::SerializeToBytes(session);
            return false;
        } catch (const Protobuf::ProtocolBufferException&) {
            return true;
        }
    });
    return sessions;
}

} // namespace Tovrin::Tessavo::DTO
