/*
 * Keeps the detection switch, the region's name and the region list in step with the location
 * manager. A changed switch or a chosen region goes to the manager, and its regionUpdated signal
 * comes back through UpdateRegion, which refreshes the name and closes the list. Typing starts a
 * search that cancels the one before, and its answer replaces the rows; with no text the rows show
 * the history. Setters store the value, run their handler and then emit, so handlers may call
 * other setters and already see the new state.
 */
#include "app/ViewModels/Settings/SettingsViewModel.h"

#include <algorithm>

#include <QLocale>

#include "base/Globalization/Culture.h"
#include "base/Http/HttpUtils.h"
#include "base/Text/StringUtils.h"
#include "platform/Geolocator.h"
#include "platform/async/Detach.h"
#include "platform/async/OwnerGuard.h"

namespace Tovrin::Search::App::ViewModels {

using Common::Models::RegionModel;

SettingsViewModel::SettingsViewModel(Common::ILocationManager& locationManager,
                                     Locusia::ILocusiaManager& locusiaManager,
                                     Tovrin::Common::ILauncher& launcher,
                                     Mvvm::NavigationService& navigationService)
    : _isRegionDetectionEnabled(locationManager.IsRegionDetectionEnabled())
    , _openLocationSettingsCommand(
          [this] { _launcher.Launch(QString::fromLatin1(Platform::Geolocator::PrivacySettingsUri)); })
    , _locationManager(locationManager)
    , _locusiaManager(locusiaManager)
    , _launcher(launcher)
    , _navigationService(navigationService)
{
    _regionUpdated = connect(&_locationManager, &Common::ILocationManager::regionUpdated, this,
                             &SettingsViewModel::UpdateRegion);
    // The signal tells only of later changes, so the present region is read once here.
    UpdateRegion();
}

void SettingsViewModel::OnDeactivate(bool close)
{
    // A page merely hidden keeps its connection, so the name still follows the manager; only
    // closing ends it.
    if (!close)
        return;
    disconnect(_regionUpdated);
    _latestSearch.Cancel();
}

void SettingsViewModel::SetIsRegionDetectionEnabled(bool enabled)
{
    if (_isRegionDetectionEnabled == enabled)
        return;
    _isRegionDetectionEnabled = enabled;
    OnIsRegionDetectionEnabledChanged();
    emit isRegionDetectionEnabledChanged();
}

void SettingsViewModel::SetIsSelectingRegion(bool selecting)
{
    if (_isSelectingRegion == selecting)
        return;
    _isSelectingRegion = selecting;
    OnIsSelectingRegionChanged();
    emit isSelectingRegionChanged();
}

void SettingsViewModel::SetRegionSearchText(QString text)
{
    // Null and empty compare equal in Qt, so nullness is checked too. An unchanged text starts no
    // new search.
    if (_regionSearchText == text && _regionSearchText.isNull() == text.isNull())
        return;
    _regionSearchText = std::move(text);
    Async::Detach(SearchRegionsAsync(_regionSearchText));
    emit regionSearchTextChanged();
}

void SettingsViewModel::goBack()
{
    _navigationService.GoBack();
}

void SettingsViewModel::OnBack(CancelEventArgs& args)
{
    if (!_isSelectingRegion)
        return;
    // Goes through the setter, whose handler turns the switch back on if no region was chosen.
    SetIsSelectingRegion(false);
    args.Cancel = true;
}

void SettingsViewModel::UpdateRegion()
{
    const auto region = _locationManager.Region();
    SetProperty(_regionName, region ? region->Name : u" "_qs, &SettingsViewModel::regionNameChanged);
    // Any region update closes the list, also one that comes while the user is still choosing.
    SetIsSelectingRegion(false);
}

void SettingsViewModel::OnIsRegionDetectionEnabledChanged()
{
    if (_isRegionDetectionEnabled) {
        // Off without a region never reached the manager: then it still detects.
        if (!_locationManager.IsRegionDetectionEnabled())
            _locationManager.UpdateRegion(true, std::nullopt);
    } else if (const auto region = _locationManager.Region()) {
        // Switching off keeps the present region, now as a fixed choice.
        _locationManager.UpdateRegion(false, region);
    } else {
        // With no region to keep, the user is asked for one; the manager is told nothing until a
        // choice is made.
        SetIsSelectingRegion(true);
    }
}

// Switching off without a region opens the list. If back then closes it, the manager is still
// detecting, so the switch returns to on, and its handler makes no further call to the manager.
void SettingsViewModel::OnIsSelectingRegionChanged()
{
    if (_isSelectingRegion) {
        SetRegionSearchText(QString());
        // The setter above returns early when the text is already null, so the history is loaded
        // here as well.
        UpdateSuggestedRegions(_locationManager.RegionsHistory());
        return;
    }
    // The switch shows what the manager does: a list closed without a choice leaves detection on.
    if (!_isRegionDetectionEnabled &&
        (_locationManager.IsRegionDetectionEnabled() || !_locationManager.Region()))
        SetIsRegionDetectionEnabled(true);
}

QCoro::Task<> SettingsViewModel::SearchRegionsAsync(QString text)
{
    const Async::OwnerGuard alive(this);
    // Renewed before the empty check, so clearing the field also discards an answer still on its
    // way, which would otherwise replace the history.
    const auto token = _latestSearch.CancelAndRenew();
    if (text.isEmpty()) {
        UpdateSuggestedRegions(_locationManager.RegionsHistory());
        co_return;
    }
    QString query = Text::StringUtils::ReplaceSequentialSpaces(text);
    // Only leading spaces are cut: for " par" the first letter is at index 1, so one character is
    // removed.
    const auto start = std::find_if_not(query.cbegin(), query.cend(), [](QChar c) { return c.isSpace(); });
    query.remove(0, start - query.cbegin());
    try {
        const auto response = co_await alive(_locusiaManager.RequestAsync(std::move(query)));
        // The request takes no token, so an answer to an earlier text is dropped here; otherwise a
        // slow one could overwrite newer rows.
        if (token.IsCancellationRequested())
            co_return;
        QList<RegionModel> regions;
        // No response leaves the list empty, which clears the rows, whereas an exception leaves
        // the earlier rows standing.
        if (response)
            for (const auto& region : response->Regions)
                regions.append(ConvertRegion(region));
        UpdateSuggestedRegions(regions);
    } catch (...) {
        Http::HttpUtils::SendError(std::current_exception());
    }
}

void SettingsViewModel::UpdateSuggestedRegions(const QList<RegionModel>& regions)
{
    std::vector<std::shared_ptr<RegionViewModel>> rows;
    // QList::first needs a count within the list, so the limit is capped by the size: 3 regions
    // under a larger limit give first(3).
    for (const auto& region : regions.first(std::min<qsizetype>(regions.size(), MaxSuggestedRegionsCount)))
        rows.push_back(std::make_shared<RegionViewModel>(region, _locationManager));
    _suggestedRegions.Reset(std::move(rows));
}

RegionModel SettingsViewModel::ConvertRegion(const Locusia::Region& region)
{
    return RegionModel{region.Id, region.Name, std::nullopt};
}

// Takes the first suggestion only if its whole name was typed, in any case: "paris" selects Paris,
// "par" does nothing.
void SettingsViewModel::SelectTypedRegion()
{
    if (_regionSearchText.isEmpty() || _suggestedRegions.IsEmpty())
        return;
    const QLocale locale(Globalization::Culture::Current().Name());
    const RegionModel first = _suggestedRegions[0].Region();
    if (locale.toLower(first.Name) != locale.toLower(_regionSearchText))
        return;
    _locationManager.UpdateRegion(false, first);
    // Changes nothing if regionUpdated has already closed the list.
    SetIsSelectingRegion(false);
}

} // namespace Tovrin::Search::App::ViewModels
