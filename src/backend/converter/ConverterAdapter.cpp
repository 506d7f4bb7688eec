/*
 * Maps the decoded rates document onto the model that GetRate searches, dropping entries without
 * usable data. Convert and Parse both rely on TryParse, so they accept the same texts and differ
 * in what a bad one becomes.
 */
#include "backend/converter/ConverterAdapter.h"

#include "platform/Errors.h"

namespace Tovrin::Search::Converter {

Models::ConverterModel ConverterAdapter::Convert(const std::optional<Dto::ConverterResponse>& dto)
{
    if (!dto)
        throw ArgumentNullException("dto");
    Models::ConverterModel model;
    for (const auto& unit : dto->uv) {
        if (unit)
            model.Units.push_back({unit->i, unit->sn1});
    }
    for (const auto& [key, rate] : dto->rel) {
        if (!rate)
            continue;
        // A key skipped here stays out of the map, so GetRate gives nothing for it.
        if (auto value = TryParse(rate->v))
            model.Rates[key] = {*std::move(value)};
    }
    return model;
}

Globalization::Decimal ConverterAdapter::Parse(QStringView text)
{
    return TryParse(text).value_or(Globalization::Decimal());
}

std::optional<Globalization::Decimal> ConverterAdapter::TryParse(QStringView text)
{
    if (text.isNull())
        return std::nullopt;
    return Globalization::Decimal::TryParse(text, Globalization::NumberStyles::Any);
}

} // namespace Tovrin::Search::Converter
