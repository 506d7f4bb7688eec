/*
 * Sends a results request through the base communicator and adds a log entry and a time report
 * around it. Each request that gets as far as the logger ends as completed, cancelled or failed,
 * and errors are passed on to the caller.
 */
#include "backend/serp/SerpCommunicator.h"

#include "backend/logs/RequestLogger.h"
#include "backend/serp/SerpManager.h"

namespace Tovrin::Search::Serp {

SerpCommunicator::SerpCommunicator(
    Http::ICounter& counter, const Http::INetworkInformationProvider& networkInformationProvider,
    std::shared_ptr<const Deserializer> serializer, Http::IQueryBuilder<SerpParameters>& queryBuilder,
    const Http::IUserAgentProvider& userAgentProvider, Logs::ILogsService& logsService,
    Logs::ITimeSyncEventService& timeSyncEventService, std::unique_ptr<Platform::IHttpClient> client)
    : Base(counter, networkInformationProvider, std::move(serializer), queryBuilder, userAgentProvider,
           std::move(client))
    , _queryBuilder(queryBuilder)
    , _logsService(logsService)
    , _timeSyncEventService(timeSyncEventService)
{}

QCoro::Task<std::optional<Dto::SerpResponse>> SerpCommunicator::RequestAsync(SerpParameters parameters,
                                                                             Async::CancellationToken token)
{
    // Must come before the call below, which moves `parameters` away. If it throws, no log entry
    // has been opened yet.
    const QString url = co_await _queryBuilder.GetQueryAsync(parameters);
    Logs::RequestLogger logger(_logsService, Logs::RequestType::SERP, url);
    auto& timeSync = _timeSyncEventService;
    std::optional<Dto::SerpResponse> response;
    try {
        // The check for info is inside the block, so an answer without it is logged as a failure
        // too.
        response = SerpManager::RequireInfo(co_await Base::RequestAsync(std::move(parameters), token));
    } catch (const OperationCanceledException&) {
        // Cancellation has its own handler ahead of the general one, which would otherwise record
        // it as a failure.
        logger.Cancel();
        throw;
    } catch (...) {
        logger.Fail();
        throw;
    }
    // RequireInfo let no answer through without its info.
    const auto& info = *response->info; // NOLINT(bugprone-unchecked-optional-access)
    logger.Complete(info.requestId, info.appRequestId);
    // Reached only with a complete answer, so a failed or cancelled request reports no time.
    timeSync.Report(info.timestamp);
    co_return response;
}

} // namespace Tovrin::Search::Serp
