/*
 * Checks which parts two request state controls show in each state, and what their retry buttons
 * do. Both controls sit in one scene and go through the same states, so a table can hold their
 * expected parts side by side. The full one retries through a bound command, the lean one through
 * a signal that the scene counts.
 */
#include <gtest/gtest.h>

#include "QmlScene.h"
#include "TestCommand.h"

namespace Tovrin::Search::Controls {
namespace {

class RequestStateTest : public Testing::QmlScene
{
protected:
    void SetUp() override
    {
        Load(R"(
            import QtQuick
            import Tovrin.Search.Controls
            Column {
                width: 360
                property int retries: 0
                RequestStateControl { objectName: "full"; width: 360 }
                RequestStateNewControl { objectName: "lean"; width: 360; onRetry: parent.retries++ }
            }
        )");
    }
    // Which of ring, no-data text, error text and retry button show, and whether the ring turns.
    static std::array<bool, 5> Shown(QQuickItem* control)
    {
        const auto part = [control](const char* name) {
            return qvariant_cast<QQuickItem*>(control->property(name));
        };
        // isVisible is also false when a parent is hidden. Both controls must offer all four
        // parts, even one that stays hidden, or this would call through null.
        return {part("progressRing")->isVisible(), part("noDataText")->isVisible(),
                part("errorText")->isVisible(), part("retryButton")->isVisible(),
                part("progressRing")->property("running").toBool()};
    }
};

TEST_F(RequestStateTest, EachStateShowsItsParts)
{
    struct Case
    {
        int state;
        std::array<bool, 5> full;
        std::array<bool, 5> lean;
    };
    // The controls differ only in state 2, where full shows the no-data text and lean nothing.
    // States 1 and 0 come again after 3, to show that the error text and retry button go away.
    const Case cases[] = {
        {0, {false, false, false, false, false}, {false, false, false, false, false}},
        {1, {true, false, false, false, true}, {true, false, false, false, true}},
        {2, {false, true, false, false, false}, {false, false, false, false, false}},
        {3, {false, false, true, true, false}, {false, false, true, true, false}},
        {1, {true, false, false, false, true}, {true, false, false, false, true}},
        {0, {false, false, false, false, false}, {false, false, false, false, false}},
    };
    auto* full = Find("full");
    auto* lean = Find("lean");
    EXPECT_EQ(Shown(full), cases[0].full) << "a new control shows nothing";
    for (const auto& c : cases) {
        full->setProperty("requestState", c.state);
        lean->setProperty("requestState", c.state);
        // Read with no wait in between, so a state has to take effect at once.
        EXPECT_EQ(Shown(full), c.full) << "state " << c.state;
        EXPECT_EQ(Shown(lean), c.lean) << "state " << c.state;
    }
}

TEST_F(RequestStateTest, RetryRunsTheCommandEvenWhenItSaysItCannot)
{
    auto* full = Find("full");
    // State 3 is the one that shows the retry button, which the click needs.
    full->setProperty("requestState", 3);
    auto* retry = qvariant_cast<QQuickItem*>(full->property("retryButton"));
    Click(retry); // no command bound: nothing happens

    Testing::TestCommand command;
    command.allowed = false;
    full->setProperty("retryCommand", QVariant::fromValue<QObject*>(&command));
    Click(retry);
    // The command counts one run although allowed is false.
    EXPECT_EQ(command.runs, 1);

    auto* lean = Find("lean");
    lean->setProperty("requestState", 3);
    Click(qvariant_cast<QQuickItem*>(lean->property("retryButton")));
    // The signal handler raises retries on the Column, which is _root.
    EXPECT_EQ(_root->property("retries").toInt(), 1);
}

} // namespace
} // namespace Tovrin::Search::Controls
