/*
 * Takes the speech page's view model through whole visits, with real navigation and events but
 * fakes for the startup service, its repository, the speech engine and the recognizers. On a first
 * visit the startup handshake runs, its document goes to the speech engine, and then a recognizer
 * starts; a recognized text leads back to the home screen and arrives there as a search message.
 * Tests steer this path by setting the fakes' flags before opening the page and by raising events
 * afterwards. The final test checks for which languages the launcher offers voice search.
 */
#include "speech-bridge/ViewModels/SpeechRecognizerViewModel.h"

#include <gtest/gtest.h>

#include "app/ViewModels/SearchMessage.h"
#include "platform/async/Detach.h"
#include "speech-bridge/FakeRecognizer.h"
#include "speech-bridge/FakeSpeechPage.h"
#include "speech-bridge/Speech/SpeechRecognizerLauncher.h"
#include "speech-bridge/UI/Strings.h"
#include "support/Await.h"

namespace Tovrin::Search::App::ViewModels {
namespace {

using Parlotune::LanguageModel;
using Parlotune::RecognizerStatus;
using Parlotune::UI::RecognizerViewState;
using Patterns::ServiceState;
using Tovrin::Testing::WaitUntil;
using namespace App::Testing;

// The screen below the speech page in the navigation. It keeps the text and source of each search
// message, so a test can see what a visit led to.
class HomeScreen final : public Mvvm::Screen, public Mvvm::IHandle<SearchMessage>
{
public:
    void Handle(const SearchMessage& message) override
    {
        searches.emplace_back(message.Text(), message.Source());
    }
    std::vector<std::pair<QString, Serp::QuerySource>> searches;
};

class SpeechRecognizerViewModelTest : public testing::Test
{
protected:
    SpeechRecognizerViewModelTest()
    {
        // The same text is expected in the engine's documents later, which shows that it was
        // handed on unchanged.
        _repository.model->Xml = QStringLiteral("<startup><parlotune/></startup>");
        // Hands out the object the fixture holds, so OnHome can compare pointers and the recorded
        // searches belong to the screen being shown.
        _container.Singleton<HomeScreen>([this](Mvvm::Container&) { return _home; });
        // Builds a fresh view model for each request, so a second visit shares no recognizer state
        // with the first; only the fakes carry over.
        _container.PerRequest<SpeechRecognizerViewModel>([this](Mvvm::Container&) {
            return std::make_shared<SpeechRecognizerViewModel>(_events, _locale, _navigation, _startup,
                                                               _repository, _engine, _recognizers.Engine());
        });
        _events.Subscribe(_home.get());
        // Gives GoBack a screen to return to; it has to happen before the speech page is opened.
        _navigation.NavigateTo<HomeScreen>();
    }

    /// Opens the speech page as its view does.
    SpeechRecognizerViewModel& Open()
    {
        _navigation.NavigateTo<SpeechRecognizerViewModel>();
        // The cast to a reference throws std::bad_cast if the navigation did not land on the
        // speech page, which fails the test at once.
        auto& page = dynamic_cast<SpeechRecognizerViewModel&>(*_navigation.Current());
        page.viewReady();
        return page;
    }
    bool OnHome() const { return _navigation.Current().get() == _home.get(); }

