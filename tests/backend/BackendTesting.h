#pragma once

#include <memory>

#include <QString>

#include "base/Http/Counter.h"
#include "base/Http/HttpCommunicator.h"
#include "base/Http/INetworkInformationProvider.h"
#include "base/Http/IUserAgentProvider.h"
#include "standin/Server.h"

// What the backend clients' tests share: the services every communicator takes, and the
// stand-in's address in the form the app's settings give hosts.
namespace Tovrin::Search::Testing {

class Network final : public Http::INetworkInformationProvider
{
public:
    bool IsNetworkAvailable() const override { return available; }
    bool available = true;
};

class UserAgent final : public Http::IUserAgentProvider
{
public:
    QString GetUserAgent() const override { return u"Tovrin.Search/5.2 (tests)"_qs; }
};

/// The services of one communicator, with the real HTTP client.
struct CommunicatorServices
{
    Http::Counter counter;
    Network network;
    UserAgent userAgent;

    template <class Communicator, class Deserializer, class QueryBuilder>
    std::unique_ptr<Communicator> Make(QueryBuilder& queryBuilder)
    {
        return std::make_unique<Communicator>(counter, network, std::make_shared<Deserializer>(),
                                              queryBuilder, userAgent);
    }
};

inline QString HostOf(const Standin::Server& server)
{
    return QString::fromStdString(server.Address());
}

} // namespace Tovrin::Search::Testing
