/*
 * Runs the home page's cycle: show the stored page, ask for a new one when a block is outdated,
 * and rebuild the list from the answer. InitializeAsync leads to UpdateIfOutdatedAsync and that to
 * RequestAsync, while a retry or a region change starts at RequestAsync. A successful answer ends
 * in Update, which empties _items before it fills them again. Whether _items is empty also decides
 * between Loading or Error and Idle, so the order of clearing and requesting matters.
 */
#include "app/ViewModels/Kavlo/KavloViewModel.h"

#include "app/ViewModels/Kavlo/AlertViewModel.h"
#include "app/ViewModels/Kavlo/InformersViewModel.h"
#include "app/ViewModels/Kavlo/MoviesViewModel.h"
#include "app/ViewModels/Kavlo/NewsViewModel.h"
#include "app/ViewModels/Kavlo/PoiViewModel.h"
#include "app/ViewModels/Kavlo/QuotesViewModel.h"
#include "app/ViewModels/Kavlo/TransitViewModel.h"
#include "app/ViewModels/Kavlo/TvViewModel.h"
#include "app/ViewModels/Kavlo/WeatherViewModel.h"
#include "backend/kavlo/Converters/KavloConverter.h"
#include "base/Http/HttpUtils.h"
#include "platform/async/Clock.h"
#include "platform/async/Detach.h"
#include "platform/async/OwnerGuard.h"
#include "platform/mvvm/ReleaseLater.h"

