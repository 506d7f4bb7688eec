#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "parlotune/core/Endpoint.h"
#include "parlotune/core/Initializer.h"
#include "parlotune/platform/NetworkConnection.h"

namespace tinyxml2 {
class XMLDocument;
}

namespace Parlotune {

/// Sends the start-up request over an HTTP connection and applies the answer.
class InitializerImpl final : public Initializer
{
public:
    /// Stands between the connection and the initializer, so that a connection never keeps an
    /// initializer alive.
    class NetworkConnectionHandler final : public Platform::NetworkConnection::NetworkConnectionListener,
                                           public std::enable_shared_from_this<NetworkConnectionHandler>
    {
    public:
        NetworkConnectionHandler(std::weak_ptr<InitializerImpl> initializer,
                                 std::shared_ptr<HttpEndpoint> endpoint);
        /// Asks the factory for a connection and opens it.
        void start();

        void onOpened(const Connection&) override {}
        void onResponseReceived(const Connection& connection, const Platform::StringMap& headers,
                                int32_t size, int32_t statusCode) override;
        void onDataReceived(const Connection& connection, const Platform::Bytes& data) override;
        void onDataSent(const Connection&, Platform::Packet) override {}
        void onClosed(const Connection& connection, int32_t code) override;
        void onError(const Connection& connection, Error error, int32_t detail) override;

    private:
        std::shared_ptr<Platform::NetworkConnection> _connection;
        std::weak_ptr<InitializerImpl> _initializer;
        std::shared_ptr<HttpEndpoint> _endpoint;
    };

    /// The start-up document's path on the speech service's start-up host.
    static constexpr const char* StartupPath = "/parlotune/startup";

    InitializerImpl(std::weak_ptr<InitializerListener> listener, std::string url);

    void start() override;

    /// The built-in start-up URL: the "startuphost" parameter (http when it names no scheme) and
    /// the start-up path; empty when no host is configured.
    static std::string builtInUrl();

    /// The section at `path` as start-up parameters: the old layout with its host list and nested
    /// sections, and the plain layout of parameter elements.
    static void processOldStyleXmlDoc(tinyxml2::XMLDocument& document, const std::string& path);
    static void processPlainXmlDoc(tinyxml2::XMLDocument& document, const std::string& path);
    /// Applies a start-up document; false when it does not parse.
    static bool applyDocument(const char* text, size_t size, const char* function, const std::string& path);

private:
    void handleResponse(int32_t statusCode);
    void handleData(const Platform::Bytes& data);
    void handleClosed();
    void handleError(const Error& error);
    /// Reports an error unless one was reported before.
    void reportError(const Error& error);

    std::weak_ptr<InitializerListener> _listener;
    std::shared_ptr<NetworkConnectionHandler> _handler;
    std::string _url;
    std::shared_ptr<HttpEndpoint> _endpoint;
    std::atomic<bool> _finished = false;
    std::atomic<bool> _dataReceived = false;
};

} // namespace Parlotune
