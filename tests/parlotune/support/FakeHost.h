/*
 * Stands in for the host application behind the engine's interfaces, with answers a test sets
 * beforehand and records it reads afterwards. FakeContainer is the way in: the engine asks it for
 * facts, storage, network state and connections, and the test reaches the same objects through its
 * public members. Reports to the engine go through listeners. FakeNetworkInfo and CannedGetRequest
 * call theirs on the thread that triggers the report, while a scripted TCP connection reports
 * nothing until the test does so through its listener.
 */
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "parlotune/api/HostInterfaces.h"

// The host's callbacks done in memory, for the engine's tests. Every object is safe to call
// from any thread, as the engine does.
namespace Tovrin::Parlotune::Testing {

class FakeApplicationInfo final : public IApplicationInfo
{
public:
    // The getters read these members at the time of the call, so a test can change an answer even
    // after the container has handed the object out.
    std::string id = "{app-id}", name = "Tovrin Search", version = "5.0.0.0", dataPath = "/tmp/tovrin";
    std::string GetId() override { return id; }
    std::string GetName() override { return name; }
    std::string GetVersion() override { return version; }
    std::string GetApplicationDataPath() override { return dataPath; }
};

class FakeDeviceInfo final : public IDeviceInfo
{
public:
    std::string manufacturer = "Maker", model = "Phone 1", osVersion = "10.0", locale = "en_US";
    uint32_t width = 480, height = 800;
    std::string GetDeviceManufacturer() override { return manufacturer; }
    std::string GetDeviceModel() override { return model; }
    std::string GetOSVersion() override { return osVersion; }
    uint32_t GetScreenHeight() override { return height; }
    uint32_t GetScreenWidth() override { return width; }
    std::string GetLocale() override { return locale; }
};

// Keeps the position and the enabled switch apart. Switching off neither clears nor hides the
// position, so GetLocation still returns it and a caller that respects the switch has to ask
// IsEnabled as well.
class FakeLocationProvider final : public ILocationProvider
{
public:
    std::optional<Location> GetLocation() override
    {
        const std::lock_guard lock(_mutex);
        return _location;
    }
    bool IsEnabled() override
    {
        const std::lock_guard lock(_mutex);
        return _enabled;
    }
    void SetIsEnabled(bool value) override
    {
        const std::lock_guard lock(_mutex);
        _enabled = value;
    }
    void setLocation(std::optional<Location> location)
    {
        const std::lock_guard lock(_mutex);
        _location = location;
    }

private:
    std::mutex _mutex;
    // Empty until setLocation is called; passing an empty optional there takes the position away
    // again.
    std::optional<Location> _location;
    bool _enabled = true;
};

class FakePreferencesStorage final : public IPreferencesStorage
{
public:
    std::string GetString(const std::string& name) override
    {
        const std::lock_guard lock(_mutex);
        // A lookup with find leaves the map as it was, where operator[] would add an entry for the
        // missing name. An unknown name and a stored empty string both read as an empty string.
        const auto found = _values.find(name);
        return found == _values.end() ? std::string() : found->second;
    }
    void SetString(const std::string& name, const std::string& value) override
    {
        const std::lock_guard lock(_mutex);
        _values[name] = value;
    }

private:
    std::mutex _mutex;
    std::map<std::string, std::string> _values;
};

/// A network whose type the test changes; changes go to the listener of the latest Start.
class FakeNetworkInfo final : public INetworkInfo
{
public:
    ConnectionType GetConnectionType() override
    {
        const std::lock_guard lock(_mutex);
        // Only this query fails while the flag is set. Start, Stop and change go on working, so a
        // test can make the state unreadable in the middle of a subscription.
        if (_failing)
            throw std::runtime_error("network state unavailable");
        return _type;
    }
    void Start(std::shared_ptr<INetworkInfoListener> listener) override
    {
        const std::lock_guard lock(_mutex);
        // A second Start replaces the earlier listener, which then hears nothing more from this
        // object.
        _listener = std::move(listener);
    }
    void Stop() override
    {
        const std::lock_guard lock(_mutex);
        _listener.reset();
        // Counts calls, not subscriptions: a Stop without a Start before it is counted too.
        ++stops;
    }
    /// Sets the type and reports it, as the system would, on the calling thread.
    void change(ConnectionType type)
    {
        // The listener is copied under the lock and called after it is released. It may answer by
        // calling GetConnectionType or Stop, which take the same non-recursive mutex and would
        // deadlock if it were still held. The copy also keeps the listener alive through the call
        // if Stop runs meanwhile.
        std::shared_ptr<INetworkInfoListener> listener;
        {
            const std::lock_guard lock(_mutex);
            _type = type;
            listener = _listener;
        }
        // Without a listener the new type is still stored, and the next GetConnectionType returns
        // it.
        if (listener)
            listener->OnConnectionTypeChanged(type);
    }
    void setFailing(bool failing)
    {
        const std::lock_guard lock(_mutex);
        _failing = failing;
    }
    bool started()
    {
        const std::lock_guard lock(_mutex);
        return _listener != nullptr;
    }
    int stops = 0;

private:
    std::mutex _mutex;
    ConnectionType _type = ConnectionType::WiFi;
    std::shared_ptr<INetworkInfoListener> _listener;
    bool _failing = false;
};

/// A TCP connection that records what the engine does and lets the test play the host's reports
/// through `listener`.
class ScriptedTcpConnection final : public ITcpConnection
{
public:
    explicit ScriptedTcpConnection(std::shared_ptr<IRequestListener> requestListener)
        : listener(std::move(requestListener))
    {}
    void Open(const Endpoint& endpoint) override
    {
        const std::lock_guard lock(_mutex);
        // A set failWith throws before anything is recorded, so opened and writes hold just the
        // calls that succeeded. Close does not look at it and still counts.
        if (failWith)
            throw std::runtime_error(*failWith);
        opened.emplace_back(endpoint.GetHost(), endpoint.GetPort(), endpoint.IsSsl());
    }
    void Write(const ByteArray& data) override
    {
        const std::lock_guard lock(_mutex);
        if (failWith)
            throw std::runtime_error(*failWith);
        // One entry per call, unmerged, so a test can see how the engine splits its data into
        // writes.
        writes.push_back(data);
    }
    void Close() override
    {
        const std::lock_guard lock(_mutex);
        ++closes;
    }