    Mvvm::Container _container;
    Mvvm::EventAggregator _events;
    Mvvm::NavigationService _navigation{_container};
    RussianLocale _locale;
    FakeStartupManager _startup;
    FakeStartupRepository _repository;
    FakeSpeechEngine _engine;
    Parlotune::Testing::FakeEngine _recognizers;
    std::shared_ptr<HomeScreen> _home = std::make_shared<HomeScreen>();
};

TEST_F(SpeechRecognizerViewModelTest, TheFirstVisitGivesTheEngineItsStartupDocumentAndLaterOnesGoStraightOn)
{
    Open();
    ASSERT_TRUE(WaitUntil([&] { return !_recognizers.made.empty(); }));
    EXPECT_EQ(_startup.handshakes, 1);
    ASSERT_EQ(_engine.documents.size(), 1U);
    EXPECT_EQ(_engine.documents[0],
              (std::pair<std::string, std::string>("<startup><parlotune/></startup>", "parlotune")));
    EXPECT_EQ(_recognizers.Last().Language(), "ru-RU");
    EXPECT_EQ(_recognizers.Last().Model(), LanguageModel::General);
    EXPECT_EQ(_recognizers.Last().starts, 1);

    _navigation.GoBack();
    Open();
    ASSERT_TRUE(WaitUntil([&] { return _recognizers.made.size() == 2; }));
    // Both counts are unchanged after the second visit: the handshake and the document are needed
    // once, while a recognizer is made per visit.
    EXPECT_EQ(_startup.handshakes, 1);
    EXPECT_EQ(_engine.documents.size(), 1U);
}

TEST_F(SpeechRecognizerViewModelTest, AFinishedTextGoesBackAndSearchesWithTheVoiceSource)
{
    _engine.initialized = true;
    Open();
    ASSERT_TRUE(WaitUntil([&] { return !_recognizers.made.empty(); }));
    _recognizers.Last().RaiseDone({"weather"});
    ASSERT_TRUE(WaitUntil([&] { return !_home->searches.empty(); }));
    EXPECT_TRUE(OnHome());
    EXPECT_EQ(_home->searches, (std::vector<std::pair<QString, Serp::QuerySource>>{
                                   {QStringLiteral("weather"), Serp::QuerySource::voice}}));

    // An empty choice only goes back.
    auto& page = Open();
    ASSERT_TRUE(WaitUntil([&] { return _recognizers.made.size() == 2; }));
    // Emits the control's signal directly, as no recognizer event in these tests leads to an empty
    // text.
    emit page.Recognizer().finished(QString());
    ASSERT_TRUE(WaitUntil([&] { return OnHome(); }));
    // A search wrongly published after the return would arrive in this round, before the count is
    // compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(_home->searches.size(), 1U);
}

TEST_F(SpeechRecognizerViewModelTest, BackCancelsTheRecognizerAndLeaves)
{
    _engine.initialized = true;
    auto& page = Open();
    ASSERT_TRUE(WaitUntil([&] { return !_recognizers.made.empty(); }));
    _recognizers.Last().RaiseStatus(RecognizerStatus::Recording);

    CancelEventArgs args;
    page.OnBack(args);
    // The page does not hold up the back step, yet the recognizer is already cancelled when OnBack
    // returns, without waiting for the navigation.
    EXPECT_FALSE(args.Cancel);
    EXPECT_EQ(_recognizers.Last().cancels, 1);
}

TEST_F(SpeechRecognizerViewModelTest, LeavingWhileTheHandshakeRunsStartsNoMicrophone)
{
    // Holds the handshake open, so the page is left in the middle of it. The answer comes only
    // after GoBack.
    _startup.answered = false;
    Open();
    ASSERT_TRUE(WaitUntil([&] { return _startup.handshakes == 1; }));
    _navigation.GoBack();
    _startup.answered = true;
    // Without waiting for the handshake to end, the lists below would be empty merely because
    // nothing had happened yet.
    ASSERT_TRUE(WaitUntil([&] { return _startup.state == ServiceState::Ready; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(_recognizers.made.empty());
    EXPECT_TRUE(_engine.documents.empty());
}

TEST_F(SpeechRecognizerViewModelTest, AFailedHandshakeShowsTheErrorAndRetryStartsOver)
{
    _startup.outcome = ServiceState::Fail;
    auto& page = Open();
    ASSERT_TRUE(WaitUntil([&] { return page.Recognizer().State() == RecognizerViewState::Error; }));
    EXPECT_EQ(page.Recognizer().Header(), Parlotune::Resources::Strings::ErrorNetwork());
    EXPECT_TRUE(_recognizers.made.empty());

    // Changed before the retry, which runs the whole sequence again: a second handshake, then the
    // document, then the recognizer.
    _startup.outcome = ServiceState::Ready;
    page.Recognizer().retry();
    ASSERT_TRUE(WaitUntil([&] { return !_recognizers.made.empty(); }));
    EXPECT_EQ(_startup.handshakes, 2);
    EXPECT_EQ(_engine.documents.size(), 1U);
}

// A tap while the launch's handshake is still on its way: the page waits for its end.
TEST_F(SpeechRecognizerViewModelTest, AHandshakeUnderWayIsAwaitedAndItsFailureShownWithRetry)
{
    for (const auto outcome : {ServiceState::Ready, ServiceState::Fail}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        // Both rounds share one fixture, so the fakes are put back to their state before a launch.
        // The list of recognizers is not cleared; its size is noted instead and expected to grow
        // by one.
        _startup.state = ServiceState::Stopped;
        _startup.handshakes = 0;
        _startup.answered = false;
        _startup.outcome = outcome;
        _engine.initialized = false;
        _engine.documents.clear();
        const size_t made = _recognizers.made.size();
        // Starts the handshake outside the page and does not wait for it, so the page opened next
        // finds it under way.
        Async::Detach(_startup.InitializeAsync());
        auto& page = Open();
        QCoreApplication::processEvents();
        EXPECT_EQ(page.Recognizer().State(), RecognizerViewState::Empty);
        // Still 1: the page has joined the running handshake and not begun its own. Until the
        // answer comes it shows neither an error nor a recognizer state.
        EXPECT_EQ(_startup.handshakes, 1);

        _startup.answered = true;
        if (outcome == ServiceState::Ready) {
            ASSERT_TRUE(WaitUntil([&] { return _recognizers.made.size() == made + 1; }));
            EXPECT_EQ(_engine.documents.size(), 1U);
            // Returns to the home screen so that the failing round opens its page from the same
            // place.
            _navigation.GoBack();
            continue;
        }
        ASSERT_TRUE(WaitUntil([&] { return page.Recognizer().State() == RecognizerViewState::Error; }));
        EXPECT_EQ(page.Recognizer().Header(), Parlotune::Resources::Strings::ErrorNetwork());
        _startup.outcome = ServiceState::Ready;
        page.Recognizer().retry();
        ASSERT_TRUE(WaitUntil([&] { return _recognizers.made.size() == made + 1; }));
        // One handshake from the launch and one from the retry.
        EXPECT_EQ(_startup.handshakes, 2);
    }
}

TEST(SpeechRecognizerLauncherTest, VoiceSearchIsOfferedInRussianTurkishAndUkrainianOnly)
{
    Mvvm::Container container;
    Mvvm::NavigationService navigation(container);
    const std::vector<std::pair<QString, bool>> cases = {
        {QStringLiteral("ru"), true}, {QStringLiteral("tr"), true},  {QStringLiteral("uk"), true},
        {QStringLiteral("RU"), true}, {QStringLiteral("en"), false}, {QStringLiteral("de"), false},
    };
    for (const auto& [language, available] : cases) {
        QString current = language;
        // The launcher gets the language through a callback that reads this variable by reference,
        // so the change below would be visible to it if it asked again.
        Speech::SpeechRecognizerLauncher launcher(navigation, [&current] { return current; });
        EXPECT_EQ(launcher.IsAvailable(), available) << language.toStdString();
        // Switches to a language with the opposite answer: a launcher made with "ru" must still
        // say true under "en", and one made with "de" still false under "ru".
        current = available ? QStringLiteral("en") : QStringLiteral("ru");
        EXPECT_EQ(launcher.IsAvailable(), available) << "kept for the launcher's life";
    }
}

} // namespace
} // namespace Tovrin::Search::App::ViewModels
