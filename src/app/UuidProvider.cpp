/*
 * Keeps the identifier in memory in front of the settings, with one mutex guarding both. Only a
 * found value is cached, so an absent one is looked up again at each call; a cached one hides
 * later direct writes to the setting.
 */
#include "app/UuidProvider.h"

#include "platform/Errors.h"

namespace Tovrin::Search::App {

UuidProvider::UuidProvider(Tovrin::App::IApplicationSettings& applicationSettings)
    : _settings(applicationSettings)
{}

std::optional<QString> UuidProvider::Uuid() const
{
    const std::lock_guard lock(_mutex);
    if (!_uuid)
        _uuid = _settings.TryGetValue<QString>(QString::fromLatin1(UuidKey));
    return _uuid;
}

void UuidProvider::Update(const QString& uuid)
{
    if (uuid.isEmpty())
        throw ArgumentException("uuid", "uuid");
    const std::lock_guard lock(_mutex);
    _uuid = uuid;
    _settings.SetValue(QString::fromLatin1(UuidKey), uuid);
}

} // namespace Tovrin::Search::App
