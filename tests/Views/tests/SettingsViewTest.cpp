/*
 * Drives the settings page with mouse and key events and compares three things: the items on the
 * page, its view model and the location manager that keeps the choice. Show navigates first and
 * makes the window afterwards; ShowAgain puts a second settings page on top for the tests that
 * leave one. Turning detection off with no region known starts a search mode, whose list holds
 * earlier regions until text is typed and matching ones from then on. Effects that take a few
 * turns of the event loop are polled with WaitUntil.
 */
#include <gtest/gtest.h>
#include <memory>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "QmlScene.h"
#include "Views/tests/AppWindow.h"
#include "app/SettingsPageTesting.h"
#include "platform/mvvm/NavigationService.h"

namespace Tovrin::Search::Views {
namespace {

using App::ViewModels::SettingsViewModel;
using Common::Models::RegionModel;
using Tovrin::Testing::WaitUntil;

/// The settings page in the app's window, shown by the navigation, over the real location
/// manager and region client; driven with real mouse and key events.
class SettingsViewTest : public Search::Testing::SettingsPageFixture
{
protected:
    // Navigates before the window exists, so the window comes up with the settings as its first
    // page. The page stack therefore has depth 1 after Show and 2 after ShowAgain.
    void Show()
    {
        auto& navigation = *container.Get<Mvvm::NavigationService>();
        navigation.NavigateTo<SettingsViewModel>();
        page = std::dynamic_pointer_cast<SettingsViewModel>(navigation.Current());
        ASSERT_TRUE(page);
        QString error;
        root = Testing::MakeAppWindow(engine, navigation, error);
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window) << error.toStdString();
        window->resize(400, 720);
        window->show();
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // The page's items may appear some turns after the window is active, and the tests use
        // what Find returns without a further check.
        ASSERT_TRUE(WaitUntil([&] { return Find("detectionSwitch") != nullptr; }));
    }
    void TearDown() override
    {
        // The window is destroyed while engine and page are still there; the queued events then
        // run, so that late warnings are in before Take.
        root.reset();
        QCoreApplication::processEvents();
        for (const QString& warning : warnings.Take())
            ADD_FAILURE() << "QML warning: " << warning.toStdString();
    }

    /// The first item of that name in the window's visual tree, delegates included.
    QQuickItem* Find(const char* name) const
    {
        return window
                   ? Controls::Testing::QmlScene::Descendant(window->contentItem(), QString::fromLatin1(name))
                   : nullptr;
    }
    /// The names on the region rows, top to bottom.
    QStringList Rows() const
    {
        QStringList names;
        // Rows are children of the list's contentItem, where a view may keep other or hidden items
        // as well; the name and the visibility leave only the rows on show. Without a list the
        // result is empty, so it can be polled.
        if (auto* list = Find("regionList"))
            for (auto* row : list->property("contentItem").value<QQuickItem*>()->childItems())
                if (row->objectName() == QLatin1String("regionRow") && row->isVisible())
                    names.append(row->property("text").toString());
        return names;
    }
    // Gives null when no row has the text, which Click then reports as a failure.
    QQuickItem* Row(const QString& name) const
    {
        if (auto* list = Find("regionList"))
            for (auto* row : list->property("contentItem").value<QQuickItem*>()->childItems())
                if (row->property("text").toString() == name)
                    return row;
        return nullptr;
    }
    void Click(const QQuickItem* item)
    {
        ASSERT_TRUE(item);
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          Controls::Testing::QmlScene::CentreOf(item));
    }
    // The keys go to the window and from there to the item with the focus, so callers first wait
    // until the search box has it.
    void Type(const char* text)
    {
        for (; *text != 0; ++text)
            QTest::keyClick(window, *text);
    }
    // Asks for all three at once: the search is shown, the normal controls are gone and the box
    // has the focus. Keys typed before the last holds would not reach the box.
    bool Searching() const
    {
        return Find("regionSearch")->isVisible() && !Find("normalControls")->isVisible() &&
               Find("regionSearchBox")->hasActiveFocus();
    }
    QString ShownRegion() const { return Find("regionName")->property("text").toString(); }
    /// Whether the window holds that many pages and none is on its way in or out.
    bool PagesSettledAt(int depth) const
    {
        auto* pages = Find("pages");
        return pages->property("depth").toInt() == depth && !pages->property("busy").toBool();
    }
    /// Opens the settings once more over the first page and waits until the new one has come in.
    void ShowAgain()
    {
        container.Get<Mvvm::NavigationService>()->NavigateTo<SettingsViewModel>();
        ASSERT_TRUE(WaitUntil([&] { return PagesSettledAt(2); }));
    }

