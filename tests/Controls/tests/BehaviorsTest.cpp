/*
 * Tests the shared QML controls by loading small scenes, driving them with focus changes, keys and
 * clicks, and reading the resulting properties back. The fixtures rest on QmlScene, whose helpers
 * load the markup, find items by objectName and send the input. A scene records what a control
 * reports in plain properties such as `writes` or `chosen`, so a test can tell a report by the
 * control from a value it set itself. Names in the markup and in the lookups must therefore stay
 * in step.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlContext>

#include "Controls/ItemClick.h"
#include "QmlScene.h"
#include "TestCommand.h"
#include "platform/mvvm/ObjectListModel.h"

namespace Tovrin::Search::Controls {
namespace {

using FocusBehaviorTest = Testing::QmlScene;

// The scene plays the view model: `focused` flows into the box through the binding, and changes of
// the box's focus flow back through the handler, which also counts them. The test drives one
// direction at a time and checks the other side after it.
TEST_F(FocusBehaviorTest, MirrorsTheFocusBothWays)
{
    auto* root = Load(R"(
        import QtQuick
        import Tovrin.Search.Controls
        Column {
            id: scene
            property bool focused: true      // the view model's side, set before the box is shown
            property int writes: 0
            SearchBar { id: box; objectName: "box"; width: 300 }
            TextButton { objectName: "next"; text: "Next" }
            SearchBar { objectName: "other"; width: 300 }
            FocusBehavior {
                target: box
                isFocused: scene.focused
                onIsFocusedChanged: { scene.focused = isFocused; scene.writes++ }
            }
        }
    )");
    ASSERT_TRUE(root);
    auto* box = Find("box");
    auto* next = Find("next");
    EXPECT_TRUE(box->hasActiveFocus()) << "a value bound early applies once shown";

    root->setProperty("focused", false);
    EXPECT_FALSE(box->hasActiveFocus());
    EXPECT_TRUE(next->hasActiveFocus()) << "the focus moves on in tab order";
    EXPECT_FALSE(next->property("visualFocus").toBool()) << "with no keyboard focus mark";
    EXPECT_FALSE(root->property("focused").toBool());

    // The earlier steps may already have raised the counter, so only the difference made by this
    // tap is checked.
    const int writes = root->property("writes").toInt();
    Click(box);
    EXPECT_TRUE(box->hasActiveFocus());
    EXPECT_TRUE(root->property("focused").toBool());
    EXPECT_EQ(root->property("writes").toInt(), writes + 1) << "a tap writes true once";

    // The property already holds true, so no change is signalled. The tap on the other box must
    // still bring false back to the scene.
    root->setProperty("focused", true); // already focused: nothing to do
    Click(Find("other"));
    EXPECT_FALSE(root->property("focused").toBool());
}

/// Ten buttons in a page of 200 px below a button outside it.
class FocusInSightTest : public Testing::QmlScene
{
protected:
    /// Tab and Shift+Tab through the buttons: each comes into sight, and the page is back at its
    /// top (less the helper's margin) with the first.
    void TabThrough(const QByteArray& page)
    {
        // The page under test must name its flickable "page" and its buttons "button0" to
        // "button9", because the lookups below go by these names.
        auto* root = Load("import QtQuick\nimport Tovrin.Search.Controls\nColumn {\n"
                          "TextButton { objectName: \"outside\"; text: \"Outside\" }\n" +
                          page + "\n}");
        ASSERT_TRUE(root);
        auto* flickable = Find("page");
        // The resting position is read, not taken as 0: a list with a top margin of 16 rests at
        // contentY -16.
        const qreal start = flickable->property("contentY").toReal();
        Find("outside")->forceActiveFocus(Qt::TabFocusReason);
        EXPECT_EQ(flickable->property("contentY").toReal(), start)
            << "a focus outside the page moves nothing";

        // The button's rectangle is mapped into the flickable's own viewport, so being in sight
        // means lying between 0 and the page's height whatever contentY is. The button is looked
        // up anew on each call, since a view may create its delegates late, and a missing one
        // counts as out of sight.
        const auto inSight = [&](int index) {
            auto* button = Descendant(flickable, QStringLiteral("button%1").arg(index));
            if (!button)
                return false;
            const QRectF place =
                button->mapRectToItem(flickable, QRectF(0, 0, button->width(), button->height()));
            return button->hasActiveFocus() && place.top() >= 0 && place.bottom() <= flickable->height();
        };
        // Focus is still on the outside button, so the first Tab enters the page at button 0.
        for (int index = 0; index < 10; ++index) {
            Key(Qt::Key_Tab);
            EXPECT_TRUE(inSight(index)) << "Tab to button " << index;
        }
        // Ten buttons of 60 px make 600 px, so showing the last one in 200 px needs a contentY of
        // at least 400, well past the 300 asked for.
        EXPECT_GT(flickable->property("contentY").toReal(), start + 300);
        // Starts at 8 because the focus is already on button 9.
        for (int index = 8; index >= 0; --index) {
            Key(Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_TRUE(inSight(index)) << "Shift+Tab to button " << index;
        }
        EXPECT_LE(flickable->property("contentY").toReal(), start + 8);
    }
};

TEST_F(FocusInSightTest, AFlickableFollowsTheFocus)
{
    TabThrough(R"(
        Flickable {
            id: page; objectName: "page"; width: 300; height: 200
            contentHeight: column.height
            FocusInSight { flickable: page }
            Column {
                id: column
                Repeater {
                    model: 10
                    TextButton { required property int index; objectName: "button" + index
                                 width: 300; height: 60; text: index }
                }
            }
        })");
}

// The margins put the content's start at a negative contentY, which a plain Flickable does not
// cover. The large cacheBuffer has delegates outside the 200 px view created too, so Tab has a
// next button to go to.
TEST_F(FocusInSightTest, AListViewWithMarginsFollowsTheFocus)
{
    TabThrough(R"(
        ListView {
            id: page; objectName: "page"; width: 300; height: 200
            topMargin: 16; bottomMargin: 16; cacheBuffer: 2000
            model: 10
            FocusInSight { flickable: page }
            delegate: TextButton { required property int index; objectName: "button" + index
                                   width: 300; height: 60; text: index }
        })");
}

using ItemClickTest = Testing::QmlScene;

TEST_F(ItemClickTest, RunsTheItemsOwnCommandOnlyWhenItCan)
{
    Testing::TestCommand ready;
    Testing::TestCommand refusing;
    refusing.allowed = false;
    Testing::ClickableItem withCommand("a", &ready);
    Testing::ClickableItem withRefusing("b", &refusing);
    Testing::ClickableItem withNone("c");
    QObject plain;
    // A command that refuses, an item without a command, an object that is no item and null must
    // each be reported as not activated; the count then shows that the refusing command was not
    // run either.
    for (QObject* item : std::array<QObject*, 4>{&withRefusing, &withNone, &plain, nullptr})
        EXPECT_FALSE(ItemClick::Activate(item));
    EXPECT_EQ(refusing.runs, 0);

    auto* root = Load(R"(
        import QtQuick
        import Tovrin.Search.Controls
        Item {
            ClickableRow { objectName: "row"; width: 300; contentItem: PlainText { text: "Row" } }
        }
    )");
    ASSERT_TRUE(root);
    auto* row = Find("row");
    row->setProperty("item", QVariant::fromValue<QObject*>(&withCommand));
    Click(row);
    row->forceActiveFocus(Qt::TabFocusReason);
    Key(Qt::Key_Return);
    // Delivers whatever the click and the key left posted before the runs are counted.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(ready.runs, 2) << "a click and Enter";
}

using ScrollBarTest = Testing::QmlScene;

/// The handle lies within its track wherever the view is, also when it is held at its least
/// size for a very long view, and pressing the track's end takes the view to its end.
TEST_F(ScrollBarTest, TheHandleStaysOnItsTrack)
{
    // 300 px shown of 120000 would give a handle of 300 * 300 / 120000 = 0.75 px on a 300 px
    // track, so this view forces the least size. A position worked out from the proportional size
    // would then push the handle past the track's end.
    Load(R"(
        import QtQuick
        import Tovrin.Search.Controls
        Flickable {
            id: view
            width: 200
            height: 300
            contentHeight: 300 * 400
            VerticalScrollBar { objectName: "bar"; flickable: view }
        }
    )");
    QQuickItem* view = _root.get();
    auto* bar = Descendant(view, QStringLiteral("bar"));
    ASSERT_TRUE(bar);
    QQuickItem* handle = nullptr;
    // The handle is recognized by its type, as a Rectangle directly inside the bar; with several
    // of them the last would be taken.
    for (auto* child : bar->childItems())
        if (child->inherits("QQuickRectangle"))
            handle = child;
    ASSERT_TRUE(handle);
    for (const double share : {0.0, 0.5, 1.0}) {
        // The largest contentY is the content's height less the view's: 120000 - 300 = 119700 for
        // a share of 1.
        view->setProperty("contentY", share * (view->property("contentHeight").toReal() - view->height()));
        EXPECT_GE(handle->y(), 0) << share;
        EXPECT_LE(handle->y() + handle->height(), bar->height()) << share;
    }
    // The bar's last pixel row; `height()` itself would already lie below the bar.
    const QPoint end = bar->mapToScene({bar->width() / 2, bar->height() - 1}).toPoint();
    QTest::mouseClick(_window.get(), Qt::LeftButton, {}, end);
    EXPECT_NEAR(view->property("contentY").toReal(),
                view->property("contentHeight").toReal() - view->height(), 1);
}

// A header over three tabs with the middle one selected. The handler stores the reported index and
// counts the reports but does not write selectedIndex back, so the tests decide when the selection
// follows.
class PivotHeaderTest : public Testing::QmlScene
{
protected:
    void SetUp() override
    {
        for (const char* title : {"Sites", "Pictures", "Video"})
            model.Append(std::make_shared<Testing::ClickableItem>(title));
        // Must come before Load, as the markup binds `verticals` while it is being created.
        _engine.rootContext()->setContextProperty("verticals", &model);
        Load(R"(
            import QtQuick
            import Tovrin.Search.Controls
            Item {
                property int chosen: -1
                property int activations: 0
                PivotHeader {
                    objectName: "pivot"; width: 400
                    model: verticals
                    selectedIndex: 1
                    onActivated: index => { parent.chosen = index; parent.activations++ }
                }
            }
        )");
        pivot = Find("pivot");
    }
    // The delegate of a tab, or null when the view has not created it, which is why callers assert
    // it first.
    QQuickItem* Tab(int index) const
    {
        QQuickItem* found = nullptr;
        QMetaObject::invokeMethod(pivot, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, found), Q_ARG(int, index));
        return found;
    }

    Mvvm::ObjectListModel model;
    QQuickItem* pivot = nullptr;
};

TEST_F(PivotHeaderTest, WritesBackOnlyTheUsersChoice)
{
    EXPECT_EQ(pivot->property("currentIndex").toInt(), 1);
    ASSERT_TRUE(Tab(2));
    Click(Tab(2));
    EXPECT_EQ(_root->property("chosen").toInt(), 2);

    // Accepts the choice as an owner would. The model changes that follow shift, remove and
    // recreate the current tab, and none of this may be reported: the count stays at the 1 left by
    // the click.
    pivot->setProperty("selectedIndex", 2);
    model.Insert(0, std::make_shared<Testing::ClickableItem>("News"));
    model.Clear();
    model.Append(std::make_shared<Testing::ClickableItem>("Maps"));
    EXPECT_EQ(_root->property("activations").toInt(), 1) << "inserts and clears are not the user's";

    pivot->setProperty("selectedIndex", 0);
    pivot->forceActiveFocus(Qt::TabFocusReason);
    // The model now holds Maps and Weather, so Right goes from index 0 to 1. `chosen` still held 2
    // from the click, so reading 1 proves a new report.
    model.Append(std::make_shared<Testing::ClickableItem>("Weather"));
    Key(Qt::Key_Right);
    EXPECT_EQ(_root->property("chosen").toInt(), 1);
    EXPECT_EQ(Tab(1)->property("selected").toBool(), true);
}

// Compares scene coordinates, so the strip's scroll offset is part of both rectangles and an
// underline that did not move with the strip would be found.
TEST_F(PivotHeaderTest, TheUnderlineSitsUnderTheSelectedTabWhereverTheStripIsScrolled)
{
    pivot->setWidth(150); // narrower than the tabs: choosing one scrolls the strip
    auto* underline = qvariant_cast<QQuickItem*>(pivot->property("underline"));
    ASSERT_TRUE(underline);
    const auto sceneRect = [](const QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    // The fixture starts at 1, so each step is a real change: to the far end, back to the start,
    // then to the middle.
    for (const int index : {2, 0, 1}) {
        pivot->setProperty("selectedIndex", index);
        QQuickItem* tab = Tab(index);
        ASSERT_TRUE(tab) << index;
        // Worked out again on each check, because the tab's place in the scene changes while the
        // strip scrolls. The paddings are taken off to leave the text's width; the top is a mere 0
        // and is not compared.
        const auto expected = [&] {
            const QRectF rect = sceneRect(tab);
            return QRectF(QPointF(rect.left() + tab->property("leftPadding").toReal(), 0),
                          QPointF(rect.right() - tab->property("rightPadding").toReal(), rect.bottom()));
        };
        // qFuzzyCompare is relative, so 0 against a tiny rounding remainder would fail; adding 1
        // to both sides keeps the comparison meaningful near zero.
        const auto matches = [&] {
            const QRectF shown = sceneRect(underline), wanted = expected();
            return qFuzzyCompare(shown.left() + 1, wanted.left() + 1) &&
                   qFuzzyCompare(shown.right() + 1, wanted.right() + 1) &&
                   qFuzzyCompare(shown.bottom() + 1, wanted.bottom() + 1);
        };
        EXPECT_TRUE(WaitUntil(matches))
            << index << ": underline " << sceneRect(underline).left() << ".." << sceneRect(underline).right()
            << ", tab text " << expected().left() << ".." << expected().right();
        // Guards the test itself: had the strip not scrolled, a wrong offset would go unnoticed.
        if (index == 2)
            EXPECT_GT(pivot->property("contentX").toReal(), 0) << "the strip scrolled to the last tab";
    }
}

} // namespace
} // namespace Tovrin::Search::Controls