    /// The engine's listener; a host lets it go once the connection is over.
    std::shared_ptr<IRequestListener> listener;
    std::vector<Endpoint> opened;
    std::vector<ByteArray> writes;
    int closes = 0;
    std::optional<std::string> failWith;

private:
    std::mutex _mutex;
};

/// An HTTP GET that answers at once, on the calling thread, with a set body or an error.
class CannedGetRequest final : public IGetRequest
{
public:
    // The body and status are fixed when the request is made. The list of addresses is held by
    // reference, so its owner must still exist when RequestAsync runs.
    CannedGetRequest(std::shared_ptr<IRequestListener> listener, std::optional<std::string> body,
                     int32_t status, std::vector<std::string>& urls)
        : _listener(std::move(listener))
        , _body(std::move(body))
        , _status(status)
        , _urls(urls)
    {}
    void RequestAsync(const std::string& url) override
    {
        // Noted before the outcome is decided, so a request that ends in an error is listed as
        // well.
        _urls.push_back(url);
        // No body means an error and nothing after it. An empty body is still an answer: it gives
        // a length of 0, one empty data report and then the close.
        if (!_body) {
            _listener->OnError();
            return;
        }
        // The order is headers, data, close. With the body "abc" and status 200 the listener hears
        // a length of 3, then the three bytes in one piece, then OnClosed(200). All of it happens
        // before RequestAsync returns, so the caller must hold no lock that its listener needs.
        _listener->OnResponseReceived({StringPair("Content-Type", "text/xml")},
                                      static_cast<int32_t>(_body->size()), _status);
        _listener->OnDataReceived(ByteArray(_body->begin(), _body->end()));
        _listener->OnClosed(_status);
    }

private:
    std::shared_ptr<IRequestListener> _listener;
    std::optional<std::string> _body;
    int32_t _status;
    std::vector<std::string>& _urls;
};

/// The host's container. TCP connections are scripted unless `makeTcp` makes another kind (a
/// socket, say); HTTP requests answer with `httpStatus` and `httpBody` (none: an error).
class FakeContainer final : public IContainer
{
public:
    using TcpMaker = std::function<std::shared_ptr<ITcpConnection>(std::shared_ptr<IRequestListener>)>;

