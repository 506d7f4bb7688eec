/*
 * Loads small QML scenes into a real window and checks how a page stack moves between pages and
 * how a button runs its command. The page tests call functions on the scene's root, then read the
 * stack's currentItem, depth and busy. Checks made right after a call see the slide under way, and
 * those after WaitUntil see its end, so their order matters. Pages the stack may delete are held
 * in QPointer, which turns null when they die.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include "QmlScene.h"
#include "TestCommand.h"

namespace Tovrin::Search::Controls {
namespace {

class PageStackTest : public Testing::QmlScene
{
protected:
    void SetUp() override
    {
        // The page's objectName is what popTo searches for, and its returns count shows afterwards
        // which page a Return key reached.
        Load(R"(
            import QtQuick
            import Tovrin.Search.Controls
            Item {
                id: root
                property alias pages: pages
                function pushPage(name, immediate) {
                    return pages.push(page, {"objectName": name}, immediate);
                }
                function replacePage(name) {
                    return pages.replace(page, {"objectName": name});
                }
                function popTo(name) {
                    return pages.pop(pages.find(item => item.objectName === name));
                }
                Component {
                    id: page
                    FocusScope {
                        property int returns: 0
                        focus: true
                        Keys.onReturnPressed: returns++
                    }
                }
                PageStack {
                    id: pages
                    anchors.fill: parent
                    focus: true
                }
            }
        )");
        // Not owned: the stack belongs to the tree under _root, so the pointer is of no use once
        // TearDown has closed the scene.
        pages = qvariant_cast<QQuickItem*>(_root->property("pages"));
    }

    // Calls a function of the scene's root by name and hands back the page it returns, or null
    // when it returns none. The immediate flag reaches pushPage only.
    QQuickItem* Call(const char* function, const QString& name, bool immediate = false)
    {
        QVariant result;
        // QByteArray compares the text, where == on two char pointers would compare addresses.
        // invokeMethod finds a function by its exact arguments, so pushPage needs both and the
        // others the name alone; a mismatch would leave result empty.
        if (QByteArray(function) == "pushPage")
            QMetaObject::invokeMethod(_root.get(), function, Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, name), Q_ARG(QVariant, immediate));
        else
            QMetaObject::invokeMethod(_root.get(), function, Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, name));
        return qvariant_cast<QQuickItem*>(result);
    }
    QQuickItem* Current() const { return qvariant_cast<QQuickItem*>(pages->property("currentItem")); }
    int Depth() const { return pages->property("depth").toInt(); }
    bool Settled() const { return !pages->property("busy").toBool(); }

    QQuickItem* pages = nullptr;
};

/// Pushes slide the new page in and leave the one under it made but hidden; going back to an earlier page
/// ends the pages above it, and a replace ends the page it takes the place of.
TEST_F(PageStackTest, PushPopAndReplaceKeepOnePageShown)
{
    QQuickItem* home = Call("pushPage", u"home"_qs, true);
    ASSERT_TRUE(home);
    EXPECT_TRUE(Settled()) << "the first page comes at once";
    EXPECT_EQ(Current(), home);

    QPointer<QQuickItem> settings = Call("pushPage", u"settings"_qs);
    EXPECT_FALSE(Settled()) << "a push slides";
    EXPECT_EQ(Current(), settings);
    ASSERT_TRUE(WaitUntil([&] { return Settled(); }));
    EXPECT_EQ(settings->x(), 0);
    EXPECT_FALSE(home->isVisible()) << "the page under it is hidden";
    EXPECT_TRUE(settings->isVisible());

    QPointer<QQuickItem> about = Call("pushPage", u"about"_qs);
    QPointer<QQuickItem> license = Call("pushPage", u"license"_qs); // before the last slide ended
    // home, settings, about and license make four: an interrupted slide still counts its page.
    EXPECT_EQ(Depth(), 4);
    // The push of about had settings sliding out. The push of license ends that slide, which hides
    // settings, and starts one in which about is the page that leaves.
    EXPECT_FALSE(settings->isVisible()) << "the interrupted slide was finished";
    EXPECT_TRUE(about->isVisible()) << "and its page leaves in the new one";

    // Goes from depth 4 to 1 in one step. Only license, the top page, is returned, though settings
    // and about end too.
    QPointer<QQuickItem> left = Call("popTo", u"home"_qs);
    EXPECT_EQ(left, license) << "the page that leaves";
    EXPECT_EQ(Depth(), 1);
    EXPECT_EQ(Current(), home);
    EXPECT_TRUE(home->isVisible());
    // Waits for the deletions as well as for busy, so the test does not depend on which comes
    // first.
    ASSERT_TRUE(WaitUntil([&] { return Settled() && about.isNull() && license.isNull(); }))
        << "the pages above end after the slide";
    EXPECT_EQ(home->x(), 0);
    EXPECT_TRUE(settings.isNull());

    // Taken before the replace, because home is a plain pointer and would dangle once its page is
    // deleted.
    QPointer<QQuickItem> replaced = home;
    QQuickItem* results = Call("replacePage", u"results"_qs);
    EXPECT_EQ(Depth(), 1);
    EXPECT_EQ(Current(), results);
    ASSERT_TRUE(WaitUntil([&] { return Settled() && replaced.isNull(); }));
    // Here results is already the top page, so the pop returns null and the cast in Call gives
    // nullptr.
    EXPECT_EQ(Call("popTo", u"results"_qs), nullptr) << "the top page has nothing above to end";
}

/// A page that is left takes no more keys, even while it slides out; the page that comes back
/// takes them again.
TEST_F(PageStackTest, APageOnItsWayOutTakesNoKeys)
{
    QQuickItem* home = Call("pushPage", u"home"_qs, true);
    QPointer<QQuickItem> speech = Call("pushPage", u"speech"_qs);
    ASSERT_TRUE(WaitUntil([&] { return Settled(); }));
    speech->forceActiveFocus(); // as a click into the page gives it
    ASSERT_TRUE(speech->hasActiveFocus());

    Call("popTo", u"home"_qs);
    // The key has to arrive during the slide. Had the slide ended, the page would be deleted and
    // speech null at the next use, so the test stops here instead.
    ASSERT_FALSE(Settled()) << "the speech page slides out";
    QTest::keyClick(_window.get(), Qt::Key_Return);
    EXPECT_EQ(speech->property("returns").toInt(), 0) << "the key reached the page that was left";

    ASSERT_TRUE(WaitUntil([&] { return Settled() && speech.isNull(); }));
    home->forceActiveFocus();
    QTest::keyClick(_window.get(), Qt::Key_Return);
    // The count covers the whole test: a first Return that had reached home during the slide would
    // make it 2.
    EXPECT_EQ(home->property("returns").toInt(), 1) << "the page shown again takes keys";
}

class ButtonBaseTest : public Testing::QmlScene
{};

/// A button runs its command on a click, Enter, Space and the assistive press, never takes the
/// focus from a click, is reached by Tab, and is disabled while its command cannot run.
TEST_F(ButtonBaseTest, RunsItsCommandWithoutTakingTheFocus)
{
    Load(R"(
        import QtQuick
        import Tovrin.Search.Controls
        Column {
            TextInput { objectName: "box"; width: 200; height: 40; activeFocusOnTab: true }
            TextButton { objectName: "button"; text: "Go" }
        }
    )");
    auto* box = Find("box");
    auto* button = Find("button");
    Testing::TestCommand command;
    button->setProperty("command", QVariant::fromValue<QObject*>(&command));
    // Gives the focus to the box first, so that there is a focus for the click on the button to
    // leave alone.
    Click(box);
    ASSERT_TRUE(box->hasActiveFocus());

    Click(button);
    EXPECT_EQ(command.runs, 1);
    EXPECT_TRUE(box->hasActiveFocus()) << "the click left the focus where it was";

    Key(Qt::Key_Tab);
    ASSERT_TRUE(button->hasActiveFocus());
    EXPECT_TRUE(button->property("visualFocus").toBool());
    Key(Qt::Key_Return);
    Key(Qt::Key_Space);
    // One run from the click, one from Return and one from Space.
    EXPECT_EQ(command.runs, 3);

    auto* accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    // Calls the button's accessible action directly, with no mouse or key event in between.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(command.runs, 4) << "the assistive press";

    command.Allow(false);
    EXPECT_FALSE(button->isEnabled());
    Click(button);
    // Since this route bypasses event delivery, a click being ignored does not prove that the
    // press is too; the count must stay at 4 after both.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(command.runs, 4) << "a disabled button runs nothing, pressed by the assistive press neither";
}

} // namespace
} // namespace Tovrin::Search::Controls
