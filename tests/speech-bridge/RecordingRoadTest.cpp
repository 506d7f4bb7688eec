// Recognition over real sound: a sound server whose microphone hears what espeak-ng says, the
// engine's library as the app loads it, the app's connections and the stand-in's recognition
// server. What the road does when it breaks, and what leaving it leaves behind; the whole road
// to the results is the end-to-end voice test.
#include <gtest/gtest.h>

#include "speech-bridge/Parlotune/TcpConnection.h"
#include "speech-bridge/SpeechRoad.h"
#include "speech-bridge/UI/RecognizerControl.h"
#include "speech-bridge/UI/Strings.h"
#include "support/Await.h"
#include "support/ThreadCount.h"

namespace Tovrin::Parlotune {
namespace {

using Tovrin::Testing::WaitUntil;
using UI::RecognizerControl;
using UI::RecognizerViewState;

class Road : public testing::Test
{
protected:
    static void SetUpTestSuite() { _road = new Testing::SpeechRoad; }
    static void TearDownTestSuite() { delete _road; }
    void SetUp() override
    {
        if (!_road->sound.IsUp())
            GTEST_SKIP() << "pulseaudio could not be started here";
    }
    static void Say(const QString& text) { _road->sound.Say(text); }

    static inline Testing::SpeechRoad* _road = nullptr;
};

/// A connection that still waited for a peer's last answers would stay open this long.
constexpr auto AtOnce = TcpConnection::CloseSilence / 2;

bool AllEnded(const std::vector<Standin::Speech::SessionRecord>& sessions)
{
    return std::all_of(sessions.begin(), sessions.end(),
                       [](const auto& session) { return session.finished; });
}

TEST_F(Road, ABrokenServerEndsInItsErrorTextAndRetryRecognizesAgain)
{
    using Standin::Speech::ConnectionScript;
    ConnectionScript reset;
    reset.resetAfterChunks = 2;
    ConnectionScript vanish = reset;
    vanish.thenRefuse = true;
    ConnectionScript closed;
    closed.closeAfterChunks = 2;
    ConnectionScript mute;
    mute.silentHandshake = true;
    ConnectionScript silent;
    silent.silent = true;
    struct Case
    {
        const char* name;
        ConnectionScript script;
        QString text;
    };
    // A broken connection is tried twice more, with the audio sent again: every attempt breaks.
    // A server that takes the audio and never answers is waited for once, until the engine's
    // time-out, and has recognized nothing.
    const std::vector<Case> cases = {
        {"resets every connection", reset, Resources::Strings::ErrorNetwork()},
        {"vanishes after the first", vanish, Resources::Strings::ErrorNetwork()},
        {"never accepts the session", mute, Resources::Strings::ErrorNetwork()},
        {"closes every connection before the end", closed, Resources::Strings::ErrorUnknown()},
        {"never answers", silent, Resources::Strings::ErrorNoResults()},
    };
    ParlotuneInitializer::SetParameter("connectiontimeout", "1");
    const int recordings = _road->sound.RecordingStreams();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Standin::Speech::ServerOptions options;
        options.defaultScript = c.script;
        Standin::Speech::RecognitionServer broken(options);
        ParlotuneInitializer::SetParameter("asrurl", broken.Address());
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
        ASSERT_EQ(control.State(), RecognizerViewState::Error) << finished.join(u',').toStdString();
        EXPECT_EQ(control.Header(), c.text);
        // Nothing is left to wait for: the connection and the microphone are let go at once.
        EXPECT_TRUE(broken.WaitUntil(AllEnded, AtOnce));
        EXPECT_TRUE(WaitUntil([&] { return _road->sound.RecordingStreams() == recordings; }));

        _road->sound.AwaitSaid();
        ParlotuneInitializer::SetParameter("asrurl", _road->recognition.Address());
        control.retry();
        ASSERT_TRUE(WaitUntil([&] { return control.State() == RecognizerViewState::Recording; }));
        Say(QStringLiteral("ближайшая аптека"));
        ASSERT_TRUE(
            WaitUntil([&] { return !finished.isEmpty() || control.State() == RecognizerViewState::Results; },
                      std::chrono::seconds(40)));
        _road->sound.AwaitSaid();
    }
    ParlotuneInitializer::SetParameter("connectiontimeout", "");
}

TEST_F(Road, LeavingFiftyTimesLeavesNoThreadSocketOrRecordingBehind)
{
    const int threads = Tovrin::Testing::ThreadCount();
    const int recordingsBefore =
        _road->sound.RecordingStreams(); // the microphone's own link to the sink's monitor
    for (int visit = 0; visit < 50; ++visit) {
        RecognizerControl control;
        control.StartRecognition(QStringLiteral("ru-RU"), LanguageModel::General);
        if (visit % 2 == 0)
            ASSERT_TRUE(WaitUntil([&] { return control.State() == RecognizerViewState::Recording; }));
    } // leaving the page cancels its recognizer

    EXPECT_TRUE(WaitUntil([&] { return _road->recognition.OpenConnections() == 0; }, AtOnce));
    EXPECT_TRUE(
        WaitUntil([&] { return Tovrin::Testing::ThreadCount() <= threads; }, std::chrono::seconds(30)))
        << Tovrin::Testing::ThreadCount() << " threads, " << threads << " before";
    // The microphone is free: no recording stream is left on the sound server.
    EXPECT_TRUE(WaitUntil([&] { return _road->sound.RecordingStreams() == recordingsBefore; }));
}

} // namespace
} // namespace Tovrin::Parlotune
