/*
 * Checks how children flow into rows, first with the cursor alone and then through the QML panel.
 * The cursor gets one size at a time and returns that child's rectangle. It carries its position
 * from call to call, so the children must be given in order and the total size read last.
 */
#include "Controls/WrapPanel.h"

#include <gtest/gtest.h>

#include "QmlScene.h"

namespace Tovrin::Search::Controls {
namespace {

struct WrapCase
{
    const char* name;
    QSizeF available;
    std::vector<QSizeF> children;
    std::vector<QRectF> placed;
    QSizeF desired;
};

TEST(WrapCursorTest, FlowsIntoRowsAndStopsAtTheHeight)
{
    // In the third case the second child passes the height test at y = 0 (0 + 30 <= 50), then
    // wraps to y = 30 and reaches 60, beyond the 50 available. The third fails the test (30 + 30 >
    // 50) and gets an empty rectangle where the cursor stands. The fourth would fit (30 + 5), but
    // stays empty since the flow has stopped.
    const WrapCase cases[] = {
        {"wraps the third",
         {150, 100},
         {{60, 20}, {60, 30}, {60, 10}},
         {{0, 0, 60, 20}, {60, 0, 60, 30}, {0, 30, 60, 10}},
         {150, 40}},
        {"one row keeps its own width",
         {500, 100},
         {{60, 20}, {70, 25}},
         {{0, 0, 60, 20}, {60, 0, 70, 25}},
         {130, 25}},
        {"no room below: it and all later ones are empty",
         {100, 50},
         {{60, 30}, {60, 30}, {60, 30}, {10, 5}},
         {{0, 0, 60, 30}, {0, 30, 60, 30}, {60, 30, 0, 0}, {60, 30, 0, 0}},
         {100, 60}},
        {"height is tested before wrapping",
         {100, 50},
         {{60, 30}, {60, 20}},
         {{0, 0, 60, 30}, {0, 30, 60, 20}},
         {100, 50}},
    };
    for (const auto& c : cases) {
        WrapCursor cursor(c.available);
        for (std::size_t i = 0; i < c.children.size(); ++i)
            EXPECT_EQ(cursor.Arrange(c.children[i]), c.placed[i]) << c.name << ", child " << i;
        EXPECT_EQ(cursor.DesiredSize(), c.desired) << c.name;
    }
}

using WrapPanelTest = Testing::QmlScene;

TEST_F(WrapPanelTest, PlacesItsChildrenAndFollowsTheirSize)
{
    auto* root = Load(R"(
        import QtQuick
        import Tovrin.Search.Controls
        Item {
            WrapPanel {
                objectName: "panel"
                width: 150
                Rectangle { objectName: "first"; implicitWidth: 60; implicitHeight: 20 }
                Rectangle { objectName: "second"; implicitWidth: 60; implicitHeight: 30 }
                Rectangle { objectName: "third"; implicitWidth: 60; implicitHeight: 10 }
            }
        }
    )");
    ASSERT_TRUE(root);
    auto* panel = Find("panel");
    auto* third = Find("third");
    // Two children take 120 of the 150, and a third would need 180, so it wraps below the taller
    // of them: 30 + 10 = 40.
    ASSERT_TRUE(WaitUntil([&] { return panel->implicitHeight() == 40; }));
    EXPECT_EQ(third->position(), QPointF(0, 30));
    EXPECT_EQ(third->size(), QSizeF(60, 10));

    // Now 60 + 20 + 60 = 140 fits in one row. The third moves up to x = 80, and the height is that
    // of the tallest child, 30.
    Find("second")->setImplicitWidth(20);
    ASSERT_TRUE(WaitUntil([&] { return panel->implicitHeight() == 30; }));
    EXPECT_EQ(third->position(), QPointF(80, 0));
}

} // namespace
} // namespace Tovrin::Search::Controls
