/*
 * Tests how the application deals with the system around it: links handed to other programs,
 * consent to location, back keys, escaped exceptions, suspension and the end of a run, and facts
 * about the device. Fakes record what was asked of them, so many checks are counts of prompts,
 * notices or opened links. Coroutines and queued signals advance only while the event loop turns,
 * which Await and WaitUntil do. Tests that depend on a time limit install a manual clock. State
 * meant to survive a restart is checked by giving the same settings or state file to a second
 * object or a second run.
 */
#include <csignal>
#include <gtest/gtest.h>

#include <QGeoPositionInfoSource>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <qcoro/qcorosignal.h>

#include "platform/ApplicationLifecycle.h"
#include "platform/BackRequests.h"
#include "platform/DeviceFacts.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Geolocator.h"
#include "platform/UnhandledExceptions.h"
#include "platform/UriLauncher.h"
#include "platform/WebUrl.h"
#include "platform/async/Clock.h"
#include "support/Await.h"
#include "support/FakeLocation.h"
#include "support/FakeShell.h"
#include "support/FakeStorage.h"

namespace Tovrin::Platform {
namespace {

using Testing::Await;
using Testing::WaitUntil;
using namespace std::chrono_literals;

TEST(UriLauncherTest, OnlyTheSchemesTheAppHandsOnReachTheOpenerAndTheRestGetANotice)
{
    Testing::FakeNoticePresenter notices;
    QList<QUrl> opened;
    // Captured by reference, so changing it later changes the opener's answer for the launches
    // that follow.
    bool handles = true;
    UriLauncher launcher(notices, [&](const QUrl& uri) {
        opened.append(uri);
        return handles;
    });
    // None of these has a scheme, so they count as no address and differ from a refused one: no
    // notice is shown.
    for (const char* invalid : {"/usr/bin/xterm", "relative/path", ""})
        EXPECT_EQ(launcher.Launch(QUrl(QString::fromLatin1(invalid))), LaunchResult::InvalidUri) << invalid;
    EXPECT_TRUE(notices.notices.isEmpty()) << "no address at all is the caller's to report";

    // Refusal does not depend on letter case, as the second entry shows. An accepted scheme is not
    // enough either: "http:nohost" is refused because it has no host.
    for (const char* refused :
         {"javascript:alert(1)", "JavaScript:alert(1)", "data:text/html,<script>alert(1)</script>",
          "file:///etc/passwd", "qrc:/qt/qml/x.qml", "vbscript:msgbox", "ftp://files.example/x",
          "http:nohost", "intent://scan#Intent;scheme=zxing;end", "ssh://root@host.example"})
        EXPECT_EQ(launcher.Launch(QUrl(QString::fromLatin1(refused))), LaunchResult::Refused) << refused;
    EXPECT_TRUE(opened.isEmpty());
    // One notice for each of the ten refused addresses.
    EXPECT_EQ(notices.notices.size(), 10);
    EXPECT_EQ(notices.notices.front(), qtTrId("Platform.LinkRefused"));

    for (const char* handedOn :
         {"https://tovrin.example/", "http://tovrin.example/a?b=c", "mailto:anna@tovrin.example",
          "tel:+431234567", "sms:+431234567", "geo:48.2,16.3", "tovrinmaps://maps.example/?ll=1,2",
          "tovrinnavi://", "tovrin.weather:forecast?geoid=213", "ms-windows-store:review?PFN=x",
          "ms-settings:privacy-location"})
        EXPECT_EQ(launcher.Launch(QUrl(QString::fromLatin1(handedOn))), LaunchResult::Launched) << handedOn;
    // All eleven reached the opener, and no notice was added for them, as the count of 11 further
    // down confirms.
    EXPECT_EQ(opened.size(), 11);
    // From here the opener is still asked but reports that no program took the link, which adds
    // the eleventh notice.
    handles = false;
    EXPECT_EQ(launcher.Launch(QUrl(QStringLiteral("tovrinmaps://maps/?ll=1,2"))), LaunchResult::NoHandler);
    EXPECT_EQ(notices.notices.size(), 11);
    EXPECT_EQ(notices.notices.back(), qtTrId("Platform.NoAppForLink"));
    // Emptied so that the check after the in-app launch sees only what that launch did.
    opened.clear();

    int asked = 0;
    // A handler registered for an address takes it before the opener is asked.
    launcher.SetInAppHandler(QString::fromLatin1(Geolocator::PrivacySettingsUri), [&] { ++asked; });
    EXPECT_EQ(launcher.Launch(QUrl(QString::fromLatin1(Geolocator::PrivacySettingsUri))),
              LaunchResult::InApp);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(opened.isEmpty()) << "the app handles it itself";

    // The plus sign, digits and hyphens stay, and everything else is percent-encoded. An unescaped
    // semicolon would start a parameter in a tel address; as %3B it remains part of the number.
    EXPECT_EQ(UriLauncher::PhoneUri(QStringLiteral("+7 (495) 739-70-00;ext=1")).toEncoded(),
              "tel:+7%20%28495%29%20739-70-00%3Bext%3D1");
}

TEST(WebUrlTest, OnlyHttpAndHttpsWithAHost)
{
    for (const char* yes : {"http://a.example", "https://a.example:8443/x?y"})
        EXPECT_TRUE(IsWebUrl(QUrl(QString::fromLatin1(yes)))) << yes;
    for (const char* no :
         {"file:///x", "qrc:/x", "data:,x", "https://", "//a.example/x", "javascript:alert(1)"})
        EXPECT_FALSE(IsWebUrl(QUrl(QString::fromLatin1(no)))) << no;
}

/// A prompt whose answer the test gives later, so that two requests can wait on it at once.
class LatePrompt final : public QObject, public ILocationConsentPrompt
{
    Q_OBJECT

public:
    // Counts the question at once, then suspends until answered is emitted and returns the
    // signal's argument. The signal must come after the coroutine has begun to wait, since an
    // earlier emission is not remembered.
    QCoro::Task<bool> AskAsync() override
    {
        ++asked;
        const bool allowed = co_await qCoro(this, &LatePrompt::answered);
        co_return allowed;
    }
    // Stays at 1 if a second request joins the question already open.
    int asked = 0;

signals:
    void answered(bool allowed);
};

TEST(GeolocatorTest, TheUserIsAskedOnceBeforeAnyPositionAndTheAnswerKept)
{
    Testing::FakeSettingsStore settings;
    Testing::FakeConsentPrompt prompt;
    auto source = std::make_unique<Testing::FakePositionSource>();
    // The geolocator takes ownership of the source below, but the object itself does not move, so
    // this pointer stays valid for as long as the geolocator lives.
    auto* positions = source.get();
    positions->position = Geoposition{48.2, 16.37, 30.0, QDateTime::currentDateTimeUtc()};
    Geolocator geolocator(settings, prompt, LocationAccessMode::Ask, std::move(source));

    prompt.answer = false;
    // The first request asks and is denied; the second must use the kept answer. Hence one prompt
    // for two requests, and nothing asked of the source.
    EXPECT_FALSE(Await(geolocator.GetPositionAsync(3min, 3s)));
    EXPECT_FALSE(Await(geolocator.GetPositionAsync(3min, 5s)));
    EXPECT_EQ(prompt.asked, 1);
    EXPECT_TRUE(positions->requests.isEmpty());

    prompt.answer = true;
    // A new answer in the prompt has no effect by itself, because the refusal is kept; only asking
    // again replaces it.
    EXPECT_EQ(Await(geolocator.AskAgainAsync()), LocationAccess::Allowed);
    const auto position = Await(geolocator.GetPositionAsync(3min, 3s));
    ASSERT_TRUE(position);
    EXPECT_EQ(position->latitude, 48.2);
    // Both durations must reach the source unchanged and in this order. This is also the source's
    // first request, as the refused ones did not get that far.
    EXPECT_EQ(positions->requests.first(),
              std::pair(std::chrono::milliseconds(3min), std::chrono::milliseconds(3s)));
    EXPECT_EQ(std::get<bool>(*settings.Value(QString::fromLatin1(Geolocator::ConsentKey))), true);

    Testing::FakeConsentPrompt later;
    // A second geolocator on the same settings stands for the program after a restart; it finds
    // the consent there and leaves its own prompt alone.
    Geolocator restarted(settings, later, LocationAccessMode::Ask,
                         std::make_unique<Testing::FakePositionSource>());
    EXPECT_EQ(Await(restarted.RequestAccessAsync()), LocationAccess::Allowed);
    EXPECT_EQ(later.asked, 0);
}

TEST(GeolocatorTest, TheLocationPrivacyPageAsksAgainInTheApp)
{
    Testing::FakeSettingsStore settings;
    Testing::FakeConsentPrompt prompt;
    Geolocator geolocator(settings, prompt, LocationAccessMode::Ask,
                          std::make_unique<Testing::FakePositionSource>());
    Testing::FakeNoticePresenter notices;
    QList<QUrl> opened;
    UriLauncher launcher(notices, [&](const QUrl& uri) {
        opened.append(uri);
        return true;
    });
    // Connects the two objects: launching the privacy address now makes the geolocator ask again.
    HandlePrivacySettingsUri(launcher, geolocator);
    prompt.answer = false;
    // The first prompt, whose refusal the launch below has to overturn.
    EXPECT_EQ(Await(geolocator.RequestAccessAsync()), LocationAccess::Denied);

    prompt.answer = true;
    EXPECT_EQ(launcher.Launch(QUrl(QString::fromLatin1(Geolocator::PrivacySettingsUri))),
              LaunchResult::InApp);
    // Launch returns without waiting for the answer, so the second prompt is waited for. Two is
    // the sum of the first request and this one.
    ASSERT_TRUE(WaitUntil([&] { return prompt.asked == 2; }));
    EXPECT_TRUE(opened.isEmpty()) << "no system page is looked for";
    EXPECT_EQ(Await(geolocator.RequestAccessAsync()), LocationAccess::Allowed) << "the new answer is kept";
}

TEST(GeolocatorTest, TheDeploymentDecidesAndConcurrentRequestsShareOnePrompt)
{
    Testing::FakeSettingsStore settings;
    Testing::FakeConsentPrompt prompt;
    // With Deny, neither a request nor an explicit new question gets past the deployment's
    // decision, even though the source could answer.
    Geolocator denied(settings, prompt, LocationAccessMode::Deny,
                      std::make_unique<FixedPositionSource>(FixedPosition{1, 2, std::nullopt}));
    EXPECT_FALSE(Await(denied.GetPositionAsync(3min, 3s)));
    EXPECT_EQ(Await(denied.AskAgainAsync()), LocationAccess::Denied);
    Geolocator allowed(settings, prompt, LocationAccessMode::Allow,
                       std::make_unique<FixedPositionSource>(FixedPosition{1, 2, std::nullopt}));
    EXPECT_EQ(Await(allowed.GetPositionAsync(3min, 3s))->longitude, 2);
    // Covers the denied and the allowed geolocator together: when the deployment decides, nobody
    // is asked.
    EXPECT_EQ(prompt.asked, 0);

    LatePrompt late;
    // The settings are the ones used above, so this prompt would not be asked if Deny or Allow had
    // stored an answer in them.
    Geolocator asking(settings, late, LocationAccessMode::Ask, std::make_unique<QtPositionSource>(nullptr));
    std::optional<LocationAccess> first, second;
    // A QCoro task runs up to its first suspension when called, so both requests are already
    // waiting before the answer is emitted.
    QCoro::connect(asking.RequestAccessAsync(), &late, [&](LocationAccess access) { first = access; });
    QCoro::connect(asking.RequestAccessAsync(), &late, [&](LocationAccess access) { second = access; });
    emit late.answered(true);
    ASSERT_TRUE(WaitUntil([&] { return first && second; }));
    // Two requests, one question: the second shared the prompt that was open.
    EXPECT_EQ(late.asked, 1);
    EXPECT_EQ(*second, LocationAccess::Allowed);
    // Consent without a source: the request ends at once with nothing.
    EXPECT_FALSE(Await(asking.GetPositionAsync(3min, 1h), 5s));
}

/// A system position source that answers each request at once with the position it was given.
class AnsweringPositionSource final : public QGeoPositionInfoSource
{
public:
    explicit AnsweringPositionSource(QGeoPositionInfo answer)
        : QGeoPositionInfoSource(nullptr)
        , _answer(std::move(answer))
    {}
    // Returns an invalid position, so a usable one can only come from requestUpdate.
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }
    void startUpdates() override {}
    void stopUpdates() override {}
    // Emits inside the call, so whoever requests must be connected to the signal beforehand or the
    // answer is lost.
    void requestUpdate(int) override { emit positionUpdated(_answer); }

private:
    QGeoPositionInfo _answer;
};

TEST(GeolocatorTest, TheSystemSourceCarriesAccuracyAndGroundSpeedWhenMeasured)
{
    // Run once with both attributes set and once with neither.
    for (const bool measured : {true, false}) {
        QGeoPositionInfo info(QGeoCoordinate(48.2082, 16.3738), QDateTime::currentDateTimeUtc());
        if (measured) {
            info.setAttribute(QGeoPositionInfo::HorizontalAccuracy, 12.5);
            info.setAttribute(QGeoPositionInfo::GroundSpeed, 13.9);
        }
        QtPositionSource source(new AnsweringPositionSource(info));
        const auto position = Await(source.GetAsync(3min, 5s));
        ASSERT_TRUE(position) << measured;
        EXPECT_DOUBLE_EQ(position->latitude, 48.2082);
        // Qt reports an attribute that was not set as NaN; it must arrive as an empty optional,
        // not as a number.
        EXPECT_EQ(position->accuracy, measured ? std::optional(12.5) : std::nullopt);
        EXPECT_EQ(position->speed, measured ? std::optional(13.9) : std::nullopt);
    }
}

TEST(BackRequestsTest, KeysAndTheMouseBackButtonRaiseOneHandledSignal)
{
    QWindow window;
    window.resize(400, 720);
    window.show();
    BackRequests back;
    // Only windows that are watched turn their keys and mouse buttons into back requests.
    back.Watch(window);
    int raised = 0;
    bool handle = true;
    QObject::connect(&back, &IBackRequests::backRequested, [&](BackRequestedEventArgs* args) {
        ++raised;
        // The receiver's answer travels back through the arguments and becomes the result of
        // RequestBack.
        args->handled = handle;
    });

    // Of these five inputs three count: Escape, Alt+Left and the mouse's back button. Left alone
    // and Ctrl+Escape must not go back.
    QTest::keyClick(&window, Qt::Key_Escape);
    QTest::keyClick(&window, Qt::Key_Left, Qt::AltModifier);
    QTest::mousePress(&window, Qt::BackButton);
    QTest::keyClick(&window, Qt::Key_Left);
    QTest::keyClick(&window, Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_EQ(raised, 3);
    EXPECT_TRUE(back.RequestBack());
    handle = false;
    EXPECT_FALSE(back.RequestBack());
    // The three inputs plus the two direct calls; a request nobody handles is still raised.
    EXPECT_EQ(raised, 5);
}

TEST(UnhandledExceptionsTest, WhatEscapesAnEventHandlerIsReported)
{
    class Throwing : public QObject
    {
    public:
        // sendEvent calls this directly, so an exception not caught on the way would come out of
        // the test itself.
        bool event(QEvent*) override { throw std::runtime_error("handler failed"); }
    } throwing;
    std::vector<std::string> reported;
    UnhandledExceptions::SetHandler([&](std::exception_ptr error) {
        try {
            // An exception_ptr can't be inspected directly; throwing it again gives access to its
            // message.
            std::rethrow_exception(error);
        } catch (const std::exception& exception) {
            reported.emplace_back(exception.what());
        }
    });
    QEvent event(QEvent::User);
    // The event whose handler threw counts as not handled.
    EXPECT_FALSE(QCoreApplication::sendEvent(&throwing, &event));
    UnhandledExceptions::ReportUnhandled(std::make_exception_ptr(std::logic_error("from a detached task")));
    // The handler refers to local variables of this test, so it is removed before they go out of
    // scope.
    UnhandledExceptions::SetHandler({});
    EXPECT_EQ(reported, (std::vector<std::string>{"handler failed", "from a detached task"}));
}

TEST(UnhandledExceptionsDeathTest, TerminateReportsTheErrorFirst)
{
    // In this style the child process starts the test binary anew instead of continuing from a
    // fork, which matters when other threads are already running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in the child, so the handlers it installs don't affect later tests. The
    // expected text is looked for in the child's stderr, which is why the handler writes there.
    EXPECT_DEATH(
        {
            UnhandledExceptions::SetHandler(
                [](std::exception_ptr) { std::fputs("reported before abort\n", stderr); });
            UnhandledExceptions::InstallTerminateHandler();
            try {
                // Terminating inside the catch block leaves a current exception for the terminate
                // handler to report.
                throw std::runtime_error("fatal");
            } catch (...) {
                std::terminate();
            }
        },
        "reported before abort");
}

TEST(LifecycleTest, ExecutionStatesFollowHowTheRunEnded)
{
    QTemporaryDir folder;
    ExecutionStateFile file(folder.filePath(QStringLiteral("execution-state")));
    EXPECT_EQ(file.BeginRun(), PreviousExecutionState::NotRunning); // first start
    EXPECT_EQ(file.BeginRun(), PreviousExecutionState::NotRunning); // the run before was killed
    // Records how this run ended, for the next BeginRun to return. A run that ends without this
    // call leaves nothing to report, so the next one sees NotRunning.
    file.EndRun(PreviousExecutionState::ClosedByUser);
    EXPECT_EQ(file.BeginRun(), PreviousExecutionState::ClosedByUser);
    file.EndRun(PreviousExecutionState::Terminated);
    EXPECT_EQ(file.BeginRun(), PreviousExecutionState::Terminated);
}

TEST(LifecycleTest, MinimisingSuspendsAwaitingDeferralsAndRestoringResumes)
{
    QTemporaryDir folder;
    ExecutionStateFile file(folder.filePath(QStringLiteral("execution-state")));
    // Time stands still until the test moves it, so the limit on deferrals can't run out while the
    // test waits for window events.
    Async::ManualClock clock;
    const Async::ClockScope scope(clock);
    ApplicationLifecycle lifecycle(file);
    QWindow window;
    window.show();
    lifecycle.Watch(window);

    // Kept outside the handler, so the suspension stays open after the handler has returned.
    std::optional<SuspendingDeferral> deferral;
    int suspended = 0, resumed = 0;
    QObject::connect(&lifecycle, &IApplicationLifecycle::suspending, [&](SuspendingOperation* operation) {
        ++suspended;
        deferral = operation->GetDeferral();
    });
    QObject::connect(&lifecycle, &IApplicationLifecycle::resuming, [&] { ++resumed; });

    // The window's state change is what suspends the program; the lifecycle learns of it through
    // Watch.
    window.setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(WaitUntil([&] { return suspended == 1; }));
    EXPECT_TRUE(lifecycle.IsSuspended());
    std::optional<PreviousExecutionState> activation;
    QObject::connect(&lifecycle, &IApplicationLifecycle::activated,
                     [&](PreviousExecutionState state) { activation = state; });
    // Activating while suspended reports Suspended at once, then restores the window and resumes.
    lifecycle.Activate();
    EXPECT_EQ(activation, PreviousExecutionState::Suspended);
    ASSERT_TRUE(WaitUntil([&] { return resumed == 1 && window.windowState() != Qt::WindowMinimized; }));
    // Completed only now, which shows that resuming does not wait for the deferral.
    deferral->Complete();

    // Ending the run awaits a deferral that is never completed for the limit only.
    bool ended = false;
    QObject::connect(&lifecycle, &ApplicationLifecycle::runEnded, [&] { ended = true; });
    auto ending = lifecycle.EndRunAsync(PreviousExecutionState::Terminated);
    // No event loop has turned since the call, so EndRunAsync raises suspending itself before it
    // first waits. The handler has stored a new deferral, which is left open.
    ASSERT_EQ(suspended, 2);
    Testing::AwaitAtTheLimit(std::move(ending), clock, ApplicationLifecycle::DefaultDeferralLimit,
                             [&] { return ended; });
    EXPECT_TRUE(ended);
    // Reaching the limit ends the wait without raising suspending again.
    EXPECT_EQ(suspended, 2);
    EXPECT_EQ(file.BeginRun(), PreviousExecutionState::Terminated);
}

// The last deferral completes and the lifecycle goes before the suspension's wait resumes (the
// program's objects end in that order): the end of the run is neither recorded nor raised by the
// lifecycle that is gone, and the wait ends as cancelled.
TEST(LifecycleTest, ALifecycleGoneWhileItsSuspensionWaitsIsNotTouchedAfterwards)
{
    QTemporaryDir folder;
    ExecutionStateFile file(folder.filePath(QStringLiteral("execution-state")));
    Async::ManualClock clock;
    const Async::ClockScope scope(clock);
    // Held by pointer so that it can be destroyed while its own coroutine is still waiting.
    auto lifecycle = std::make_unique<ApplicationLifecycle>(file);
    std::optional<SuspendingDeferral> deferral;
    QObject::connect(lifecycle.get(), &IApplicationLifecycle::suspending,
                     [&](SuspendingOperation* operation) { deferral = operation->GetDeferral(); });
    bool ended = false;
    QObject::connect(lifecycle.get(), &ApplicationLifecycle::runEnded, [&] { ended = true; });

    auto ending = lifecycle->EndRunAsync(PreviousExecutionState::Terminated);
    // suspending is raised within the call above, so the deferral must already be here.
    ASSERT_TRUE(deferral);
    // The event loop must not turn between these two steps, or the wait could resume while the
    // lifecycle still exists.
    deferral->Complete();
    lifecycle.reset();
    // The caller of EndRunAsync still gets an outcome, an exception instead of a wait without end.
    EXPECT_THROW(Await(std::move(ending)), Tovrin::OperationCanceledException);
    // Moves past the limit and turns the loop, so that a timer left behind would fire now and show
    // in the checks below.
    clock.Advance(ApplicationLifecycle::DefaultDeferralLimit);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ended);
    EXPECT_EQ(file.BeginRun(), PreviousExecutionState::NotRunning) << "nothing recorded after it went";
}

TEST(LifecycleTest, SigtermArrivesAsASignalOfTheEventLoop)
{
    // Must exist before the signal is raised: the default action of SIGTERM ends the process.
    TerminationSignal termination;
    bool requested = false;
    QObject::connect(&termination, &TerminationSignal::terminationRequested, [&] { requested = true; });
    ::raise(SIGTERM);
    EXPECT_TRUE(WaitUntil([&] { return requested; }));
}

TEST(DeviceFactsTest, FactsComeFromDmiAndTheIdentifierIsKeptPerInstallation)
{
    QTemporaryDir dmi;
    // The files end in a line break, as the kernel's do; it must not become part of the values.
    WriteFileAtomically(dmi.filePath(QStringLiteral("sys_vendor")), "Tovrin Labs\n");
    WriteFileAtomically(dmi.filePath(QStringLiteral("product_name")), "Pocket 3\n");
    Testing::FakeSettingsStore settings;
    const DeviceFacts facts(settings, dmi.path());
    EXPECT_EQ(facts.Manufacturer(), QStringLiteral("Tovrin Labs"));
    EXPECT_EQ(facts.Model(), QStringLiteral("Pocket 3"));
    // 36 characters is the length of a UUID written without braces.
    EXPECT_EQ(facts.AdvertisingId().size(), 36);
    // A second object on the same settings finds the identifier the first one stored, while empty
    // settings lead to a new one.
    EXPECT_EQ(DeviceFacts(settings, dmi.path()).AdvertisingId(), facts.AdvertisingId());
    Testing::FakeSettingsStore otherInstallation;
    EXPECT_NE(DeviceFacts(otherInstallation, dmi.path()).AdvertisingId(), facts.AdvertisingId());

    // Four parts of 16 bits each, the major number highest: 6.1.0-18 packs as 6, 1, 0, 18 and
    // gives 1688854155231250 in decimal. The text after the fourth number is ignored.
    EXPECT_EQ(DeviceFacts::PackVersion(QStringLiteral("6.1.0-18-amd64")),
              QString::number((6ull << 48) | (1ull << 32) | 18ull));
    // Missing parts count as zero.
    EXPECT_EQ(DeviceFacts::PackVersion(QStringLiteral("6")), QString::number(6ull << 48));
}

TEST(DeviceFactsTest, LanguageAndOrientation)
{
    // The language list goes before the locale, and its first supported entry wins: "de:tr" skips
    // de and gives tr. Region and encoding are cut off, so "ru_RU.UTF-8" gives ru. "C" or nothing
    // at all falls back to en.
    const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
        {"", "ru_RU.UTF-8", "ru"}, {"uk:ru", "en_US.UTF-8", "uk"},
        {"de:tr", "", "tr"},       {"en_GB:ru", "ru_RU", "en"},
        {"", "C", "en"},           {"", "", "en"}};
    for (const auto& [language, lang, expected] : cases)
        EXPECT_EQ(SystemLanguage(QString::fromLatin1(language), QString::fromLatin1(lang)),
                  QLatin1String(expected))
            << language << " " << lang;

    QWindow window;
    window.resize(720, 400);
    // Measured from the window's own size, 720 wide and 400 high, not from the screen's.
    const ScreenInfo wide = WindowScreenFacts(window).Measure();
    EXPECT_TRUE(wide.landscape);
    EXPECT_EQ(wide.logicalSize, QSizeF(720, 400));
    // An explicit choice settles the theme by itself.
    EXPECT_TRUE(ThemeSource(ThemeChoice::Dark).IsDark());
    EXPECT_FALSE(ThemeSource(ThemeChoice::Light).IsDark());
}

} // namespace
} // namespace Tovrin::Platform

#include "ShellTest.moc"
