/*
 * Sends the start-up request through the base communicator and supplies its optional body. The
 * query builder serves twice: the base class receives it as its query builder, and the reference
 * kept here gives the form parts.
 */
#include "backend/startup/StartupCommunicator.h"

namespace Tovrin::Search::Startup {

StartupCommunicator::StartupCommunicator(Http::ICounter& counter,
                                         const Http::INetworkInformationProvider& networkInformationProvider,
                                         std::shared_ptr<const Deserializer> serializer,
                                         const Http::IUserAgentProvider& userAgentProvider,
                                         IStartupQueryBuilder& queryBuilder,
                                         std::unique_ptr<Platform::IHttpClient> client)
    : HttpCommunicator(counter, networkInformationProvider, std::move(serializer), queryBuilder,
                       userAgentProvider, std::move(client))
    , _queryBuilder(queryBuilder)
{}

QCoro::Task<std::optional<Platform::HttpContent>>
StartupCommunicator::CreateContentAsync(StartupParameters, Async::CancellationToken)
{
    const PostData parts = co_await _queryBuilder.GetPostDataAsync();
    // No parts means no body at all, not an empty form. With a known position the form holds the
    // one part "location_description".
    if (parts.empty())
        co_return std::nullopt;
    Platform::MultipartForm form;
    for (const auto& [name, value] : parts)
        form.AddText(name, value);
    co_return form.ToContent();
}

} // namespace Tovrin::Search::Startup
