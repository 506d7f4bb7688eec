#include <gtest/gtest.h>
#include <memory>

#include <QQmlContext>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

#include "QmlScene.h"
#include "app/ViewModels/Main/MainTesting.h"
#include "backend/serp/SerpCommunicator.h"
#include "backend/serp/SerpManager.h"
#include "backend/serp/SerpQueryBuilder.h"
#include "base/Serialization/JsonSerializer.h"
#include "speech-bridge/FakeSpeechPage.h"
#include "speech-bridge/Speech/LibrarySpeechEngine.h"
#include "speech-bridge/Speech/SpeechRecognizerLauncher.h"
#include "speech-bridge/SpeechRoad.h"
#include "speech-bridge/ViewModels/SpeechRecognizerViewModel.h"

// The views are static QML modules. Without these references the linker could drop their plugins
// and the imports would fail at run time.
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ViewsPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_AppPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_Views_TemplatesPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_SpeechPlugin)

namespace Tovrin::Search::EndToEnd {
namespace {

using App::ViewModels::RequestState;
using namespace Search::Testing;
using Tovrin::Testing::WaitUntil;

// Reports Ready from the beginning, and both coroutines finish at once, so a search is not held up
// by start-up.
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

// Drops the reported value; the communicator requires such a service, but these tests do not look
// at it.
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
    // Passes an empty function, which is how the main constructor recognises the variant without
    // voice.
    MainRoad()
        : MainRoad(nullptr)
    {}
    using VoiceLauncher =
        std::function<std::unique_ptr<Common::ISpeechRecognizerLauncher>(Mvvm::NavigationService&)>;
    /// With a voice launcher, the page's speech button opens the real speech page, so the test
    /// shows the main page in the program's window instead, through the navigation.
    explicit MainRoad(const VoiceLauncher& voice)
    {
        // Has to come first, as the lines below register with the container and fetch the
        // navigation service and event aggregator from it.
        App::Container::Init(container, [this](Mvvm::Container& c) { c.Instance<Logs::ILogsService>(logs); });
        using App::ViewModels::IVerticalViewModel;
        // A new tab model is built for each request under this name.
        container.PerRequest<IVerticalViewModel>(
            [this](auto&) {
                return std::make_shared<SitesTab>(u"SitesVerticalViewModel", serp, tombstoning);
            },
            u"SitesVerticalModel"_qs);
        // `main` is still null here. It is dereferenced only when the function runs, so no such
        // model may be requested before `main` is assigned below.
        container.PerRequest<App::ViewModels::MoreVerticalViewModel>([this](auto&) {
            return std::make_shared<App::ViewModels::MoreVerticalViewModel>(tombstoning, features, launcher,
                                                                            *main);
        });
        // Built before the main view model, which receives a reference to it. Without voice that
        // place is taken by the plain `speech` member.
        if (voice)
            voiceLauncher = voice(*container.Get<Mvvm::NavigationService>());
        main = std::make_shared<App::ViewModels::MainViewModel>(
            *container.Get<Mvvm::NavigationService>(), *container.Get<Mvvm::EventAggregator>(), tombstoning,
            serp, history, services.network, voiceLauncher ? *voiceLauncher : speech, nullptr, suggest,
            notices, confirmations);
        // Stops before the page is loaded, so `bar` and `state` stay null. Search and Shows
        // therefore cannot be used from the voice fixture.
        if (voice)
            return;
        // Set before Load, because the page's source refers to the name while it is being created.
        _engine.rootContext()->setContextProperty(QStringLiteral("mainViewModel"), main.get());
        Load("import QtQuick\nimport Tovrin.Search.Views\nMainView { viewModel: mainViewModel }", {400, 720});
        bar = Find("searchBar");
        state = Find("searchState");
    }

    void Search(const QString& text)
    {
        // The click gives the bar focus for the keys that follow. Clearing the text matters when a
        // test searches more than once, or the new query would be added to the old one.
        Click(bar);
        bar->setProperty("text", QString());
        Type(text);
        Key(Qt::Key_Return);
    }
    /// Whether the page shows that request state (the state control and the view model agree).
    bool Shows(RequestState expected) const
    {
        // The control must be visible for Error, NoData and Loading, and hidden otherwise. For
        // Idle, a control that is still visible gives false even though the view model already
        // agrees, so waiting on this waits for both.
        if (main->State() != expected)
            return false;
        const bool shown = expected == RequestState::Error || expected == RequestState::NoData ||
                           expected == RequestState::Loading;
        return state->isVisible() == shown;
    }
    /// The results' tabs on the page; none before the first results.
    int TabCount() const
    {
        // Looked up anew on each call, since the header does not exist until there are results.
        auto* header = _root->findChild<QQuickItem*>(QStringLiteral("pivotHeader"));
        return header ? header->property("count").toInt() : 0;
    }

