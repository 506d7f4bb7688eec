#pragma once

#include <stdexcept>
#include <string>

namespace Tovrin::Tessavo::Protobuf {

/// A record that is malformed or incomplete on the wire, or lacks a required field when written.
class ProtocolBufferException : public std::runtime_error
{
public:
    explicit ProtocolBufferException(const std::string& message)
        : std::runtime_error(message)
    {}
};

/// The input ended inside a value or a bounded record.
class EndOfStreamException : public std::runtime_error
{
public:
    EndOfStreamException()
        : std::runtime_error("Unable to read beyond the end of the stream.")
    {}
    explicit EndOfStreamException(const std::string& message)
        : std::runtime_error(message)
    {}
};

} // namespace Tovrin::Tessavo::Protobuf
