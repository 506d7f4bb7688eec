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
    EXPECT_EQ(Parts(), std::tuple(false, true, true));
    Click(bar);
    EXPECT_TRUE(bar->hasActiveFocus());
    EXPECT_EQ(Parts(), std::tuple(false, true, false)) << "focus hides the wordmark";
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
    bar->setProperty("speechCommand", QVariant::fromValue(static_cast<Mvvm::Command*>(nullptr)));
    EXPECT_FALSE(speech->isVisible()) << "no command";

    Testing::TestCommand refusing;
    refusing.allowed = false;
    bar->setProperty("speechCommand", QVariant::fromValue<QObject*>(&refusing));
    EXPECT_FALSE(speech->isVisible()) << "a command that cannot run";

    refusing.Allow(true);
    EXPECT_TRUE(speech->isVisible()) << "the command became available";
    bar->setVisible(false);
    bar->setVisible(true);
    EXPECT_TRUE(speech->isVisible()) << "hiding and showing the bar keeps it";

    Click(speech);
    EXPECT_EQ(refusing.runs, 1);
}

} // namespace
} // namespace Tovrin::Search::Controls
