#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "standin/Exchange.h"
#include "standin/Misbehaviour.h"
#include "standin/endpoints/Endpoint.h"

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace Tovrin::Standin {

/// The stand-in backend: listens on 127.0.0.1 only, from construction until Stop or destruction.
/// Every request is recorded; an answer scripted for its method and path wins over the built-in
/// endpoints. All members may be called from any thread.
class Server
{
public:
    struct Options
    {
        /// 0 picks a free port.
        std::uint16_t port = 0;
        /// HTTPS with a certificate made at start.
        bool tls = false;
        /// Where the endpoints find their sample data; absent: DefaultDataDirectory().
        std::optional<std::filesystem::path> dataDirectory;
        /// Off: only scripted answers, everything else is 404.
        bool builtinEndpoints = true;
        /// The deployment's search-log salt and initialisation vector (hexadecimal), with the
        /// app's defaults; the log upload derives its key from them.
        SearchLogKeys searchLog;
        /// Answers that go wrong on purpose, scripted ones included; none when absent.
        std::optional<FaultPlan> faults;
        /// The built-in handshake held back or without the speech engine's section.
        StartupFaults startup;
    };

    /// Throws std::runtime_error when the port cannot be bound or the data cannot be read.
    explicit Server(const Options& options);
    Server();
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    /// Stops listening, cuts every connection still open, cuts short any delayed or slow answer
    /// and any large picture being drawn, answers no request still queued and waits for the
    /// server's threads.
    void Stop();

    std::uint16_t Port() const { return _port; }
    bool IsTls() const { return _tls; }
    /// http://127.0.0.1:PORT or https://127.0.0.1:PORT.
    std::string Address() const;
    /// The self-signed certificate in PEM form; empty for plain HTTP.
    const std::string& CertificatePem() const { return _certificatePem; }

    /// Answers every request of that method (empty: any) and path (the target up to "?", as
    /// sent) until ClearScripts.
    void Script(std::string method, std::string path, Answer answer);
    /// Answers the next request of that method and path once; queued answers go first, in order.
    void ScriptOnce(std::string method, std::string path, Answer answer);
    void ClearScripts();
    /// Replaces the fault plan (none: every answer as it is); the count of requests per method
    /// and path that the choice follows starts again.
    void SetFaults(std::optional<FaultPlan> plan);

    /// Adds an endpoint beside the built-in ones; one with the same path replaces it.
    void AddEndpoint(std::shared_ptr<Endpoint> endpoint);
    /// Where the start-up answer sends the speech engine; the server's own address until set.
    void SetSpeechAddress(std::string address);

    std::vector<RecordedRequest> Requests() const;
    void ClearRequests();
    /// The first recorded request that matches, waiting for one until the timeout; nothing when
    /// none came in time.
    std::optional<RecordedRequest> WaitForRequest(std::function<bool(const RecordedRequest&)> match,
                                                  std::chrono::milliseconds timeout);
    /// The same for a method (empty: any) and a path.
    std::optional<RecordedRequest> WaitForRequest(std::string_view method, std::string_view path,
                                                  std::chrono::milliseconds timeout);
    /// Waits until `count` requests of that method and path were recorded and returns them, or
    /// returns those there are when the timeout passes first.
    std::vector<RecordedRequest> WaitForRequests(std::string_view method, std::string_view path,
                                                 std::size_t count, std::chrono::milliseconds timeout);

    /// Waits until every connection that reached the server is done with: none still waits in
    /// the kernel to be accepted, is being read or is being answered, so that every request that
    /// came in has been recorded. Meant for after the clients have ended (a program killed while
    /// its requests were in flight, which the server may still be reading); a client that lives
    /// on may connect again at any time. False when the timeout passed or the server stopped first.
    bool AwaitSettled(std::chrono::milliseconds timeout);
    /// The connections that keep the server from being settled, each told by its state as the
    /// kernel names it, the client's port and the bytes still queued each way.
    std::vector<std::string> UnsettledConnections() const;

    /// The installed sample data beside the program when there is one, else the one in the sources.
    static std::filesystem::path DefaultDataDirectory();

private:
    struct Scripted
    {
        std::string method;
        std::string path;
        Answer answer;
    };

    void Dispatch(const httplib::Request& request, httplib::Response& response);
    Answer Choose(const RecordedRequest& request);
    void Deliver(const Answer& answer, const httplib::Request& request, httplib::Response& response);
    /// Waits for the duration unless the server stops first; false when it stopped.
    bool Pause(std::chrono::milliseconds duration);
    std::vector<RecordedRequest> Matching(std::string_view method, std::string_view path) const;

    std::unique_ptr<httplib::Server> _http;
    std::thread _listener;
    std::uint16_t _port = 0;
    bool _tls = false;
    std::string _certificatePem;

    mutable std::mutex _mutex;
    std::condition_variable _arrived;
    std::condition_variable _stopping;
    bool _stopped = false;
    /// Requested by Stop, for the endpoints (ServerFacts::stopping).
    std::stop_source _stop;
    std::vector<RecordedRequest> _requests;
    std::deque<Scripted> _once;
    std::vector<Scripted> _lasting;
    std::map<std::string, std::shared_ptr<Endpoint>> _endpoints;
    std::string _speechAddress;
    std::optional<FaultPlan> _faults;
    /// Requests so far per method and path, for the fault plan's choice.
    std::map<std::string, std::uint64_t> _occurrences;
};

} // namespace Tovrin::Standin
