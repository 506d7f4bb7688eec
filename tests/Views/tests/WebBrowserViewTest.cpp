/*
 * Runs the browser page on the real web engine against small servers on the loopback address, in a
 * window that starts at the main page. PageServer answers from its own thread and records the
 * paths asked for. The fixture opens addresses through the app's navigator and reads the outcome
 * from the view model, the QML items and the web view's adapter. Titles steer the tests: they tell
 * which page is loaded and, with "ready" added, that it takes the pointer. Covered are the title
 * strip, going back, failed and aborted loads, refused addresses and a document given as text.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <thread>

#include <QFile>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include "QmlScene.h"
#include "Views/tests/MainWindowScene.h"
#include "app/ViewModels/Browser/WebBrowserNavigator.h"
#include "app/ViewModels/Browser/WebBrowserViewModel.h"
#include "support/Await.h"
#include "support/FakeShell.h"
#include "support/SelfSignedCertificate.h"

namespace Tovrin::Search::Views {
namespace {

using App::ViewModels::RequestState;
using App::ViewModels::WebBrowserParameters;
using App::ViewModels::WebBrowserViewModel;
using Tovrin::Testing::WaitUntil;

/// A few linked pages, an empty answer and the paths asked for, on a port of its own (or a
/// given one), plain or with a certificate that nobody trusts.
class PageServer
{
public:
    // Routes and logger are set before the thread starts, and the port is bound on the calling
    // thread, so Address is right as soon as the constructor returns. Port 0 asks for any free
    // port. If a given port cannot be bound, _port stays 0, which shows in Address.
    explicit PageServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>(),
                        int port = 0)
        : _server(std::move(server))
    {
        const auto page = [](const char* title, const char* next) {
            // The link covers the page, so that a tap anywhere follows it; the title tells when the
            // page takes the pointer.
            return std::string("<html><head><title>") + title + "</title></head><body><a href=\"" + next +
                   "\" style=\"position:fixed;left:0;top:0;right:0;bottom:0\">next</a><script>"
                   "document.onmousemove = function() { document.title = '" +
                   title +
                   " ready'; };"
                   "</script></body></html>";
        };
        // The handlers capture page by value because they run long after the constructor's local
        // is gone.
        _server->Get("/one", [=](const httplib::Request&, httplib::Response& response) {
            response.set_content(page("One", "/two"), "text/html");
        });
        _server->Get("/two", [=](const httplib::Request&, httplib::Response& response) {
            response.set_content(page("Two", "/three"), "text/html");
        });
        _server->Get("/three", [=](const httplib::Request&, httplib::Response& response) {
            response.set_content(page("Three", "/one"), "text/html");
        });
        // Status 204 means no content: the engine has no new page to show and ends the navigation
        // as aborted.
        _server->Get("/empty",
                     [](const httplib::Request&, httplib::Response& response) { response.status = 204; });
        // The logger runs on the server's threads while the test reads the paths from its own,
        // hence the lock on both sides.
        _server->set_logger([this](const httplib::Request& request, const httplib::Response&) {
            const std::lock_guard lock(_mutex);
            _paths.push_back(request.path);
        });
        // A connection serves one request, and a read waits at most 200000 microseconds, or 0.2 s.
        // An idle connection from the browser therefore cannot hold up stop and join for long.
        _server->set_keep_alive_max_count(1);
        _server->set_read_timeout(0, 200000);
        if (port == 0)
            _port = _server->bind_to_any_port("127.0.0.1");
        else if (_server->bind_to_port("127.0.0.1", port))
            _port = port;
        _serving = std::thread([this] { _server->listen_after_bind(); });
    }
    ~PageServer()
    {
        // stop makes listen_after_bind return, so that join can finish; destroying a thread that
        // is still joinable would end the program.
        _server->stop();
        _serving.join();
    }
    // The scheme only goes into the text. With "https" the constructor must have been given an
    // SSLServer, or the two sides would not understand each other.
    QString Address(const char* path, const char* scheme = "http") const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3")
            .arg(QLatin1String(scheme))
            .arg(_port)
            .arg(QLatin1String(path));
    }
    // Returns a copy made under the lock, so the caller can compare it while the server goes on
    // recording.
    std::vector<std::string> Paths() const
    {
        const std::lock_guard lock(_mutex);
        return _paths;
    }

private:
    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::thread _serving;
    mutable std::mutex _mutex;
    std::vector<std::string> _paths;
};

/// Whether the web engine's library is loaded into this process.
bool EngineLoaded()
{
    // This file lists what is mapped into the process and exists on Linux; where it cannot be
    // opened, the answer is false.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

/// The browser page in the app's window over the main page, opened by the app's navigator, its
/// pages from a local server.
class WebBrowserViewTest : public testing::Test
{
protected:
    WebBrowserViewTest()
    {
        // Registered in the constructor, ahead of SetUp, so the factory is in place before the
        // window opens. It lends the view model the fixture's applicationView.
        scene.container.PerRequest<WebBrowserViewModel>([this](Mvvm::Container&) {
            return std::make_shared<WebBrowserViewModel>(applicationView, scene.Navigation());
        });
    }
    void SetUp() override
    {
        ASSERT_TRUE(scene.Open()) << scene.error.toStdString();
        scene.window->resize(400, 720);
        scene.window->show();
        scene.window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(scene.window));
    }
    void TearDown() override
    {
        // The window goes first and its queued events run, so that warnings from closing the web
        // view are in the list as well. Two known messages are let through; a warning with any
        // other text fails the test.
        scene.root.reset();
        QCoreApplication::processEvents();
        for (const QString& warning : warnings.Take()) {
            // The engine's own notes as its module loads.
            if (!warning.contains(u"You should not use it as a QML type"_qs) &&
                !warning.contains(u"graphics backend"_qs))
                ADD_FAILURE() << "QML warning: " << warning.toStdString();
        }
    }

    /// Opens the page as the home page's links do, and waits until its web view is there.
    void Open(WebBrowserParameters parameters)
    {
        // The navigator makes the new page current, and browser is taken from there. A test may
        // call this again, and browser then refers to the newest page.
        navigator.Navigate(std::move(parameters));
        browser = std::dynamic_pointer_cast<WebBrowserViewModel>(scene.Navigation().Current());
        ASSERT_TRUE(browser);
        // Input reaches the page once it has come in.
        ASSERT_TRUE(WaitUntil([&] { return Page() && !Pages()->property("busy").toBool(); }));
    }
    // The first test looks for these two colours in the title strip, so a change here has to be
    // made there too.
    static WebBrowserParameters Link(QString url)
    {
        WebBrowserParameters parameters;
        parameters.Url = std::move(url);
        parameters.TitleForegroundColor = QColor(255, 255, 0);
        parameters.TitleBackgroundColor = QColor(120, 0, 40);
        return parameters;
    }
    QQuickItem* Pages() const
    {
        return Controls::Testing::QmlScene::Descendant(scene.window->contentItem(), u"pages"_qs);
    }
    /// The browser page when it is the one shown.
    QQuickItem* Page() const
    {
        // The webView property tells the browser page from the main page. For a page without it
        // the result is null, and Open keeps waiting.
        auto* page = Pages()->property("currentItem").value<QQuickItem*>();
        return page && page->property("webView").isValid() ? page : nullptr;
    }
    QQuickItem* Item(const char* name) const
    {
        return Controls::Testing::QmlScene::Descendant(Page(), QString::fromLatin1(name));
    }
    QQuickItem* WebView() const { return Page()->property("webView").value<QQuickItem*>(); }
    // The interface to the web view, used to start a navigation without a tap and to hear of its
    // end through navigationCompleted.
    App::ViewModels::IWebView* Adapter() const
    {
        return Page()->property("webViewAdapter").value<App::ViewModels::IWebView*>();
    }
    /// The page of that title is loaded (a page from the server may have taken the pointer since).
    bool Shows(const QString& title) const
    {
        // Idle is asked for as well, because a matching title alone does not show that loading has
        // ended. For "One" both "One" and "One ready" count.
        return browser->State() == RequestState::Idle &&
               (browser->Title() == title || browser->Title() == title + u" ready"_qs);
    }
    /// A tap on the page's link, once the page takes the pointer: the user's own step, which the
    /// view's history keeps.
    void FollowLink(const QString& title) const
    {
        const QPoint centre = Controls::Testing::QmlScene::CentreOf(WebView());
        int step = 0;
        // The page's script runs only when the pointer moves, so each poll moves it: ++step % 8
        // gives offsets 1, 2 and so on to 7, then 0, never the same twice in a row. Polling goes
        // on until the script has set the title, which shows that input reaches the page.
        ASSERT_TRUE(WaitUntil([&] {
            QTest::mouseMove(scene.window, centre + QPoint(++step % 8, 0));
            return browser->Title() == title + u" ready"_qs;
        })) << title.toStdString();
        QTest::mouseClick(scene.window, Qt::LeftButton, Qt::NoModifier, centre);
    }
    void Click(const char* name) const
    {
        auto* item = Item(name);
        ASSERT_TRUE(item && item->isVisible()) << name;
        QTest::mouseClick(scene.window, Qt::LeftButton, Qt::NoModifier,
                          Controls::Testing::QmlScene::CentreOf(item));
    }

    Controls::Testing::WarningGuard warnings;
    Views::Testing::MainWindowScene scene;
    Tovrin::Testing::FakeApplicationView applicationView;
    // Built from the scene's navigation, so scene has to be declared above it.
    App::ViewModels::WebBrowserNavigator navigator{scene.Navigation()};
    std::shared_ptr<WebBrowserViewModel> browser;
};

TEST_F(WebBrowserViewTest, TheEngineStartsWithThePageWhichShowsTheTitleInTheLinksColours)
{
    // Waits until the window is on screen; before that, the engine's absence would say nothing
    // about the main page.
    ASSERT_TRUE(WaitUntil([&] { return scene.window->isExposed(); }));
    // A library stays in the process once it is loaded, so this holds only if no browser page was
    // opened in it before. The test has to run ahead of the others here when they share a process.
    EXPECT_FALSE(EngineLoaded()) << "the main page is up without the web engine";

    PageServer server;
    Open(Link(server.Address("/one")));
    ASSERT_TRUE(WaitUntil([&] { return Shows(u"One"_qs); }));
    EXPECT_TRUE(EngineLoaded());
    auto* strip = Item("titleStrip");
    ASSERT_TRUE(strip);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->property("color").value<QColor>(), QColor(120, 0, 40));
    EXPECT_EQ(Item("title")->property("text").toString(), u"One"_qs);
    EXPECT_EQ(Item("title")->property("color").value<QColor>(), QColor(255, 255, 0));
    // The strip and the back bar take turns: this link shows its title, so the bar is hidden,
    // while the document in the last test has it the other way round.
    EXPECT_FALSE(Item("backBar")->isVisible());
}

TEST_F(WebBrowserViewTest, BackGoesThroughTheViewsHistoryBeforeThePageIsLeft)
{
    PageServer server;
    Open(Link(server.Address("/one")));
    ASSERT_TRUE(WaitUntil([&] { return Shows(u"One"_qs); }));
    FollowLink(u"One"_qs);
    ASSERT_TRUE(WaitUntil([&] { return Shows(u"Two"_qs); }));
    FollowLink(u"Two"_qs);
    ASSERT_TRUE(WaitUntil([&] { return Shows(u"Three"_qs); }));

    Click("back");
    EXPECT_TRUE(WaitUntil([&] { return Shows(u"Two"_qs); }));
    Click("back");
    EXPECT_TRUE(WaitUntil([&] { return Shows(u"One"_qs); }));
    // Depth counts the app's pages, not the steps in the web view: the main page and the browser
    // page make 2, and going from Three back to One leaves that as it was.
    EXPECT_EQ(scene.Navigation().Depth(), 2);
    // The view is at its first page again and has no step left, so the same button now leaves the
    // browser.
    Click("back");
    EXPECT_TRUE(WaitUntil([&] { return scene.Navigation().Depth() == 1; })) << "the page is left";
    EXPECT_EQ(scene.Navigation().Current(), scene.main);
}

TEST_F(WebBrowserViewTest, AFailedLoadShowsTheErrorAndRetryLoadsThePage)
{
    // Listening for a moment gets a port number from the system. Once closed, the port has no
    // listener and the first load fails; a server started there later lets the retry succeed with
    // the address unchanged.
    QTcpServer reserved;
    ASSERT_TRUE(reserved.listen(QHostAddress::LocalHost));
    const int port = reserved.serverPort();
    reserved.close();

    Open(Link(QStringLiteral("http://127.0.0.1:%1/one").arg(port)));
    ASSERT_TRUE(WaitUntil([&] { return browser->State() == RequestState::Error; }));
    auto* state = Item("requestState");
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->property("failed").toBool());
    EXPECT_TRUE(state->property("errorText").value<QQuickItem*>()->isVisible());

    PageServer server(std::make_unique<httplib::Server>(), port);
    // If the port could not be bound again, Address would carry 0 and the test would stop here,
    // not at a puzzling retry.
    ASSERT_EQ(server.Address("/one"), QStringLiteral("http://127.0.0.1:%1/one").arg(port));
    auto* retry = state->property("retryButton").value<QQuickItem*>();
    ASSERT_TRUE(retry);
    QTest::mouseClick(scene.window, Qt::LeftButton, Qt::NoModifier,
                      Controls::Testing::QmlScene::CentreOf(retry));
    EXPECT_TRUE(WaitUntil([&] { return Shows(u"One"_qs); }));
    EXPECT_FALSE(state->isVisible());
}

TEST_F(WebBrowserViewTest, AnAbortedLoadIsNoErrorAndABadCertificateIsRefused)
{
    PageServer server;
    Open(Link(server.Address("/empty")));
    // Waits for the end of loading and not for Idle, so that an error would also end the wait and
    // be named by the next check.
    ASSERT_TRUE(WaitUntil([&] { return browser->State() != RequestState::Loading; }));
    EXPECT_EQ(browser->State(), RequestState::Idle) << "an empty answer ends the wait, without an error";
    EXPECT_EQ(server.Paths(), std::vector<std::string>{"/empty"});

    const Tovrin::Testing::SelfSignedCertificate certificate;
    ASSERT_TRUE(certificate.error.isEmpty()) << certificate.error.toStdString();
    // A self-signed certificate has no chain to a trusted root, so the engine gives up during the
    // TLS handshake. No request is sent, and the list of paths stays empty.
    PageServer secure(
        std::make_unique<httplib::SSLServer>(QFile::encodeName(certificate.certificate).constData(),
                                             QFile::encodeName(certificate.key).constData()));
    Open(Link(secure.Address("/one", "https")));
    EXPECT_TRUE(WaitUntil([&] { return browser->State() == RequestState::Error; }));
    EXPECT_TRUE(secure.Paths().empty()) << "nothing was asked over the untrusted connection";
}

TEST_F(WebBrowserViewTest, OnlyWebPagesAndTheAppsOwnDocumentAreShown)
{
    PageServer server;
    Open(Link(server.Address("/one")));
    ASSERT_TRUE(WaitUntil([&] { return Shows(u"One"_qs); }));
    // Even the view's own steps go nowhere but to web pages: each such step ends aborted, and
    // the page stays.
    QSignalSpy ended(Adapter(), &App::ViewModels::IWebView::navigationCompleted);
    for (const char* refused : {"file:///etc/hostname", "qrc:/qt/qml/Tovrin/Search/Views/MainWindow.qml"}) {
        // The count is taken before the step, so that the end of an earlier navigation cannot
        // satisfy this wait.
        const auto before = ended.count();
        Adapter()->Navigate(QUrl(QString::fromLatin1(refused)));
        ASSERT_TRUE(WaitUntil([&] { return ended.count() > before; })) << refused;
        // The signal's first argument says whether the navigation succeeded.
        EXPECT_FALSE(ended.last().at(0).toBool()) << refused;
        EXPECT_TRUE(Shows(u"One"_qs)) << refused << ": " << browser->Title().toStdString();
    }
    // The same adapter does load a web address, which shows that the refusals above came from the
    // addresses and not from this way of navigating.
    Adapter()->Navigate(QUrl(server.Address("/two")));
    ASSERT_TRUE(WaitUntil([&] { return Shows(u"Two"_qs); }));
    Click("back");
    EXPECT_TRUE(WaitUntil([&] { return Shows(u"One"_qs); })) << "no refused page came into the history";
    EXPECT_EQ(WebView()->property("url").toUrl(), QUrl(server.Address("/one")));

    // The document is handed over as text in Content, without a Url, and with its title switched
    // off.
    WebBrowserParameters document;
    document.Content = u"<html><head><title>Storm warning</title></head><body>Wind</body></html>"_qs;
    document.IsTitleVisible = false;
    Open(document);
    ASSERT_TRUE(WaitUntil([&] { return Shows(u"Storm warning"_qs); }));
    EXPECT_FALSE(Item("titleStrip")->isVisible());
    EXPECT_TRUE(Item("backBar")->isVisible());
    EXPECT_EQ(WebView()->y(), Item("backBar")->height()) << "the bar stands above the page";
    EXPECT_EQ(WebView()->property("url").toUrl().scheme(), u"data"_qs) << "the document has no base address";

    // The step that the leaving back request takes, so that nothing plays on.
    QSignalSpy blanked(Adapter(), &App::ViewModels::IWebView::navigationCompleted);
    // This address is neither a web page nor the document's own data address, and it has to be let
    // through all the same.
    Adapter()->Navigate(QUrl(u"about:blank"_qs));
    ASSERT_TRUE(WaitUntil([&] { return !blanked.isEmpty(); }));
    EXPECT_TRUE(blanked.last().at(0).toBool()) << "the blank page is shown, not refused";
    EXPECT_EQ(WebView()->property("url").toUrl(), QUrl(u"about:blank"_qs));
}

} // namespace
} // namespace Tovrin::Search::Views
