/*
 * Finds a conversion rate in two steps: the unit codes give identifiers, and the identifiers,
 * joined into a key, give the rate.
 */
#include "backend/converter/Models/ConverterModel.h"

#include <algorithm>

namespace Tovrin::Search::Converter::Models {

QString ConverterModel::RateKey(std::int32_t sourceId, std::int32_t targetId)
{
    return QStringLiteral("f%1t%2").arg(sourceId).arg(targetId);
}

std::optional<Globalization::Decimal> ConverterModel::GetRate(const QString& source,
                                                              const QString& target) const
{
    const auto unit = [this](const QString& code) {
        return std::ranges::find_if(Units, [&](const UnitModel& unit) { return unit.Code == code; });
    };
    const auto from = unit(source);
    const auto to = unit(target);
    if (from == Units.end() || to == Units.end())
        return std::nullopt;
    // The key has a direction: source 1 and target 2 look up "f1t2", and "f2t1" is neither tried
    // nor inverted.
    const auto rate = Rates.find(RateKey(from->Id, to->Id));
    if (rate == Rates.end())
        return std::nullopt;
    return rate->second.Value;
}

} // namespace Tovrin::Search::Converter::Models
