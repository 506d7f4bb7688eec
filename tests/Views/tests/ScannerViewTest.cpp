/*
 * Runs the scanner page inside the app's window with a picture file in place of what a camera
 * sees. Open wires the view model to fakes, starts at the main page and taps the scanner button,
 * so the page is reached as a user reaches it. Tests then move the fixture's clock on by
 * DecodeInterval to have the picture read, which lets them look at the page before and after a
 * result. They cover the actions offered for a link, the two ways back and a camera that cannot
 * start.
 */
#include <gtest/gtest.h>
#include <memory>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QVideoSink>

#include "QmlScene.h"
#include "app/MediaTesting.h"
#include "app/Resources/ScannerStrings.h"
#include "app/ViewModels/Main/MainTesting.h"
#include "app/ViewModels/Scanner/ScannerViewModel.h"
#include "platform/PictureCamera.h"
#include "support/CodePictures.h"
#include "support/FakeLifecycle.h"
#include "support/FakeShell.h"

namespace Tovrin::Search::Views {
namespace {

using App::Resources::ScannerStrings;
using App::ViewModels::CancelEventArgs;
using App::ViewModels::MainViewModel;
using App::ViewModels::ScannerViewModel;
using Tovrin::Testing::CodePictures;
using Tovrin::Testing::WaitUntil;

// The text put into the generated codes, and so what the page is expected to show, copy and open.
const QString Link = u"https://tovrin.example/scan?id=42"_qs;

/// The scanner page in the app's window, opened with the main page's scanner button; its camera
/// sees a picture file, as with the deployment's `device.cameraImage`.
class ScannerViewTest : public Search::Testing::MainPageFixture
{
protected:
    void Open(QString picture)
    {
        camera = std::make_unique<Platform::PictureCamera>(std::move(picture));
        // The factory dereferences camera when the navigation asks for the page, so camera has to
        // be made before the button is tapped.
        container.PerRequest<ScannerViewModel>([this](auto&) {
            return std::make_shared<ScannerViewModel>(screen, *container.Get<Mvvm::EventAggregator>(),
                                                      launcher, *container.Get<Mvvm::NavigationService>(),
                                                      *camera, clipboard, lifecycle);
        });
        // Registers the fixture's own main, so that the page navigated to is the very object the
        // tests later compare Current() with.
        container.Instance<MainViewModel>(main);
        auto& navigation = *container.Get<Mvvm::NavigationService>();
        navigation.NavigateTo<MainViewModel>();

        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine,
                                QUrl(QStringLiteral("qrc:/qt/qml/Tovrin/Search/Views/MainWindow.qml")));
        // The navigation is handed over as an initial property, so it is set before the window's
        // creation is complete.
        root.reset(component.createWithInitialProperties(
            {{QStringLiteral("navigation"), QVariant::fromValue<QObject*>(&navigation)}}));
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window) << component.errorString().toStdString();
        window->resize(400, 720);
        window->show();
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));

        ASSERT_TRUE(WaitUntil([&] { return Find("scannerButton") != nullptr; }));
        Click(Find("scannerButton"));
        // The cast gives null if the tap led to any other page, and Open stops at the next line.
        scanner = std::dynamic_pointer_cast<ScannerViewModel>(navigation.Current());
        ASSERT_TRUE(scanner) << "the scanner button opens the scanner page";
        // Taps reach the page once it has come in.
        auto* pages = qvariant_cast<QQuickItem*>(window->property("pages"));
        ASSERT_TRUE(
            WaitUntil([&] { return Find("resultCard") != nullptr && !pages->property("busy").toBool(); }));
    }
    /// The first item of that name in the window's visual tree (the pages are made by the stack).
    QQuickItem* Find(const char* name) const
    {
        return window ? Descendant(window->contentItem(), name) : nullptr;
    }
    // Searches depth first: a child is compared, then everything below it, before the next
    // sibling. It walks childItems, the visual tree, because items made by a stack need not be
    // QObject children of the window, where findChild would look.
    static QQuickItem* Descendant(QQuickItem* item, const char* name)
    {
        for (auto* child : item->childItems()) {
            if (child->objectName() == QLatin1String(name))
                return child;
            if (auto* found = Descendant(child, name))
                return found;
        }
        return nullptr;
    }
    // isVisible is also false when a parent is hidden, so an item on a page or panel that is not
    // shown does not count.
    bool Shown(const char* name) const { return Find(name) && Find(name)->isVisible(); }
    /// Shown, and laid out inside the window, where a tap reaches it.
    bool Tappable(const char* name) const
    {
        if (!Shown(name))
            return false;
        auto* item = Find(name);
        // The whole item must lie inside. In a window 720 high, an item 40 high at y 700 ends at
        // 740 and is not tappable; at y 660 it ends at 700 and is, if its width fits too.
        const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return QRectF(0, 0, window->width(), window->height()).contains(area);
    }
    /// A tap once the window has laid out and drawn what changed, apart enough from the last one not
    /// to make a double click of the two.
    void Click(QQuickItem* item)
    {
        ASSERT_TRUE(item);
        // The spy is set up before update() so that the frame it asks for cannot be missed.
        QSignalSpy drawn(window, &QQuickWindow::frameSwapped);
        window->update();
        ASSERT_TRUE(drawn.wait(5000));
        // The last argument is a delay before the click, one millisecond past the double-click
        // interval: 401 ms where the interval is 400.
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(),
                          QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1);
    }
    // Gives an empty string while there is no such item, so that WaitUntil can poll it before the
    // page is complete.
    QString MessageText() const
    {
        return Find("messageText") ? Find("messageText")->property("text").toString() : QString();
    }
    void TearDown() override
    {
        // The fixture lets go of the page and then of the window before the warnings are taken, so
        // that those raised while the window is torn down are counted.
        scanner.reset();
        root.reset();
        QCoreApplication::processEvents();
        for (const QString& warning : warnings.Take())
            ADD_FAILURE() << "QML warning: " << warning.toStdString();
    }

    CodePictures pictures;
    Tovrin::Testing::FakeDeviceInfo screen{400};
    Tovrin::Testing::FakeClipboard clipboard;
    Tovrin::Testing::FakeApplicationLifecycle lifecycle;
    std::unique_ptr<Platform::ICamera> camera;
    Controls::Testing::WarningGuard warnings;
    QQmlEngine engine;
    // Stands below engine because members are destroyed in reverse order: the window must go
    // before the engine that made it.
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    std::shared_ptr<ScannerViewModel> scanner;
};

