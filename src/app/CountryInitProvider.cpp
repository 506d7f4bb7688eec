#include "app/CountryInitProvider.h"

namespace Tovrin::Search::App {

CountryInitProvider::CountryInitProvider(Tovrin::App::IApplicationSettings& applicationSettings)
    : _settings(applicationSettings)
{}

void CountryInitProvider::LoadOnce() const
{
    if (_loaded)
        return;
    _countryCode = _settings.TryGetValue<QString>(QString::fromLatin1(CountryCodeKey)).value_or(QString());
    _isReliable = _settings.TryGetValue<bool>(QString::fromLatin1(IsCountryReliableKey)).value_or(false);
    _loaded = true;
}

QString CountryInitProvider::CountryCode() const
{
    const std::lock_guard lock(_mutex);
    LoadOnce();
    return _countryCode;
}

void CountryInitProvider::Update(const QString& countryCode, bool isReliable)
{
    const std::lock_guard lock(_mutex);
    LoadOnce();
    if (!_countryCode.isEmpty() && _isReliable)
        return;
    _countryCode = countryCode;
    _isReliable = isReliable;
    _settings.SetValue(QString::fromLatin1(CountryCodeKey), countryCode);
    _settings.SetValue(QString::fromLatin1(IsCountryReliableKey), isReliable);
}

} // namespace Tovrin::Search::App
