#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include "AnalyticsEndpoints.h"
#include "ProgramWindow.h"
#include "QmlScene.h"
#include "app/Container.h"
#include "app/FakePlatform.h"
#include "app/Program/App.h"
#include "app/Program/WindowServices.h"
#include "base/Globalization/ResourceLoader.h"
#include "base/Http/ICounter.h"
#include "platform/ApplicationLifecycle.h"
#include "platform/BackRequests.h"
#include "platform/ShellServices.h"
#include "platform/UriLauncher.h"
#include "standin/Server.h"
#include "support/Await.h"
#include "support/FakeShell.h"

namespace Tovrin::Search::EndToEnd {
namespace {

using Standin::Answer;
using Tovrin::Testing::WaitUntil;

/// Results whose links are a script, a page made of a script, and a web page.
constexpr const char* HostileResults = R"json({
  "info": {"timestamp": 1700000000000, "requestId": "r-1", "appRequestId": "a-1",
           "requestText": "weather", "originalRequestText": "weather", "isPorno": false},
  "viewports": [{"@type": "SitesView", "@layout": "WebDocumentCard.WebDocumentCard.WebDocumentCard",
    "webDocuments": [
      {"body": {"actions": [{"data": "  JaVaScRiPt:alert(document.cookie)", "intent": "view"}],
                "title": {"text": "Script link"}, "visibleUrl": {"text": "one.example"}}},
      {"body": {"actions": [{"data": "text/html,<script>alert(1)</script>", "schema": "data", "intent": "view"}],
                "title": {"text": "Data link"}, "visibleUrl": {"text": "two.example"}}},
      {"body": {"actions": [{"data": "https://three.example/page", "intent": "view"}],
                "title": {"text": "Web link"}, "visibleUrl": {"text": "three.example"}}}
    ]}]
})json";

/// An answer whose navigation suggestion (the panel shows one) has that link.
std::string NavigationSuggestion(const char* link, const char* visibleLink)
{
    // The arguments are pasted into the JSON without escaping, so they must not contain quotes or
    // backslashes.
    return std::string(R"({"request_id": "s-1", "suggests": [{"query": "site", "link": ")") + link +
           R"(", "visibleLink": ")" + visibleLink + R"("}]})";
}

/// The program's own registrations and window over the stand-in, with the real launcher, whose
/// hand-over to the desktop is a recorder: what reaches it is what the desktop would open.
class HostileLinks : public testing::Test
{
protected:
    HostileLinks()
    {
        Globalization::ResourceLoader::SetLanguage(u"en"_qs);
        Standin::Analytics::AddAnalyticsEndpoints(server);
        PointAtStandin(fakes.deployment, server);
        app.Configure();
        window = LoadProgramWindow(engine, progress, app, windowServices, lifecycle, backRequests);
    }
    ~HostileLinks() override
    {
        // Closing happens in the destructor's body, while the members the window depends on still
        // exist. The condition passed along holds once the HTTP counter is back at zero.
        CloseProgramWindow(window, lifecycle, [] {
            return ::Tovrin::Search::App::Container::Get<::Tovrin::Http::ICounter>()->Count() == 0;
        });
    }

    /// The first visible item for which `match` holds, in the order of the tree.
    QQuickItem* Find(const std::function<bool(QQuickItem*)>& match, QQuickItem* from = nullptr) const
    {
        // With no starting item the search begins at the window's content. A hidden item ends its
        // branch, so nothing below it is found even if marked visible itself. A parent is tested
        // before its children.
        QQuickItem* item = from ? from : window->contentItem();
        if (!item->isVisible())
            return nullptr;
        if (match(item))
            return item;
        for (QQuickItem* child : item->childItems())
            if (auto* found = Find(match, child))
                return found;
        return nullptr;
    }
    QQuickItem* Named(const char* name) const
    {
        return Find([&](QQuickItem* item) { return item->objectName() == QLatin1String(name); });
    }
    // Sends a mouse click to the window at the item's centre, so the click goes through normal
    // delivery and whatever lies on top there receives it.
    void Tap(QQuickItem* item)
    {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          Controls::Testing::QmlWindow::CentreOf(item));
    }
    void TypeIntoTheSearchBar(const QString& text)
    {
        auto* bar = Named("searchBar");
        // Leaves just this helper if the bar is missing; the test then goes on with the failure
        // recorded.
        ASSERT_TRUE(bar);
        Tap(bar);
        // Types key by key, so the bar reacts as it does to a user. toLatin1 limits the text to
        // Latin-1 characters.
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }

    // Members are destroyed in reverse order, so the declaration order is part of the fixture:
    // `opened` and `notices` precede the launcher that uses them, the platform objects precede the
    // app that receives them, and the engine comes after the app so that the QML objects go first.
    Standin::Server server;
    QTemporaryDir data;
    Search::Testing::FakePlatform fakes;
    Program::WindowServices windowServices;
    Platform::ExecutionStateFile stateFile{data.filePath(QStringLiteral("execution-state"))};
    Platform::ApplicationLifecycle lifecycle{stateFile};
    Platform::BackRequests backRequests;
    QStringList opened; ///< what reached the desktop's opener, as it got it
    Tovrin::Testing::FakeNoticePresenter notices;
    // Returning true tells the launcher that the desktop accepted the link. The address is stored
    // fully encoded.
    Platform::UriLauncher launcher{notices, [this](const QUrl& uri) {
                                       opened.append(uri.toString(QUrl::FullyEncoded));
                                       return true;
                                   }};
    // One WindowServices object fills several of the platform roles. The launcher is the real one,
    // not a fake from `fakes`.
    Program::App app{Program::PlatformServices{fakes.deployment, fakes.settings, fakes.folder, fakes.device,
                                               windowServices, fakes.package, fakes.geolocator, fakes.network,
                                               lifecycle, launcher, fakes.packages, windowServices,
                                               windowServices, windowServices, windowServices},
                     backRequests};
    Platform::ProgressIndicator progress;
    QQmlApplicationEngine engine;
    // Not owned through this pointer.
    QQuickWindow* window = nullptr;
};

