#include "parlotune/protocol/ProtobufReader.h"

#include <charconv>
#include <google/protobuf/message_lite.h>

#include "parlotune/core/Log.h"
#include "parlotune/core/TextUtils.h"

namespace Parlotune {
namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

/// Room left for what follows the digits on the length line before it counts as garbage.
constexpr size_t MaxLineTail = 16;

} // namespace

ProtobufReader::Status ProtobufReader::readProtobufPacket(ReceiveBuffer& buffer,
                                                          google::protobuf::MessageLite& message,
                                                          bool& parsed) const
{
    parsed = false;
    message.Clear();
    const std::string_view unread = buffer.unread();
    size_t at = 0;
    while (at < unread.size() && isSpace(unread[at]))
        ++at;
    if (at == unread.size())
        return Status::NeedMoreData;

    int64_t length = 0;
    const size_t digitsBegin = at;
    while (at < unread.size() && hexDigit(unread[at]) >= 0) {
        length = length * 16 + hexDigit(unread[at]);
        ++at;
        if (length > MaxMessageSize)
            break;
    }
    if (at == unread.size() && length <= MaxMessageSize)
        return Status::NeedMoreData; // more digits may follow
    if (at == digitsBegin || length <= 0 || length > MaxMessageSize) {
        logMessage(0, "%s: error: size <= 0", _name.c_str());
        return Status::BadFrame;
    }

    const size_t lineEnd = unread.find('\n', at);
    if (lineEnd == std::string_view::npos) {
        if (unread.size() - at > MaxLineTail) {
            logMessage(0, "%s: error: size <= 0", _name.c_str());
            return Status::BadFrame;
        }
        return Status::NeedMoreData;
    }
    if (lineEnd - at > MaxLineTail) {
        logMessage(0, "%s: error: size <= 0", _name.c_str());
        return Status::BadFrame;
    }
    const size_t bodyBegin = lineEnd + 1;
    const auto size = static_cast<size_t>(length);
    if (unread.size() - bodyBegin < size)
        return Status::NeedMoreData;

    const std::string_view body = unread.substr(bodyBegin, size);
    buffer.seek(buffer.position() + bodyBegin + size);
    parsed =
        message.ParsePartialFromArray(body.data(), static_cast<int>(body.size())) && message.IsInitialized();
    if (!parsed) {
        logMessage(0, "%s: cannot parse packet: %s", _name.c_str(), escapeForLog(body).c_str());
    }
    return Status::Read;
}

Platform::Packet framePacket(const google::protobuf::MessageLite& message)
{
    const size_t size = message.ByteSizeLong();
    char line[20];
    auto [end, error] = std::to_chars(line, line + sizeof line - 2, size, 16);
    *end++ = '\r';
    *end++ = '\n';
    const auto lineSize = static_cast<size_t>(end - line);
    auto packet = std::make_unique<Platform::Bytes>(lineSize + size);
    std::copy(line, end, packet->begin());
    // Written without the initialization check: the caller decides what goes on the wire.
    message.SerializePartialToArray(packet->data() + lineSize, static_cast<int>(size));
    return packet;
}

} // namespace Parlotune