namespace Tovrin::Search::App::ViewModels {

using namespace Kavlo::Models;

namespace {

// Three days as 3 * 24 * 60 * 60 * 1000 = 259,200,000 ms, the unit that msecsTo returns.
constexpr qint64 MaxAheadMSecs =
    std::chrono::duration_cast<std::chrono::milliseconds>(KavloViewModel::MaxAhead).count();

template <class Model, class ViewModel> std::shared_ptr<ViewModel> Make(const Model& model)
{
    return std::make_shared<ViewModel>(model);
}

} // namespace

KavloViewModel::KavloViewModel(Common::ILocationManager& locationManager, Kavlo::IKavloManager& kavloManager,
                               Storage::IAsyncRepository<KavloModel>& repository)
    : _locationManager(locationManager)
    , _kavloManager(kavloManager)
    , _repository(repository)
{
    // With this as the receiver, Qt drops the connection when either object is destroyed.
    connect(&_locationManager, &Common::ILocationManager::regionUpdated, this,
            &KavloViewModel::OnRegionUpdated);
}

void KavloViewModel::SetIsSearchBarVisible(bool visible)
{
    SetProperty(_isSearchBarVisible, visible, &KavloViewModel::isSearchBarVisibleChanged);
}

void KavloViewModel::SetState(RequestState state)
{
    SetProperty(_state, state, &KavloViewModel::stateChanged);
}

bool KavloViewModel::IsOutdated(const KavloItemModel& item, const QDateTime& now)
{
    // A time equal to now is already outdated, one two days ahead is not, and one four days ahead
    // is again, so a wrong far date cannot hold back the refresh.
    return now >= item.TimeToUpdate || now.msecsTo(item.TimeToUpdate) > MaxAheadMSecs;
}

bool KavloViewModel::IsVisible(const KavloItemModel& item, const QDateTime& now)
{
    // The block is hidden from TimeToHide itself onwards; a time exactly three days ahead still
    // shows, and one millisecond more does not.
    return now < item.TimeToHide && now.msecsTo(item.TimeToHide) <= MaxAheadMSecs;
}

QCoro::Task<> KavloViewModel::InitializeAsync()
{
    const Async::OwnerGuard alive(this);
    const auto model = co_await alive(_repository.GetModelAsync());
    // A page stored beyond the bounds of a page (by an earlier version) would cost more to show
    // than any answer does: it is dropped, and the page is asked for again.
    if (Kavlo::Converters::KavloConverter::KeepWithinBounds(*model)) {
        // The empty model is set before the save, so that it is what replaces the dropped page. A
        // model without items counts as outdated, which leads to the new request below.
        _repository.SetModel(std::make_shared<KavloModel>());
        co_await alive(_repository.SaveAsync());
    } else {
        // The stored blocks are put up before the request, so RequestAsync finds a filled list and
        // stays Idle instead of Loading.
        Update(*model);
    }
    co_await alive(UpdateIfOutdatedAsync());
}

QCoro::Task<> KavloViewModel::UpdateIfOutdatedAsync()
{
    const Async::OwnerGuard alive(this);
    const auto model = co_await alive(_repository.GetModelAsync());
    const QDateTime now = Async::CurrentClock().UtcNow();
    // One outdated or null item is enough to ask for the whole page again, since there is no
    // request for a single block.
    const bool outdated = model->Items.empty() || std::ranges::any_of(model->Items, [&](const auto& item) {
                              return !item || IsOutdated(*item, now);
                          });
    if (outdated)
        co_await alive(RequestAsync());
}

QCoro::Task<> KavloViewModel::RequestAsync()
{
    const Async::OwnerGuard alive(this);
    std::exception_ptr failure;
    try {
        SetState(_items.IsEmpty() ? RequestState::Loading : RequestState::Idle);
        const auto model = co_await alive(_kavloManager.RequestAsync());
        SetState(RequestState::Idle);
        if (const auto& regionId = model->RegionId; _locationManager.IsRegionDetectionEnabled() && regionId)
            _locationManager.UpdateRegion(true,
                                          Common::Models::RegionModel{*regionId, model->RegionName, {}});
        Update(*model);
    } catch (...) {
        // Any failure of the refresh (the network, the answer, its numbers) ends here.
        if (!alive.IsAlive())
            throw;
        // Reached only while the owner is alive, so the code after the catch may use _items and
        // set the state.
        failure = std::current_exception();
    }
    if (failure) {
        Http::HttpUtils::SendError(failure);
        // Blocks that are still in the list stay on show with the state Idle; the failure becomes
        // visible as Error only when the list is empty.
        SetState(_items.IsEmpty() ? RequestState::Error : RequestState::Idle);
    }
}

void KavloViewModel::retry()
{
    Async::Detach(RequestAsync());
}

void KavloViewModel::OnRegionUpdated()
{
    // The region that a refresh reports (detection on) needs no refresh of its own.
    if (_locationManager.Region() && _locationManager.IsRegionDetectionEnabled())
        return;
    // Clearing first takes the old region's blocks away at once, and the empty list makes
    // RequestAsync show Loading.
    ClearItems();
    Async::Detach(RequestAsync());
}

const Globalization::Culture& KavloViewModel::GetCultureInfo(const QString& lang)
{
    // The first two letters must match and then end the tag or be followed by "-" or "_": "en-GB"
    // is passed on whole, "eng" is not known. A text shorter than two letters fails the
    // comparison, so at(2) is not reached for it.
    const QStringView language = QStringView(lang).left(2);
    for (const auto known : {u"en", u"ru", u"uk", u"tr"}) {
        if (language.compare(QStringView(known), Qt::CaseInsensitive) == 0 &&
            (lang.size() == 2 || lang.at(2) == u'-' || lang.at(2) == u'_'))
            return Globalization::Culture::ForName(lang);
    }
    return Globalization::Culture::Current();
}

template <class Model, class ViewModel>
bool KavloViewModel::TryAdd(const std::shared_ptr<KavloItemModel>& itemModel,
                            const std::function<std::shared_ptr<ViewModel>(const Model&)>& converterFunc)
{
    // The cast gives null for another type and for a null item; the false that follows lets the
    // chain in Update try the next type.
    const auto* model = dynamic_cast<const Model*>(itemModel.get());
    if (!model)
        return false;
    _items.Append(converterFunc(*model));
    return true;
}

void KavloViewModel::ClearItems()
{
    // A block's own rows die before the block and so before the block's view, which ends with
    // the block: the old blocks are let go only after their views (deferred deletion), so that
    // no row of a view is ever left with a dead view model.
    std::vector<std::shared_ptr<QObject>> previous;
    previous.reserve(static_cast<std::size_t>(_items.Count()));
    for (int i = 0; i < _items.Count(); ++i)
        previous.push_back(_items.ObjectListModel::ItemAt(i));
    // previous still shares ownership of the blocks here, so clearing the list removes the rows
    // without destroying their view models.
    _items.Clear();
    Mvvm::ReleaseLater(std::move(previous));
}

void KavloViewModel::Update(const KavloModel& model)
{
    // This comes before the check for the required blocks, so a model that fails it leaves the
    // page empty and not with its old blocks.
    ClearItems();
    // Read once, so that all blocks are judged against the same moment.
    const QDateTime now = Async::CurrentClock().UtcNow();
    std::vector<std::shared_ptr<KavloItemModel>> visible;
    for (const auto& item : model.Items) {
        if (item && IsVisible(*item, now))
            visible.push_back(item);
    }
    // Looks only at the visible items, so an alert past its TimeToHide counts as missing and keeps
    // the whole page empty.
    const auto has = [&]<class T>() {
        return std::ranges::any_of(visible,
                                   [](const auto& item) { return dynamic_cast<const T*>(item.get()); });
    };
    if (!has.operator()<AlertModel>() || !has.operator()<InformersModel>())
        return;

    const auto& culture = GetCultureInfo(model.Lang);
    // The std::function type is spelled out because TryAdd deduces both of its template arguments
    // from it; a bare lambda would not let it. The culture is captured by reference, which holds
    // because the function is used only within this call.
    const std::function<std::shared_ptr<AlertViewModel>(const AlertModel&)> alert =
        [&](const AlertModel& alertModel) { return std::make_shared<AlertViewModel>(alertModel, culture); };
    for (const auto& item : visible) {
        // The "||" chain stops at the first type that fits, so an item adds at most one block, in
        // the model's order, and an item of none of these types is skipped.
        TryAdd(item, alert) ||
            TryAdd<InformersModel, InformersViewModel>(item, Make<InformersModel, InformersViewModel>) ||
            TryAdd<MoviesModel, MoviesViewModel>(item, Make<MoviesModel, MoviesViewModel>) ||
            TryAdd<NewsModel, NewsViewModel>(item, Make<NewsModel, NewsViewModel>) ||
            TryAdd<PoiModel, PoiViewModel>(item, Make<PoiModel, PoiViewModel>) ||
            TryAdd<QuotesModel, QuotesViewModel>(item, Make<QuotesModel, QuotesViewModel>) ||
            TryAdd<TransitModel, TransitViewModel>(item, Make<TransitModel, TransitViewModel>) ||
            TryAdd<TvModel, TvViewModel>(item, Make<TvModel, TvViewModel>) ||
            TryAdd<WeatherModel, WeatherViewModel>(item, Make<WeatherModel, WeatherViewModel>);
    }
}

} // namespace Tovrin::Search::App::ViewModels
