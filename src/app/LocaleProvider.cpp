/*
 * Builds the locale from the interface culture and the reported country under a mutex, and reads
 * the language identifier straight from the resources.
 */
#include "app/LocaleProvider.h"

#include "app/Resources/Resources.h"
#include "base/Globalization/Culture.h"

namespace Tovrin::Search::App {

LocaleProvider::LocaleProvider(const Common::ICountryInitProvider& countryInitProvider)
    : _countryInitProvider(countryInitProvider)
{}

QString LocaleProvider::GetLocale() const
{
    const std::lock_guard lock(_mutex);
    if (!_locale.isEmpty())
        return _locale;

    const auto& culture = Globalization::Culture::Current();
    const QString countryCode = _countryInitProvider.CountryCode();
    if (countryCode.isEmpty())
        return culture.Name();
    // Culture "ru-RU" with country "UA" gives "ru-UA", which later calls return even after a
    // change of culture.
    _locale = QStringLiteral("%1-%2").arg(culture.Name().left(2), countryCode);
    return _locale;
}

QString LocaleProvider::GetLanguageId() const
{
    return Resources::Resources::LanguageId();
}

} // namespace Tovrin::Search::App
