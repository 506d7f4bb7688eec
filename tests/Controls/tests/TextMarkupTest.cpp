/*
 * Checks how text with bold markers is split into runs, stripped of its markers and turned into
 * styled text, first on plain strings and then through the QML text items. Other markup has to
 * come out as literal text.
 */
#include "Controls/TextMarkup.h"

#include <gtest/gtest.h>

#include <QQuickItem>

#include "QmlScene.h"

namespace Tovrin::Search::Controls {
namespace {

struct ParseCase
{
    const char* text;
    QList<TextRun> runs;
};

TEST(TextMarkupTest, MarkersToggleBoldWhicheverOfTheTwoSeparates)
{
    // Each marker ends a run and flips bold, starting from not bold, and empty runs are kept, so n
    // markers give n + 1 runs. "<b><b>x" has two markers: an empty plain run, an empty bold one,
    // then "x" plain again.
    const ParseCase cases[] = {
        {"plain", {{"plain", false}}},
        {"a<b>b</b>c", {{"a", false}, {"b", true}, {"c", false}}},
        {"<b>x</b>", {{"", false}, {"x", true}, {"", false}}},
        {"a</b>b", {{"a", false}, {"b", true}}},
        {"<b><b>x", {{"", false}, {"", true}, {"x", false}}},
        {"", {{"", false}}},
    };
    for (const auto& [text, runs] : cases)
        EXPECT_EQ(TextMarkup::Parse(QString::fromUtf8(text)), runs) << text;
}

TEST(TextMarkupTest, RemoveTagsKeepsTheRestAndNull)
{
    EXPECT_EQ(TextMarkup::RemoveTags(QStringLiteral("<b>Moscow</b> weather <i>now</i>")),
              QStringLiteral("Moscow weather <i>now</i>"));
    // A null string must stay null and not become merely empty.
    EXPECT_TRUE(TextMarkup::RemoveTags(QString()).isNull());
}

TEST(TextMarkupTest, StyledTextEscapesEverythingButTheBoldMarkers)
{
    EXPECT_EQ(TextMarkup::ToStyledText(QStringLiteral("<b>a&b</b> <img src=x> \"q\"\nnext")),
              QStringLiteral("<b>a&amp;b</b> &lt;img src=x&gt; &quot;q&quot;<br>next"));
    // QString compares null and empty as equal, so this accepts either.
    EXPECT_EQ(TextMarkup::ToStyledText(QString()), QString());
}

using HighlightedTextTest = Testing::QmlScene;

TEST_F(HighlightedTextTest, MarkupInOutsideTextStaysText)
{
    auto* root = Load(R"(
        import QtQuick
        import Tovrin.Search.Controls
        Item {
            HighlightedText { objectName: "marked"; width: 300; markedText: "<b>Tovrin</b> <a href='x'>link</a>" }
            PlainText { objectName: "plain"; width: 300; text: "<b>not bold</b>" }
        }
    )");
    ASSERT_TRUE(root);
    auto* marked = Find("marked");
    // Single quotes pass through unescaped, unlike the double quotes in the test above.
    EXPECT_EQ(marked->property("text").toString(),
              QStringLiteral("<b>Tovrin</b> &lt;a href='x'&gt;link&lt;/a&gt;"));
    constexpr int StyledText = 4; // Text.StyledText, which Qt::TextFormat does not name
    EXPECT_EQ(marked->property("textFormat").toInt(), StyledText);
    EXPECT_EQ(Find("plain")->property("textFormat").toInt(), int(Qt::PlainText));
}

} // namespace
} // namespace Tovrin::Search::Controls
