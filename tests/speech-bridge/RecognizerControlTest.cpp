/*
 * Drives a RecognizerControl with a fake engine and checks what the dialog would show: its state,
 * header text, result list and power. A test raises events on the recognizer made last, waits
 * until the control has taken them in, and then compares. The fixture records the control's
 * signals in two lists and starts a session in its constructor, so a fixture test begins with one
 * recognizer already made and started. The last test needs no engine: it feeds power values to
 * PowerCircles and watches its rows come and go.
 */
#include "speech-bridge/UI/RecognizerControl.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "platform/Errors.h"
#include "speech-bridge/FakeRecognizer.h"
#include "speech-bridge/UI/PowerCircles.h"
#include "speech-bridge/UI/Strings.h"
#include "support/Await.h"

namespace Tovrin::Parlotune::UI {
namespace {

using Resources::Strings;
using Testing::FakeEngine;
using Tovrin::Testing::WaitUntil;
using State = RecognizerViewState;

class RecognizerControlTest : public testing::Test
{
protected:
    RecognizerControlTest()
    {
        QObject::connect(&_control, &RecognizerControl::stateChanged,
                         [this](State state) { _states.push_back(state); });
        QObject::connect(&_control, &RecognizerControl::finished,
                         [this](const QString& text) { _finished.append(text); });
        // Started only after both signals are connected, so a change made by the start itself
        // would be recorded too.
        _control.StartRecognition(QStringLiteral("ru-RU"), LanguageModel::General);
    }

    /// Engine events are delivered on the control's thread, later: wait for them.
    bool Settle(size_t states)
    {
        // Compares for equality, so a surplus change that arrives before the check makes the wait
        // fail instead of passing unnoticed.
        return WaitUntil([&] { return _states.size() == states; });
    }

    // Must stand before the control, which is built from it and, being declared later, is
    // destroyed first.
    FakeEngine _engine;
    RecognizerControl _control{_engine.Engine()};
    std::vector<State> _states;
    QStringList _finished;
};

TEST_F(RecognizerControlTest, FollowsTheEnginesStatus)
{
    ASSERT_EQ(_engine.made.size(), 1U);
    EXPECT_EQ(_engine.Last().Language(), "ru-RU");
    EXPECT_EQ(_engine.Last().starts, 1);

    _engine.Last().RaiseStatus(RecognizerStatus::Starting); // Empty: no change
    _engine.Last().RaiseStatus(RecognizerStatus::Recording);
    _engine.Last().RaiseStatus(RecognizerStatus::Processing);
    _engine.Last().RaiseStatus(RecognizerStatus::Idle); // changes nothing
    ASSERT_TRUE(Settle(2));
    // One more round of the event loop gives an unwanted third change the chance to show itself
    // before the lists are compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(_states, (std::vector<State>{State::Recording, State::Processing}));
    EXPECT_EQ(_control.Header(), Strings::StatusProcessing());
}

TEST_F(RecognizerControlTest, StartingBeforeTheEngineIsInitializedShowsInitializing)
{
    // The session was already started by the fixture, so the flag counts when the status is
    // handled: the same Starting that changes nothing in the test above now leads to Initializing.
    _engine.initialized = false;
    _engine.Last().RaiseStatus(RecognizerStatus::Starting);
    ASSERT_TRUE(Settle(1));
    EXPECT_EQ(_control.State(), State::Initializing);
    EXPECT_EQ(_control.Header(), Strings::StatusInitializing());
}

TEST_F(RecognizerControlTest, OneHypothesisFinishesAndSeveralAreOfferedToChoose)
{
    _engine.Last().RaiseStatus(RecognizerStatus::Recording);
    _engine.Last().RaiseDone({"moscow"});
    // A single hypothesis needs no choice, so its text is sent through finished and the control
    // falls back to Empty with no header.
    ASSERT_TRUE(WaitUntil([&] { return !_finished.isEmpty(); }));
    EXPECT_EQ(_finished, QStringList{QStringLiteral("moscow")});
    EXPECT_EQ(_control.State(), State::Empty);
    EXPECT_EQ(_control.Header(), QString());

    _control.retry();
    // The retry has made a new recognizer, so Last() is now a different object from the one that
    // reported the single hypothesis.
    _engine.Last().RaiseDone({"moscow", "moscow time"});
    ASSERT_TRUE(WaitUntil([&] { return _control.State() == State::Results; }));
    EXPECT_EQ(_control.Results(), (QStringList{QStringLiteral("moscow"), QStringLiteral("moscow time")}));
    EXPECT_EQ(_control.Header(), Strings::StatusResults());
    // The index counts from 0, so 1 picks "moscow time". The choice takes effect within the call,
    // hence no wait before the checks.
    _control.chooseResult(1);
    EXPECT_EQ(_finished.back(), QStringLiteral("moscow time"));
    EXPECT_TRUE(_control.Results().isEmpty());
}

TEST_F(RecognizerControlTest, ErrorsAreShownWithTheirTextsAndACancelIsSilent)
{
    struct Case
    {
        ErrorCode code;
        QString header;
    };
    const std::vector<Case> cases = {
        {ErrorCode::Network, Strings::ErrorNetwork()},        {ErrorCode::NoVoice, Strings::ErrorNoVoice()},
        {ErrorCode::Server, Strings::ErrorUnknown()},         {ErrorCode::Audio, Strings::ErrorUnknown()},
        {static_cast<ErrorCode>(3), Strings::ErrorUnknown()},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.code));
        // Leaves the Error state of the round before; otherwise the wait for Error below could be
        // satisfied by the old error.
        _control.retry();
        _engine.Last().RaiseStatus(RecognizerStatus::Recording);
        ASSERT_TRUE(WaitUntil([&] { return _control.State() == State::Recording; }));
        // The cancel comes just before the real error, and the header checked below must be the
        // real error's.
        _engine.Last().RaiseError(ErrorCode::Canceled);
        _engine.Last().RaiseError(test.code);
        ASSERT_TRUE(WaitUntil([&] { return _control.State() == State::Error; }));
        EXPECT_EQ(_control.Header(), test.header);
    }

