#pragma once

#include <QString>

namespace Tovrin::Tessavo::Common {

class CultureInfoExt
{
public:
    CultureInfoExt() = delete;

    /// A specific culture name: "ru-RU" stays, a neutral "tr" with region "TR" becomes "tr-TR".
    /// POSIX names ("ru_RU.UTF-8") are read as their culture; the C locale counts as "en".
    static QString GetSpecificName(const QString& culture, const QString& region);
};

} // namespace Tovrin::Tessavo::Common
