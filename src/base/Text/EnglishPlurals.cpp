/*
 * Picks form 0 for 1, form 1 for everything else.
 */
#include "base/Text/EnglishPlurals.h"

namespace Tovrin::Text {

int EnglishPlurals::GetPluralFormIndex(std::uint32_t n) const
{
    return n == 1 ? 0 : 1;
}

} // namespace Tovrin::Text
