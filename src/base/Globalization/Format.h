#pragma once

#include <cstdint>
#include <initializer_list>
#include <variant>

#include <QDateTime>
#include <QString>

#include "base/Globalization/Culture.h"
#include "base/Globalization/Decimal.h"

namespace Tovrin::Globalization {

/// One argument of a composite format.
class FormatArg
{
public:
    FormatArg(const QString& text)
        : _value(text)
    {}
    FormatArg(const char16_t* text)
        : _value(QString::fromUtf16(text))
    {}
    template <std::integral T>
    FormatArg(T value)
        : _value(std::int64_t(value))
    {}
    FormatArg(double value)
        : _value(value)
    {}
    FormatArg(const Decimal& value)
        : _value(value)
    {}
    FormatArg(const QDateTime& value)
        : _value(value)
    {}

    QString ToString(const Culture& culture, QStringView format) const;

private:
    std::variant<QString, std::int64_t, double, Decimal, QDateTime> _value;
};

/// Composite formatting: "{index[,alignment][:format]}" takes an argument, "{{" and "}}" are
/// braces. Numbers take the standard formats N, F, D, G and X with an optional precision, or a
/// custom pattern of 0, #, "." and ","; date-times take d, D, t, T, g, G or a custom pattern
/// (d to dddd, M to MMMM, yy, yyyy, h, hh, H, HH, m, mm, s, ss, f to fffffff, tt, zzz, quoted text).
/// A malformed format or a missing argument throws FormatException.
QString FormatList(const Culture& culture, QStringView pattern, std::initializer_list<FormatArg> args);

template <class... Args> QString Format(const Culture& culture, QStringView pattern, const Args&... args)
{
    return FormatList(culture, pattern, {FormatArg(args)...});
}

/// One value with one format, as in "{0:format}".
QString FormatNumber(const Culture& culture, const Decimal& value, QStringView format);
QString FormatDateTime(const Culture& culture, const QDateTime& value, QStringView format);

} // namespace Tovrin::Globalization
