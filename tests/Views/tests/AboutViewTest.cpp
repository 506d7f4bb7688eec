/*
 * Opens the about page over the main page in a real window and drives it with mouse clicks. The
 * fixture registers a factory that builds the view model from its own fake services, so a click on
 * a QML button ends up in the recording launcher, where the test counts it. Items are looked up by
 * name in the page on top, which works only once the navigation has brought that page in. Any QML
 * warning raised along the way fails the test at teardown.
 */
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include "QmlScene.h"
#include "Views/tests/MainWindowScene.h"
#include "app/ViewModels/About/AboutTesting.h"
#include "base/Globalization/ResourceLoader.h"
#include "support/Await.h"

namespace Tovrin::Search::Views {
namespace {

using Tovrin::Testing::WaitUntil;

/// The about page in the app's window over the main page, over the real view model.
class AboutViewTest : public testing::Test, public Search::Testing::AboutServices
{
protected:
    AboutViewTest()
    {
        // The version text is compared in English, so the language is fixed before any page is
        // made.
        Globalization::ResourceLoader::SetLanguage(u"en"_qs);
        scene.container.PerRequest<App::ViewModels::AboutViewModel>(
            [this](Mvvm::Container&) { return MakeShared(scene.Navigation()); });
    }
    void TearDown() override
    {
        // The window is destroyed and pending events run before the warnings are read, so that
        // those raised during destruction count too.
        scene.root.reset();
        QCoreApplication::processEvents();
        for (const QString& warning : warnings.Take())
            ADD_FAILURE() << "QML warning: " << warning.toStdString();
    }
    QQuickItem* Pages() const
    {
        return Controls::Testing::QmlScene::Descendant(scene.window->contentItem(), u"pages"_qs);
    }
    QQuickItem* Item(const char* name) const
    {
        // Searches only the page on top, so the main page beneath cannot supply an item of the
        // same name. Null when there is no current page or no such item.
        auto* page = Pages()->property("currentItem").value<QQuickItem*>();
        return page ? Controls::Testing::QmlScene::Descendant(page, QString::fromLatin1(name)) : nullptr;
    }

    // Declared before the scene, so it is already listening while the scene is built.
    Controls::Testing::WarningGuard warnings;
    Views::Testing::MainWindowScene scene;
};

TEST_F(AboutViewTest, ShowsTheVersionAndEachButtonRunsItsActionOncePerClick)
{
    ASSERT_TRUE(scene.Open()) << scene.error.toStdString();
    scene.window->resize(360, 720);
    scene.window->show();
    scene.Navigation().NavigateTo<App::ViewModels::AboutViewModel>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(scene.window));
    // The item can exist while the page is still sliding in. Clicks use scene positions, so the
    // test also waits until the page stack is no longer busy.
    ASSERT_TRUE(WaitUntil([&] { return Item("license") && !Pages()->property("busy").toBool(); }))
        << "the page has come in";
    EXPECT_EQ(Item("version")->property("text").toString(), u"Version 1.2, built on December 26, 2016"_qs);

    // In the page's order: rate, feedback, other apps, licence.
    const char* const buttons[] = {"review", "feedback", "applications", "license"};
    // Starts below zero, so that a first button at the very top, at 0, still passes the
    // comparison.
    qreal above = -1;
    for (const char* name : buttons) {
        auto* button = Item(name);
        ASSERT_TRUE(button) << name;
        const qreal top = button->mapToScene(QPointF()).y();
        EXPECT_GT(top, above) << name;
        above = top;
        // Cleared before each click, so the count belongs to that button alone. After the loop
        // only the licence's launch is left.
        launcher.launched.clear();
        QTest::mouseClick(scene.window, Qt::LeftButton, Qt::NoModifier,
                          Controls::Testing::QmlScene::CentreOf(button));
        EXPECT_EQ(launcher.launched.size(), 1) << name;
    }
    ASSERT_EQ(launcher.launched.size(), 1);
    EXPECT_TRUE(launcher.launched[0].startsWith(u"https://tovrin.example/legal/"_qs));

    QTest::mouseClick(scene.window, Qt::LeftButton, Qt::NoModifier,
                      Controls::Testing::QmlScene::CentreOf(Item("back")));
    // A depth of 1 means that only the main page remains.
    EXPECT_TRUE(WaitUntil([&] { return scene.Navigation().Depth() == 1; }));
}

} // namespace
} // namespace Tovrin::Search::Views
