#include "base/Text/TurkishPlurals.h"

namespace Tovrin::Text {

int TurkishPlurals::GetPluralFormIndex(std::uint32_t n) const
{
    return n == 1 ? 0 : 1;
}

} // namespace Tovrin::Text
