/*
 * Replaces the app's persistent storage with a map in memory for settings and a real temporary
 * directory for files. The store's methods take one mutex, so code under test may call them from
 * several threads. The public members bypass that mutex, so a test should touch them only while no
 * other thread uses the store.
 */
#pragma once

#include <mutex>

#include <QMap>
#include <QTemporaryDir>

#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/SettingsStore.h"

namespace Tovrin::Testing {

/// An in-memory settings store. `failWrites` makes every write throw as a full disk would.
class FakeSettingsStore final : public Platform::ISettingsStore
{
public:
    std::optional<Platform::SettingValue> Value(const QString& key) const override
    {
        const std::lock_guard lock(_mutex);
        const auto it = values.constFind(key);
        // The value is copied while the lock is held; an unknown key gives nullopt.
        return it == values.cend() ? std::nullopt : std::optional(*it);
    }
    void SetValue(const QString& key, Platform::SettingValue value) override
    {
        const std::lock_guard lock(_mutex);
        // Counted before the failure check, so refused writes count as well, while the map stays
        // unchanged.
        ++writes;
        if (failWrites)
            throw Platform::StorageException("Cannot write the settings: no space left on device");
        values.insert(key, std::move(value));
    }
    bool Contains(const QString& key) const override
    {
        const std::lock_guard lock(_mutex);
        return values.contains(key);
    }
    void Remove(const QString& key) override
    {
        const std::lock_guard lock(_mutex);
        // Removing a key that is absent still counts as a write.
        ++writes;
        if (failWrites)
            throw Platform::StorageException("Cannot write the settings: no space left on device");
        values.remove(key);
    }

    QMap<QString, Platform::SettingValue> values;
    bool failWrites = false;
    int writes = 0;

private:
    mutable std::mutex _mutex;
};

/// A local folder in a fresh temporary folder, removed with the fake.
class FakeLocalFolder final : public Platform::ILocalFolder
{
public:
    QString Path() const override { return _folder.path(); }
    // Builds the path only; the file need not exist and is not created.
    QString FilePath(const QString& name) const { return _folder.filePath(name); }

private:
    QTemporaryDir _folder;
};

} // namespace Tovrin::Testing
