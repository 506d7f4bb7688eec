#pragma once

#include "base/App/IApplicationSettings.h"

namespace Tovrin::App {

/// The settings over the platform's local settings store; every call goes to the store.
class ApplicationSettings final : public IApplicationSettings
{
public:
    explicit ApplicationSettings(Platform::ISettingsStore& store)
        : _store(store)
    {}

    bool ContainsKey(const QString& key) const override;
    void Remove(const QString& key) override;

protected:
    std::optional<Platform::SettingValue> ReadValue(const QString& key) const override;
    void WriteValue(const QString& key, Platform::SettingValue value) override;

private:
    Platform::ISettingsStore& _store;
};

} // namespace Tovrin::App
