#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "base/Serialization/JsonMapping.h"

namespace Tovrin::Search::Common::Models {

/// A region of the region service, stored as JSON under these member names.
struct RegionModel
{
    std::int32_t Id = 0;
    QString Name;
    /// The enclosing region's name.
    std::optional<QString> ParentName;

    friend bool operator==(const RegionModel&, const RegionModel&) = default;
};
TOVRIN_RECORD(RegionModel, Id, Name, ParentName)

} // namespace Tovrin::Search::Common::Models
