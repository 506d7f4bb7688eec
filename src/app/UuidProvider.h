#pragma once

#include <mutex>

#include "backend/common/IUuidProvider.h"
#include "base/App/IApplicationSettings.h"

namespace Tovrin::Search::App {

/// The user identifier under the setting "Uuid", read once it exists and then kept.
class UuidProvider final : public Common::IUuidProvider
{
public:
    static constexpr const char* UuidKey = "Uuid";

    explicit UuidProvider(Tovrin::App::IApplicationSettings& applicationSettings);

    std::optional<QString> Uuid() const override;
    /// ArgumentException("uuid") for an empty identifier.
    void Update(const QString& uuid) override;

private:
    Tovrin::App::IApplicationSettings& _settings;
    mutable std::mutex _mutex;
    mutable std::optional<QString> _uuid;
};

} // namespace Tovrin::Search::App
