#pragma once

#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "backend/common/Vml/Cell.h"
#include "backend/common/Vml/Meta.h"

namespace Tovrin::Search::Common::Vml {

/// Readers of the typed cells; absent cells give absent values. None has side effects.
class Converter
{
public:
    Converter() = delete;

    static QString GetText(const std::optional<TextCell>& cell);
    /// The picture's address; one that begins with "//" gets "https:" in front.
    static QString GetUrl(const std::optional<ImageCell>& cell);
    /// 1970-01-01 00:00:00 plus the whole seconds of `date` (milliseconds dropped, toward zero), as
    /// the wall-clock time it names: local time, without a time-zone conversion.
    static std::optional<QDateTime> GetDate(const std::optional<DateCell>& cell);
    static std::optional<Globalization::Decimal> GetValue(const std::optional<QuantityCell>& cell);

    /// The value of the first entry named exactly `name` (an absent list reads as empty, null entries
    /// are skipped); a null `name` is ArgumentNullException("name").
    static QString GetString(const std::vector<std::optional<Meta>>& metas, const QString& name);
    /// GetString read as a 32-bit integer: blanks around it, an optional sign, digits only.
    static std::optional<std::int32_t> GetInt(const std::vector<std::optional<Meta>>& metas,
                                              const QString& name);

    /// The date of GetDate from milliseconds, for readers that hold the number alone.
    static QDateTime FromMilliseconds(std::int64_t milliseconds);
    /// Plain integer parsing, as GetInt does it.
    static std::optional<std::int32_t> ParseInt(QStringView text);
};

} // namespace Tovrin::Search::Common::Vml
