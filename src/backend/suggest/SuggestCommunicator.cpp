/*
 * Wraps the base communicator's request in a log entry. The URL is built first, the entry is
 * opened with it, and the base class then does the sending; the outcome decides how the entry is
 * closed.
 */
#include "backend/suggest/SuggestCommunicator.h"

#include "backend/logs/RequestLogger.h"
#include "platform/Errors.h"

namespace Tovrin::Search::Suggest {

SuggestCommunicator::SuggestCommunicator(Http::ICounter& counter,
                                         const Http::INetworkInformationProvider& networkInformationProvider,
                                         std::shared_ptr<const Deserializer> serializer,
                                         Http::IQueryBuilder<SuggestParameters>& queryBuilder,
                                         const Http::IUserAgentProvider& userAgentProvider,
                                         Logs::ILogsService& logsService,
                                         std::unique_ptr<Platform::IHttpClient> client)
    : HttpCommunicator(counter, networkInformationProvider, std::move(serializer), queryBuilder,
                       userAgentProvider, std::move(client))
    , _queryBuilder(queryBuilder)
    , _logsService(logsService)
{}

QCoro::Task<std::optional<Dto::SuggestResponse>>
SuggestCommunicator::RequestAsync(SuggestParameters parameters, Async::CancellationToken token)
{
    // Passes a copy, because the parameters are still needed for the request below.
    const QString url = co_await _queryBuilder.GetQueryAsync(parameters);
    Logs::RequestLogger logger(_logsService, Logs::RequestType::SUGGEST, url);
    try {
        // The qualified name selects the base version; a plain call would come back to this
        // override and recurse without end.
        auto response = co_await HttpCommunicator::RequestAsync(std::move(parameters), token);
        // An absent answer still counts as completed, with a null identifier.
        logger.Complete(response ? response->request_id : QString(), QString());
        co_return response;
    } catch (const OperationCanceledException&) {
        logger.Cancel();
        // Rethrown so that the caller sees the cancellation too; other exceptions pass this
        // handler by.
        throw;
    }
}

} // namespace Tovrin::Search::Suggest
