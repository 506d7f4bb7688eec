#include "analytics/Common/CultureInfoExt.h"

namespace Tovrin::Tessavo::Common {

QString CultureInfoExt::GetSpecificName(const QString& culture, const QString& region)
{
    QString name = culture.section(u'.', 0, 0).section(u'@', 0, 0);
    name.replace(u'_', u'-');
    if (name.isEmpty() || name == u"C" || name == u"POSIX")
        name = QStringLiteral("en");
    if (name.contains(u'-'))
        return name;
    return region.isEmpty() ? name : name + u'-' + region.toUpper();
}

} // namespace Tovrin::Tessavo::Common
