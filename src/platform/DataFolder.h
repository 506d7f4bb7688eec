#pragma once

#include <optional>

#include <QString>

namespace Tovrin::Platform {

/// The app's local folder, where the stored models live as files.
class ILocalFolder
{
public:
    virtual ~ILocalFolder() = default;
    /// The absolute path of the folder; it exists and only its owner may enter it.
    virtual QString Path() const = 0;
};

/// Where one installation keeps its data: `$XDG_DATA_HOME/tovrin-search` unless the program is
/// given another folder (for tests, or for a second, separate instance). It holds the local
/// folder `LocalState/`, the settings file `settings.json` and the instance's own small files.
class DataFolder final : public ILocalFolder
{
public:
    /// Creates the folders owner-only; throws StorageException when that fails.
    explicit DataFolder(const std::optional<QString>& overridePath = std::nullopt);

    static QString DefaultRoot();

    const QString& Root() const { return _root; }
    QString Path() const override { return _localState; }
    QString SettingsFilePath() const;
    /// A file of the data folder itself, outside the local folder.
    QString FilePath(const QString& name) const;

private:
    QString _root;
    QString _localState;
};

} // namespace Tovrin::Platform
