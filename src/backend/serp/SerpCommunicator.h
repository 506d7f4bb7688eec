#pragma once

#include "backend/logs/ILogsService.h"
#include "backend/logs/ITimeSyncEventService.h"
#include "backend/serp/Dto/SerpResponse.h"
#include "backend/serp/SerpParameters.h"
#include "base/Http/HttpCommunicator.h"

namespace Tovrin::Search::Serp {

/// The results request: a GET whose start and end go to the search-event log, and whose answer
/// must carry its `info` ("[info] property is required"); the answer's time goes to the time sync.
class SerpCommunicator final : public Http::HttpCommunicator<SerpParameters, Dto::SerpResponse>
{
public:
    using Base = Http::HttpCommunicator<SerpParameters, Dto::SerpResponse>;

    SerpCommunicator(
        Http::ICounter& counter, const Http::INetworkInformationProvider& networkInformationProvider,
        std::shared_ptr<const Deserializer> serializer, Http::IQueryBuilder<SerpParameters>& queryBuilder,
        const Http::IUserAgentProvider& userAgentProvider, Logs::ILogsService& logsService,
        Logs::ITimeSyncEventService& timeSyncEventService,
        std::unique_ptr<Platform::IHttpClient> client = std::make_unique<Platform::HttpClient>());

    using Base::RequestAsync;
    QCoro::Task<std::optional<Dto::SerpResponse>> RequestAsync(SerpParameters parameters,
                                                               Async::CancellationToken token) override;

private:
    Http::IQueryBuilder<SerpParameters>& _queryBuilder;
    Logs::ILogsService& _logsService;
    Logs::ITimeSyncEventService& _timeSyncEventService;
};

} // namespace Tovrin::Search::Serp
