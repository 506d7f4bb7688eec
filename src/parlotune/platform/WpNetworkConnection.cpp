#include "parlotune/platform/WpNetworkConnection.h"

#include "parlotune/api/Conversions.h"
#include "parlotune/core/Guarded.h"
#include "parlotune/core/Log.h"
#include "parlotune/core/TextUtils.h"
#include "parlotune/platform/GenericThread.h"
#include "parlotune/platform/HostContainer.h"

namespace Tovrin::Parlotune {

using EngineError = ::Parlotune::Error;
using ::Parlotune::logMessage;
using ::Parlotune::Platform::Bytes;
using ::Parlotune::Platform::Packet;
using ::Parlotune::Platform::StringMap;

// The request listener: the host's reports, turned into the engine's.

WpNetworkConnection::RequestListener::RequestListener(std::shared_ptr<WpNetworkConnection> connection)
    : _connection(std::move(connection))
{}

void WpNetworkConnection::RequestListener::OnOpened()
{
    if (_connection->onHostOpened())
        _connection->closeNow();
}

void WpNetworkConnection::RequestListener::OnResponseReceived(const std::vector<StringPair>& headers,
                                                              int32_t size, int32_t statusCode)
{
    StringMap map;
    for (const auto& header : headers)
        map.emplace(header.GetName(), header.GetValue()); // the first value of a name wins
    _connection->deliverResponse(map, size, statusCode);
}

void WpNetworkConnection::RequestListener::OnDataReceived(const ByteArray& data)
{
    if (!data.empty())
        _connection->deliverData(Bytes(data.begin(), data.end()));
}

void WpNetworkConnection::RequestListener::OnClosed(int32_t statusCode)
{
    {
        const std::lock_guard lock(_connection->_mutex);
        _connection->_state = ConnectionState::Closed;
    }
    _connection->deliverClosed(statusCode);
}

void WpNetworkConnection::RequestListener::OnError()
{
    {
        const std::lock_guard lock(_connection->_mutex);
        _connection->_state = ConnectionState::Failed;
    }
    _connection->deliverError(EngineError{EngineError::Network, ""});
}

// The common part.

WpNetworkConnection::ConnectionState WpNetworkConnection::state() const
{
    const std::lock_guard lock(_mutex);
    return _state;
}

bool WpNetworkConnection::beginOpening()
{
    const std::lock_guard lock(_mutex);
    if (_state != ConnectionState::Idle)
        return false;
    _state = ConnectionState::Opening;
    return true;
}

bool WpNetworkConnection::onHostOpened()
{
    {
        const std::lock_guard lock(_mutex);
        if (_state != ConnectionState::Opening)
            return false;
        if (_closeWhenOpened) {
            _state = ConnectionState::Closing;
            return true;
        }
        _state = ConnectionState::Opened;
    }
    deliverOpened();
    return false;
}

void WpNetworkConnection::failFromHost(std::exception_ptr failure)
{
    {
        const std::lock_guard lock(_mutex);
        _state = ConnectionState::Failed;
    }
    const std::string text = ::Parlotune::describeFailure(failure);
    logMessage(0, "%s: the host failed: %s", "Tovrin::Parlotune::WpNetworkConnection", text.c_str());
    auto self = std::static_pointer_cast<WpNetworkConnection>(shared_from_this());
    LibParlotune::GenericThread reporter(
        [self = std::move(self), text] { self->deliverError(EngineError{EngineError::Network, text}); });
}

void WpNetworkConnection::deliverOpened()
{
    if (const auto target = listener())
        target->onOpened(shared_from_this());
}

void WpNetworkConnection::deliverResponse(const StringMap& headers, int32_t size, int32_t statusCode)
{
    if (const auto target = listener())
        target->onResponseReceived(shared_from_this(), headers, size, statusCode);
}

void WpNetworkConnection::deliverData(const Bytes& data)
{
    if (const auto target = listener())
        target->onDataReceived(shared_from_this(), data);
}

void WpNetworkConnection::deliverClosed(int32_t code)
{
    if (const auto target = listener())
        target->onClosed(shared_from_this(), code);
}

void WpNetworkConnection::deliverError(EngineError error)
{
    if (const auto target = listener())
        target->onError(shared_from_this(), std::move(error), -1);
}

// HTTP.

WpHttpConnection::WpHttpConnection(std::weak_ptr<NetworkConnectionListener> listener,
                                   std::shared_ptr<::Parlotune::Endpoint> endpoint, int32_t option)
    : WpNetworkConnection(std::move(listener), endpoint, option)
    , _httpEndpoint(std::dynamic_pointer_cast<::Parlotune::HttpEndpoint>(std::move(endpoint)))
{
    if (!_httpEndpoint)
        logMessage(0, "%s HttpEndpoint expected", "Tovrin::Parlotune::WpHttpConnection::WpHttpConnection");
}

void WpHttpConnection::open()
{
    if (!_httpEndpoint || !beginOpening())
        return;
    const std::string url = ::Parlotune::buildUrl(_httpEndpoint->getUrl(), _httpEndpoint->getParameters());
    if (_httpEndpoint->getMethod() != ::Parlotune::HttpEndpoint::Get) {
        logMessage(0, "%s HTTP method is not supported", "Tovrin::Parlotune::WpHttpConnection::open");
        return;
    }
    try {
        auto requestListener = std::make_shared<RequestListener>(
            std::static_pointer_cast<WpNetworkConnection>(shared_from_this()));
        const auto request = HostContainer::get()->GetHttpGetRequest(std::move(requestListener));
        request->RequestAsync(url);
    } catch (...) {
        failFromHost(std::current_exception());
    }
}

// TCP.

void WpTcpConnection::open()
{
    if (!beginOpening())
        return;
    try {
        auto requestListener = std::make_shared<RequestListener>(
            std::static_pointer_cast<WpNetworkConnection>(shared_from_this()));
        auto host = HostContainer::get()->GetTcpConnection(std::move(requestListener));
        {
            const std::lock_guard lock(_mutex);
            _host = host;
        }
        host->Open(toPublicEndpoint(*endpoint()));
    } catch (...) {
        failFromHost(std::current_exception());
    }
}

void WpTcpConnection::close()
{
    {
        const std::lock_guard lock(_mutex);
        if (_state == ConnectionState::Opening) {
            _closeWhenOpened = true;
            return;
        }
        if (_state != ConnectionState::Opened)
            return;
        _state = ConnectionState::Closing;
    }
    closeNow();
}

void WpTcpConnection::disconnect()
{
    std::shared_ptr<ITcpConnection> host;
    {
        const std::lock_guard lock(_mutex);
        if (_state != ConnectionState::Failed)
            _state = ConnectionState::Closed;
        host = std::move(_host);
    }
    // Released outside the mutex: the host's destructor ends the stream.
    host.reset();
}

void WpTcpConnection::closeNow()
{
    std::shared_ptr<ITcpConnection> host;
    {
        const std::lock_guard lock(_mutex);
        host = _host;
    }
    if (!host)
        return;
    try {
        host->Close();
    } catch (...) {
        failFromHost(std::current_exception());
    }
}

void WpTcpConnection::sendAll(std::vector<Packet> packets)
{
    if (state() != ConnectionState::Opened)
        return;
    for (auto& packet : packets)
        send(std::move(packet));
}

void WpTcpConnection::send(Packet packet)
{
    if (!packet)
        return;
    try {
        const std::lock_guard lock(_mutex);
        if (_state != ConnectionState::Opened)
            return;
        // Written under the mutex, so that writes keep their order and never cross a close.
        _host->Write(ByteArray(packet->begin(), packet->end()));
    } catch (...) {
        failFromHost(std::current_exception());
    }
}

} // namespace Tovrin::Parlotune
