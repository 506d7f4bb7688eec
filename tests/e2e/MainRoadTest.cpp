#include <gtest/gtest.h>
#include <memory>

#include <QQmlContext>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

#include "QmlScene.h"
#include "app/ViewModels/Main/MainTesting.h"
#include "app/ViewModels/SearchMessage.h"
#include "backend/serp/SerpCommunicator.h"
#include "backend/serp/SerpManager.h"
#include "backend/serp/SerpQueryBuilder.h"
#include "base/Serialization/JsonSerializer.h"

Q_IMPORT_QML_PLUGIN(Tovrin_Search_ViewsPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_AppPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_Views_TemplatesPlugin)

namespace Tovrin::Search::EndToEnd {
namespace {

using App::ViewModels::RequestState;
using namespace Search::Testing;
using Tovrin::Testing::WaitUntil;

class ReadyStartup final : public Common::IStartupManager
{
public:
    Patterns::ServiceState State() const override { return Patterns::ServiceState::Ready; }
    QCoro::Task<> InitializeAsync() override { co_return; }
    QCoro::Task<> ReinitializeAsync() override { co_return; }
};

class NoClid final : public Common::IClidProvider
{
public:
    QString Clid() const override { return {}; }
};

class NoTimeSync final : public Logs::ITimeSyncEventService
{
public:
    void Report(std::int64_t) override {}
};

/// The main page in a real window over the app's main view model, whose results come from the
/// stand-in through the app's results client.
class MainRoad : public Controls::Testing::QmlScene
{
protected:
    MainRoad()
    {
        App::Container::Init(container, [this](Mvvm::Container& c) { c.Instance<Logs::ILogsService>(logs); });
        using App::ViewModels::IVerticalViewModel;
        container.PerRequest<IVerticalViewModel>(
            [this](auto&) {
                return std::make_shared<SitesTab>(u"SitesVerticalViewModel", serp, tombstoning);
            },
            u"SitesVerticalModel"_qs);
        container.PerRequest<App::ViewModels::MoreVerticalViewModel>([this](auto&) {
            return std::make_shared<App::ViewModels::MoreVerticalViewModel>(tombstoning, features, launcher,
                                                                            *main);
        });
        main = std::make_shared<App::ViewModels::MainViewModel>(
            *container.Get<Mvvm::NavigationService>(), *container.Get<Mvvm::EventAggregator>(), tombstoning,
            serp, history, services.network, speech, nullptr, suggest, notices, confirmations);
        _engine.rootContext()->setContextProperty(QStringLiteral("mainViewModel"), main.get());
        Load("import QtQuick\nimport Tovrin.Search.Views\nMainView { viewModel: mainViewModel }", {400, 720});
        bar = Find("searchBar");
        state = Find("searchState");
    }

    void Search(const QString& text)
    {
        Click(bar);
        bar->setProperty("text", QString());
        Type(text);
        Key(Qt::Key_Return);
    }
    /// Whether the page shows that request state (the state control and the view model agree).
    bool Shows(RequestState expected) const
    {
        if (main->State() != expected)
            return false;
        const bool shown = expected == RequestState::Error || expected == RequestState::NoData ||
                           expected == RequestState::Loading;
        return state->isVisible() == shown;
    }
    /// The results' tabs on the page; none before the first results.
    int TabCount() const
    {
        auto* header = _root->findChild<QQuickItem*>(QStringLiteral("pivotHeader"));
        return header ? header->property("count").toInt() : 0;
    }

    Standin::Server server;
    AppFacts facts{server};
    CommunicatorServices services;
    NoClid clid;
    ReadyStartup startup;
    NoTimeSync timeSync;
    std::shared_ptr<RecordingLog> logs = std::make_shared<RecordingLog>();
    Serp::SerpQueryBuilder builder{facts.application, facts.deviceInfo, facts.hosts, facts.locale,
                                   facts.location,    facts.uuids,      clid};
    Serp::SerpCommunicator communicator{
        services.counter,
        services.network,
        std::make_shared<Serialization::JsonSerializer<Serp::Dto::SerpResponse>>(),
        builder,
        services.userAgent,
        *logs,
        timeSync};
    Serp::SerpManager serp{communicator, startup, services.network};

