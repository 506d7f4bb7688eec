#pragma once

#include <array>
#include <compare>
#include <optional>

#include <QString>

#include "app/IUpdateManager.h"
#include "app/Models/MainModel.h"
#include "base/App/IApplicationInfoProvider.h"
#include "base/App/IApplicationSettings.h"
#include "base/Storage/IRepository.h"
#include "platform/DataFolder.h"

namespace Tovrin::Search::App {

/// A version of two to four numbers; a missing part is lower than any number, so 4.22 < 4.22.0.0.
struct AppVersion
{
    std::array<int, 4> Parts{-1, -1, -1, -1};

    static AppVersion From(const Tovrin::App::PackageVersion& version);
    /// None for text that is not two to four numbers separated by dots.
    static std::optional<AppVersion> Parse(const QString& text);
    QString ToString() const;

    auto operator<=>(const AppVersion&) const = default;
};

/// Runs once per change of the app's version, at the first fresh launch after it: records the new
/// version first (so that an interrupted upgrade is not repeated), then removes what older
/// versions left in the local folder and the settings, and migrates the settings file of very old
/// versions once.
class UpdateManager final : public IUpdateManager
{
public:
    static constexpr const char* VersionKey = "Version";
    static constexpr const char* GeolocationEnabledKey = "IsGeolocationEnabled";
    /// The settings file of versions that kept no version setting.
    static constexpr const char* LegacyMainModelFile = "MainModel";

    UpdateManager(const Tovrin::App::IApplicationInfoProvider& applicationInfoProvider,
                  Tovrin::App::IApplicationSettings& applicationSettings,
                  Storage::IRepository<Models::MainModel>& mainModelRepository,
                  const Platform::ILocalFolder& localFolder);

    /// A failure of the settings store ends it; deletions and the migration never do.
    QCoro::Task<> RunAsync() override;

private:
    QCoro::Task<> UpdateUnknownAsync();
    QCoro::Task<> UpdatePre421Async();
    QCoro::Task<> RestoreOldMainModelAsync();
    /// Deletes a file or folder of the local folder for good; a missing one is no failure, any
    /// other failure goes to the logger.
    QCoro::Task<> DeleteAsync(QString name);

    const Tovrin::App::IApplicationInfoProvider& _applicationInfoProvider;
    Tovrin::App::IApplicationSettings& _applicationSettings;
    Storage::IRepository<Models::MainModel>& _mainModelRepository;
    const Platform::ILocalFolder& _localFolder;
};

} // namespace Tovrin::Search::App
