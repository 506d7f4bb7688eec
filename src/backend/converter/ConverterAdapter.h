#pragma once

#include <optional>

#include <QStringView>

#include "backend/converter/Dto/ConverterResponse.h"
#include "backend/converter/Models/ConverterModel.h"

namespace Tovrin::Search::Converter {

class ConverterAdapter
{
public:
    ConverterAdapter() = delete;

    /// The units in answer order and the rates by key. A rate whose text is no number is left
    /// out rather than shown as a rate of 0; null units and rates are skipped. An absent answer
    /// (JSON null) is ArgumentNullException("dto").
    static Models::ConverterModel Convert(const std::optional<Dto::ConverterResponse>& dto);
    /// The rate text as an invariant decimal (blanks, signs, a point, thousands separators and an
    /// exponent allowed); 0 when it is no number.
    static Globalization::Decimal Parse(QStringView text);
    /// The same, with nothing for a text that is no number.
    static std::optional<Globalization::Decimal> TryParse(QStringView text);
};

} // namespace Tovrin::Search::Converter