    App::Container container;
    TombstoningRepository tombstoning;
    MemoryRepository<Suggest::Models::HistoryModel> historyRepository;
    Suggest::HistoryManager history{historyRepository};
    SpeechLauncher speech;
    FakeSuggestManager suggestManager;
    App::ViewModels::SuggestViewModel suggest{history, suggestManager};
    Tovrin::Testing::FakeNoticePresenter notices;
    Confirmations confirmations;
    Features features;
    RecordingLauncher launcher;
    MainTexts texts;
    std::shared_ptr<App::ViewModels::MainViewModel> main;
    QQuickItem* bar = nullptr;
    QQuickItem* state = nullptr;
};

TEST_F(MainRoad, ASearchShowsItsTabs)
{
    Search(QStringLiteral("weather"));
    ASSERT_TRUE(WaitUntil([&] { return TabCount() >= 1; })) << "the results' tabs";
    EXPECT_TRUE(Shows(RequestState::Idle));
    EXPECT_TRUE(server.WaitForRequest("GET", "/search/searchapi", std::chrono::seconds(5)));
}

// What the speech page publishes when it has heard something: the window shows the text and the
// results' tabs, and the server learns that the query was spoken.
TEST_F(MainRoad, AVoiceSearchShowsItsTabsAndTellsTheServerItsSource)
{
    container.Get<Mvvm::EventAggregator>()->Publish(
        App::ViewModels::SearchMessage(QStringLiteral("weather in vienna tomorrow"),
                                       Serp::QuerySource::voice),
        Mvvm::Delivery::UiThread);
    ASSERT_TRUE(WaitUntil([&] { return TabCount() >= 1; })) << "the results' tabs";
    EXPECT_TRUE(Shows(RequestState::Idle));
    EXPECT_EQ(bar->property("text").toString(), QStringLiteral("weather in vienna tomorrow"));
    const auto request = server.WaitForRequest(
        [](const Standin::RecordedRequest& r) {
            return r.Path() == "/search/searchapi" &&
                   r.Query().find("query_source=voice") != std::string_view::npos;
        },
        std::chrono::seconds(5));
    EXPECT_TRUE(request.has_value()) << "the voice source on the wire";
}

TEST_F(MainRoad, BadAnswersShowTheErrorAndRetryWorks)
{
    struct Case
    {
        const char* name;
        Standin::Answer answer;
    };
    const Case cases[] = {
        {"HTTP 500", Standin::Answer::Text(500, "broken")},
        {"garbage", Standin::Answer::Json("{ this is not json")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.ScriptOnce("GET", "/search/searchapi", c.answer);
        Search(QStringLiteral("weather"));
        ASSERT_TRUE(WaitUntil([&] { return Shows(RequestState::Error); }));
        Click(qvariant_cast<QQuickItem*>(state->property("retryButton")));
        ASSERT_TRUE(WaitUntil([&] { return TabCount() >= 1 && Shows(RequestState::Idle); }))
            << "the retry gets the stand-in's answer";
    }
}

TEST_F(MainRoad, NoNetworkAndAServerDownShowTheError)
{
    services.network.available = false;
    Search(QStringLiteral("weather"));
    ASSERT_TRUE(WaitUntil([&] { return Shows(RequestState::Error); })) << "no network";

    services.network.available = true;
    server.Stop();
    Click(qvariant_cast<QQuickItem*>(state->property("retryButton")));
    ASSERT_TRUE(WaitUntil([&] { return main->State() != RequestState::Error; }));
    ASSERT_TRUE(WaitUntil([&] { return Shows(RequestState::Error); })) << "server down";
}

TEST_F(MainRoad, MarkupInAQueryShowsAsItStandsAndFetchesNothing)
{
    const QString query = QStringLiteral("<img src=\"http://127.0.0.1:%1/picture.png\">").arg(server.Port());
    Search(query);
    ASSERT_TRUE(WaitUntil([&] { return TabCount() >= 1; }));
    EXPECT_EQ(bar->property("text").toString(), query);

    // The answer is on screen, so the query has been bound as text wherever the page shows it.
    EXPECT_FALSE(server.WaitForRequest("GET", "/picture.png", std::chrono::milliseconds(0)))
        << "the markup is shown, never loaded";
}

} // namespace
} // namespace Tovrin::Search::EndToEnd
