/*
 * Drives a search bar and an input field in a QML scene with clicks and keys, and checks which
 * parts show, where the focus goes and what is painted. The first fixture loads a bar beside
 * another button, takes the bar's inner parts from its properties and gives it two counting
 * commands, so its tests start from an empty, unfocused bar. The last test reads the pixels of a
 * grabbed window instead of item properties.
 */
#include <gtest/gtest.h>

#include "QmlScene.h"
#include "TestCommand.h"

namespace Tovrin::Search::Controls {
namespace {

class SearchBarTest : public Testing::QmlScene
{
protected:
    void SetUp() override
    {
        Load(R"(
            import QtQuick
            import Tovrin.Search.Controls
            Column {
                SearchBar { objectName: "bar"; width: 360 }
                TextButton { objectName: "other"; text: "Other" }
            }
        )");
        bar = Find("bar");
        // A cast gives null when the property is missing or holds another type, so the bar must
        // expose all three parts before Parts() can read them.
        clear = qvariant_cast<QQuickItem*>(bar->property("clearButton"));
        speech = qvariant_cast<QQuickItem*>(bar->property("speechButton"));
        logo = qvariant_cast<QQuickItem*>(bar->property("logo"));
        bar->setProperty("clearCommand", QVariant::fromValue<QObject*>(&clearCommand));
        bar->setProperty("speechCommand", QVariant::fromValue<QObject*>(&speechCommand));
    }
    // Which of clear, speech and logo show.
    std::tuple<bool, bool, bool> Parts() const
    {
        return {clear->isVisible(), speech->isVisible(), logo->isVisible()};
    }

    QQuickItem* bar = nullptr;
    QQuickItem* clear = nullptr;
    QQuickItem* speech = nullptr;
    QQuickItem* logo = nullptr;
    Testing::TestCommand clearCommand;
    Testing::TestCommand speechCommand;
};

TEST_F(SearchBarTest, TypingAndDeletingSwapTheParts)
{
    // The speech button shows from the start because a TestCommand allows itself to run unless
    // told otherwise.
    EXPECT_EQ(Parts(), std::tuple(false, true, true));
    Click(bar);
    EXPECT_TRUE(bar->hasActiveFocus());
    EXPECT_EQ(Parts(), std::tuple(false, true, false)) << "focus hides the wordmark";
    // One character is enough to swap speech for clear. Deleting it brings speech back but not the
    // wordmark, as the focus is still in the box.
    Type("w");
    EXPECT_EQ(Parts(), std::tuple(true, false, false));
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Parts(), std::tuple(false, true, false));
    Key(Qt::Key_Tab);
    EXPECT_FALSE(bar->hasActiveFocus());
    EXPECT_TRUE(Find("other")->hasActiveFocus()) << "Tab passes over the box's own buttons";
    EXPECT_EQ(Parts(), std::tuple(false, true, true)) << "leaving an empty box shows the wordmark";
}

TEST_F(SearchBarTest, ClearButtonRunsItsCommandWithoutTakingTheFocus)
{
    Click(bar);
    Type("weather");
    Click(clear);
    EXPECT_EQ(clearCommand.runs, 1);
    EXPECT_TRUE(bar->hasActiveFocus());
}

TEST_F(SearchBarTest, SpeechButtonFollowsItsCommand)
{
    // This replaces the command from SetUp() with a typed null pointer, not with an invalid
    // variant.
    bar->setProperty("speechCommand", QVariant::fromValue(static_cast<Mvvm::Command*>(nullptr)));
    EXPECT_FALSE(speech->isVisible()) << "no command";

    Testing::TestCommand refusing;
    refusing.allowed = false;
    bar->setProperty("speechCommand", QVariant::fromValue<QObject*>(&refusing));
    EXPECT_FALSE(speech->isVisible()) << "a command that cannot run";

    // Allow() also emits canExecuteChanged, which the bar has to follow. Above, the plain field
    // was enough, because it was set before the bar got the command.
    refusing.Allow(true);
    EXPECT_TRUE(speech->isVisible()) << "the command became available";
    // An item's visibility in Qt Quick includes that of its parents, so the button also reads as
    // hidden while the bar is. It must come back together with the bar.
    bar->setVisible(false);
    bar->setVisible(true);
    EXPECT_TRUE(speech->isVisible()) << "hiding and showing the bar keeps it";

    Click(speech);
    EXPECT_EQ(refusing.runs, 1);
}

/// A text longer than the box scrolls within it: nothing of it is drawn beside the box, nor in
/// the box's paddings around the text area (here the left one, clear of border and icon).
class TextBoxesTest : public Testing::QmlScene
{};

TEST_F(TextBoxesTest, ALongTextShowsOnlyInTheTextArea)
{
    Load(R"(
        import QtQuick
        import Tovrin.Search.Controls
        import Tovrin.Search.Themes
        Rectangle {
            color: "#ff00ff"
            SearchBar { objectName: "bar"; x: 60; y: 20; width: 240 }
            InputField { objectName: "field"; x: 60; y: 100; width: 240 }
        }
    )");
    const QString text =
        QStringLiteral("what is the longest river in the whole wide world and where does it end");
    for (const char* name : {"bar", "field"}) {
        SCOPED_TRACE(name);
        auto* box = Find(name);
        box->setProperty("text", text);
        Click(box);
        // With the cursor at the end, the text scrolls so that its beginning lies beyond the left
        // edge, which is the side examined below.
        Key(Qt::Key_End);
        // Item coordinates are used below as pixel positions in this image, which holds at a
        // device pixel ratio of 1.
        const QImage shot = _window->grabWindow();
        // Both boxes start at x = 60, so the same columns serve for both. The scan beside the box
        // ends at column 55, just short of that edge.
        const int top = qRound(box->y()) + 10;
        const int bottom = qRound(box->y() + box->height()) - 10;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < 56; ++x)
                ASSERT_EQ(shot.pixelColor(x, y), QColor("#ff00ff")) << "beside the box at " << x << "," << y;
        // The middle of the left padding, clear of the rounded border and of the search icon.
        const int middle = qRound(box->y() + box->height() / 2);
        // One pixel gives the reference colour for a patch of 8 by 9 pixels, x from 66 to 73 and
        // four rows either side of the middle. A piece of a letter in the patch would differ from
        // it.
        const QColor face = shot.pixelColor(60 + 6, middle);
        for (int y = middle - 4; y <= middle + 4; ++y)
            for (int x = 60 + 6; x < 60 + 14; ++x)
                ASSERT_EQ(shot.pixelColor(x, y), face) << "in the left padding at " << x << "," << y;
    }
}

} // namespace
} // namespace Tovrin::Search::Controls
