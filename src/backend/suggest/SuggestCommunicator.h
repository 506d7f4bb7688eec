#pragma once

#include "backend/logs/ILogsService.h"
#include "backend/suggest/Dto/SuggestResponse.h"
#include "backend/suggest/SuggestParameters.h"
#include "base/Http/HttpCommunicator.h"

namespace Tovrin::Search::Suggest {

/// Sends the suggest request and times it in the search-event log: the start always, the
/// completion on success; a cancelled request records nothing more.
class SuggestCommunicator final : public Http::HttpCommunicator<SuggestParameters, Dto::SuggestResponse>
{
public:
    SuggestCommunicator(
        Http::ICounter& counter, const Http::INetworkInformationProvider& networkInformationProvider,
        std::shared_ptr<const Deserializer> serializer, Http::IQueryBuilder<SuggestParameters>& queryBuilder,
        const Http::IUserAgentProvider& userAgentProvider, Logs::ILogsService& logsService,
        std::unique_ptr<Platform::IHttpClient> client = std::make_unique<Platform::HttpClient>());

    using HttpCommunicator::RequestAsync;
    QCoro::Task<std::optional<Dto::SuggestResponse>> RequestAsync(SuggestParameters parameters,
                                                                  Async::CancellationToken token) override;

private:
    Http::IQueryBuilder<SuggestParameters>& _queryBuilder;
    Logs::ILogsService& _logsService;
};

} // namespace Tovrin::Search::Suggest
