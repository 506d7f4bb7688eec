#include "platform/DataFolder.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/Files.h"

namespace Tovrin::Platform {

DataFolder::DataFolder(const std::optional<QString>& overridePath)
    : _root(QDir(overridePath.value_or(DefaultRoot())).absolutePath())
    , _localState(QDir(_root).filePath(QStringLiteral("LocalState")))
{
    EnsureFolder(_root);
    EnsureFolder(_localState);
}

QString DataFolder::DefaultRoot()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("tovrin-search"));
}

QString DataFolder::SettingsFilePath() const
{
    return FilePath(QStringLiteral("settings.json"));
}

QString DataFolder::FilePath(const QString& name) const
{
    return QDir(_root).filePath(name);
}

} // namespace Tovrin::Platform