    // The order of the members follows their references: the facts need the server, the builder
    // needs the facts, the communicator needs the builder, and the manager needs the communicator.
    // Moving one up would hand out something not yet constructed.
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
    std::unique_ptr<Common::ISpeechRecognizerLauncher> voiceLauncher;
    // Declared after the services it refers to, so this reference to it is released first.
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
        // The control exposes its button as a property holding the item, so the click lands on the
        // real button.
        Click(qvariant_cast<QQuickItem*>(state->property("retryButton")));
        // Both conditions are needed: in the second round, tabs from the first could satisfy the
        // count on their own.
        ASSERT_TRUE(WaitUntil([&] { return TabCount() >= 1 && Shows(RequestState::Idle); }))
            << "the retry gets the stand-in's answer";
    }
}

TEST_F(MainRoad, NoNetworkAndAServerDownShowTheError)
{
    // The first error comes from the network service saying there is no connection, while the
    // server is still running.
    services.network.available = false;
    Search(QStringLiteral("weather"));
    ASSERT_TRUE(WaitUntil([&] { return Shows(RequestState::Error); })) << "no network";

    services.network.available = true;
    server.Stop();
    Click(qvariant_cast<QQuickItem*>(state->property("retryButton")));
    // The page already shows an error, so waiting for Error straight away would succeed on the old
    // one. Leaving that state first proves that the retry really started.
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

/// Voice search over the whole road, in the program's window: a sound server whose microphone
/// hears what espeak-ng says, the engine's library as the app loads it, its connection to the
/// stand-in's recognition server, which decodes the audio and answers, and the results client.
class VoiceRoad : public MainRoad
{
protected:
    // The base constructor calls this function before the members of this class exist, so it uses
    // nothing but the navigation it is given.
    VoiceRoad()
        : MainRoad([](Mvvm::NavigationService& navigation) {
            return std::make_unique<App::Speech::SpeechRecognizerLauncher>(navigation,
                                                                           [] { return u"ru"_qs; });
        })
    {
        server.SetSpeechAddress(_road->recognition.Address());
        // Registered as an instance, so navigating to the main page yields the very object the
        // base built and the tests observe. Both registrations must precede NavigateTo.
        container.Instance<App::ViewModels::MainViewModel>(main);
        container.PerRequest<App::ViewModels::SpeechRecognizerViewModel>([this](Mvvm::Container& c) {
            return std::make_shared<App::ViewModels::SpeechRecognizerViewModel>(
                *c.Get<Mvvm::EventAggregator>(), locale, *c.Get<Mvvm::NavigationService>(), startup,
                startupRepository, engine);
        });
        navigation = container.Get<Mvvm::NavigationService>().get();
        navigation->NavigateTo<App::ViewModels::MainViewModel>();

        _engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&_engine,
                                QUrl(QStringLiteral("qrc:/qt/qml/Tovrin/Search/Views/MainWindow.qml")));
        // The navigation is passed as an initial property, so bindings find it when they are first
        // evaluated. The cast gives null if creation failed.
        window.reset(qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
            {{QStringLiteral("navigation"), QVariant::fromValue<QObject*>(navigation)}})));
        // A fatal assertion cannot be used in a constructor, so the failure is recorded and the
        // test itself asserts the window.
        if (!window)
            ADD_FAILURE() << component.errorString().toStdString();
        else {
            window->resize(400, 720);
            window->show();
        }
    }

    // Runs before the first fixture is constructed, so the constructor may already use the shared
    // road. One instance serves the whole suite.
    static void SetUpTestSuite() { _road = new Parlotune::Testing::SpeechRoad; }
    static void TearDownTestSuite() { delete _road; }
    void SetUp() override
    {
        // A machine without a working sound server skips the test instead of failing it.
        if (!_road->sound.IsUp())
            GTEST_SKIP() << "pulseaudio could not be started here";
    }

    QQuickItem* Item(const char* name) const
    {
        // Also null when the window could not be created, so callers have a single case to check.
        return window ? Descendant(window->contentItem(), QString::fromLatin1(name)) : nullptr;
    }
    void Tap(const QQuickItem* item)
    {
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, CentreOf(item));
    }
    int WindowTabCount() const
    {
        const auto* header = Item("pivotHeader");
        return header ? header->property("count").toInt() : 0;
    }

    static inline Parlotune::Testing::SpeechRoad* _road = nullptr;
    App::Testing::RussianLocale locale;
    App::Testing::FakeStartupManager startup; // not asked: the engine already has its settings
    App::Testing::FakeStartupRepository startupRepository;
    // The configuration is a function, so the road's values are read when the engine asks for
    // them.
    App::Speech::LibrarySpeechEngine engine{[] {
        // No start-up host: the road's own start-up document gives the engine its settings.
        return App::Speech::LibrarySpeechEngine::Configuration{
            Parlotune::Testing::SpeechRoad::ApiKey, _road->location, [] { return _road->Host(); }, {}, {}};
    }};
    Mvvm::NavigationService* navigation = nullptr;
    // Members of this class are destroyed before those of the base, so the window goes before the
    // QML engine and the main view model it shows.
    std::unique_ptr<QQuickWindow> window;
};

