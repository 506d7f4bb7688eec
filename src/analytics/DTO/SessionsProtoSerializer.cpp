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

namespace {

template <typename R> bool IsWritable(const R& record)
{
    try {
        Protobuf::SerializeToBytes(record);
        return true;
    } catch (const Protobuf::ProtocolBufferException&) {
        return false;
    }
}

} // namespace

std::vector<ReportMessage::Session> SessionsProtoSerializer::Deserialize(Protobuf::InputStream& stream) const
{
    // A value that cannot be written again (a required field missing) would make every later
    // save of the file fail, so it is dropped here: an event on its own, a session that lacks
    // its description with its events.
    auto sessions = Protobuf::Deserialize<ReportMessage>(stream).Sessions;
    for (auto& session : sessions)
        std::erase_if(session.Events,
                      [](const ReportMessage::Session::Event& event) { return !IsWritable(event); });
    std::erase_if(sessions, [](const ReportMessage::Session& session) { return !IsWritable(session); });
    return sessions;
}

} // namespace Tovrin::Tessavo::DTO