// Follows one page through scanning, a result, copying, back to scanning, the same result again
// and opening, which returns to the main page.
TEST_F(ScannerViewTest, APictureShownToTheCameraIsReadAndOffersItsActions)
{
    Open(pictures.Framed(pictures.Qr(Link, 3)));
    ASSERT_TRUE(WaitUntil([&] { return MessageText() == ScannerStrings::ScanningMessage(); }));
    // The preview shows the camera's picture.
    ASSERT_TRUE(WaitUntil([&] { return scanner->Capture() && scanner->Capture()->VideoSink(); }));
    EXPECT_TRUE(WaitUntil([&] { return scanner->Capture()->VideoSink()->videoSize() == QSize(1280, 720); }));
    EXPECT_TRUE(Shown("message"));
    EXPECT_FALSE(Shown("resultPanel"));

    clock.Advance(ScannerViewModel::DecodeInterval);
    ASSERT_TRUE(WaitUntil([&] { return Shown("resultPanel"); }));
    EXPECT_EQ(Find("resultText")->property("text").toString(), Link);
    EXPECT_FALSE(Shown("message"));
    EXPECT_TRUE(Shown("frame"));
    EXPECT_FALSE(Shown("preview"));
    // A link can be opened or copied; a search is not offered for it.
    EXPECT_TRUE(Shown("openResult"));
    EXPECT_TRUE(Shown("copyResult"));
    EXPECT_FALSE(Shown("searchResult"));

    // Visible does not yet mean within the window, and a tap sent to the centre of an item beyond
    // the edge would not reach it.
    ASSERT_TRUE(WaitUntil([&] { return Tappable("copyResult"); }));
    Click(Find("copyResult"));
    EXPECT_EQ(clipboard.texts, QStringList{Link});

    // Clearing the result for a new scan brings the message line back.
    CancelEventArgs back;
    // Cancel set to true tells the caller that the request was used up here: the result is cleared
    // and the page stays.
    scanner->OnBack(back);
    EXPECT_TRUE(back.Cancel);
    EXPECT_TRUE(WaitUntil([&] { return Shown("message") && !Shown("resultPanel") && Shown("preview"); }));

    // The same picture is still in front of the camera, so one more interval brings the result
    // back.
    clock.Advance(ScannerViewModel::DecodeInterval);
    ASSERT_TRUE(WaitUntil([&] { return Tappable("openResult"); }));
    Click(Find("openResult"));
    auto& navigation = *container.Get<Mvvm::NavigationService>();
    ASSERT_TRUE(WaitUntil([&] { return navigation.Current() == main; }));
    EXPECT_EQ(launcher.launched, std::vector<QString>{Link});
    EXPECT_TRUE(scanner->Capture()->IsClosed()) << "leaving closes the camera";
}

// With a code in view the system's back request only clears the result, and the camera reads the
// code again at once: the page's own arrow must still take the user back.
TEST_F(ScannerViewTest, TheBackArrowLeavesThePageEvenWithAResultShown)
{
    Open(pictures.Framed(pictures.Qr(Link, 3)));
    ASSERT_TRUE(WaitUntil([&] { return MessageText() == ScannerStrings::ScanningMessage(); }));
    clock.Advance(ScannerViewModel::DecodeInterval);
    ASSERT_TRUE(WaitUntil([&] { return Shown("resultPanel"); }));

    Click(Find("scannerBack"));
    EXPECT_TRUE(WaitUntil([&] { return container.Get<Mvvm::NavigationService>()->Current() == main; }));
    EXPECT_TRUE(scanner->Capture()->IsClosed()) << "leaving closes the camera";
}

TEST_F(ScannerViewTest, WithoutACameraThePageSaysItCouldNotStart)
{
    // The suffix turns the path of a generated picture into one that names no file, so the camera
    // has nothing to start with. Capture() then stays null, and the back arrow must work without
    // it.
    Open(pictures.Qr(Link) + u".missing"_qs);
    ASSERT_TRUE(WaitUntil([&] { return MessageText() == ScannerStrings::FailureMessage(); }));
    EXPECT_TRUE(Shown("message"));
    EXPECT_FALSE(Shown("resultPanel"));
    EXPECT_EQ(scanner->Capture(), nullptr);

    Click(Find("scannerBack"));
    EXPECT_TRUE(WaitUntil([&] { return container.Get<Mvvm::NavigationService>()->Current() == main; }));
}

} // namespace
} // namespace Tovrin::Search::Views