// The voice button opens the dialog, which records what is said; the stand-in's answer becomes
// a voice search, the window is back on the main page with the text and the results' tabs, and
// the server learns that the query was spoken.
TEST_F(VoiceRoad, WhatIsSaidIntoTheDialogIsSearchedAndItsResultsShow)
{
    ASSERT_TRUE(window);
    QQuickItem* button = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (button = Item("speechButton")) && button->isVisible(); }))
        << "the voice button shows in Russian";
    Tap(button);
    auto* recognizer = qobject_cast<App::ViewModels::SpeechRecognizerViewModel*>(navigation->Current().get());
    ASSERT_TRUE(recognizer) << "the speech page is open";
    ASSERT_TRUE(WaitUntil([&] {
        const auto* dialog = Item("recognizerDialog");
        return dialog && dialog->isVisible();
    })) << "the window shows the dialog";
    // Speaking has to wait for this state, or the start of the phrase would be lost.
    ASSERT_TRUE(WaitUntil([&] {
        const auto control = recognizer->RecognizerObject();
        return control && control->State() == Parlotune::UI::RecognizerViewState::Recording;
    }));
    _road->sound.Say(QStringLiteral("погода в вене завтра"));

    // The silence after the speech ends the recording; several hypotheses are offered to choose from.
    ASSERT_TRUE(WaitUntil(
        [&] {
            // While the speech page is open, the first hypothesis is chosen as soon as the results
            // are offered. An error also ends the wait, rather than letting it run for the full 40
            // seconds; the assertion after it tells the two outcomes apart. Once the main page is
            // back, the wait is for its tabs.
            if (navigation->Current() != main) {
                const auto control = recognizer->RecognizerObject();
                if (control && control->State() == Parlotune::UI::RecognizerViewState::Results)
                    control->chooseResult(0);
                return control && control->State() == Parlotune::UI::RecognizerViewState::Error;
            }
            return WindowTabCount() >= 1;
        },
        std::chrono::seconds(40)));
    ASSERT_EQ(navigation->Current(), main) << "the dialog ended in its error";
    const QString heard = Item("searchBar")->property("text").toString();
    const auto phrases = Standin::Speech::ServerOptions{}.phrases;
    EXPECT_NE(std::find(phrases.begin(), phrases.end(), heard.toStdString()), phrases.end())
        << heard.toStdString();
    EXPECT_EQ(_road->recognition.Sessions().back().language, "ru-RU");
    // 16000 / 2 is 8000 samples, which at 16000 a second makes the half second named in the
    // message.
    EXPECT_GT(_road->recognition.Sessions().back().decodedSamples, 16000 / 2)
        << "half a second of speech at least";
    const auto request = server.WaitForRequest(
        [&](const Standin::RecordedRequest& r) {
            // The path alone would also match a typed search; the query part shows that the voice
            // origin was sent along.
            return r.Path() == "/search/searchapi" &&
                   r.Query().find("query_source=voice") != std::string_view::npos;
        },
        std::chrono::seconds(5));
    EXPECT_TRUE(request.has_value()) << "the voice source on the wire";
    EXPECT_EQ(startup.handshakes, 0);
}

} // namespace
} // namespace Tovrin::Search::EndToEnd
