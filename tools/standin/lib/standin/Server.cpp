#include "standin/Server.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <httplib.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

#include "standin/Certificate.h"
#include "standin/Connection.h"
#include "standin/endpoints/BuiltinEndpoints.h"
#include "standin/protocol/ProtocolError.h"
#include "standin/text/Ascii.h"

namespace Tovrin::Standin {

namespace {

constexpr const char* Loopback = "127.0.0.1";

/// httplib reads multipart and compressed bodies itself and keeps only what it made of them.
/// The stand-in wants the bytes as they came, so these headers are hidden from it under another
/// name until the request has been read, and restored for the record.
constexpr std::pair<const char*, const char*> HiddenHeaders[] = {
    {"Content-Type", "X-Standin-Hidden-Content-Type"},
    {"Content-Encoding", "X-Standin-Hidden-Content-Encoding"},
};

HeaderList RestoredHeaders(const httplib::Headers& headers)
{
    HeaderList result;
    for (const auto& [name, value] : headers) {
        std::string restored = name;
        for (const auto& [original, hidden] : HiddenHeaders) {
            if (Text::EqualsIgnoringCase(name, hidden))
                restored = original;
        }
        result.emplace_back(std::move(restored), value);
    }
    return result;
}

bool Matches(const RecordedRequest& request, std::string_view method, std::string_view path)
{
    return (method.empty() || request.method == method) && request.Path() == path;
}

std::string ContentTypeOf(const Answer& answer)
{
    return answer.Header("Content-Type").value_or("application/octet-stream");
}

void SetHeaders(const Answer& answer, httplib::Response& response)
{
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) {
        if (!Text::EqualsIgnoringCase(name, "Content-Type") &&
            !Text::EqualsIgnoringCase(name, "Content-Length"))
            response.set_header(name, value);
    }
}

std::filesystem::path ExecutableDirectory()
{
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path{} : self.parent_path();
}

/// The connections to the port that the kernel still holds and the server is not done with: in
/// their handshake, waiting to be accepted, open, or closed by the client but not yet by the
/// server. A connection is in the kernel's table from its handshake on, accepted or not, and the
/// server closes its side only once it has answered.
std::vector<std::string> UnsettledConnectionsOn(std::uint16_t port)
{
    // One socket a line: "sl local_address rem_address st tx_queue:rx_queue ...", in hexadecimal
    // (proc_net_tcp(5)); the server's side of a connection has the server's port.
    static const std::map<unsigned int, const char*> Unsettled = {
        {0x01, "ESTABLISHED"}, {0x03, "SYN_RECV"}, {0x08, "CLOSE_WAIT"}};
    std::vector<std::string> found;
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line); // the column heads
    while (std::getline(table, line)) {
        unsigned int localPort = 0;
        unsigned int peerPort = 0;
        unsigned int state = 0;
        unsigned int unsent = 0;
        unsigned int unread = 0;
        if (std::sscanf(line.c_str(), "%*s %*x:%x %*x:%x %x %x:%x", &localPort, &peerPort, &state, &unsent,
                        &unread) != 5 ||
            localPort != port)
            continue;
        if (const auto name = Unsettled.find(state); name != Unsettled.end())
            found.push_back(std::string(name->second) + " from port " + std::to_string(peerPort) + ", " +
                            std::to_string(unread) + " bytes unread, " + std::to_string(unsent) + " unsent");
    }
    return found;
}

} // namespace

Server::Server()
    : Server(Options{})
{}

