/*
 * Checks the five-point outline of an arrow, first through the static function that computes it
 * and then through an item created from QML. Points are compared with expected values rounded to
 * two decimals. The QML part also shows that the outline follows later changes of width and
 * stroke.
 */
#include "base/UI/TovrinArrowPentagon.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

// The QML module is linked in statically. This reference keeps its plugin in the program, so that
// the import of Tovrin.UI below can be resolved.
Q_IMPORT_QML_PLUGIN(Tovrin_UIPlugin)

namespace Tovrin::UI {
namespace {

void ExpectPoints(const std::optional<QPolygonF>& outline, const QList<QPointF>& expected)
{
    // Returns early because the next step dereferences the outline. The size assertion further
    // down likewise keeps the loop from indexing past the shorter list.
    if (!outline) {
        ADD_FAILURE() << "no outline";
        return;
    }
    const QPolygonF& actual = *outline;
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        // Half a unit of the second decimal, which is how far the rounded expected values can be
        // off.
        EXPECT_NEAR(actual[i].x(), expected[i].x(), 0.005) << "point " << i;
        EXPECT_NEAR(actual[i].y(), expected[i].y(), 0.005) << "point " << i;
    }
}

TEST(TovrinArrowPentagonTest, OutlineKeepsTheStrokeInsideAndPointsRight)
{
    // h = 1 and the tip is 19 tan(30 degrees) = 10.97 deep.
    ExpectPoints(TovrinArrowPentagon::Outline({100, 40}, 2),
                 {{1, 1}, {88.03, 1}, {99, 20}, {88.03, 39}, {1, 39}});
    ExpectPoints(TovrinArrowPentagon::Outline({50, 20}, 0),
                 {{0, 0}, {44.23, 0}, {50, 10}, {44.23, 20}, {0, 20}});
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // A size that is not finite gives no outline at all, instead of points at infinity.
    EXPECT_FALSE(TovrinArrowPentagon::Outline({infinity, 40}, 2));
    EXPECT_FALSE(TovrinArrowPentagon::Outline({100, infinity}, 2));
}

TEST(TovrinArrowPentagonTest, QmlItemFollowsItsSizeAndStroke)
{
    // Declared before the component and the object, so it is destroyed after them.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Tovrin.UI
        TovrinArrowPentagon {
            width: 100; height: 40
            fill: "teal"; stroke: "white"; strokeThickness: 2
            property bool textShown: ValueConverters.stringVisible("label")
        }
    )",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* item = qobject_cast<TovrinArrowPentagon*>(object.get());
    ASSERT_TRUE(item);
    // Shows that the ValueConverters object is reachable through the same import as the item.
    EXPECT_TRUE(item->property("textShown").toBool());
    EXPECT_EQ(item->Fill(), QColor(u"teal"_qs));
    ExpectPoints(item->Points(), {{1, 1}, {88.03, 1}, {99, 20}, {88.03, 39}, {1, 39}});

    item->setWidth(200);
    // With no stroke the outline reaches the item's edges. Half the height is 20, the tip is 20
    // tan(30 degrees) = 11.55 deep, and 200 - 11.55 gives 188.45.
    item->SetStrokeThickness(0);
    ExpectPoints(item->Points(), {{0, 0}, {188.45, 0}, {200, 20}, {188.45, 40}, {0, 40}});
}

} // namespace
} // namespace Tovrin::UI
