#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <variant>

#include <QMap>
#include <QString>

namespace Tovrin::Platform {

/// One stored value. Each alternative comes back as the type it was stored with; a date-time is
/// stored by its users as a 64-bit integer.
using SettingValue = std::variant<QString, bool, std::int32_t, std::int64_t, double>;

/// The app's local key-value store. Keys are case-sensitive and never empty (callers check).
/// Every operation is safe from any thread; a write is on disk when SetValue or Remove returns.
class ISettingsStore
{
public:
    virtual ~ISettingsStore() = default;

    virtual std::optional<SettingValue> Value(const QString& key) const = 0;
    /// Throws StorageException when the value cannot be stored; the store then keeps the old one.
    virtual void SetValue(const QString& key, SettingValue value) = 0;
    virtual bool Contains(const QString& key) const = 0;
    /// Removes the key when present; throws StorageException like SetValue.
    virtual void Remove(const QString& key) = 0;
};

/// The settings store kept as one JSON file, replaced atomically and readable by its owner only.
/// A damaged file is read entry by entry: an entry that cannot be read (a value that does not
/// match its type, or whatever follows a fault of the file's form) is left out and every other
/// one kept; the file as it was is copied aside (its name gets a ".damaged" suffix and a time
/// stamp), or moved aside when it cannot be read at all, and DamageReport() says so, once, for
/// the program's log.
class JsonSettingsStore final : public ISettingsStore
{
public:
    explicit JsonSettingsStore(QString filePath);

    std::optional<SettingValue> Value(const QString& key) const override;
    void SetValue(const QString& key, SettingValue value) override;
    bool Contains(const QString& key) const override;
    void Remove(const QString& key) override;

    const QString& FilePath() const { return _filePath; }
    /// What was wrong with the file found at start, and where it was kept; absent when it was
    /// sound or missing.
    const std::optional<QString>& DamageReport() const { return _damageReport; }

private:
    enum class Keeping
    {
        Move,
        Copy
    };
    void Load();
    /// Reads a sound file at once; false, with nothing read, when any part of it is damaged.
    bool LoadWhole(const QByteArray& bytes);
    void KeepAside(const QString& problem, const QString& outcome, Keeping keeping);
    void Save(const QMap<QString, SettingValue>& values) const;

    QString _filePath;
    std::optional<QString> _damageReport;
    mutable std::mutex _mutex;
    QMap<QString, SettingValue> _values;
};

} // namespace Tovrin::Platform
