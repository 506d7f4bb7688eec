#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "parlotune/api/Types.h"

// What the host implements for the engine, and the two listeners that the engine hands back.
// The engine calls the host on its own threads; the host calls the listeners from any thread.
namespace Tovrin::Parlotune {

using ByteArray = std::vector<uint8_t>;

/// Progress of one network request, reported by the host. Implemented by the engine.
class IRequestListener
{
public:
    virtual ~IRequestListener() = default;
    virtual void OnOpened() = 0;
    /// Header names and values in arrival order, the content length and the status code.
    virtual void OnResponseReceived(const std::vector<StringPair>& headers, int32_t size,
                                    int32_t statusCode) = 0;
    /// Received bytes; an empty array changes nothing.
    virtual void OnDataReceived(const ByteArray& data) = 0;
    virtual void OnClosed(int32_t statusCode) = 0;
    /// The connection failed; the engine reports a network error.
    virtual void OnError() = 0;
};

/// Changes of the device's network. Implemented by the engine.
class INetworkInfoListener
{
public:
    virtual ~INetworkInfoListener() = default;
    virtual void OnConnectionTypeChanged(ConnectionType connectionType) = 0;
};

/// One TCP stream, under TLS when the endpoint asks for it.
class ITcpConnection
{
public:
    virtual ~ITcpConnection() = default;
    /// Returns at once; reports OnOpened or OnError, then the received bytes in order.
    virtual void Open(const Endpoint& endpoint) = 0;
    /// Sends after every earlier Write; may return before the bytes are out.
    virtual void Write(const ByteArray& data) = 0;
    /// Closes the stream once the peer has had its say; OnClosed follows. Dropping the last
    /// reference instead ends the stream at once and reports nothing more.
    virtual void Close() = 0;
};

/// One HTTP GET.
class IGetRequest
{
public:
    virtual ~IGetRequest() = default;
    /// Returns at once; reports the head, the whole body in one OnDataReceived and OnClosed, or
    /// OnError.
    virtual void RequestAsync(const std::string& url) = 0;
};

class INetworkInfo
{
public:
    virtual ~INetworkInfo() = default;
    virtual ConnectionType GetConnectionType() = 0;
    /// Reports every change of the type to `listener`, from any thread, until Stop.
    virtual void Start(std::shared_ptr<INetworkInfoListener> listener) = 0;
    virtual void Stop() = 0;
};

class IPreferencesStorage
{
public:
    virtual ~IPreferencesStorage() = default;
    /// Empty when nothing is stored under the name.
    virtual std::string GetString(const std::string& name) = 0;
    /// Kept across runs of the application.
    virtual void SetString(const std::string& name, const std::string& value) = 0;
};

class ILocationProvider
{
public:
    virtual ~ILocationProvider() = default;
    /// The last known position, without waiting; none when there is none.
    virtual std::optional<Location> GetLocation() = 0;
    virtual bool IsEnabled() = 0;
    virtual void SetIsEnabled(bool value) = 0;
};

class IApplicationInfo
{
public:
    virtual ~IApplicationInfo() = default;
    virtual std::string GetId() = 0;
    virtual std::string GetName() = 0;
    virtual std::string GetVersion() = 0;
    virtual std::string GetApplicationDataPath() = 0;
};

class IDeviceInfo
{
public:
    virtual ~IDeviceInfo() = default;
    virtual std::string GetDeviceManufacturer() = 0;
    virtual std::string GetDeviceModel() = 0;
    virtual std::string GetOSVersion() = 0;
    virtual uint32_t GetScreenHeight() = 0;
    virtual uint32_t GetScreenWidth() = 0;
    virtual std::string GetLocale() = 0;
};

/// Declared for hosts that have one; the engine never asks for it.
class IFileStorage
{
public:
    virtual ~IFileStorage() = default;
    virtual void AppendToFile(const std::string& fileName, const ByteArray& data) = 0;
    virtual void Delete(const std::string& fileName) = 0;
};

/// The engine's only entry into the host, handed over at configuration.
class IContainer
{
public:
    virtual ~IContainer() = default;
    /// The same object on every call, never null.
    virtual std::shared_ptr<IApplicationInfo> GetApplicationInfo() = 0;
    virtual std::shared_ptr<IDeviceInfo> GetDeviceInfo() = 0;
    virtual std::shared_ptr<ILocationProvider> GetLocationProvider() = 0;
    /// A new object on every call; it reports to the listener given to its Start.
    virtual std::shared_ptr<INetworkInfo> GetNetworkInfo() = 0;
    /// The same store on every call, kept across runs; the engine keeps its identifier there.
    virtual std::shared_ptr<IPreferencesStorage> GetPreferencesStorage() = 0;
    /// A new, unopened connection that reports to this listener and to no other.
    virtual std::shared_ptr<ITcpConnection> GetTcpConnection(std::shared_ptr<IRequestListener> listener) = 0;
    /// A new request that reports to this listener.
    virtual std::shared_ptr<IGetRequest> GetHttpGetRequest(std::shared_ptr<IRequestListener> listener) = 0;
};

} // namespace Tovrin::Parlotune