    // Declared first and so destroyed last, after the window and the engine.
    Controls::Testing::WarningGuard warnings;
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    std::shared_ptr<SettingsViewModel> page;
};

TEST_F(SettingsViewTest, TheSwitchWritesOnceAndTheRegionButtonWaitsForDetectionOff)
{
    // The region is in the location manager before the page is made, so the page has to pick it up
    // as it opens.
    locations.UpdateRegion(true, RegionModel{42, u"Lindenburg"_qs, std::nullopt});
    Show();
    QSignalSpy written(page.get(), &SettingsViewModel::isRegionDetectionEnabledChanged);
    EXPECT_FALSE(Find("regionButton")->isEnabled()) << "detection on";
    EXPECT_EQ(ShownRegion(), u"Lindenburg"_qs) << "the name shows all the same";

    Click(Find("detectionSwitch"));
    // One tap must give one change signal; a switch that wrote its value back through the binding
    // would give more.
    EXPECT_EQ(written.count(), 1);
    EXPECT_FALSE(locations.IsRegionDetectionEnabled()) << "the detected region is kept by hand";
    EXPECT_TRUE(Find("regionButton")->isEnabled());

    Click(Find("detectionSwitch"));
    EXPECT_EQ(written.count(), 2);
    EXPECT_TRUE(locations.IsRegionDetectionEnabled());
    EXPECT_TRUE(Find("detectionSwitch")->property("checked").toBool());
    // Going back to detection drops the region kept by hand, and the label then holds a single
    // space, not an empty string.
    EXPECT_EQ(ShownRegion(), u" "_qs);
}

TEST_F(SettingsViewTest, SearchModeShowsTheLastFiveThenFindsTypedRegionsAndEndsWhenLeft)
{
    // Six earlier choices, one more than the list shows. Moscow, the first, falls out, and the
    // other five appear in reverse order, from Berlin to Saint Petersburg.
    QList<RegionModel> earlier;
    for (const auto& [id, name] : {std::pair{213, "Moscow"},
                                   {2, "Saint Petersburg"},
                                   {143, "Kyiv"},
                                   {10393, "London"},
                                   {10502, "Paris"},
                                   {177, "Berlin"}})
        earlier.append(RegionModel{id, QString::fromUtf8(name), std::nullopt});
    ChooseEarlier(earlier);
    Show();

    // Detection off without a region: the list of the last five, newest first, with the focus.
    Click(Find("detectionSwitch"));
    ASSERT_TRUE(WaitUntil([&] { return Searching(); }));
    EXPECT_EQ(Rows(),
              QStringList({u"Berlin"_qs, u"Paris"_qs, u"London"_qs, u"Kyiv"_qs, u"Saint Petersburg"_qs}));

    Type("Vie");
    // Compares the whole list, so rows left from the earlier regions do not end the wait.
    ASSERT_TRUE(WaitUntil([&] { return Rows() == QStringList({u"Vienna"_qs}); }))
        << Rows().join(u", "_qs).toStdString();
    Click(Row(u"Vienna"_qs));
    // The number 10379 was never typed: it comes with the suggestion, so this shows that the row's
    // region was taken and not just its text.
    EXPECT_EQ(locations.Region(), (RegionModel{10379, u"Vienna"_qs, std::nullopt}));
    EXPECT_FALSE(locations.IsRegionDetectionEnabled());
    ASSERT_TRUE(WaitUntil([&] { return Find("normalControls")->isVisible(); }));
    EXPECT_FALSE(Find("regionSearch")->isVisible());
    EXPECT_EQ(ShownRegion(), u"Vienna"_qs);
    EXPECT_FALSE(Find("detectionSwitch")->property("checked").toBool());

    // The region button opens the search again; Enter takes a typed name that a row matches.
    Click(Find("regionButton"));
    ASSERT_TRUE(WaitUntil([&] { return Searching(); }));
    // The search starts afresh: "Vie" is gone from the box, and the region just chosen now heads
    // the earlier ones.
    EXPECT_EQ(Find("regionSearchBox")->property("text").toString(), QString());
    EXPECT_EQ(Rows().value(0), u"Vienna"_qs);
    // Typed in lower case, and still the row "Graz" matches, so Enter takes that row's region.
    Type("graz");
    ASSERT_TRUE(WaitUntil([&] { return Rows() == QStringList({u"Graz"_qs}); }));
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(locations.Region()->Id, 10470);
    EXPECT_TRUE(
        WaitUntil([&] { return ShownRegion() == u"Graz"_qs && Find("normalControls")->isVisible(); }));

    // A tap beside the box leaves search mode without a choice.
    Click(Find("regionButton"));
    ASSERT_TRUE(WaitUntil([&] { return Searching(); }));
    // The point is 8 pixels in from the right and from the top, (392, 8) in a window 400 wide,
    // which lies outside the search box.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(window->width() - 8, 8));
    EXPECT_TRUE(WaitUntil([&] { return Find("normalControls")->isVisible(); }));
    EXPECT_FALSE(page->IsSelectingRegion());
    // Still the number of Graz: leaving without a choice changes nothing in the location manager.
    EXPECT_EQ(locations.Region()->Id, 10470);
}

