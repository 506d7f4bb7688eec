#include "base/Text/PluralsBase.h"

#include <QStringList>

#include "platform/Errors.h"

namespace Tovrin::Text {
QString PluralsBase::GetPluralForm(const QString& forms, int number) const
{
    if (forms.isEmpty())
        throw ArgumentException("forms", "forms");
    // The magnitude in unsigned arithmetic, so that the smallest int has one too.
    const auto magnitude =
        number < 0 ? 0U - static_cast<std::uint32_t>(number) : static_cast<std::uint32_t>(number);
    const QStringList parts = forms.split(u'|');
    const int index = GetPluralFormIndex(magnitude);
    return index >= 0 && index < parts.size() ? parts.at(index) : parts.first();
}

} // namespace Tovrin::Text
