#pragma once

#include <cstdint>

#include <QByteArray>

namespace Tovrin::Tessavo::Protobuf {

/// A reader over bytes held in memory. Reads past the end yield -1 or short counts; nothing is
/// ever allocated for a length that the input cannot hold.
class InputStream
{
public:
    explicit InputStream(QByteArray bytes)
        : _bytes(std::move(bytes))
    {}

    /// The next byte, or -1 at the end.
    int ReadByte() noexcept
    {
        if (_position >= _bytes.size())
            return -1;
        return static_cast<std::uint8_t>(_bytes[_position++]);
    }
    /// Copies up to `count` bytes; returns how many there were.
    qsizetype Read(char* destination, qsizetype count) noexcept;
    /// Moves forward; a step beyond the end fails with EndOfStreamException and moves nothing.
    void Skip(std::uint64_t count);

    qsizetype Position() const noexcept { return _position; }
    qsizetype Length() const noexcept { return _bytes.size(); }
    qsizetype Remaining() const noexcept { return _bytes.size() - _position; }

private:
    QByteArray _bytes;
    qsizetype _position = 0;
};

/// A growing byte buffer that records are written into.
class OutputStream
{
public:
    void WriteByte(std::uint8_t byte) { _bytes.append(static_cast<char>(byte)); }
    void Write(const char* data, qsizetype count) { _bytes.append(data, count); }
    void Write(const QByteArray& bytes) { _bytes.append(bytes); }

    qsizetype Length() const noexcept { return _bytes.size(); }
    void Clear() { _bytes.clear(); }
    const QByteArray& Bytes() const& noexcept { return _bytes; }
    QByteArray Bytes() && noexcept { return std::move(_bytes); }

private:
    QByteArray _bytes;
};

} // namespace Tovrin::Tessavo::Protobuf
