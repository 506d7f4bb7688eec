#pragma once

#include <cstdint>

#include "base/Text/IPlurals.h"

namespace Tovrin::Text {

/// Splits the forms and leaves the language's rule to the subclass.
class PluralsBase : public IPlurals
{
public:
    QString GetPluralForm(const QString& forms, int number) const final;

protected:
    /// The index of the form for n, the magnitude of the number.
    virtual int GetPluralFormIndex(std::uint32_t n) const = 0;
};

} // namespace Tovrin::Text
