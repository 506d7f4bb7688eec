/*
 * Builds MainView from a line of inline QML over the fixture's main view model and drives it in a
 * shown window with mouse and key events. Open loads and activates the scene, Find and Click reach
 * its items by object name, and the test compares what the view model holds with what the window
 * shows. Search requests collect in serp, where the test itself decides when one fails. TearDown
 * turns the QML warnings gathered on the way into failures, so a binding to a name that the view
 * model lacks is noticed even where no expectation touches it.
 */
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "QmlScene.h"
#include "app/ViewModels/Main/MainTesting.h"

Q_IMPORT_QML_PLUGIN(Tovrin_Search_AppPlugin)

namespace Tovrin::Search::Views {
namespace {

using App::ViewModels::RequestState;

/// The main page over the app's own main view model (its results manager answered by the test):
/// the names the page binds are the view model's, and a search, its failure and its retry show.
class RealMainViewModelTest : public Search::Testing::MainPageFixture
{
protected:
    void Open()
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.rootContext()->setContextProperty(QStringLiteral("mainViewModel"), main.get());
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Tovrin.Search.Views\nMainView { viewModel: mainViewModel }",
                          QUrl(QStringLiteral("qrc:/scene/Scene.qml")));
        // beginCreate leaves the object unfinished until completeCreate, so the item has its
        // parent in the window before the Component.onCompleted handlers run.
        root.reset(qobject_cast<QQuickItem*>(component.beginCreate(engine.rootContext())));
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window.resize(400, 720);
        root->setParentItem(window.contentItem());
        component.completeCreate();
        root->setSize(window.size());
        window.show();
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QQuickItem* Find(const char* name) const
    {
        auto* found = root->findChild<QQuickItem*>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    void Click(QQuickItem* item)
    {
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }
    void TearDown() override
    {
        // The item tree goes while the window and the engine are still there, and the queued
        // events run before Take, so that warnings raised by the teardown count too.
        root.reset();
        QCoreApplication::processEvents();
        for (const QString& warning : warnings.Take())
            ADD_FAILURE() << "QML warning: " << warning.toStdString();
    }

    Controls::Testing::WarningGuard warnings;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
};

TEST_F(RealMainViewModelTest, TypingSearchingAFailureAndRetry)
{
    Open();
    auto* bar = Find("searchBar");
    auto* state = Find("searchState");
    Click(bar);
    EXPECT_TRUE(main->IsSearchBarFocused());
    for (const char c : std::string_view("weather"))
        QTest::keyClick(&window, c);
    EXPECT_EQ(main->Text(), QStringLiteral("weather"));

    QTest::keyClick(&window, Qt::Key_Return);
    // Seven typed letters and Return make one request: typing by itself sends none to the results
    // manager.
    ASSERT_EQ(serp.requests.size(), 1U);
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return main->State() == RequestState::Loading; }));

    serp.Fail(std::make_exception_ptr(std::runtime_error("HTTP 500")));
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return main->State() == RequestState::Error; }));
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return state->isVisible(); }));
    Click(qvariant_cast<QQuickItem*>(state->property("retryButton")));
    EXPECT_EQ(serp.requests.size(), 2U) << "retry searches again";
}

} // namespace
} // namespace Tovrin::Search::Views
