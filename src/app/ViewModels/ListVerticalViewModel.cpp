/*
 * Loads a results tab page by page: the view or the retry command starts a request for the kept
 * next-page address, the tab's own vertical is taken from the answer, and the derived class
 * appends its rows. Each loaded page is also stored for a later restore. The request state keeps
 * two loads from running at once.
 */
#include "app/ViewModels/ListVerticalViewModel.h"

#include <algorithm>

#include "app/ViewModels/ElementUtils.h"
#include "base/Http/HttpUtils.h"
#include "platform/async/Detach.h"
#include "platform/async/OwnerGuard.h"

namespace Tovrin::Search::App::ViewModels {

using Serp::Models::VerticalBaseModel;

ListVerticalViewModelBase::ListVerticalViewModelBase(
    QStringView type, Serp::ISerpManager& serpManager,
    Storage::IRepository<Models::MainViewTombstoningModel>& tombstoningRepository)
    : _serpManager(serpManager)
    , _tombstoningRepository(tombstoningRepository)
    , _elementId(ElementUtils::GetElementId(type))
    , _retryCommand([this] { Async::Detach(LoadPageAsync()); })
{}

bool ListVerticalViewModelBase::HasMoreItems() const noexcept
{
    // False after an error too, so the view stops asking by itself; the retry command is then the
    // way on.
    return _state == RequestState::Idle && !_nextPageUrl.isEmpty();
}

QString ListVerticalViewModelBase::GetItemElementId(std::int32_t index, const QString& collectionName) const
{
    return ElementUtils::GetItemElementId(_elementId, index, collectionName);
}

QCoro::Task<std::uint32_t> ListVerticalViewModelBase::LoadMoreItemsAsync(std::uint32_t count)
{
    static_cast<void>(count); // one backend page per call, whatever the view asks for
    const Async::OwnerGuard alive(this);
    co_await alive(LoadPageAsync());
    co_return 0U;
}

QCoro::Task<> ListVerticalViewModelBase::LoadMoreAsync()
{
    return LoadPageAsync();
}

void ListVerticalViewModelBase::TakeModel(const std::shared_ptr<VerticalBaseModel>& model)
{
    // A model of another kind is passed over without touching the address, so a tab can be offered
    // every vertical of a page.
    if (!model || !IsOwnModel(*model))
        return;
    AddModel(model);
    SetNextPageUrl(model->NextPageUrl);
}

QCoro::Task<> ListVerticalViewModelBase::LoadPageAsync()
{
    // Error is let through, for the retry needs it.
    if (_state == RequestState::Loading || _nextPageUrl.isEmpty())
        co_return;

    const Async::OwnerGuard alive(this);
    SetState(RequestState::Loading);
    try {
        auto page = co_await alive(_serpManager.RequestAsync(Serp::SerpParameters(_nextPageUrl)));
        const auto own = std::ranges::find_if(
            page.Verticals, [this](const auto& vertical) { return vertical && IsOwnModel(*vertical); });
        // A next page without the tab's vertical ends the list as an empty last page would: the
        // tab shows what waited for it, and a restore ends the list at the same place.
        if (own == page.Verticals.end())
            page.Verticals = {MakeLastPage()};
        else
            page.Verticals = {*own};
        // Comes before the page is moved into the store. The state is still Loading, so a new
        // address raises no signal until Idle below.
        TakeModel(page.Verticals.front());
        _tombstoningRepository.Model()->SerpResults.push_back(std::move(page));
        SetState(RequestState::Idle);
    } catch (...) {
        // The tab is gone, so its state must not be touched.
        if (!alive.IsAlive())
            throw;
        Http::HttpUtils::SendError(std::current_exception());
        SetState(RequestState::Error);
    }
}

void ListVerticalViewModelBase::SetState(RequestState state)
{
    // hasMoreItems depends on both state and address, so it is compared before and after.
    const bool hadMore = HasMoreItems();
    SetProperty(_state, state, &ListVerticalViewModelBase::stateChanged);
    if (hadMore != HasMoreItems())
        emit hasMoreItemsChanged();
}

void ListVerticalViewModelBase::SetNextPageUrl(QString url)
{
    const bool hadMore = HasMoreItems();
    _nextPageUrl = std::move(url);
    if (hadMore != HasMoreItems())
        emit hasMoreItemsChanged();
}

} // namespace Tovrin::Search::App::ViewModels
