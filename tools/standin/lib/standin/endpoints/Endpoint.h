#pragma once

#include <chrono>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

#include "standin/Exchange.h"

namespace Tovrin::Standin {

/// What an endpoint may know of the server that runs it.
struct ServerFacts
{
    /// Scheme, host and port of the server itself, without a path: http://127.0.0.1:8080.
    std::string address;
    /// Scheme, host and port of the speech recognition server; the server's own address unless set.
    std::string speechAddress;
    /// Requested once the server stops: an endpoint that works long on an answer (a large picture)
    /// gives it up then by throwing Stopped, so that stopping does not wait for it.
    std::stop_token stopping;
};

/// Thrown by an endpoint that gives up on its answer because the server stops; the request gets
/// no answer, as every request does once the server has stopped.
class Stopped : public std::runtime_error
{
public:
    Stopped()
        : std::runtime_error("the server stops")
    {}
};

/// The deployment's settings that the search-event log shares with the backend.
struct SearchLogKeys
{
    /// Seven characters.
    std::string salt = "example";
    /// Sixteen bytes as 32 hexadecimal digits.
    std::string iv = "000102030405060708090a0b0c0d0e0f";
};

/// The search backend's handshake off its usual road, for the app's tests around it.
struct StartupFaults
{
    /// The start-up answer goes without the speech engine's section.
    bool withoutSpeechSection = false;
    /// Every start-up answer is held back this long.
    std::chrono::milliseconds delay{0};
};

/// One path of the backend with its own sample data. Handle runs on the server's threads, several
/// calls at once, so an endpoint keeps its data read-only after construction. A request that
/// breaks the protocol throws a Protocol::ProtocolError whose text becomes the 400 answer.
class Endpoint
{
public:
    virtual ~Endpoint() = default;

    /// The path served; one that ends in "/" serves every path below it that no other endpoint
    /// serves exactly (the longest such prefix wins).
    virtual std::string Path() const = 0;
    virtual std::vector<std::string> Methods() const = 0;
    virtual Answer Handle(const RecordedRequest& request, const ServerFacts& facts) = 0;
};

} // namespace Tovrin::Standin
