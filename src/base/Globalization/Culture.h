#pragma once

#include <QLocale>
#include <QString>

#include "base/Globalization/Decimal.h"

namespace Tovrin::Globalization {

/// The conventions for numbers and dates of one interface language, or the invariant ones for
/// everything that travels. Independent of the C library's locale.
class Culture
{
public:
    static const Culture& Invariant();
    /// The culture of a language tag ("ru", "uk-UA", "tr", "en-US"); other languages get English.
    static const Culture& ForName(QStringView name);
    /// The culture of the interface; English until SetCurrent is called.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);

    /// "" for the invariant culture, else "en-US", "ru-RU", "uk-UA" or "tr-TR".
    const QString& Name() const { return _name; }
    const NumberSymbols& Numbers() const { return _numbers; }

    /// Month 1 to 12; the genitive form is the one used after a day ("19 декабря").
    QString MonthName(int month, bool abbreviated, bool genitive) const;
    /// Day 1 (Monday) to 7 (Sunday).
    QString DayName(int dayOfWeek, bool abbreviated) const;
    /// The text in capitals by this language's rules (Turkish "i" is "İ").
    QString ToUpper(const QString& text) const { return _locale.toUpper(text); }
    const QString& AmDesignator() const { return _am; }
    const QString& PmDesignator() const { return _pm; }
    const QString& DateSeparator() const { return _dateSeparator; }

    const QString& ShortDatePattern() const { return _shortDate; }
    const QString& LongDatePattern() const { return _longDate; }
    const QString& ShortTimePattern() const { return _shortTime; }
    const QString& LongTimePattern() const { return _longTime; }

    /// The table that a culture is made from.
    struct Data;
    explicit Culture(const Data& data);

private:
    QString _name;
    QLocale _locale;
    NumberSymbols _numbers;
    QString _am, _pm, _dateSeparator;
    QString _shortDate, _longDate, _shortTime, _longTime;
};

} // namespace Tovrin::Globalization
