#pragma once

#include <cstdint>
#include <optional>

#include <QString>
#include <QStringView>

#include "base/Serialization/JsonMapping.h"

namespace Tovrin::Search::Common {

/// The kind of backend request. The start-up answer and the stored start-up model name hosts by
/// these members' names.
enum class HostType : std::int32_t // NOLINT(performance-enum-size): a 32-bit value wherever it travels
{
    Logs = 0,    ///< search-log upload
    Kavlo = 1,   ///< home page
    Search = 2,  ///< results
    Startup = 3, ///< start-up handshake
    Suggest = 4, ///< suggestions
};
/// Stored maps keyed by host kind name their keys by member name.
TOVRIN_ENUM(HostType, Logs, Kavlo, Search, Startup, Suggest)

/// "Logs", "Kavlo", "Search", "Startup" or "Suggest".
QString ToString(HostType type);
/// The member of that name; the start-up answer's names are matched ignoring case.
std::optional<HostType> ParseHostType(QStringView name, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);

} // namespace Tovrin::Search::Common
