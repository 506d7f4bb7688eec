/*
 * Answers the search bar, from the history for an empty text and otherwise from the backend. Each
 * call first cancels the one before it through the shared _latest, then passes its own token to
 * the delay, the wait for readiness and the request.
 */
#include "backend/suggest/SuggestManager.h"

#include "backend/suggest/SuggestAdapter.h"
#include "base/Patterns/StateServiceExtensions.h"
#include "platform/async/Delay.h"
#include "platform/async/OwnerGuard.h"

namespace Tovrin::Search::Suggest {

SuggestManager::SuggestManager(Http::ICommunicator<SuggestParameters, Dto::SuggestResponse>& communicator,
                               IHistoryManager& historyManager, Common::IStartupManager& startupManager)
    : _communicator(communicator)
    , _historyManager(historyManager)
    , _startupManager(startupManager)
{}

QCoro::Task<Models::SuggestModel> SuggestManager::GetSuggestAsync(QString text)
{
    // Comes before the check for an empty text, so clearing the bar also cancels a pending
    // request.
    const auto token = _latest.CancelAndRenew();
    if (text.isEmpty())
        co_return FromHistory();

    const Async::OwnerGuard alive(this);
    // With "a" typed and "ab" following 60 ms later, the first call is cancelled inside its 100 ms
    // and sends nothing.
    co_await alive(Async::Delay(RequestDelay, token));
    co_await alive(_startupManager.InitializeAsync());
    co_await alive(Patterns::StateServiceExtensions::WaitForReadyStateAsync(_startupManager, token));
    const auto response =
        co_await alive(_communicator.RequestAsync(SuggestParameters{std::move(text)}, token));
    // An answer that arrives just as a newer call starts is not this call's any more.
    token.ThrowIfCancellationRequested();
    co_return SuggestAdapter::Convert(response);
}

Models::SuggestModel SuggestManager::FromHistory() const
{
    Models::SuggestModel model;
    // GetItems returns a copy, so moving the entries out leaves the history intact.
    for (auto& item : _historyManager.GetItems())
        model.Items.push_back(std::make_shared<Models::HistorySuggestItemModel>(std::move(item)));
    return model;
}

} // namespace Tovrin::Search::Suggest
