// Voice search over the real road: a sound server whose microphone hears what espeak-ng says,
// the engine's library as the app loads it, the app's connections, and the stand-in's
// recognition server, which decodes the audio and answers.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "RecognitionServer.h"
#include "app/ViewModels/SearchMessage.h"
#include "speech-bridge/FakeSpeechPage.h"
#include "speech-bridge/Parlotune/ParlotuneInitializer.h"
#include "speech-bridge/Parlotune/ParlotuneLibrary.h"
#include "speech-bridge/Speech/LibrarySpeechEngine.h"
#include "speech-bridge/Speech/ParlotuneLocationProvider.h"
#include "speech-bridge/UI/RecognizerControl.h"
#include "speech-bridge/ViewModels/SpeechRecognizerViewModel.h"
#include "support/Await.h"
#include "support/FakeDevice.h"
#include "support/FakeHttp.h"
#include "support/FakeStorage.h"

namespace Tovrin::Parlotune {
namespace {

using Tovrin::Testing::WaitUntil;
using UI::RecognizerControl;
using UI::RecognizerViewState;

// Answers at once that no position is known, whatever the time limits, so the runs do not depend
// on where or when they take place.
class NoPosition final : public Geolocation::ILocationProvider
{
public:
    std::optional<Platform::Geoposition> LastPosition() const override { return std::nullopt; }
    QCoro::Task<std::optional<Platform::Geoposition>> GetPositionAsync(std::chrono::milliseconds,
                                                                       std::chrono::milliseconds) override
    {
        co_return std::nullopt;
    }
};

constexpr const char* ApiKey = "7a1c0f5e-3b9d-4e2a-8c61-5d0f9e2b7a44";

/// The page that voice search was started from; it runs what the speech page publishes.
class HomeScreen final : public Mvvm::Screen, public Mvvm::IHandle<Search::App::ViewModels::SearchMessage>
{
public:
    void Handle(const Search::App::ViewModels::SearchMessage& message) override
    {
        // Each message is kept, so a test can tell one search from a repeated one.
        searches.emplace_back(message.Text(), message.Source());
    }
    std::vector<std::pair<QString, Search::Serp::QuerySource>> searches;
};

int ThreadCount()
{
    // Linux keeps one directory per thread here. Without the filter "." and ".." would be counted
    // too, giving two too many.
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

/// A sound server of the test's own: what is played into the sink "feed" is what the default
/// microphone hears. Started once for the program, since the engine is configured once.
class Road : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Holds the socket, the server's script and the spoken wave file, so it has to outlive the
        // sound server.
        _folder = new QTemporaryDir();
        const QString socket = _folder->filePath(QStringLiteral("native"));
        QFile config(_folder->filePath(QStringLiteral("server.pa")));
        config.open(QIODevice::WriteOnly);
        // The null sink swallows what is played, and its monitor repeats it. The remapped source
        // offers that monitor as "microphone", which is made the default, so a recorder that names
        // no device hears whatever is played into "feed".
        config.write(
            ("load-module module-native-protocol-unix auth-anonymous=1 socket=" + socket.toUtf8() +
             "\nload-module module-null-sink sink_name=feed rate=48000 channels=1\n"
             "load-module module-remap-source source_name=microphone master=feed.monitor channels=1\n"
             "set-default-source microphone\nset-default-sink feed\n"));
        config.close();
        // These are set before anything is started: the sound server, pactl and paplay inherit
        // them, and the engine's library runs in this very process. They keep the test away from
        // the user's own sound server and settings.
        qputenv("HOME", _folder->path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", _folder->path().toUtf8());
        qputenv("PULSE_SERVER", "unix:" + socket.toUtf8());
        _sound = new QProcess();
        // The server stays in the foreground, so the QProcess follows the server itself, and it
        // does not leave when no client is connected. The default script is replaced by the one
        // written above.
        _sound->start(QStringLiteral("pulseaudio"),
                      {QStringLiteral("-n"), QStringLiteral("-F"), config.fileName(),
                       QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                       QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes")});
        // A started process may not accept clients yet, so pactl is asked until it succeeds. If
        // the server dies, the wait ends at once instead of running into its time limit, and the
        // last check tells that case from success.
        _up = _sound->waitForStarted() && WaitUntil([] {
                  if (_sound->state() != QProcess::Running)
                      return true;
                  QProcess probe;
                  probe.start(QStringLiteral("pactl"), {QStringLiteral("info")});
                  return probe.waitForFinished() && probe.exitCode() == 0;
              }) &&
              _sound->state() == QProcess::Running;

        _server = new Standin::Speech::RecognitionServer();
        // Must exist before the next two lines, which take the position and the host's facts from
        // it.
        _platform = new Platform;
        _location = std::make_shared<Search::App::Speech::ParlotuneLocationProvider>(_platform->position);
        ParlotuneInitializer::Configure(ApiKey, _location, _platform->Host());
        // Both host types get the address of the test's own recognition server, so the engine
        // sends its requests there.
        const std::string xml =
            "<?xml version=\"1.0\"?><startup><parlotune><query_hosts><host type=\"voice\">" +
            _server->Address() + "</host><host type=\"orvo\">" + _server->Address() +
            "</host></query_hosts><uuid>6f3c2a9e81d44b7fa05c1e9d7b2a4c83</uuid>"
            "<soundformat>speex</soundformat></parlotune></startup>";
        // Needs the Configure() call above. The start-up document is handed over directly, so no
        // handshake is needed to get one.
        ParlotuneInitializer::InitializeWithXml(xml, "parlotune");
    }

    static void TearDownTestSuite()
    {
        delete _server;
        if (_sound) {
            // The sound server is ended and waited for before the folder with its socket is
            // removed.
            _sound->terminate();
            _sound->waitForFinished();
        }
        delete _sound;
        delete _folder;
    }

    void SetUp() override
    {
        // A skip in SetUp keeps the test's body from running, so a machine without pulseaudio
        // reports skipped tests, not failures.
        if (!_up)
            GTEST_SKIP() << "pulseaudio could not be started here";
    }

    /// Says the text into the microphone, as a person would, and returns at once.
    QProcess& Say(const QString& text)
    {
        const QString wave = _folder->filePath(QStringLiteral("speech.wav"));
        // Blocks until the file is written, so paplay never reads half a wave; only the playback
        // runs on after the return. The file and the player are reused, so an earlier playback
        // must have ended before the next call.
        QProcess::execute(QStringLiteral("espeak-ng"),
                          {QStringLiteral("-v"), QStringLiteral("ru"), QStringLiteral("-w"), wave, text});
        _player.start(QStringLiteral("paplay"), {QStringLiteral("--device=feed"), wave});
        return _player;
    }

    // The facts about the host that the engine is configured with. One instance serves the whole
    // suite.
    struct Platform
    {
        Tovrin::Testing::FakePackageInfo package;
        Tovrin::Testing::FakeLocalFolder folder;
        Tovrin::Testing::FakeDeviceFacts device;
        Tovrin::Testing::FakeScreenFacts screen;
        Tovrin::Testing::FakeSettingsStore settings;
        Tovrin::Testing::FakeNetworkState network;
        NoPosition position;
        // The values are matched by position, so their order has to follow the fields of
        // HostPlatform.
        HostPlatform Host() { return {package, folder, device, screen, settings, network}; }
    };

    // Shared by all the tests of the suite, since the engine can be configured only once in a
    // process.
    static inline QTemporaryDir* _folder = nullptr;
    static inline QProcess* _sound = nullptr;
    static inline bool _up = false;
    static inline Standin::Speech::RecognitionServer* _server = nullptr;
    static inline Platform* _platform = nullptr;
    static inline std::shared_ptr<ILocationProvider> _location;
    // Each test has its own; destroying it kills a playback that is still running.
    QProcess _player;
};

TEST_F(Road, SpeechIsRecordedStreamedDecodedAndAnswered)
{
    RecognizerControl control;
    QStringList finished;
    double loudest = 0;
    QObject::connect(&control, &RecognizerControl::finished,
                     [&](const QString& text) { finished.append(text); });
    QObject::connect(&control, &RecognizerControl::powerChanged,
                     [&] { loudest = std::max(loudest, control.Power()); });

    // The server lives as long as the suite, so sessions of earlier tests may be in its list. Only
    // growth beyond this count proves that this test reached it.
    const auto before = _server->Sessions().size();
    control.StartRecognition(QStringLiteral("ru-RU"), LanguageModel::General);
    // What is said before the recording begins would be lost.
    ASSERT_TRUE(WaitUntil([&] { return control.State() == RecognizerViewState::Recording; }));
    Say(QStringLiteral("погода в вене завтра"));

    // The speech ends and the silence after it ends the recording: no button is pressed.
    ASSERT_TRUE(WaitUntil(
        [&] {
            // An error ends the wait too, so a failure shows its header at once instead of after
            // 40 seconds.
            return !finished.isEmpty() || control.State() == RecognizerViewState::Error ||
                   control.State() == RecognizerViewState::Results;
        },
        std::chrono::seconds(40)))
        << control.Header().toStdString();
    // Several hypotheses are offered to choose from; one finishes at once.
    if (finished.isEmpty() && control.State() == RecognizerViewState::Results) {
        EXPECT_GT(control.Results().size(), 1);
        // No wait follows, so "finished" has to be emitted before this call returns.
        control.chooseResult(0);
    }
    // The answer is a sample phrase of the server, not a transcript, which is why Russian speech
    // comes back as English text.
    ASSERT_EQ(finished, QStringList{QStringLiteral("weather in vienna tomorrow")})
        << control.Header().toStdString();
    // A level above zero shows that sound, not silence, reached the recorder.
    EXPECT_GT(loudest, 0.0);

    const auto sessions = _server->Sessions();
    ASSERT_GT(sessions.size(), before);
    EXPECT_TRUE(sessions.back().lastChunk);
    // 16000 / 2 is 8000 samples, half a second at 16000 samples a second. It is counted after
    // decoding, so the audio must have arrived in a readable form.
    EXPECT_GT(sessions.back().decodedSamples, 16000 / 2) << "half a second of speech at least";
    EXPECT_EQ(sessions.back().language, "ru-RU");
}

// The speech page over the same road: what it hears becomes a voice search on the page it was
// opened from, and the page is left.
TEST_F(Road, WhatTheSpeechPageHearsBecomesAVoiceSearchOnThePageItCameFrom)
{
    namespace App = Search::App;
    Mvvm::Container container;
    Mvvm::EventAggregator events;
    Mvvm::NavigationService navigation{container};
    App::Testing::RussianLocale locale;
    App::Testing::FakeStartupManager startup; // not asked: the engine already has its settings
    App::Testing::FakeStartupRepository repository;
    // The configuration is built from the same key, location and platform that SetUpTestSuite
    // used.
    App::Speech::LibrarySpeechEngine engine([] {
        return App::Speech::LibrarySpeechEngine::Configuration{ApiKey, _location,
                                                               [] { return _platform->Host(); }};
    });
    auto home = std::make_shared<HomeScreen>();
    // The container returns this very object, so the searches can be read from the page that
    // navigation shows. The speech page, in contrast, is made anew for each request.
    container.Singleton<HomeScreen>([&](Mvvm::Container&) { return home; });
    container.PerRequest<App::ViewModels::SpeechRecognizerViewModel>([&](Mvvm::Container&) {
        return std::make_shared<App::ViewModels::SpeechRecognizerViewModel>(events, locale, navigation,
                                                                            startup, repository, engine);
    });
    events.Subscribe(home.get());
    // Home comes first so that the speech page has a page to return to.
    navigation.NavigateTo<HomeScreen>();
    navigation.NavigateTo<App::ViewModels::SpeechRecognizerViewModel>();
    // The cast to a reference throws if navigation has landed on another page.
    auto& page = dynamic_cast<App::ViewModels::SpeechRecognizerViewModel&>(*navigation.Current());
    // The control may go away with its page once the search is published. The pointer then turns
    // null, so each later use tests it first.
    const QPointer<RecognizerControl> control = page.RecognizerObject();
    // The test never calls StartRecognition itself: telling the page that its view is ready must
    // be enough to start recording.
    page.viewReady();

    ASSERT_TRUE(WaitUntil([&] { return control && control->State() == RecognizerViewState::Recording; }));
    Say(QStringLiteral("погода в вене завтра"));
    ASSERT_TRUE(WaitUntil(
        [&] {
            // The choice is made inside the condition because the results can appear at any check,
            // and without a choice no search would follow.
            if (control && control->State() == RecognizerViewState::Results)
                control->chooseResult(0);
            return !home->searches.empty() || (control && control->State() == RecognizerViewState::Error);
        },
        std::chrono::seconds(40)));
    // The stand-in answers each utterance with its next sample phrase.
    ASSERT_EQ(home->searches.size(), 1U) << (control ? control->Header().toStdString() : std::string());
    // The server was created with default options, so a default-made ServerOptions holds the same
    // phrases. Any of them is accepted, as the one that comes depends on the utterances before.
    const auto phrases = Standin::Speech::ServerOptions{}.phrases;
    EXPECT_NE(std::find(phrases.begin(), phrases.end(), home->searches[0].first.toStdString()), phrases.end())
        << home->searches[0].first.toStdString();
    EXPECT_EQ(home->searches[0].second, Search::Serp::QuerySource::voice);
    EXPECT_EQ(_server->Sessions().back().language, "ru-RU");
    EXPECT_EQ(navigation.Current().get(), home.get());
    EXPECT_EQ(startup.handshakes, 0);
    // The answer can come before the phrase has been played to its end; this lets the playback
    // finish.
    _player.waitForFinished();
}

TEST_F(Road, ABrokenConnectionEndsInTheDialogsErrorAndRetryRecognizesAgain)
{
    Standin::Speech::ConnectionScript reset;
    reset.resetAfterChunks = 2;
    Standin::Speech::ConnectionScript closed;
    closed.closeAfterChunks = 2;
    Standin::Speech::ConnectionScript silent;
    silent.silent = true;
    // A broken connection is tried twice more, with the audio sent again: every attempt breaks.
    // A server that never answers is waited for once, until the engine's time-out.
    const std::vector<std::vector<Standin::Speech::ConnectionScript>> cases = {
        {reset, reset, reset}, {closed, closed, closed}, {silent}};
    for (const auto& scripts : cases) {
        // One script serves one connection. Three broken attempts use up three scripts, so the
        // connection made by retry() below is answered normally.
        _server->Script(scripts);
        RecognizerControl control;
        QStringList finished;
        QObject::connect(&control, &RecognizerControl::finished,
                         [&](const QString& text) { finished.append(text); });
        control.StartRecognition(QStringLiteral("ru-RU"), LanguageModel::General);
        ASSERT_TRUE(WaitUntil([&] { return control.State() == RecognizerViewState::Recording; }));
        Say(QStringLiteral("ближайшая аптека"));
        ASSERT_TRUE(
            WaitUntil([&] { return control.State() == RecognizerViewState::Error || !finished.isEmpty(); },
                      std::chrono::seconds(60)))
            << static_cast<int>(control.State());
        // If a result came in spite of the script, the message shows what was recognized.
        ASSERT_EQ(control.State(), RecognizerViewState::Error) << finished.join(u',').toStdString();
        EXPECT_FALSE(control.Header().isEmpty());

        // The rest of the phrase would otherwise run into the second recording, and Say() would
        // find its player still busy.
        _player.waitForFinished();
        control.retry();
        ASSERT_TRUE(WaitUntil([&] { return control.State() == RecognizerViewState::Recording; }));
        Say(QStringLiteral("ближайшая аптека"));
        // A list of results counts as success as well; none has to be chosen to show that the
        // retry was answered.
        ASSERT_TRUE(
            WaitUntil([&] { return !finished.isEmpty() || control.State() == RecognizerViewState::Results; },
                      std::chrono::seconds(40)));
        _player.waitForFinished();
    }
}

TEST_F(Road, LeavingFiftyTimesLeavesNoThreadSocketOrRecordingBehind)
{
    // Taken before the first visit, so threads that the engine or the sound library keep anyway
    // are not counted against the visits.
    const int threads = ThreadCount();
    const auto recordings = [] {
        QProcess list;
        list.start(QStringLiteral("pactl"),
                   {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")});
        list.waitForFinished();
        // The short listing prints one line per recording stream, so counting line ends counts
        // streams.
        return list.readAllStandardOutput().count('\n');
    };
    const auto recordingsBefore = recordings(); // the microphone's own link to the sink's monitor
    for (int visit = 0; visit < 50; ++visit) {
        RecognizerControl control;
        control.StartRecognition(QStringLiteral("ru-RU"), LanguageModel::General);
        // Visits 0, 2, 4 and so on leave in the middle of a recording; the odd ones leave right
        // after the start, when the recorder may not be running yet.
        if (visit % 2 == 0)
            ASSERT_TRUE(WaitUntil([&] { return control.State() == RecognizerViewState::Recording; }));
    } // leaving the page cancels its recognizer

    // Connections and threads may end some time after the control is gone, so each is waited for.
    EXPECT_TRUE(WaitUntil([&] { return _server->OpenConnections() == 0; }, std::chrono::seconds(30)));
    // Fewer threads are fine too: one left from an earlier test may end meanwhile.
    EXPECT_TRUE(WaitUntil([&] { return ThreadCount() <= threads; }, std::chrono::seconds(30)))
        << ThreadCount() << " threads, " << threads << " before";
    // The microphone is free: no recording stream is left on the sound server.
    EXPECT_TRUE(WaitUntil([&] { return recordings() == recordingsBefore; }));
}

} // namespace
} // namespace Tovrin::Parlotune
