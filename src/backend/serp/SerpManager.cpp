/*
 * Sends results requests once start-up is ready, and turns each answer into a page model or the
 * text of one extra snippet. Both kinds pass through SendAsync, which checks the network, waits
 * for start-up and refuses an answer without its info. Page requests take their token from the
 * shared cancellation that CancelRequests trips; snippet requests run outside it.
 */
#include "backend/serp/SerpManager.h"

#include "backend/serp/Converters/SerpResponseConverter.h"
#include "backend/serp/Dto/ExtraSnippetView.h"
#include "base/Http/HttpUtils.h"
#include "base/Http/InvalidResponseException.h"
#include "base/Patterns/StateServiceExtensions.h"
#include "platform/async/RunOnPool.h"

namespace Tovrin::Search::Serp {

SerpManager::SerpManager(ISerpCommunicator& communicator, Common::IStartupManager& startupManager,
                         const Http::INetworkInformationProvider& networkInformationProvider)
    : _communicator(communicator)
    , _startupManager(startupManager)
    , _networkInformationProvider(networkInformationProvider)
{}

Dto::SerpResponse SerpManager::RequireInfo(std::optional<Dto::SerpResponse> response)
{
    if (!response || !response->info)
        throw Http::InvalidResponseException("[info] property is required");
    return std::move(*response);
}

QCoro::Task<Dto::SerpResponse> SerpManager::SendAsync(SerpParameters parameters,
                                                      Async::CancellationToken token)
{
    // Checked before start-up is touched, so that a missing network ends the request here and not
    // after the handshake's attempts.
    Http::HttpUtils::ThrowIfNetworkUnavailable(_networkInformationProvider);
    auto& startup = _startupManager;
    auto& communicator = _communicator;
    co_await startup.InitializeAsync();
    // InitializeAsync returns at once while another caller's handshake is still running, so the
    // ready state has to be awaited as well.
    co_await Patterns::StateServiceExtensions::WaitForReadyStateAsync(startup, token);
    co_return RequireInfo(co_await communicator.RequestAsync(std::move(parameters), token));
}

QCoro::Task<Models::SerpResultModel> SerpManager::RequestAsync(SerpParameters parameters)
{
    const auto token = _cancellation.Current();
    auto response = co_await SendAsync(std::move(parameters), token);
    // Off the UI thread, as the body was read: a page of many rows costs the window nothing.
    co_return co_await Async::RunOnPool(
        [response = std::move(response)] { return Converters::SerpResponseConverter::Convert(response); },
        token);
}

QCoro::Task<QString> SerpManager::RequestExtraSnippetAsync(QString uri)
{
    // Only a null address is refused here; an empty one that is not null gets as far as the
    // SerpParameters constructor, which throws ArgumentOutOfRangeException.
    if (uri.isNull())
        throw ArgumentNullException("uri");
    SerpParameters parameters(std::move(uri));
    const auto response = co_await SendAsync(std::move(parameters), Async::CancellationToken::None());
    for (const auto& view : response.viewports) {
        // The first viewport of this type decides the result: with its text missing the request
        // fails, and later ones are not looked at.
        const auto* snippet = dynamic_cast<const Dto::ExtraSnippetView*>(view.get());
        if (!snippet)
            continue;
        if (!snippet->snippet || !snippet->snippet->snippet || !snippet->snippet->snippet->text)
            throw Http::InvalidResponseException("The extra snippet lacks its text.");
        co_return snippet->snippet->snippet->text->text;
    }
    // An answer without such a viewport is no error and gives a null string.
    co_return QString();
}

void SerpManager::CancelRequests()
{
    _cancellation.Cancel();
}

} // namespace Tovrin::Search::Serp
