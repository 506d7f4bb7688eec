#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tovrin::Standin {

/// Header fields in the order in which they travelled; names keep the case they were sent in.
using HeaderList = std::vector<std::pair<std::string, std::string>>;

/// What a fault plan (`Server::Options::faults`) did to an answer on purpose.
enum class Misbehaviour
{
    None,
    /// Answered as usual, after a pause of up to a few seconds.
    Delay,
    /// The connection closed before the status line.
    CutBeforeHeaders,
    /// Status line, headers and half of the body, then the connection closed.
    CutMidBody,
    /// A well-framed answer whose body has bytes changed or is cut short.
    Garble,
    /// 500 with a plain-text reason in place of the answer.
    ServerError,
};

/// One request exactly as it arrived: `target` holds the request line's target byte for byte,
/// before any decoding, so a test can check how the client escaped it.
struct RecordedRequest
{
    std::string method;
    std::string target;
    HeaderList headers;
    std::string body;
    /// What the fault plan did to its answer.
    Misbehaviour misbehaviour = Misbehaviour::None;

    /// The target up to the "?", still escaped.
    std::string_view Path() const;
    /// The target after the "?", still escaped; empty when there is none.
    std::string_view Query() const;
    /// The first header of that name, compared without regard to case.
    std::optional<std::string> Header(std::string_view name) const;
};

/// How an answer goes wrong on purpose.
enum class Fault
{
    None,
    /// The connection is closed before a single byte of the answer is sent.
    CloseBeforeAnswer,
    /// Status line, headers and half of the body are sent, then the connection is closed.
    CloseMidBody,
    /// Bytes that are no HTTP at all are sent in place of the answer, then the connection is closed.
    Garbage,
};

/// The body goes out in pieces of `chunkSize` bytes with `pause` before each one after the first.
struct SlowBody
{
    std::size_t chunkSize = 16;
    std::chrono::milliseconds pause{50};
};

/// An answer, from a built-in endpoint or scripted by a test.
struct Answer
{
    int status = 200;
    HeaderList headers;
    std::string body;
    /// Waited before anything is sent; a stopping server cuts the wait short.
    std::chrono::milliseconds delay{0};
    Fault fault = Fault::None;
    std::optional<SlowBody> slowBody;

    static Answer Text(int status, std::string text);
    static Answer Json(std::string body);
    static Answer Xml(std::string body);
    /// A protocol violation: 400 with the reason as plain text.
    static Answer BadRequest(std::string reason);

    /// The value of the first header of that name, compared without regard to case.
    std::optional<std::string> Header(std::string_view name) const;
};

} // namespace Tovrin::Standin
