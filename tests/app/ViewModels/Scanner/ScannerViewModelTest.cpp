#include "app/ViewModels/Scanner/ScannerViewModel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/MediaTesting.h"
#include "app/Resources/ScannerStrings.h"
#include "app/ViewModels/Kavlo/KavloTesting.h"
#include "app/ViewModels/SearchMessage.h"
#include "platform/async/Clock.h"
#include "platform/mvvm/EventAggregator.h"
#include "platform/mvvm/NavigationService.h"
#include "support/Await.h"
#include "support/CodePictures.h"
#include "support/FakeCamera.h"
#include "support/FakeLifecycle.h"
#include "support/FakeShell.h"

namespace Tovrin::Search::App::ViewModels {
namespace {

using namespace std::chrono_literals;
using Platform::CameraPanel;
using Resources::ScannerStrings;
using Tovrin::Testing::CodePictures;
using Tovrin::Testing::WaitUntil;
using LoggedTexts = Search::Testing::Kavlo::LoggedTexts;

const QString Link = u"https://tovrin.example/scan?id=42"_qs;
const QString Ean = u"4006381333931"_qs;

/// The page that the scanner goes back to.
class HomePage final : public Mvvm::Screen
{};

class SearchRecorder final : public QObject, public Mvvm::IHandle<SearchMessage>
{
public:
    void Handle(const SearchMessage& message) override
    {
        searches.emplace_back(message.Text(), message.Source());
    }
    std::vector<std::pair<QString, Serp::QuerySource>> searches;
};

class ScannerPage : public ::testing::Test
{
protected:
    ScannerPage()
    {
        Globalization::ResourceLoader::SetLanguage(u"en"_qs);
        LoggedTexts::Instance().Clear();
        container.PerRequest<HomePage>([](auto&) { return std::make_shared<HomePage>(); });
        container.PerRequest<ScannerViewModel>([this](auto&) {
            auto scanner = std::make_shared<ScannerViewModel>(screen, aggregator, launcher, navigation,
                                                              camera, clipboard, lifecycle);
            made = scanner;
            return scanner;
        });
        aggregator.Subscribe(&searches);
        navigation.NavigateTo<HomePage>();
        camera.script->frames = {Blank(), Blank()};
    }

    static QImage Blank()
    {
        QImage blank(640, 480, QImage::Format_RGB32);
        blank.fill(Qt::white);
        return blank;
    }
    /// A camera frame that shows the picture in its middle.
    QImage Frame(const QString& picture) { return CodePictures::Load(pictures.Framed(picture, 640, 480)); }

    /// Opens the page and waits until it scans (or has failed).
    ScannerViewModel& Open()
    {
        navigation.NavigateTo<ScannerViewModel>();
        EXPECT_TRUE(WaitUntil([this] {
            return Scanner()->Message() == ScannerStrings::FailureMessage() ||
                   (Scanner()->Message() == ScannerStrings::ScanningMessage() && clock.PendingCount() > 0);
        }));
        return *Scanner();
    }
    ScannerViewModel* Scanner() const { return made.lock().get(); }

    /// One pass of the loop: the wait, a grab and its decoding, up to the next wait or the result.
    void Pass()
    {
        const int before = Grabs();
        clock.Advance(ScannerViewModel::DecodeInterval);
        ASSERT_TRUE(WaitUntil([&] {
            return Grabs() > before &&
                   (clock.NextDueIn() == ScannerViewModel::DecodeInterval || Scanner()->HasResult() ||
                    Scanner()->Message() == ScannerStrings::FailureMessage());
        }));
    }
    int Grabs() const
    {
        int grabs = 0;
        for (const auto& capture : camera.captures)
            grabs += capture ? capture->grabs : 0;
        return grabs;
    }
    static bool Logged(const QString& event)
    {
        return WaitUntil([&] { return LoggedTexts::Instance().Events().contains(event); }, 5s);
    }

