#pragma once

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "app/ViewModels/IBackHandler.h"
#include "app/ViewModels/Settings/RegionViewModel.h"
#include "backend/common/ILocationManager.h"
#include "backend/locusia/ILocusiaManager.h"
#include "base/Common/ILauncher.h"
#include "base/Common/RelayCommand.h"
#include "platform/async/Cancellation.h"
#include "platform/mvvm/NavigationService.h"
#include "platform/mvvm/ObjectListModel.h"
#include "platform/mvvm/Screen.h"

namespace Tovrin::Search::App::ViewModels {

/// The settings page: region detection on or off, a region picked by hand from a search list
/// (the recent regions while the search box is empty), and the location privacy link. The
/// choice itself is the location manager's; the page follows its regionUpdated until it is
/// closed. A back request while the search list is open closes the list first. UI thread only.
class SettingsViewModel final : public Tovrin::Mvvm::Screen, public IBackHandler
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString regionName READ RegionName NOTIFY regionNameChanged)
    Q_PROPERTY(bool isRegionDetectionEnabled READ IsRegionDetectionEnabled WRITE SetIsRegionDetectionEnabled
                   NOTIFY isRegionDetectionEnabledChanged)
    Q_PROPERTY(bool isSelectingRegion READ IsSelectingRegion WRITE SetIsSelectingRegion NOTIFY
                   isSelectingRegionChanged)
    Q_PROPERTY(QString regionSearchText READ RegionSearchText WRITE SetRegionSearchText NOTIFY
                   regionSearchTextChanged)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* suggestedRegions READ SuggestedRegionsModel CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* selectRegionCommand READ SelectRegionCommand CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* selectTypedRegionCommand READ SelectTypedRegionCommand CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* openLocationSettingsCommand READ OpenLocationSettingsCommand CONSTANT)

public:
    /// The most rows the region list shows.
    static constexpr int MaxSuggestedRegionsCount = 5;

    SettingsViewModel(Common::ILocationManager& locationManager, Locusia::ILocusiaManager& locusiaManager,
                      Tovrin::Common::ILauncher& launcher, Mvvm::NavigationService& navigationService);

    /// The chosen region's name, or a single space when there is none.
    const QString& RegionName() const noexcept { return _regionName; }
    bool IsRegionDetectionEnabled() const noexcept { return _isRegionDetectionEnabled; }
    /// On: the backend detects the region. Off: the current region is kept as chosen by hand, or
    /// the list opens when there is none (the manager is not asked until a region is picked).
    void SetIsRegionDetectionEnabled(bool enabled);
    bool IsSelectingRegion() const noexcept { return _isSelectingRegion; }
    /// Opening clears the search text and shows the recent regions; closing without a region
    /// chosen turns detection back on.
    void SetIsSelectingRegion(bool selecting);
    const QString& RegionSearchText() const noexcept { return _regionSearchText; }
    /// Looks the regions up as the text changes; an empty text shows the recent regions.
    void SetRegionSearchText(QString text);

    const Mvvm::BindableCollection<RegionViewModel>& SuggestedRegions() const noexcept
    {
        return _suggestedRegions;
    }
    Mvvm::ObjectListModel* SuggestedRegionsModel() noexcept { return &_suggestedRegions; }

    Mvvm::Command* SelectRegionCommand() { return &_selectRegionCommand; }
    /// Chooses the first row when its name is the typed text, ignoring case.
    Mvvm::Command* SelectTypedRegionCommand() { return &_selectTypedRegionCommand; }
    /// Opens the location privacy page, which asks for the location consent again.
    Mvvm::Command* OpenLocationSettingsCommand() { return &_openLocationSettingsCommand; }

    static Common::Models::RegionModel ConvertRegion(const Locusia::Region& region);

    /// The page's back button.
    Q_INVOKABLE void goBack();
    /// Ends search mode when it is on (as leaving the search box does) and keeps the page.
    void OnBack(CancelEventArgs& args) override;

signals:
    void regionNameChanged();
    void isRegionDetectionEnabledChanged();
    void isSelectingRegionChanged();
    void regionSearchTextChanged();

protected:
    /// Closing stops following the region choice and drops the lookup in flight.
    void OnDeactivate(bool close) override;

private:
    /// The lookup of the current text; a late answer for an earlier or cleared text is dropped.
    QCoro::Task<> SearchRegionsAsync(QString text);
    void UpdateRegion();
    void UpdateSuggestedRegions(const QList<Common::Models::RegionModel>& regions);
    void OnIsRegionDetectionEnabledChanged();
    void OnIsSelectingRegionChanged();
    void SelectTypedRegion();

    QString _regionSearchText;
    QString _regionName;
    bool _isRegionDetectionEnabled = false;
    bool _isSelectingRegion = false;
    Tovrin::Common::RelayCommand _selectRegionCommand{[this] { SetIsSelectingRegion(true); }};
    Tovrin::Common::RelayCommand _selectTypedRegionCommand{[this] { SelectTypedRegion(); }};
    Tovrin::Common::RelayCommand _openLocationSettingsCommand;
    Common::ILocationManager& _locationManager;
    Locusia::ILocusiaManager& _locusiaManager;
    Tovrin::Common::ILauncher& _launcher;
    Mvvm::NavigationService& _navigationService;
    Mvvm::BindableCollection<RegionViewModel> _suggestedRegions;
    QMetaObject::Connection _regionUpdated;
    Async::SerialCancellation _latestSearch;
};

} // namespace Tovrin::Search::App::ViewModels
