#pragma once

#include <functional>

#include "app/ViewModels/IKavloViewModel.h"
#include "app/ViewModels/Kavlo/KavloItemViewModel.h"
#include "app/ViewModels/RequestState.h"
#include "backend/common/ILocationManager.h"
#include "backend/kavlo/IKavloManager.h"
#include "base/Globalization/Culture.h"
#include "base/Storage/IRepository.h"

namespace Tovrin::Search::App::ViewModels {

/// The home page: the stored blocks at once, a refresh when one is outdated, the request state
/// (loading only while nothing is shown, error with retry), and a reload when the user picks
/// a region. Blocks show only while an alert and an informers block are both visible.
class KavloViewModel final : public Tovrin::Search::App::ViewModels::IKavloViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* items READ Items CONSTANT)
    Q_PROPERTY(Tovrin::Search::App::ViewModels::RequestState state READ State NOTIFY stateChanged)

public:
    /// A block is refreshed and shown for at most this long ahead of now: a time further off is
    /// taken as wrong.
    static constexpr auto MaxAhead = std::chrono::days(3);

    KavloViewModel(Common::ILocationManager& locationManager, Kavlo::IKavloManager& kavloManager,
                   Storage::IAsyncRepository<Kavlo::Models::KavloModel>& repository);

    Mvvm::BindableCollection<KavloItemViewModel>* Items() { return &_items; }
    RequestState State() const noexcept { return _state; }
    bool IsSearchBarVisible() const override { return _isSearchBarVisible; }
    void SetIsSearchBarVisible(bool visible) override;

    QCoro::Task<> InitializeAsync() override;
    QCoro::Task<> UpdateIfOutdatedAsync() override;
    /// One refresh; its failure ends as the state (and a report), never as an exception.
    QCoro::Task<> RequestAsync();
    Q_INVOKABLE void retry();
    void Retry() { retry(); }
    /// Rebuilds the blocks from a model.
    void Update(const Kavlo::Models::KavloModel& model);

    /// The culture of the page's language; an empty or unknown one is the interface's.
    static const Globalization::Culture& GetCultureInfo(const QString& lang);
    static bool IsOutdated(const Kavlo::Models::KavloItemModel& item, const QDateTime& now);
    static bool IsVisible(const Kavlo::Models::KavloItemModel& item, const QDateTime& now);

signals:
    void stateChanged();

private:
    void SetState(RequestState state);
    void OnRegionUpdated();
    void ClearItems();
    template <class Model, class ViewModel>
    bool TryAdd(const std::shared_ptr<Kavlo::Models::KavloItemModel>& itemModel,
                const std::function<std::shared_ptr<ViewModel>(const Model&)>& converterFunc);

    RequestState _state = RequestState::Idle;
    bool _isSearchBarVisible = false;
    Common::ILocationManager& _locationManager;
    Kavlo::IKavloManager& _kavloManager;
    Storage::IAsyncRepository<Kavlo::Models::KavloModel>& _repository;
    Mvvm::BindableCollection<KavloItemViewModel> _items;
};

} // namespace Tovrin::Search::App::ViewModels
