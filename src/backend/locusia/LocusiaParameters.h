#pragma once

#include <cstdint>

#include <QString>

namespace Tovrin::Locusia {

/// One region lookup.
struct LocusiaParameters
{
    /// The text typed by the user.
    QString Query;
    /// Two-letter language code of the names wanted.
    QString Lang;
    /// The largest number of regions wanted.
    std::int32_t ResponseSize = 0;
    /// The region types wanted, comma-separated.
    QString Types;
};

} // namespace Tovrin::Locusia
