#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include <QString>

#include "base/Globalization/Decimal.h"

namespace Tovrin::Search::Converter::Models {

struct UnitModel
{
    std::int32_t Id = 0;
    QString Code;
};

struct RateModel
{
    /// How many target units one source unit is worth.
    Globalization::Decimal Value;
};

class ConverterModel
{
public:
    /// "f{source}t{target}" with the two units' identifiers.
    static QString RateKey(std::int32_t sourceId, std::int32_t targetId);

    /// The stored rate from the first unit coded `source` to the first coded `target` (codes
    /// compared exactly); nothing when a unit or that direction's rate is unknown.
    std::optional<Globalization::Decimal> GetRate(const QString& source, const QString& target) const;

    std::vector<UnitModel> Units;
    std::map<QString, RateModel> Rates;
};

} // namespace Tovrin::Search::Converter::Models
