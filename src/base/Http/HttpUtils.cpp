/*
 * Turns typed query values into form-encoded text and sorts failures worth logging from those that
 * merely end work. A query string is built pair by pair: ToQueryString hands a present value to
 * FormatValue, which first gets a locale-independent text from InvariantText and then escapes its
 * UTF-8 bytes. The methods keep no state between calls.
 */
#include "base/Http/HttpUtils.h"

#include <array>
#include <charconv>
#include <cmath>

#include "base/Common/Logger.h"
#include "base/Http/NoConnectionException.h"
#include "platform/Errors.h"

namespace Tovrin::Http {
namespace {

QString FormatDouble(double value)
{
    // to_chars would write "nan" and "inf", so the non-finite values are spelled out here.
    if (std::isnan(value))
        return u"NaN"_qs;
    if (std::isinf(value))
        return value > 0 ? u"Infinity"_qs : u"-Infinity"_qs;
    std::array<char, 32> buffer{};
    // Without a precision to_chars gives the shortest text that reads back as the same double,
    // which fits in 32 characters; 1e21 becomes 1e+21 and then 1E+21.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    QString text = QString::fromLatin1(buffer.data(), end - buffer.data());
    return text.replace(QLatin1Char('e'), QLatin1Char('E'));
}

QString InvariantText(const QueryValue& value)
{
    return std::visit(
        []<class T>(const T& v) -> QString {
            if constexpr (std::is_same_v<T, QString>)
                return v;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? u"True"_qs : u"False"_qs;
            else if constexpr (std::is_same_v<T, double>)
                return FormatDouble(v);
            else
                return QString::number(v);
        },
        value);
}

bool StaysAsIs(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '!' || c == '*' || c == '(' || c == ')';
}

} // namespace

void HttpUtils::ThrowIfNetworkUnavailable(const INetworkInformationProvider& networkInformationProvider)
{
    if (!networkInformationProvider.IsNetworkAvailable())
        throw NoConnectionException();
}

void HttpUtils::SendError(const std::exception_ptr& error)
{
    if (!error)
        throw ArgumentNullException("error");
    try {
        // An exception_ptr shows its type only by being rethrown and caught.
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return;
    } catch (const NoConnectionException&) {
        return;
    } catch (...) {
        Common::Logger::SendError(std::nullopt, error);
    }
}

QString HttpUtils::ToQueryString(const QueryParameters& parameters, const QString& prefix)
{
    QString query = prefix;
    bool first = true;
    for (const auto& [key, value] : parameters) {
        if (!value)
            continue;
        if (!first)
            query += QLatin1Char('&');
        // Cleared only once a pair is written, so a skipped first parameter leaves no stray
        // separator: with a absent and b = 1 the prefix is followed by b=1.
        first = false;
        query += key + QLatin1Char('=') + FormatValue(*value);
    }
    return query;
}

QString HttpUtils::FormatValue(const QueryValue& value)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = InvariantText(value).toUtf8();
    QString encoded;
    encoded.reserve(utf8.size() * 3);
    for (const char c : utf8) {
        if (StaysAsIs(c)) {
            encoded += QLatin1Char(c);
        } else if (c == ' ') {
            encoded += QLatin1Char('+');
        } else {
            // A plain char may be negative and would then give a negative index into Hex; é is the
            // bytes C3 A9 and becomes %C3%A9.
            const auto byte = static_cast<unsigned char>(c);
            encoded += QLatin1Char('%');
            encoded += QLatin1Char(Hex[byte >> 4]);
            encoded += QLatin1Char(Hex[byte & 0xF]);
        }
    }
    return encoded;
}

} // namespace Tovrin::Http
