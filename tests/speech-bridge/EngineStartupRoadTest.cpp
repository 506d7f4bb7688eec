// The engine's own start-up, over real sound: the backend's start-up answer has no section for
// the engine, so the first recognizer fetches the engine's start-up document from the speech
// service's host of the deployment, through the app's HTTP request, and then recognizes.
#include <gtest/gtest.h>

#include "speech-bridge/Speech/LibrarySpeechEngine.h"
#include "speech-bridge/SpeechRoad.h"
#include "speech-bridge/UI/RecognizerControl.h"
#include "standin/Server.h"
#include "support/Await.h"

namespace Tovrin::Parlotune {
namespace {

using Search::App::Speech::LibrarySpeechEngine;
using Tovrin::Testing::WaitUntil;
using UI::RecognizerControl;
using UI::RecognizerViewState;

constexpr const char* MusicDeviceId = "3d9b2f64-1c7e-4a85-b0e2-8f46a1c9d257";

TEST(EngineStartupRoad, WithoutItsSectionTheEngineFetchesItsOwnStartupAndRecognizes)
{
    Testing::SpeechRoad road(Testing::SpeechRoad::Engine::Untouched);
    if (!road.sound.IsUp())
        GTEST_SKIP() << "pulseaudio could not be started here";
    Standin::Server backend;
    backend.SetSpeechAddress(road.recognition.Address());
    LibrarySpeechEngine engine([&] {
        return LibrarySpeechEngine::Configuration{Testing::SpeechRoad::ApiKey, road.location,
                                                  [&] { return road.Host(); }, backend.Address(),
                                                  MusicDeviceId};
    });
    engine.ConfigureOnce();
    if (engine.IsInitializationCompleted())
        GTEST_SKIP() << "an earlier test of this process gave the engine its start-up; run this one alone";
    engine.InitializeWithXml("<?xml version=\"1.0\"?><startup><uuid>6f3c2a9e81d44b7fa05c1e9d7b2a4c83</uuid>"
                             "</startup>",
                             "parlotune");
    ASSERT_FALSE(engine.IsInitializationCompleted());
    EXPECT_EQ(ParlotuneInitializer::GetParameter("musicdeviceid"), MusicDeviceId);

    RecognizerControl control;
    QStringList finished;
    QObject::connect(&control, &RecognizerControl::finished,
                     [&](const QString& text) { finished.append(text); });
    control.StartRecognition(QStringLiteral("ru-RU"), LanguageModel::General);
    ASSERT_TRUE(WaitUntil([&] {
        return control.State() == RecognizerViewState::Recording ||
               control.State() == RecognizerViewState::Error;
    }));
    ASSERT_EQ(control.State(), RecognizerViewState::Recording)
        << control.Header().toStdString() << " "
        << (backend.Requests().empty() ? std::string("no request") : backend.Requests().front().target);
    road.sound.Say(QStringLiteral("ближайшая аптека"));
    ASSERT_TRUE(
        WaitUntil([&] { return !finished.isEmpty() || control.State() == RecognizerViewState::Results; },
                  std::chrono::seconds(40)));
    road.sound.AwaitSaid();

    // The stand-in answers only the engine's keys in their order, escaped as a form: ll=0,0 would
    // have been refused.
    const auto request = backend.WaitForRequest("GET", "/parlotune/startup", std::chrono::seconds(5));
    ASSERT_TRUE(request);
    EXPECT_NE(request->target.find("&ll=0%2C0&"), std::string::npos) << request->target;
    EXPECT_TRUE(engine.IsInitializationCompleted());
    const auto sessions = road.recognition.Sessions();
    ASSERT_EQ(sessions.size(), 1U);
    EXPECT_EQ(sessions[0].uuid, "6f3c2a9e81d44b7fa05c1e9d7b2a4c83");
}

} // namespace
} // namespace Tovrin::Parlotune
