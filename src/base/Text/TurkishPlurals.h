#pragma once

#include "base/Text/PluralsBase.h"

namespace Tovrin::Text {

/// Turkish: one for 1, other for the rest.
class TurkishPlurals final : public PluralsBase
{
protected:
    int GetPluralFormIndex(std::uint32_t n) const override;
};

} // namespace Tovrin::Text
