#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "parlotune/platform/NetworkConnection.h"

namespace google::protobuf {
class MessageLite;
}

namespace Parlotune {

/// Received bytes not yet consumed, with a read position.
class ReceiveBuffer
{
public:
    void append(const uint8_t* data, size_t size) { _data.append(reinterpret_cast<const char*>(data), size); }
    void clear()
    {
        _data.clear();
        _position = 0;
    }
    /// Forgets the bytes before the read position.
    void compact()
    {
        _data.erase(0, _position);
        _position = 0;
    }
    std::string_view unread() const { return std::string_view(_data).substr(_position); }
    size_t position() const { return _position; }
    void seek(size_t position) { _position = position; }
    size_t size() const { return _data.size(); }

private:
    std::string _data;
    size_t _position = 0;
};

/// Reads one framed message (its size in hexadecimal, a line break, the bytes) at the read
/// position. Only bytes that have arrived are held, whatever size the frame declares.
class ProtobufReader
{
public:
    enum class Status
    {
        NeedMoreData, ///< the frame is incomplete; the read position is unchanged
        BadFrame,     ///< no usable size; the read position is unchanged
        Read          ///< the frame was consumed; see parsed
    };

    /// The largest message that the server sends us; larger sizes count as unusable.
    static constexpr int32_t MaxMessageSize = 1 << 20;

    /// `name` opens the reader's log lines.
    explicit ProtobufReader(std::string name)
        : _name(std::move(name))
    {}

    /// On Read, `parsed` tells whether the bytes parsed completely, required fields included; the
    /// message keeps whatever was parsed either way.
    Status readProtobufPacket(ReceiveBuffer& buffer, google::protobuf::MessageLite& message,
                              bool& parsed) const;

private:
    std::string _name;
};

/// One packet: the message's size in lowercase hexadecimal, "\r\n", the serialized message.
Platform::Packet framePacket(const google::protobuf::MessageLite& message);

} // namespace Parlotune
