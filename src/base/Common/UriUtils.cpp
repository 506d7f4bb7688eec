#include "base/Common/UriUtils.h"

#include <QSet>
#include <QStringList>

namespace Tovrin::Common {
namespace {

// The nine generic labels, the two-letter country labels and four Cyrillic ones.
const QSet<QString>& KnownTopLevelDomains()
{
    static const QSet<QString> labels = [] {
        QSet<QString> set;
        for (const char16_t* label :
             {u"com", u"edu", u"gov", u"int", u"net", u"mil", u"org", u"biz", u"info", u"ac", u"ad", u"ae",
              u"af",  u"ag",  u"ai",  u"al",  u"am",  u"an",  u"ao",  u"aq",  u"ar",   u"as", u"at", u"au",
              u"aw",  u"ax",  u"az",  u"ba",  u"bb",  u"bd",  u"be",  u"bf",  u"bg",   u"bh", u"bi", u"bj",
              u"bm",  u"bn",  u"bo",  u"br",  u"bs",  u"bt",  u"bv",  u"bw",  u"by",   u"bz", u"ca", u"cc",
              u"cd",  u"cf",  u"cg",  u"ch",  u"ci",  u"ck",  u"cl",  u"cm",  u"cn",   u"co", u"cr", u"cu",
              u"cv",  u"cx",  u"cy",  u"cz",  u"de",  u"dj",  u"dk",  u"dm",  u"do",   u"dz", u"ec", u"ee",
              u"eg",  u"er",  u"es",  u"et",  u"eu",  u"fi",  u"fj",  u"fk",  u"fm",   u"fo", u"fr", u"ga",
              u"gb",  u"gd",  u"ge",  u"gf",  u"gg",  u"gh",  u"gi",  u"gl",  u"gm",   u"gn", u"gp", u"gq",
              u"gr",  u"gs",  u"gt",  u"gu",  u"gw",  u"gy",  u"hk",  u"hm",  u"hn",   u"hr", u"ht", u"hu",
              u"id",  u"ie",  u"il",  u"im",  u"in",  u"io",  u"iq",  u"ir",  u"is",   u"it", u"je", u"jm",
              u"jo",  u"jp",  u"ke",  u"kg",  u"kh",  u"ki",  u"km",  u"kn",  u"kr",   u"kw", u"ky", u"kz",
              u"la",  u"lb",  u"lc",  u"li",  u"lk",  u"lr",  u"ls",  u"lt",  u"lu",   u"lv", u"ly", u"ma",
              u"mc",  u"md",  u"mg",  u"mh",  u"mk",  u"ml",  u"mm",  u"mn",  u"mo",   u"mp", u"mq", u"mr",
              u"ms",  u"mt",  u"mu",  u"mv",  u"mw",  u"mx",  u"my",  u"mz",  u"na",   u"nc", u"ne", u"nf",
              u"ng",  u"ni",  u"nl",  u"no",  u"np",  u"nr",  u"nu",  u"nz",  u"om",   u"pa", u"pe", u"pf",
              u"pg",  u"ph",  u"pk",  u"pl",  u"pm",  u"pn",  u"pr",  u"ps",  u"pt",   u"pw", u"py", u"qa",
              u"re",  u"ro",  u"ru",  u"rw",  u"sa",  u"sb",  u"sc",  u"sd",  u"se",   u"sg", u"sh", u"si",
              u"sj",  u"sk",  u"sl",  u"sm",  u"sn",  u"so",  u"sr",  u"st",  u"su",   u"sv", u"sy", u"sz",
              u"tc",  u"td",  u"tf",  u"tg",  u"th",  u"tj",  u"tk",  u"tl",  u"tm",   u"tn", u"to", u"tp",
              u"tr",  u"tt",  u"tv",  u"tw",  u"tz",  u"ua",  u"ug",  u"uk",  u"um",   u"us", u"uy", u"uz",
              u"va",  u"vc",  u"ve",  u"vg",  u"vi",  u"vn",  u"vu",  u"wf",  u"ws",   u"ye", u"yt", u"yu",
              u"za",  u"zm",  u"zw",  u"бел", u"қаз", u"рф",  u"укр"})
            set.insert(QString::fromUtf16(label));
        return set;
    }();
    return labels;
}

std::optional<QUrl> ParseAbsolute(const QString& text)
{
    QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid() || url.isRelative())
        return std::nullopt;
    return url;
}

} // namespace

std::optional<QUrl> UriUtils::ToAbsoluteUri(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u"//"))
        return std::nullopt;
    if (auto absolute = ParseAbsolute(trimmed))
        return absolute;

    auto completed = ParseAbsolute(u"http://"_qs + trimmed);
    if (!completed)
        return std::nullopt;
    // Labels in their Unicode form, whatever Qt's list of displayable domains says.
    const QString host =
        QUrl::fromAce(completed->host(QUrl::FullyEncoded).toLatin1(), QUrl::IgnoreIDNWhitelist);
    const QStringList labels = host.split(u'.');
    if (labels.size() < 2 || !KnownTopLevelDomains().contains(labels.last()))
        return std::nullopt;
    return completed;
}

bool UriUtils::IsValidUri(const QString& text)
{
    return ToAbsoluteUri(text).has_value();
}

} // namespace Tovrin::Common
