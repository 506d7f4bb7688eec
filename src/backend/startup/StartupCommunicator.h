#pragma once

#include "backend/startup/Dto/StartupResponse.h"
#include "backend/startup/IStartupQueryBuilder.h"
#include "base/Http/HttpCommunicator.h"

namespace Tovrin::Search::Startup {

/// Sends the start-up request: a GET, or a POST of a multipart form when the query builder gives
/// a position.
class StartupCommunicator final : public Http::HttpCommunicator<StartupParameters, Dto::StartupResponse>
{
public:
    StartupCommunicator(
        Http::ICounter& counter, const Http::INetworkInformationProvider& networkInformationProvider,
        std::shared_ptr<const Deserializer> serializer, const Http::IUserAgentProvider& userAgentProvider,
        IStartupQueryBuilder& queryBuilder,
        std::unique_ptr<Platform::IHttpClient> client = std::make_unique<Platform::HttpClient>());

protected:
    QCoro::Task<std::optional<Platform::HttpContent>>
    CreateContentAsync(StartupParameters parameters, Async::CancellationToken token) override;

private:
    IStartupQueryBuilder& _queryBuilder;
};

} // namespace Tovrin::Search::Startup