    // A second error keeps the state and replaces the text.
    _states.clear();
    _control.retry();
    _engine.Last().RaiseError(ErrorCode::Network);
    _engine.Last().RaiseError(ErrorCode::Server);
    ASSERT_TRUE(WaitUntil([&] { return _control.Header() == Strings::ErrorUnknown(); }));
    // Empty comes from the retry, which leaves the Error of the loop's last case. The two errors
    // together add a single Error.
    EXPECT_EQ(_states, (std::vector<State>{State::Empty, State::Error}));

    // An empty list of hypotheses is neither finished nor offered for choice: it becomes an error
    // with a text of its own.
    _engine.Last().RaiseDone({});
    ASSERT_TRUE(WaitUntil([&] { return _control.Header() == Strings::ErrorNoResults(); }));
    EXPECT_EQ(_control.State(), State::Error);
}

TEST_F(RecognizerControlTest, FinishWorksOnlyWhileRecordingAndRetryStartsANewRecognizer)
{
    // Called once in Empty and once in Processing; neither call may reach the recognizer, so its
    // count stays 0.
    _control.finish();
    _engine.Last().RaiseStatus(RecognizerStatus::Processing);
    ASSERT_TRUE(Settle(1));
    _control.finish();
    EXPECT_EQ(_engine.Last().finishes, 0);

    // Kept apart because Last() means the new recognizer once the retry has run.
    auto first = _engine.made.front();
    _control.retry();
    ASSERT_EQ(_engine.made.size(), 2U);
    EXPECT_EQ(_control.State(), State::Empty);
    EXPECT_EQ(_engine.Last().Language(), "ru-RU");
    EXPECT_EQ(_engine.Last().starts, 1);
    EXPECT_EQ(first->cancels, 0); // detached, not cancelled

    // The old recognizer no longer reaches the dialog.
    first->RaiseStatus(RecognizerStatus::Recording);
    _engine.Last().RaiseStatus(RecognizerStatus::Recording);
    ASSERT_TRUE(WaitUntil([&] { return _control.State() == State::Recording; }));
    _control.finish();
    EXPECT_EQ(_engine.Last().finishes, 1);

    // A null language is refused with an exception before a recognizer is made, so the count stays
    // at 2.
    EXPECT_THROW(_control.StartRecognition(QString(), LanguageModel::General), ArgumentException);
    EXPECT_EQ(_engine.made.size(), 2U);
}

TEST_F(RecognizerControlTest, PowerReachesTheViewWhileRecordingAndTheEndCancelsTheSession)
{
    _engine.Last().RaiseStatus(RecognizerStatus::Recording);
    _engine.Last().RaisePower(0.6F);
    // The bound lies a little below 0.6 because the float 0.6F does not convert to exactly the
    // double 0.6.
    ASSERT_TRUE(WaitUntil([&] { return _control.Power() > 0.59; }));

    auto recognizer = _engine.made.front();
    {
        // Goes out of scope without having finished, so its destructor has to cancel the
        // recognizer. A retry, in contrast, only detaches the old one.
        RecognizerControl leaving(_engine.Engine());
        leaving.StartRecognition(QStringLiteral("tr-TR"), LanguageModel::General);
    }
    EXPECT_EQ(_engine.Last().cancels, 1);
    // An event after the control is gone reaches nothing.
    _engine.Last().RaiseStatus(RecognizerStatus::Recording);
    // Lets an event still queued for the destroyed control be delivered now, inside the test,
    // where a stray access could show.
    QCoreApplication::processEvents();
}

TEST(PowerCirclesTest, EveryRiseWithinTheRangeStartsOneRingThatIsGoneAfterASecond)
{
    PowerCircles circles;
    const auto opacities = [&] {
        std::vector<double> values;
        for (int row = 0; row < circles.rowCount(); ++row)
            values.push_back(circles.data(circles.index(row), PowerCircles::StartOpacityRole).toDouble());
        return values;
    };
    // 0.1, 0.3, 0.5 and 0.9 each lie above the value before them and start a ring. 0.2 and 0.0 are
    // falls, the second 0.5 is no rise, and 1.5 is a rise beyond the range, which leaves four
    // rings.
    for (const double power : {0.1, 0.3, 0.2, 0.5, 0.5, 0.9, 0.0, 1.5})
        circles.SetPower(power);
    const auto started = opacities();
    ASSERT_EQ(started.size(), 4U);
    EXPECT_DOUBLE_EQ(started[0], 0.1 + 0.2);
    EXPECT_DOUBLE_EQ(started[1], 0.3 + 0.2);
    EXPECT_DOUBLE_EQ(started[2], 0.5 + 0.2);
    // The start opacity is the power plus 0.2, capped at 1: 0.9 + 0.2 would be 1.1.
    EXPECT_DOUBLE_EQ(started[3], 1.0);

    EXPECT_TRUE(WaitUntil([&] { return circles.rowCount() == 0; }, std::chrono::seconds(3)));
}

} // namespace
} // namespace Tovrin::Parlotune::UI