TEST_F(HostileLinks, AResultsScriptOrDataLinkNeverReachesTheDesktop)
{
    ASSERT_TRUE(window);
    window->resize(400, 720);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Set up before the typing starts, so the search cannot be sent ahead of its answer.
    server.Script("GET", "/search/searchapi", Answer::Json(HostileResults));
    TypeIntoTheSearchBar(u"weather"_qs);
    QTest::keyClick(window, Qt::Key_Return);

    // The first link has leading blanks and mixed case in its scheme; the second has its scheme in
    // a separate field, so it becomes a data link only once the two parts are joined.
    for (const char* title : {"Script link", "Data link", "Web link"}) {
        SCOPED_TRACE(title);
        QQuickItem* row = nullptr;
        // Rows appear some time after the answer, so the tree is searched again until the title
        // turns up.
        ASSERT_TRUE(WaitUntil([&] {
            row = Find([&](QQuickItem* item) {
                return item->property("accessibleName").toString() == QLatin1String(title);
            });
            return row != nullptr;
        }));
        Tap(row);
        QCoreApplication::processEvents();
    }
    // Relies on the web link being tapped last. Had a script or data link been let through, it
    // would stand in the list too and the comparison below would fail.
    ASSERT_TRUE(WaitUntil([&] { return !opened.isEmpty(); }));
    EXPECT_EQ(opened, QStringList{u"https://three.example/page"_qs});
    // One notice for each of the two refused links, so the user learns why nothing opened.
    EXPECT_EQ(notices.notices, (QStringList{qtTrId("Platform.LinkRefused"), qtTrId("Platform.LinkRefused")}));
}

TEST_F(HostileLinks, ANavigationSuggestionsScriptOrDataLinkNeverReachesTheDesktop)
{
    ASSERT_TRUE(window);
    window->resize(400, 720);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const std::pair<const char*, const char*> links[] = {
        {"  JavaScript:alert(1)", "script.example"},
        {"data:text/html,<script>alert(1)</script>", "data.example"},
        {"https://web.example/", "web.example"},
    };
    for (const auto& [link, visibleLink] : links) {
        SCOPED_TRACE(visibleLink);
        // Used for one request, because each round needs its own answer. It is set before the key
        // press that brings the request about.
        server.ScriptOnce("GET", "/search/suggest", Answer::Json(NavigationSuggestion(link, visibleLink)));
        TypeIntoTheSearchBar(u"w"_qs);
        QQuickItem* suggestion = nullptr;
        ASSERT_TRUE(WaitUntil([&] {
            suggestion = Find([&](QQuickItem* item) {
                // QML adds a generated suffix to the class names of its types, hence the prefix
                // test. The visible link differs between rounds, so a suggestion left from the
                // round before is not taken for the new one.
                return QByteArray(item->metaObject()->className()).startsWith("NavSuggestItemView") &&
                       item->property("text").toString() == QLatin1String(visibleLink);
            });
            return suggestion != nullptr;
        }));
        Tap(suggestion);
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(WaitUntil([&] { return !opened.isEmpty(); }));
    // The two earlier links must have left no trace here, and one notice each in the check that
    // follows.
    EXPECT_EQ(opened, QStringList{u"https://web.example/"_qs});
    EXPECT_EQ(notices.notices, (QStringList{qtTrId("Platform.LinkRefused"), qtTrId("Platform.LinkRefused")}));
}

} // namespace
} // namespace Tovrin::Search::EndToEnd
