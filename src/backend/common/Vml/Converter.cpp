/*
 * Reads typed cells and name/value lists into plain Qt and numeric values, turning an absent cell
 * into a null string or an empty optional. GetDate and GetInt deal with absence and leave the work
 * to FromMilliseconds and ParseInt, which take bare values. No state is kept between calls.
 */
#include "backend/common/Vml/Converter.h"

#include <limits>

#include "platform/Errors.h"

namespace Tovrin::Search::Common::Vml {
namespace {

// Space and U+0009 to U+000D only; a no-break space, for instance, makes a number unreadable.
bool IsBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || (u >= u'\t' && u <= u'\r');
}

} // namespace

QString Converter::GetText(const std::optional<TextCell>& cell)
{
    return cell ? cell->text : QString();
}

QString Converter::GetUrl(const std::optional<ImageCell>& cell)
{
    if (!cell || cell->src.isNull())
        return {};
    if (cell->src.startsWith(u"//"))
        return QStringLiteral("https:") + cell->src;
    return cell->src;
}

QDateTime Converter::FromMilliseconds(std::int64_t milliseconds)
{
    const std::int64_t seconds = milliseconds / 1000; // toward zero
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // The remainder has the sign of the dividend, so a moment before 1970 moves to the previous
    // day: -1500 ms gives -1 s, then day -1 and 86399 s, which is 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    return QDateTime(QDate(1970, 1, 1).addDays(days), QTime::fromMSecsSinceStartOfDay(int(rest * 1000)),
                     Qt::LocalTime);
}

std::optional<QDateTime> Converter::GetDate(const std::optional<DateCell>& cell)
{
    if (!cell || !cell->date)
        return std::nullopt;
    return FromMilliseconds(*cell->date);
}

std::optional<Globalization::Decimal> Converter::GetValue(const std::optional<QuantityCell>& cell)
{
    if (!cell)
        return std::nullopt;
    return cell->value;
}

QString Converter::GetString(const std::vector<std::optional<Meta>>& metas, const QString& name)
{
    if (name.isNull())
        throw ArgumentNullException("name");
    for (const auto& meta : metas)
        if (meta && meta->name == name)
            return meta->value;
    return {};
}

std::optional<std::int32_t> Converter::GetInt(const std::vector<std::optional<Meta>>& metas,
                                              const QString& name)
{
    const QString text = GetString(metas, name);
    if (text.isNull())
        return std::nullopt;
    return ParseInt(text);
}

std::optional<std::int32_t> Converter::ParseInt(QStringView text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    bool negative = false;
    if (begin < end && (text[begin] == u'-' || text[begin] == u'+'))
        negative = text[begin++] == u'-';
    // Blank text and a lone sign both end here, without a digit to read.
    if (begin == end)
        return std::nullopt;
    std::int64_t value = 0;
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        // Tested after each digit, so a long text cannot overflow the 64 bits. One above the
        // maximum still passes, because -2147483648 is valid; without the minus it fails the last
        // check.
        if (value > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<std::int32_t>::max() || value < std::numeric_limits<std::int32_t>::min())
        return std::nullopt;
    return std::int32_t(value);
}

} // namespace Tovrin::Search::Common::Vml
