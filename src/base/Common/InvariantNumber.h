#pragma once

#include <QString>

namespace Tovrin::Common {

/// Numbers written the same under every locale: a point for the decimals, no grouping.
class InvariantNumber
{
public:
    InvariantNumber() = delete;

    /// Exactly `decimals` digits after the point, rounded to nearest.
    static QString Fixed(double value, int decimals);
};

} // namespace Tovrin::Common
