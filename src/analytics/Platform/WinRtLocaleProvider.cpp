/*
 * Picks a language name and a region code from Qt's locale data and lets GetSpecificName combine
 * them. One provider asks the system locale, the other the application's default QLocale.
 */
#include "analytics/Platform/WinRtLocaleProvider.h"

#include <QLocale>

#include "analytics/Common/CultureInfoExt.h"

namespace Tovrin::Tessavo::Platform {
namespace {

QString RegionCode(const QLocale& locale)
{
    // A locale without a territory yields an empty code.
    return locale.territory() == QLocale::AnyTerritory ? QString()
                                                       : QLocale::territoryToCode(locale.territory());
}

} // namespace

QString WinRtLocaleProvider::GetLocale() const
{
    const QLocale system = QLocale::system();
    const QStringList languages = system.uiLanguages();
    // The UI languages are in order of preference; the locale's own name serves only when that
    // list is empty.
    return Common::CultureInfoExt::GetSpecificName(languages.isEmpty() ? system.name() : languages.first(),
                                                   RegionCode(system));
}

QString LocaleProvider::GetLocale() const
{
    const QLocale current;
    return Common::CultureInfoExt::GetSpecificName(current.name(), RegionCode(current));
}

} // namespace Tovrin::Tessavo::Platform
