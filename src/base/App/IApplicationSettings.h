#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>

#include <QDateTime>
#include <QString>

#include "platform/SettingsStore.h"

namespace Tovrin::App {

/// The typed values of the app's local settings. Keys are case-sensitive; an empty key is
/// ArgumentException("key"). A value read as another type than it was stored with is "not found".
/// Date-times are kept in their 64-bit binary form (ticks and kind), see DateTimeBinary.
class IApplicationSettings
{
public:
    virtual ~IApplicationSettings() = default;

    /// T is QString, bool, std::int32_t, std::int64_t, double or QDateTime.
    template <class T> std::optional<T> TryGetValue(const QString& key) const;
    template <class T> T GetValue(const QString& key, T defaultValue) const
    {
        return TryGetValue<T>(key).value_or(std::move(defaultValue));
    }
    /// Throws the store's StorageException when the value cannot be kept.
    template <class T> void SetValue(const QString& key, const T& value);

    virtual bool ContainsKey(const QString& key) const = 0;
    virtual void Remove(const QString& key) = 0;

protected:
    virtual std::optional<Platform::SettingValue> ReadValue(const QString& key) const = 0;
    virtual void WriteValue(const QString& key, Platform::SettingValue value) = 0;
};

/// The 64-bit binary form of a date-time: ticks (100 ns since 0001-01-01) in the low 62 bits and
/// the kind in the top two: 0 a wall-clock time of no zone, bit 62 UTC, bit 63 local (with the
/// ticks of the same instant in UTC). Qt times with an offset or a zone are kept as UTC.
class DateTimeBinary
{
public:
    DateTimeBinary() = delete;
    static std::int64_t ToBinary(const QDateTime& value);
    /// A local time comes back in the current time zone; a wall-clock time as local time.
    static QDateTime FromBinary(std::int64_t value);
};

template <class T> std::optional<T> IApplicationSettings::TryGetValue(const QString& key) const
{
    const auto stored = ReadValue(key);
    if (!stored)
        return std::nullopt;
    if constexpr (std::is_same_v<T, QDateTime>) {
        if (const auto* binary = std::get_if<std::int64_t>(&*stored))
            return DateTimeBinary::FromBinary(*binary);
        return std::nullopt;
    } else {
        if (const auto* value = std::get_if<T>(&*stored))
            return *value;
        return std::nullopt;
    }
}

template <class T> void IApplicationSettings::SetValue(const QString& key, const T& value)
{
    if constexpr (std::is_same_v<T, QDateTime>)
        WriteValue(key, DateTimeBinary::ToBinary(value));
    else
        WriteValue(key, Platform::SettingValue(std::in_place_type<T>, value));
}

} // namespace Tovrin::App
