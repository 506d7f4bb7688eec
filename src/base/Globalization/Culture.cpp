/*
 * Builds the supported cultures from one static table and hands out references to them. Each
 * culture is created on first use and lives until the program ends, so callers may keep the
 * references. The interface culture is an atomic pointer to one of these objects, with English
 * standing in while it is null.
 */
#include "base/Globalization/Culture.h"

#include <atomic>

namespace Tovrin::Globalization {

// Rows are filled by position, so the field order here must match the rows in DataOf.
struct Culture::Data
{
    const char16_t* name;
    QLocale locale;
    const char16_t* decimalSeparator;
    const char16_t* groupSeparator;
    const char16_t* am;
    const char16_t* pm;
    const char16_t* dateSeparator;
    const char16_t* shortDate;
    const char16_t* longDate;
    const char16_t* shortTime;
    const char16_t* longTime;
};

namespace {

// Does not own the culture it points to.
std::atomic<const Culture*> current{nullptr};

} // namespace

Culture::Culture(const Data& data)
    : _name(QString::fromUtf16(data.name))
    , _locale(data.locale)
    , _am(QString::fromUtf16(data.am))
    , _pm(QString::fromUtf16(data.pm))
    , _dateSeparator(QString::fromUtf16(data.dateSeparator))
    , _shortDate(QString::fromUtf16(data.shortDate))
    , _longDate(QString::fromUtf16(data.longDate))
    , _shortTime(QString::fromUtf16(data.shortTime))
    , _longTime(QString::fromUtf16(data.longTime))
{
    // Only the separators come from the table; the signs keep the NumberSymbols defaults "-" and
    // "+".
    _numbers.decimalSeparator = QString::fromUtf16(data.decimalSeparator);
    _numbers.groupSeparator = QString::fromUtf16(data.groupSeparator);
}

namespace {

// The index is not checked and must be 0 to 4. Invariant and ForName rely on the row order, so a
// new row belongs at the end.
const Culture::Data& DataOf(int index)
{
    // Russian and Ukrainian group thousands with U+00A0.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The first row is the invariant culture: it has an empty name and takes its month and day
    // names from the English locale.
    static const Culture::Data data[] = {
        {u"", english, u".", u",", u"AM", u"PM", u"/", u"MM/dd/yyyy", u"dddd, dd MMMM yyyy", u"HH:mm",
         u"HH:mm:ss"},
        {u"en-US", english, u".", u",", u"AM", u"PM", u"/", u"M/d/yyyy", u"dddd, MMMM d, yyyy", u"h:mm tt",
         u"h:mm:ss tt"},
        {u"ru-RU", QLocale(QLocale::Russian, QLocale::Russia), u",", u"\u00A0", u"", u"", u".", u"dd.MM.yyyy",
         u"d MMMM yyyy 'г.'", u"H:mm", u"H:mm:ss"},
        {u"uk-UA", QLocale(QLocale::Ukrainian, QLocale::Ukraine), u",", u"\u00A0", u"", u"", u".",
         u"dd.MM.yyyy", u"d MMMM yyyy' р.'", u"H:mm", u"H:mm:ss"},
        {u"tr-TR", QLocale(QLocale::Turkish, QLocale::Turkey), u",", u".", u"ÖÖ", u"ÖS", u".", u"d.MM.yyyy",
         u"d MMMM yyyy dddd", u"HH:mm", u"HH:mm:ss"},
    };
    return data[index];
}

} // namespace

const Culture& Culture::Invariant()
{
    static const Culture culture(DataOf(0));
    return culture;
}

const Culture& Culture::ForName(QStringView name)
{
    static const Culture english(DataOf(1)), russian(DataOf(2)), ukrainian(DataOf(3)), turkish(DataOf(4));
    // Only the first two letters count, so "uk", "uk-UA" and "UK" all give Ukrainian. An empty
    // name gives English, not the invariant culture.
    const QStringView language = name.left(2);
    if (language.compare(u"ru", Qt::CaseInsensitive) == 0)
        return russian;
    if (language.compare(u"uk", Qt::CaseInsensitive) == 0)
        return ukrainian;
    if (language.compare(u"tr", Qt::CaseInsensitive) == 0)
        return turkish;
    return english;
}

const Culture& Culture::Current()
{
    const Culture* culture = current.load();
    return culture ? *culture : ForName(u"en");
}

void Culture::SetCurrent(const Culture& culture)
{
    // Stores the address, not a copy, so the culture must outlive every use of Current. The ones
    // from Invariant and ForName do.
    current.store(&culture);
}

QString Culture::MonthName(int month, bool abbreviated, bool genitive) const
{
    const auto format = abbreviated ? QLocale::ShortFormat : QLocale::LongFormat;
    // QLocale's monthName is the form used inside a date ("декабря"), standaloneMonthName the one
    // used alone ("декабрь").
    return genitive ? _locale.monthName(month, format) : _locale.standaloneMonthName(month, format);
}

QString Culture::DayName(int dayOfWeek, bool abbreviated) const
{
    return _locale.dayName(dayOfWeek, abbreviated ? QLocale::ShortFormat : QLocale::LongFormat);
}

} // namespace Tovrin::Globalization