    Async::ManualClock clock;
    Async::ClockScope clockScope{clock};
    CodePictures pictures;
    Mvvm::Container container;
    Mvvm::NavigationService navigation{container};
    Mvvm::EventAggregator aggregator;
    SearchRecorder searches;
    Tovrin::Testing::FakeDeviceInfo screen{800}; // 800 x 800 logical pixels
    Search::Testing::Kavlo::FakeLauncher launcher;
    Tovrin::Testing::FakeCamera camera;
    Tovrin::Testing::FakeClipboard clipboard;
    Tovrin::Testing::FakeApplicationLifecycle lifecycle;
    std::weak_ptr<ScannerViewModel> made;
};

TEST_F(ScannerPage, TheCameraStartsWithThePageAndTheFirstCodeEndsTheScan)
{
    camera.script->frames = {Blank(), Frame(pictures.Qr(Link, 3)), Blank()};
    camera.script->autoFocus = true;
    container.Get<ScannerViewModel>(); // made, but its page is not open
    EXPECT_EQ(camera.enumerations, 0);
    EXPECT_TRUE(camera.captures.empty());

    auto& scanner = Open();
    auto* capture = camera.Last();
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(scanner.Capture(), capture);
    EXPECT_EQ(scanner.Message(), ScannerStrings::ScanningMessage());
    EXPECT_EQ(capture->openedDevice, "back");
    EXPECT_TRUE(capture->flashSwitchedOff);
    EXPECT_TRUE(capture->previewing);
    // A stated back camera's 640 x 480 frames stand upright: 480 x 640 on an 800 px wide screen.
    EXPECT_EQ(capture->Rotation(), 90);
    EXPECT_DOUBLE_EQ(scanner.Width(), 800);
    EXPECT_DOUBLE_EQ(scanner.Height(), 800.0 * 640 / 480);

    Pass();
    EXPECT_FALSE(scanner.HasResult());
    Pass();
    ASSERT_TRUE(scanner.HasResult());
    EXPECT_EQ(scanner.Result(), Link);
    EXPECT_EQ(scanner.Image().size(), QSize(480, 640));
    EXPECT_TRUE(scanner.IsOpenVisible());
    EXPECT_TRUE(scanner.IsCopyVisible());
    EXPECT_FALSE(scanner.IsSearchVisible());
    EXPECT_FALSE(capture->previewing);
    EXPECT_EQ(capture->focusRequests, 2);
    EXPECT_TRUE(Logged(u"Scanner: decoded"_qs));
    EXPECT_EQ(clock.PendingCount(), 0U) << "the scan ended";

    // Back with a result clears it, stays and scans again; back without one leaves.
    CancelEventArgs back;
    scanner.OnBack(back);
    EXPECT_TRUE(back.Cancel);
    EXPECT_FALSE(scanner.HasResult());
    EXPECT_TRUE(scanner.Image().isNull());
    EXPECT_FALSE(scanner.IsOpenVisible() || scanner.IsCopyVisible() || scanner.IsSearchVisible());
    EXPECT_TRUE(capture->previewing);
    Pass();
    EXPECT_EQ(capture->grabs, 3);
    CancelEventArgs leave;
    scanner.OnBack(leave);
    EXPECT_FALSE(leave.Cancel);
}

TEST_F(ScannerPage, TheBackCameraIsChosenAndOnlyAStatedOneIsTurned)
{
    struct Case
    {
        const char* name;
        std::vector<Platform::CameraDeviceInfo> devices;
        std::optional<QByteArray> chosen; ///< none: the page fails
        int rotation = 0;
        double height = 0;
    };
    const Case cases[] = {
        {"front only", {{"front", u"Front"_qs, CameraPanel::Front}}, std::nullopt},
        {"none", {}, std::nullopt},
        {"front and an unstated one",
         {{"front", u"Front"_qs, CameraPanel::Front}, {"usb", u"Webcam"_qs, std::nullopt}},
         "usb",
         0,
         800},
        {"the stated back one first",
         {{"front", u"Front"_qs, CameraPanel::Front},
          {"back", u"Back"_qs, CameraPanel::Back},
          {"usb", u"Webcam"_qs, std::nullopt}},
         "back",
         90,
         800.0 * 640 / 480},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoggedTexts::Instance().Clear();
        camera.devices = c.devices;
        camera.captures.clear();
        auto& scanner = Open();
        if (!c.chosen) {
            EXPECT_EQ(scanner.Message(), ScannerStrings::FailureMessage());
            EXPECT_TRUE(camera.captures.empty());
            EXPECT_EQ(scanner.Capture(), nullptr);
            EXPECT_TRUE(WaitUntil(
                [] { return LoggedTexts::Instance().Errors().contains(u"Camera not found"_qs); }, 5s));
        } else {
            ASSERT_NE(camera.Last(), nullptr);
            EXPECT_EQ(camera.Last()->openedDevice, *c.chosen);
            EXPECT_EQ(camera.Last()->Rotation(), c.rotation);
            EXPECT_DOUBLE_EQ(scanner.Height(), c.height);
            Pass();
            EXPECT_EQ(camera.Last()->focusRequests, 0) << "no focus without automatic focus";
        }
        navigation.GoBack();
        EXPECT_EQ(camera.OpenCount(), 0);
    }
}

TEST_F(ScannerPage, LeavingOrSuspendingWhileTheCameraStartsClosesIt)
{
    for (const bool leave : {true, false}) {
        SCOPED_TRACE(leave ? "left" : "suspended");
        LoggedTexts::Instance().Clear();
        Async::TaskCompletionSource<void> opening;
        camera.script->holdOpening = opening;
        navigation.NavigateTo<ScannerViewModel>();
        const auto scanner = made.lock();
        ASSERT_TRUE(WaitUntil([&] { return camera.Last() && !camera.Last()->openedDevice.isEmpty(); }));
        auto* capture = camera.Last();
        if (leave)
            navigation.GoBack();
        else
            lifecycle.Suspend();
        opening.TrySetResult();
        ASSERT_TRUE(WaitUntil([&] { return capture->IsClosed(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(camera.OpenCount(), 0);
        EXPECT_EQ(scanner->Capture(), nullptr);
        EXPECT_EQ(scanner->Message(), ScannerStrings::InitializingMessage());
        EXPECT_EQ(clock.PendingCount(), 0U) << "nothing scans";
        EXPECT_TRUE(LoggedTexts::Instance().Errors().isEmpty());
        if (!leave) {
            lifecycle.Resume();
            clock.Advance(ScannerViewModel::ResumeDelay);
            ASSERT_TRUE(WaitUntil([&] { return scanner->Message() == ScannerStrings::ScanningMessage(); }));
            EXPECT_EQ(camera.OpenCount(), 1);
            navigation.GoBack();
        }
        camera.captures.clear();
    }
}

TEST_F(ScannerPage, OneLoopRunsHoweverOftenTheCameraStarts)
{
    auto& scanner = Open();
    scanner.Initialize();
    scanner.Initialize();
    ASSERT_TRUE(WaitUntil(
        [&] { return camera.captures.size() == 3 && camera.OpenCount() == 1 && clock.PendingCount() > 0; }));
    EXPECT_EQ(scanner.Capture(), camera.Last());
    for (int pass = 1; pass <= 3; ++pass) {
        Pass();
        EXPECT_EQ(Grabs(), pass);
    }
    EXPECT_EQ(camera.Last()->grabs, 3);
    EXPECT_EQ(clock.PendingCount(), 1U);
}

TEST_F(ScannerPage, AFailureInTheLoopShowsTheFailureMessageButTheClosedCameraDoesNot)
{
    auto& scanner = Open();
    lifecycle.Suspend(); // closes the camera while the loop waits
    clock.Advance(ScannerViewModel::DecodeInterval);
    QCoreApplication::processEvents();
    EXPECT_EQ(Grabs(), 0);
    EXPECT_EQ(scanner.Message(), ScannerStrings::ScanningMessage());
    EXPECT_TRUE(LoggedTexts::Instance().Errors().isEmpty());

    camera.script->frameError = "the sensor stopped";
    lifecycle.Resume();
    clock.Advance(ScannerViewModel::ResumeDelay);
    ASSERT_TRUE(WaitUntil([&] { return camera.OpenCount() == 1 && clock.PendingCount() > 0; }));
    Pass();
    EXPECT_EQ(scanner.Message(), ScannerStrings::FailureMessage());
    EXPECT_TRUE(
        WaitUntil([] { return LoggedTexts::Instance().Errors().contains(u"the sensor stopped"_qs); }, 5s));
    EXPECT_EQ(clock.PendingCount(), 0U) << "the loop ended";
}

TEST_F(ScannerPage, EachResumptionRestartsTheCameraOnceASecondLaterUnlessSuspendedOrLeft)
{
    auto& scanner = Open();
    const auto opened = [&] { return static_cast<int>(camera.captures.size()); };

    lifecycle.Suspend();
    EXPECT_EQ(camera.OpenCount(), 0);
    lifecycle.Resume();
    clock.Advance(ScannerViewModel::ResumeDelay - 1ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(opened(), 1);
    clock.Advance(1ms);
    ASSERT_TRUE(WaitUntil([&] { return camera.OpenCount() == 1 && opened() == 2; }));

    // Two resumptions within the second: one restart, a second after the last.
    lifecycle.Suspend();
    lifecycle.Resume();
    clock.Advance(500ms);
    lifecycle.Resume();
    clock.Advance(999ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(opened(), 2);
    clock.Advance(1ms);
    ASSERT_TRUE(WaitUntil([&] { return camera.OpenCount() == 1 && opened() == 3; }));
    clock.Advance(5s);
    QCoreApplication::processEvents();
    EXPECT_EQ(opened(), 3);

    // Suspended again before the second is out: no restart.
    lifecycle.Suspend();
    lifecycle.Resume();
    clock.Advance(500ms);
    lifecycle.Suspend();
    clock.Advance(5s);
    QCoreApplication::processEvents();
    EXPECT_EQ(opened(), 3);
    EXPECT_EQ(camera.OpenCount(), 0);

    // Left before the second is out: no restart, and nothing follows the app any more.
    lifecycle.Resume();
    clock.Advance(500ms);
    navigation.GoBack();
    EXPECT_EQ(Scanner(), nullptr);
    clock.Advance(5s);
    lifecycle.Suspend();
    lifecycle.Resume();
    clock.Advance(5s);
    QCoreApplication::processEvents();
    EXPECT_EQ(opened(), 3);
    EXPECT_EQ(camera.OpenCount(), 0);
    static_cast<void>(scanner);
}

TEST_F(ScannerPage, AResultStaysThroughASuspensionUntilBack)
{
    camera.script->frames = {Frame(pictures.Qr(Link, 3))};
    auto& scanner = Open();
    Pass();
    ASSERT_TRUE(scanner.HasResult());
    lifecycle.Suspend();
    lifecycle.Resume();
    clock.Advance(ScannerViewModel::ResumeDelay);
    ASSERT_TRUE(WaitUntil([&] { return camera.OpenCount() == 1 && camera.captures.size() == 2; }));
    clock.Advance(5s);
    QCoreApplication::processEvents();
    EXPECT_EQ(camera.Last()->grabs, 0) << "no scan under the result";
    EXPECT_EQ(scanner.Result(), Link);

    CancelEventArgs back;
    scanner.OnBack(back);
    EXPECT_TRUE(back.Cancel);
    EXPECT_TRUE(camera.Last()->previewing);
    Pass();
    EXPECT_EQ(camera.Last()->grabs, 1);
}

TEST_F(ScannerPage, TheActionsOpenCopyOrSearchTheText)
{
    camera.script->frames = {Frame(pictures.Qr(Link, 3))};
    auto* scanner = &Open();
    Pass();
    ASSERT_EQ(scanner->Result(), Link);
    scanner->CopyCommand()->execute();
    EXPECT_EQ(clipboard.texts, QStringList{Link});
    EXPECT_TRUE(Logged(u"Scanner: copy"_qs));
    EXPECT_EQ(navigation.Current().get(), scanner) << "copy stays";

    scanner->OpenCommand()->execute();
    ASSERT_TRUE(WaitUntil([&] { return Scanner() == nullptr; }));
    EXPECT_EQ(launcher.launched, QStringList{Link});
    EXPECT_TRUE(Logged(u"Scanner: open"_qs));

    camera.script->frames = {Frame(pictures.Ean13(u"400638133393"_qs, 2))};
    scanner = &Open();
    Pass();
    ASSERT_EQ(scanner->Result(), Ean);
    EXPECT_TRUE(scanner->IsSearchVisible());
    EXPECT_FALSE(scanner->IsOpenVisible());
    scanner->SearchCommand()->execute();
    ASSERT_TRUE(WaitUntil([&] { return Scanner() == nullptr; }));
    ASSERT_EQ(searches.searches.size(), 1U);
    EXPECT_EQ(searches.searches[0].first, Ean);
    EXPECT_EQ(searches.searches[0].second, Serp::QuerySource::type);
    EXPECT_TRUE(Logged(u"Scanner: search"_qs));
    EXPECT_EQ(camera.OpenCount(), 0);
}

TEST_F(ScannerPage, WhatTheLauncherHandsOnIsOfferedToOpenAndEveryOtherTextToSearch)
{
    struct Case
    {
        QString text;
        bool isLink;
    };
    const std::vector<Case> cases = {
        {Link, true},
        {u"tovrin.ru/scan"_qs, true}, // completed into an http address
        {u"WIFI:S:Home;T:WPA;P:secret;;"_qs, false},
        {u"BEGIN:VCARD\nVERSION:3.0\nFN:Anna\nEND:VCARD"_qs, false},
        {u"mailto:anna@tovrin.example"_qs, true},
        {u"tel:+431234567"_qs, true},
        {u"geo:48.2082,16.3738"_qs, true},
        {u"  JavaScript:alert(document.cookie)"_qs, false},
        {u"data:text/html,<script>alert(1)</script>"_qs, false},
        {u"file:///etc/passwd"_qs, false},
        {u"Fresh milk 1 l"_qs, false},
    };
    for (const auto& [text, isLink] : cases) {
        SCOPED_TRACE(text.toStdString());
        camera.script->frames = {Frame(pictures.Qr(text, 3))};
        auto& scanner = Open();
        Pass();
        ASSERT_EQ(scanner.Result(), text);
        EXPECT_TRUE(scanner.IsCopyVisible());
        EXPECT_EQ(scanner.IsOpenVisible(), isLink);
        EXPECT_EQ(scanner.IsSearchVisible(), !isLink);
        navigation.GoBack();
        ASSERT_TRUE(WaitUntil([&] { return Scanner() == nullptr; }));
    }
}

} // namespace
} // namespace Tovrin::Search::App::ViewModels