TEST_F(SettingsViewTest, EscapeClosesTheRegionSearchFirstAndThenLeavesThePage)
{
    Show();
    // A second page is needed so that leaving the upper one has somewhere to go. Here page is the
    // lower view model, from Show, and top the upper.
    ShowAgain();
    auto& navigation = *container.Get<Mvvm::NavigationService>();
    const auto top = std::dynamic_pointer_cast<SettingsViewModel>(navigation.Current());
    ASSERT_TRUE(top);
    // Both pages hold items of the same names, and Find could return one from the lower page; the
    // lambda searches only inside the page now shown.
    auto* shown = Find("pages")->property("currentItem").value<QQuickItem*>();
    const auto on = [shown](const char* name) {
        return Controls::Testing::QmlScene::Descendant(shown, QString::fromLatin1(name));
    };
    // Kept in scope until the end of the test, so that it covers both Escape presses.
    Testing::WindowBackRequests back(*window, navigation);

    // Detection off without a region opens the search; typing fills the list.
    Click(on("detectionSwitch"));
    ASSERT_TRUE(
        WaitUntil([&] { return top->IsSelectingRegion() && on("regionSearchBox")->hasActiveFocus(); }));
    Type("Vie");
    ASSERT_TRUE(WaitUntil([&] { return top->SuggestedRegions().Count() == 1; }));

    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(top->IsSelectingRegion());
    EXPECT_EQ(navigation.Current(), top) << "the page stays";
    EXPECT_TRUE(
        WaitUntil([&] { return on("normalControls")->isVisible() && !on("regionSearch")->isVisible(); }));
    EXPECT_TRUE(on("detectionSwitch")->property("checked").toBool())
        << "closed without a choice: detection is on again";
    EXPECT_TRUE(locations.IsRegionDetectionEnabled());

    // Nothing is left to close on the page now, so the same key goes one level further than
    // before.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(navigation.Current(), page) << "the second leaves the page";
    EXPECT_TRUE(WaitUntil([&] { return PagesSettledAt(1); }));
}

TEST_F(SettingsViewTest, TheLocationPrivacyLinkOpensThePlatformsPage)
{
    Show();
    Click(Find("locationSettingsButton"));
    // The fixture's launcher records the address, which makes the request visible to the test.
    EXPECT_EQ(launcher.launched, std::vector<QString>{u"ms-settings:privacy-location"_qs});
}

// Much of this check lies in TearDown: a binding that still read from the view model of the page
// being removed would raise a warning, and that fails the test.
TEST_F(SettingsViewTest, APageLeftForGoodEndsQuietly)
{
    Show();
    ShowAgain();
    Click(Find("regionButton"));
    // Left by its own back button, in search mode.
    Click(Controls::Testing::QmlScene::Descendant(Find("pages")->property("currentItem").value<QQuickItem*>(),
                                                  u"back"_qs));
    ASSERT_TRUE(WaitUntil([&] { return PagesSettledAt(1); }));
    EXPECT_EQ(container.Get<Mvvm::NavigationService>()->Current(), page);
}

} // namespace
} // namespace Tovrin::Search::Views
