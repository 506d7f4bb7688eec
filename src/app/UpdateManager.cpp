/*
 * Brings stored data in line with the running version. RunAsync compares the version kept in the
 * settings with the current one and picks one of two clean-ups: one for installations without a
 * readable version, which also migrates the legacy settings file, and one for versions below 4.22.
 * Both delete through DeleteAsync, which logs a failed deletion instead of throwing.
 */
#include "app/UpdateManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/UuidProvider.h"
#include "backend/legacy/LegacyDeserializer.h"
#include "backend/startup/StartupModel.h"
#include "base/Common/Logger.h"
#include "base/Storage/ModelName.h"
#include "platform/Files.h"

namespace Tovrin::Search::App {

using Tovrin::Common::Logger;

namespace {

/// Versions before this one kept a start-up answer that the current one cannot use.
constexpr AppVersion StartupAnswerVersion{{4, 22, -1, -1}};

} // namespace

AppVersion AppVersion::From(const Tovrin::App::PackageVersion& version)
{
    return {{version.Major, version.Minor, version.Build, version.Revision}};
}

// "4.22" becomes {4, 22, -1, -1}, while "4" fails the count and "4..1" fails on its empty part,
// since split keeps empty parts.
std::optional<AppVersion> AppVersion::Parse(const QString& text)
{
    const auto parts = text.split(QLatin1Char('.'));
    if (parts.size() < 2 || parts.size() > 4)
        return std::nullopt;
    AppVersion version;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString part = parts[i].trimmed();
        bool ok = false;
        const int number = part.toInt(&ok);
        // Negative numbers are refused because -1 marks a missing part.
        if (!ok || number < 0)
            return std::nullopt;
        version.Parts[std::size_t(i)] = number;
    }
    return version;
}

// Stops at the first missing part, so {4, 22, -1, -1} gives "4.22", which Parse turns back into
// the same value.
QString AppVersion::ToString() const
{
    QStringList parts;
    for (const int part : Parts) {
        if (part < 0)
            break;
        parts.append(QString::number(part));
    }
    return parts.join(QLatin1Char('.'));
}

UpdateManager::UpdateManager(const Tovrin::App::IApplicationInfoProvider& applicationInfoProvider,
                             Tovrin::App::IApplicationSettings& applicationSettings,
                             Storage::IRepository<Models::MainModel>& mainModelRepository,
                             const Platform::ILocalFolder& localFolder)
    : _applicationInfoProvider(applicationInfoProvider)
    , _applicationSettings(applicationSettings)
    , _mainModelRepository(mainModelRepository)
    , _localFolder(localFolder)
{}

QCoro::Task<> UpdateManager::RunAsync()
{
    const QString versionKey = QString::fromLatin1(VersionKey);
    const AppVersion current = AppVersion::From(_applicationInfoProvider.Version());
    std::optional<AppVersion> stored;
    if (const auto text = _applicationSettings.TryGetValue<QString>(versionKey))
        stored = AppVersion::Parse(*text);
    // An empty optional never equals a version, so a missing or unreadable setting goes on to the
    // update.
    if (stored == current)
        co_return;

    _applicationSettings.SetValue(versionKey, current.ToString());
    if (!stored)
        co_await UpdateUnknownAsync();
    else if (*stored < StartupAnswerVersion)
        co_await UpdatePre421Async();
}

QCoro::Task<> UpdateManager::UpdateUnknownAsync()
{
    // The migration deletes MainModel itself once it has succeeded, which is why that name is
    // absent from the list below.
    co_await RestoreOldMainModelAsync();
    for (const char* name :
         {"InformersModel", "LogsModel", "RequestHistoryModel", "StartupModel", "StatModel", "IsolatedStore"})
        co_await DeleteAsync(QString::fromLatin1(name));
}

QCoro::Task<> UpdateManager::UpdatePre421Async()
{
    // Dropping the stored start-up answer makes the next start fetch it anew.
    _applicationSettings.Remove(Storage::FullModelName<Startup::StartupModel>());
    co_await DeleteAsync(u"InformersModel"_qs);
    co_await DeleteAsync(u"LogsModel"_qs);
}

QCoro::Task<> UpdateManager::RestoreOldMainModelAsync()
{
    const QString name = QString::fromLatin1(LegacyMainModelFile);
    QFile file(QDir(_localFolder.Path()).filePath(name));
    if (!file.exists())
        co_return;
    try {
        if (!file.open(QIODevice::ReadOnly))
            throw Platform::StorageException("Cannot open the legacy settings file: " +
                                             file.errorString().toStdString());
        Legacy::Value read = Legacy::LegacyDeserializer().Deserialize(file);
        // Closed explicitly because the QFile lives until the coroutine ends, and some platforms
        // refuse to delete an open file.
        file.close();
        // get_if yields null when the variant holds another type; the exception then ends in the
        // catch below like any other failure.
        const auto* legacy = std::get_if<std::shared_ptr<Legacy::MainModel>>(&read);
        if (!legacy)
            throw Legacy::LegacyFormatException("The legacy settings file does not hold a MainModel");
        const Legacy::MainModel& old = **legacy;

        const QString uuidKey = QString::fromLatin1(UuidProvider::UuidKey);
        if (old.Uuid.isNull())
            _applicationSettings.Remove(uuidKey);
        else
            _applicationSettings.SetValue(uuidKey, old.Uuid);
        _applicationSettings.SetValue(QString::fromLatin1(GeolocationEnabledKey), old.UseLocation);

        // The model is changed in place and then saved; without an old region, its present Region
        // stays as it is.
        const auto model = _mainModelRepository.Model();
        model->IsRegionDetectionEnabled = old.IsRegionDetectionEnabled;
        if (old.Region)
            model->Region =
                Common::Models::RegionModel{.Id = old.Region->Id, .Name = old.Region->Name, .ParentName = {}};
        // The region choice is stored before the file that held it goes.
        _mainModelRepository.SaveModel();
    } catch (...) {
        // Returning here skips the deletion, so a file that could not be migrated stays on disk;
        // settings written before the failure stay too.
        Logger::SendError(std::current_exception());
        co_return;
    }
    co_await DeleteAsync(name);
}

// The name is taken by value so that the coroutine's frame owns it for as long as the task runs.
QCoro::Task<> UpdateManager::DeleteAsync(QString name)
{
    const QString path = QDir(_localFolder.Path()).filePath(name);
    // exists() follows links and is false for a dangling one, so the link itself is tested as
    // well.
    const QFileInfo item(path);
    if (!item.exists() && !item.isSymLink())
        co_return;
    // A link to a folder is removed as a link; removeRecursively is kept for real folders, so the
    // link's target is not emptied.
    const bool deleted =
        item.isDir() && !item.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
    if (!deleted)
        Logger::SendError(u"Cannot delete \"%1\" of the local folder"_qs.arg(name));
}

} // namespace Tovrin::Search::App