    std::shared_ptr<FakeApplicationInfo> application = std::make_shared<FakeApplicationInfo>();
    std::shared_ptr<FakeDeviceInfo> device = std::make_shared<FakeDeviceInfo>();
    std::shared_ptr<FakeLocationProvider> location = std::make_shared<FakeLocationProvider>();
    std::shared_ptr<FakePreferencesStorage> preferences = std::make_shared<FakePreferencesStorage>();
    // This and httpStatus are copied into each request as it is created, so a later change reaches
    // only requests made after it.
    std::optional<std::string> httpBody;
    int32_t httpStatus = 200;
    TcpMaker makeTcp;
    bool networkInfoFails = false;

    /// Lets every connection's listener go, as a host does once the connections are over.
    ~FakeContainer() override
    {
        // The vector and possibly the engine hold these connections by shared pointer, so one may
        // outlive the container. Resetting the listener here ends its hold on the engine's side
        // whoever still owns the connection.
        for (const auto& connection : tcp)
            connection->listener.reset();
    }

    std::shared_ptr<IApplicationInfo> GetApplicationInfo() override { return application; }
    std::shared_ptr<IDeviceInfo> GetDeviceInfo() override { return device; }
    std::shared_ptr<ILocationProvider> GetLocationProvider() override { return location; }
    std::shared_ptr<IPreferencesStorage> GetPreferencesStorage() override { return preferences; }

    std::shared_ptr<INetworkInfo> GetNetworkInfo() override
    {
        const std::lock_guard lock(_mutex);
        // A refused call adds nothing to networks, so the vector's size is the number of calls
        // that succeeded.
        if (networkInfoFails)
            throw std::runtime_error("no network information");
        // Each call makes a fresh object with its own type and listener. The test finds it here in
        // the order of the calls, so networks.back() is the one handed out last.
        networks.push_back(std::make_shared<FakeNetworkInfo>());
        return networks.back();
    }

    std::shared_ptr<ITcpConnection> GetTcpConnection(std::shared_ptr<IRequestListener> listener) override
    {
        // The maker runs without the container's lock, so it may use the container itself. What it
        // makes is not added to tcp, so neither indexing there nor the destructor's reset reaches
        // it.
        if (makeTcp)
            return makeTcp(std::move(listener));
        const std::lock_guard lock(_mutex);
        tcp.push_back(std::make_shared<ScriptedTcpConnection>(std::move(listener)));
        return tcp.back();
    }

    std::shared_ptr<IGetRequest> GetHttpGetRequest(std::shared_ptr<IRequestListener> listener) override
    {
        const std::lock_guard lock(_mutex);
        // The request writes to requestedUrls through a reference, so the container must outlive a
        // request that is still to be started.
        return std::make_shared<CannedGetRequest>(std::move(listener), httpBody, httpStatus, requestedUrls);
    }

    std::vector<std::shared_ptr<FakeNetworkInfo>> networks;
    std::vector<std::shared_ptr<ScriptedTcpConnection>> tcp;
    std::vector<std::string> requestedUrls;

private:
    std::mutex _mutex;
};

} // namespace Tovrin::Parlotune::Testing
