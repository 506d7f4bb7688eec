/*
 * Derives the form from the last two digits: 21 gives 0, 22 gives 1, 12 gives 2.
 */
#include "base/Text/RussianPlurals.h"

namespace Tovrin::Text {

int RussianPlurals::GetPluralFormIndex(std::uint32_t n) const
{
    const auto m10 = n % 10;
    const auto m100 = n % 100;
    if (m10 == 1 && m100 != 11)
        return 0;
    if (m10 >= 2 && m10 <= 4 && (m100 < 10 || m100 >= 20))
        return 1;
    return 2;
}

} // namespace Tovrin::Text