Server::Server(const Options& options)
    : _tls(options.tls)
    , _faults(options.faults)
{
    // A client that hangs up while an answer is written must not end the process.
    std::signal(SIGPIPE, SIG_IGN);

    if (options.builtinEndpoints) {
        for (auto& endpoint : BuiltinEndpoints(options.dataDirectory.value_or(DefaultDataDirectory()),
                                               options.searchLog, options.startup))
            _endpoints[endpoint->Path()] = std::move(endpoint);
    }

    if (_tls) {
        const auto certificate = Certificate::Generate();
        _certificatePem = certificate.Pem();
        _http = std::make_unique<httplib::SSLServer>(certificate.X509Certificate(), certificate.PrivateKey());
    } else {
        _http = std::make_unique<httplib::Server>();
    }
    if (!_http->is_valid())
        throw std::runtime_error("the stand-in cannot set up its server");

    _http->new_task_queue = [] { return new httplib::ThreadPool(16); };
    // httplib's default also sets SO_REUSEPORT, which lets a second server share a port in use.
    _http->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    _http->set_keep_alive_timeout(2);
    // httplib drops a request that arrives together with the one before it (a client that sends
    // requests without waiting for the answers) and answers the next in its place. One answer
    // per connection, which says so, makes such a client send the rest again on a new one.
    _http->set_keep_alive_max_count(1);
    _http->set_pre_routing_handler([](const httplib::Request& request, httplib::Response&) {
        // The request object is httplib's own and not const; only the hiding needs to write to it.
        auto& headers = const_cast<httplib::Request&>(request).headers;
        for (const auto& [original, hidden] : HiddenHeaders) {
            const auto found = headers.find(original);
            if (found != headers.end()) {
                std::string value = found->second;
                headers.erase(found);
                headers.emplace(hidden, std::move(value));
            }
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    const auto dispatch = [this](const httplib::Request& request, httplib::Response& response) {
        Dispatch(request, response);
    };
    _http->Get(".*", dispatch);
    _http->Post(".*", dispatch);
    _http->Put(".*", dispatch);
    _http->Patch(".*", dispatch);
    _http->Delete(".*", dispatch);
    _http->Options(".*", dispatch);

    if (options.port == 0) {
        const int port = _http->bind_to_any_port(Loopback);
        if (port <= 0)
            throw std::runtime_error("the stand-in cannot bind a free port on 127.0.0.1");
        _port = static_cast<std::uint16_t>(port);
    } else {
        if (!_http->bind_to_port(Loopback, options.port))
            throw std::runtime_error("the stand-in cannot bind 127.0.0.1:" + std::to_string(options.port));
        _port = options.port;
    }
    _speechAddress = Address();
    _listener = std::thread([this] { _http->listen_after_bind(); });
    // Stop is lost on a server that has not begun to listen, so construction ends only once it has.
    while (!_http->is_running())
        std::this_thread::yield();
}

Server::~Server()
{
    Stop();
}

void Server::Stop()
{
    bool already = false;
    {
        const std::lock_guard lock(_mutex);
        already = std::exchange(_stopped, true);
    }
    _stop.request_stop();
    _stopping.notify_all();
    _arrived.notify_all();
    _http->stop();
    // The server's threads end only once each has finished its connection, and a connection that
    // its client left open waits for it: an idle one until the keep-alive time runs out, a request
    // sent in part for as long as its bytes keep coming. With the listening socket closed no
    // connection comes in any more, and those there are are cut, so that stopping waits for none.
    if (!already)
        Connection::CutAll(_port);
    if (_listener.joinable())
        _listener.join();
}

std::string Server::Address() const
{
    return std::string(_tls ? "https://" : "http://") + Loopback + ":" + std::to_string(_port);
}

void Server::Script(std::string method, std::string path, Answer answer)
{
    const std::lock_guard lock(_mutex);
    std::erase_if(_lasting, [&](const Scripted& s) { return s.method == method && s.path == path; });
    _lasting.push_back({std::move(method), std::move(path), std::move(answer)});
}

void Server::ScriptOnce(std::string method, std::string path, Answer answer)
{
    const std::lock_guard lock(_mutex);
    _once.push_back({std::move(method), std::move(path), std::move(answer)});
}

void Server::ClearScripts()
{
    const std::lock_guard lock(_mutex);
    _once.clear();
    _lasting.clear();
}

void Server::SetFaults(std::optional<FaultPlan> plan)
{
    const std::lock_guard lock(_mutex);
    _faults = plan;
    _occurrences.clear();
}

void Server::AddEndpoint(std::shared_ptr<Endpoint> endpoint)
{
    const std::lock_guard lock(_mutex);
    _endpoints[endpoint->Path()] = std::move(endpoint);
}

void Server::SetSpeechAddress(std::string address)
{
    const std::lock_guard lock(_mutex);
    _speechAddress = std::move(address);
}

std::vector<RecordedRequest> Server::Requests() const
{
    const std::lock_guard lock(_mutex);
    return _requests;
}

void Server::ClearRequests()
{
    const std::lock_guard lock(_mutex);
    _requests.clear();
}

std::optional<RecordedRequest> Server::WaitForRequest(std::function<bool(const RecordedRequest&)> match,
                                                      std::chrono::milliseconds timeout)
{
    std::unique_lock lock(_mutex);
    std::optional<RecordedRequest> found;
    _arrived.wait_for(lock, timeout, [&] {
        const auto hit = std::find_if(_requests.begin(), _requests.end(), match);
        if (hit != _requests.end())
            found = *hit;
        return found.has_value() || _stopped;
    });
    return found;
}

std::optional<RecordedRequest> Server::WaitForRequest(std::string_view method, std::string_view path,
                                                      std::chrono::milliseconds timeout)
{
    return WaitForRequest([&](const RecordedRequest& request) { return Matches(request, method, path); },
                          timeout);
}

std::vector<RecordedRequest> Server::WaitForRequests(std::string_view method, std::string_view path,
                                                     std::size_t count, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(_mutex);
    _arrived.wait_for(lock, timeout, [&] { return Matching(method, path).size() >= count || _stopped; });
    return Matching(method, path);
}

std::vector<RecordedRequest> Server::Matching(std::string_view method, std::string_view path) const
{
    std::vector<RecordedRequest> result;
    std::copy_if(_requests.begin(), _requests.end(), std::back_inserter(result),
                 [&](const RecordedRequest& request) { return Matches(request, method, path); });
    return result;
}

bool Server::AwaitSettled(std::chrono::milliseconds timeout)
{
    // The kernel tells no one when a connection ends, so its table is looked at again and again.
    constexpr auto Poll = std::chrono::milliseconds(5);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::unique_lock lock(_mutex);
    while (!_stopped) {
        lock.unlock();
        const bool settled = UnsettledConnections().empty();
        lock.lock();
        if (settled)
            return true;
        if (std::chrono::steady_clock::now() >= deadline ||
            _stopping.wait_for(lock, Poll, [this] { return _stopped; }))
            break;
    }
    return false;
}

std::vector<std::string> Server::UnsettledConnections() const
{
    return UnsettledConnectionsOn(_port);
}

std::filesystem::path Server::DefaultDataDirectory()
{
    const auto installed = ExecutableDirectory() / ".." / "share" / "tovrin-standin" / "data";
    std::error_code error;
    if (std::filesystem::is_directory(installed, error))
        return std::filesystem::weakly_canonical(installed, error);
    return TOVRIN_STANDIN_SOURCE_DATA;
}

void Server::Dispatch(const httplib::Request& request, httplib::Response& response)
{
    RecordedRequest recorded{request.method, request.target, RestoredHeaders(request.headers), request.body};
    FaultChoice fault;
    std::optional<FaultPlan> plan;
    {
        const std::lock_guard lock(_mutex);
        // The server's threads finish the connections already accepted before they end; a
        // stopped server answers none of them, so that stopping does not wait for their answers.
        if (_stopped) {
            Connection::Cut(request);
            return;
        }
        if (_faults) {
            plan = _faults;
            const auto occurrence = _occurrences[recorded.method + ' ' + std::string(recorded.Path())]++;
            fault = ChooseFault(*plan, recorded.method, recorded.Path(), occurrence);
            recorded.misbehaviour = fault.misbehaviour;
        }
        _requests.push_back(recorded);
    }
    _arrived.notify_all();
    Answer answer = Choose(recorded);
    if (plan)
        Apply(fault, *plan, answer);
    Deliver(answer, request, response);
}

Answer Server::Choose(const RecordedRequest& request)
{
    std::shared_ptr<Endpoint> endpoint;
    ServerFacts facts;
    {
        const std::lock_guard lock(_mutex);
        const auto scripted = [&](const Scripted& s) { return Matches(request, s.method, s.path); };
        if (const auto once = std::find_if(_once.begin(), _once.end(), scripted); once != _once.end()) {
            Answer answer = std::move(once->answer);
            _once.erase(once);
            return answer;
        }
        if (const auto lasting = std::find_if(_lasting.begin(), _lasting.end(), scripted);
            lasting != _lasting.end())
            return lasting->answer;
        const std::string path(request.Path());
        if (const auto found = _endpoints.find(path); found != _endpoints.end()) {
            endpoint = found->second;
        } else {
            for (const auto& [served, candidate] : _endpoints) {
                if (served.ends_with('/') && path.starts_with(served) &&
                    (!endpoint || served.size() > endpoint->Path().size()))
                    endpoint = candidate;
            }
        }
        facts = {Address(), _speechAddress, _stop.get_token()};
    }
    if (!endpoint)
        return Answer::Text(404, "nothing is served at " + std::string(request.Path()));

    const auto methods = endpoint->Methods();
    const auto allowed = request.method == "HEAD" ? std::find(methods.begin(), methods.end(), "GET")
                                                  : std::find(methods.begin(), methods.end(), request.method);
    if (allowed == methods.end()) {
        std::string list;
        for (const auto& method : methods)
            list += (list.empty() ? "" : ", ") + method;
        auto answer =
            Answer::Text(405, request.method + " is not served at " + endpoint->Path() + "; use " + list);
        answer.headers.emplace_back("Allow", list);
        return answer;
    }
    try {
        return endpoint->Handle(request, facts);
    } catch (const Protocol::ProtocolError& error) {
        return Answer::BadRequest(error.what());
    } catch (const Stopped&) {
        Answer none;
        none.fault = Fault::CloseBeforeAnswer;
        return none;
    }
}

void Server::Deliver(const Answer& answer, const httplib::Request& request, httplib::Response& response)
{
    if (answer.delay.count() > 0 && !Pause(answer.delay)) {
        Connection::Cut(request);
        return;
    }
    switch (answer.fault) {
    case Fault::CloseBeforeAnswer:
        Connection::Cut(request);
        return;
    case Fault::Garbage:
        Connection::WriteRaw(request, "\x16\x03\x01 this is no HTTP at all \xff\xfe\r\n\r\n<<<>>>\r\n");
        Connection::Cut(request);
        return;
    case Fault::CloseMidBody: {
        SetHeaders(answer, response);
        const auto body = std::make_shared<std::string>(answer.body);
        response.set_content_provider(body->size(), ContentTypeOf(answer),
                                      [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          if (offset == 0)
                                              sink.write(body->data(), body->size() / 2);
                                          return false;
                                      });
        return;
    }
    case Fault::None:
        break;
    }
    SetHeaders(answer, response);
    if (!answer.slowBody) {
        response.set_content(answer.body, ContentTypeOf(answer));
        return;
    }
    const auto body = std::make_shared<std::string>(answer.body);
    const auto slow = *answer.slowBody;
    response.set_content_provider(
        body->size(), ContentTypeOf(answer),
        [this, body, slow](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            if (offset > 0 && !Pause(slow.pause))
                return false;
            const auto piece =
                std::min({std::max<std::size_t>(slow.chunkSize, 1), length, body->size() - offset});
            return sink.write(body->data() + offset, piece);
        });
}

bool Server::Pause(std::chrono::milliseconds duration)
{
    std::unique_lock lock(_mutex);
    return !_stopping.wait_for(lock, duration, [this] { return _stopped; });
}

} // namespace Tovrin::Standin
