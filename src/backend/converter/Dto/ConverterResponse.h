#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include <QString>

#include "base/Serialization/JsonMapping.h"

// The rates document; the member names are the backend's. A null unit or rate reads as absent.
namespace Tovrin::Search::Converter::Dto {

struct Unit
{
    std::int32_t i = 0;
    /// The unit's code, as the results page names the unit.
    QString sn1;
};

struct Rate
{
    /// The rate as decimal text.
    QString v;
};

struct ConverterResponse
{
    std::vector<std::optional<Unit>> uv;
    /// Rate key ("f{source id}t{target id}") to rate.
    std::map<QString, std::optional<Rate>> rel;
};

TOVRIN_RECORD(Unit, i, sn1)
TOVRIN_RECORD(Rate, v)
TOVRIN_RECORD(ConverterResponse, uv, rel)

} // namespace Tovrin::Search::Converter::Dto
