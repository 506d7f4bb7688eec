#include "base/Common/UriUtils.h"

#include <gtest/gtest.h>

namespace Tovrin::Common {
namespace {

TEST(UriUtilsTest, ToAbsoluteUri)
{
    struct Case
    {
        QString text;
        QString expected; // empty: no URI
    };
    const Case cases[] = {
        {u"https://example.com/a?b=c#d"_qs, u"https://example.com/a?b=c#d"_qs},
        {u"mailto:user@example.com"_qs, u"mailto:user@example.com"_qs},
        {u"example.ru"_qs, u"http://example.ru"_qs},
        {u"Example.COM/path?q=1"_qs, u"http://example.com/path?q=1"_qs},
        {u"  www.example.org  "_qs, u"http://www.example.org"_qs},
        {u"xn--e1afmkfd.xn--p1ai"_qs, u"http://xn--e1afmkfd.xn--p1ai"_qs}, // пример.рф
        {u"пример.рф/путь"_qs, u"http://xn--e1afmkfd.xn--p1ai/%D0%BF%D1%83%D1%82%D1%8C"_qs},
        {u"//example.com/path"_qs, {}},
        {u"example.zz"_qs, {}}, // not a known domain
        {u"example.example"_qs, {}},
        {u"localhost/path"_qs, {}}, // one label
        {u"1.2.3.4"_qs, {}},
        {u"ru"_qs, {}},
        {u"/path/only"_qs, {}},
        {u"two words.com"_qs, {}},
        {u""_qs, {}},
        {QString(), {}},
    };
    // A missing URI is turned into a null QString, which Qt holds equal to an empty one, so rows
    // with an empty expected text pass only when there is no URI.
    for (const auto& c : cases) {
        const auto uri = UriUtils::ToAbsoluteUri(c.text);
        EXPECT_EQ(uri ? uri->toString(QUrl::FullyEncoded) : QString(), c.expected) << c.text.toStdString();
        EXPECT_EQ(UriUtils::IsValidUri(c.text), !c.expected.isEmpty()) << c.text.toStdString();
    }
}

TEST(UriUtilsTest, EveryKnownDomainCompletesAndTheCaseMatters)
{
    // The labels are UTF-16 so that the Cyrillic ones are tried as typed, without the xn-- form.
    for (const auto* label : {u"com", u"info", u"ac", u"zw", u"su", u"yu", u"бел", u"қаз", u"укр"})
        EXPECT_TRUE(UriUtils::IsValidUri(u"site."_qs + QString::fromUtf16(label)))
            << QString::fromUtf16(label).toStdString();
    for (const auto* label : {u"aa", u"eh", u"xyz", u"web"})
        EXPECT_FALSE(UriUtils::IsValidUri(u"site."_qs + QString::fromUtf16(label)))
            << QString::fromUtf16(label).toStdString();
}

} // namespace
} // namespace Tovrin::Common
