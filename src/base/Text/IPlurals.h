#pragma once

#include <QString>

namespace Tovrin::Text {

/// Chooses the word form for a number among forms separated by "|" (one|few|many in Russian,
/// one|other in English and Turkish).
class IPlurals
{
public:
    virtual ~IPlurals() = default;

    /// Throws ArgumentException("forms") for empty forms; a form missing for the number's rule
    /// gives the first one.
    virtual QString GetPluralForm(const QString& forms, int number) const = 0;
};

} // namespace Tovrin::Text
