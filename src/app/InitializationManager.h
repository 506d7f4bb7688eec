#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include <QDateTime>
#include <QObject>
#include <qcoro/qcorotask.h>

#include "app/IInitializationManager.h"
#include "app/ITileManager.h"
#include "app/IUpdateManager.h"
#include "app/Models/MainViewTombstoningModel.h"
#include "app/ViewModels/IKavloViewModel.h"
#include "backend/common/IStartupManager.h"
#include "backend/logs/IDeviceInfoEventService.h"
#include "backend/logs/IGeoEventService.h"
#include "backend/logs/ILogsService.h"
#include "base/App/IApplicationSettings.h"
#include "base/Storage/IRepository.h"

namespace Tovrin::Search::App {

/// The main page as its lifecycle sees it.
class ITombstonedPage
{
public:
    virtual ~ITombstonedPage() = default;
    /// Brings back the page kept in the tombstoning model.
    virtual void Restore() = 0;
    /// Returns the page to its empty state.
    virtual void Reset() = 0;
};

/// The app's steps at activation, suspension and resumption. It keeps one fact, the suspension
/// time, in the settings: by its age a start or a resumption keeps, restores or resets the main
/// page. Times come from the kit's clock. UI thread only.
class InitializationManager final : public QObject, public IInitializationManager
{
    Q_OBJECT

public:
    static constexpr const char* SuspensionTimeKey = "SuspensionTime";
    static constexpr std::chrono::minutes ShortSpan{3};
    static constexpr std::chrono::minutes LongSpan{30};

    /// The version upgrade and the tile may be absent while the app has none.
    InitializationManager(Tovrin::App::IApplicationSettings& applicationSettings,
                          Logs::IDeviceInfoEventService& deviceInfoEventService,
                          Logs::IGeoEventService& geoEventService, Logs::ILogsService& logsService,
                          Storage::IRepository<Models::MainViewTombstoningModel>& mainViewRepository,
                          Common::IStartupManager& startupManager, std::shared_ptr<ITileManager> tileManager,
                          std::shared_ptr<IUpdateManager> updateManager, ITombstonedPage& mainViewModel,
                          ViewModels::IKavloViewModel& kavloViewModel, QObject* parent = nullptr);

    /// The upgrade and the tile first; a failure of either is reported and the launch goes on.
    void OnLaunching() override;
    /// Resets the page when it was suspended more than 3 minutes ago.
    void OnRelaunching() override;
    /// Restores the page when it was suspended at most 3 minutes ago.
    void OnRestoring() override;
    /// Resets the page after more than 30 minutes, then repeats the handshake when it is old,
    /// refreshes the home page when it is outdated and sends the search log.
    void OnResuming() override;
    /// Saves the page and flushes the search log before the deferral is completed.
    void OnSuspending(Platform::SuspendingOperation& operation) override;

    /// Absent or unreadable gives nothing.
    std::optional<QDateTime> SuspensionTime() const;

private:
    void SetSuspensionTime(const std::optional<QDateTime>& time);
    QCoro::Task<> LaunchAsync();
    QCoro::Task<> LaunchPathAsync(bool restore);
    QCoro::Task<> ResumeAsync();
    QCoro::Task<> SuspendAsync(Platform::SuspendingDeferral deferral);
    QCoro::Task<> SendLogsAsync();
    void ResetIfOutdated(std::chrono::milliseconds span);

    Tovrin::App::IApplicationSettings& _applicationSettings;
    Logs::IDeviceInfoEventService& _deviceInfoEventService;
    Logs::IGeoEventService& _geoEventService;
    Logs::ILogsService& _logsService;
    Storage::IRepository<Models::MainViewTombstoningModel>& _mainViewRepository;
    Common::IStartupManager& _startupManager;
    std::shared_ptr<ITileManager> _tileManager;
    std::shared_ptr<IUpdateManager> _updateManager;
    ITombstonedPage& _mainViewModel;
    ViewModels::IKavloViewModel& _kavloViewModel;
};

} // namespace Tovrin::Search::App
