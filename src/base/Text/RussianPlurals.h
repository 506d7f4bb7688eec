#pragma once

#include "base/Text/PluralsBase.h"

namespace Tovrin::Text {

/// Russian: one for 1, 21, 101; few for 2 to 4, 22 to 24; many for 0, 5 to 20, 25 ...
class RussianPlurals final : public PluralsBase
{
protected:
    int GetPluralFormIndex(std::uint32_t n) const override;
};

} // namespace Tovrin::Text
