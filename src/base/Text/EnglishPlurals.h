#pragma once

#include "base/Text/PluralsBase.h"

namespace Tovrin::Text {

/// English: one for 1, other for the rest.
class EnglishPlurals final : public PluralsBase
{
protected:
    int GetPluralFormIndex(std::uint32_t n) const override;
};

} // namespace Tovrin::Text
