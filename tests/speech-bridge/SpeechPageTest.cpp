// The speech page in a real window: the dialog's panels for each state, driven by engine events
// and by real clicks, with no QML warning.
#include <gtest/gtest.h>

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "Themes/ThemeMode.h"
#include "base/Globalization/ResourceLoader.h"
#include "speech-bridge/FakeRecognizer.h"
#include "speech-bridge/FakeSpeechPage.h"
#include "speech-bridge/ViewModels/SpeechRecognizerViewModel.h"
#include "support/Await.h"

// The QML modules are linked in as static plugins. Without these imports the linker may drop them,
// and the import of Tovrin.Search.Speech in Load would then fail.
Q_IMPORT_QML_PLUGIN(Tovrin_Search_SpeechPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ThemesPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_UIPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_PlatformPlugin)

namespace Tovrin::Search::App::ViewModels {
namespace {

using Parlotune::RecognizerStatus;
using Parlotune::UI::RecognizerViewState;
using Tovrin::Testing::WaitUntil;
using namespace App::Testing;

// Global because a Qt message handler is a plain function with no object to write to. The
// fixture's destructor empties it after each test.
QStringList Warnings;

// Debug and info messages are dropped and other types are kept, to be reported as failures when
// the fixture is destroyed. Nothing is passed on to the previous handler.
void Record(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        Warnings.append(message);
}

// One way the page can look. The name ends up both in the test's name and in the file names of its
// pictures.
struct Look
{
    const char* name;
    QSize size;
    Platform::ThemeChoice theme;
    const char* language;
};

class SpeechPageTest : public testing::TestWithParam<Look>
{
protected:
    SpeechPageTest()
        : _previous(qInstallMessageHandler(Record))
    {
        Globalization::ResourceLoader::SetLanguage(QString::fromLatin1(GetParam().language));
        Themes::ThemeMode::Instance().Follow(_theme);
        _engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    }
    // Takes the page down before the window that shows it, then runs pending events, all with
    // Record still installed, so that warnings from the teardown count too. The previous handler
    // returns only after that.
    ~SpeechPageTest() override
    {
        _page.reset();
        _window.reset();
        QCoreApplication::processEvents();
        qInstallMessageHandler(_previous);
        // The exchange leaves the global list empty, so one look's warnings are not blamed on the
        // next.
        for (const auto& warning : std::exchange(Warnings, {}))
            ADD_FAILURE() << "QML warning: " << warning.toStdString();
    }

    void Load()
    {
        QQmlComponent component(&_engine);
        // The page is made from inline text; the URL only serves as its base for relative paths
        // and as its name in messages.
        component.setData("import Tovrin.Search.Speech\nSpeechRecognizerView {}",
                          QUrl(QStringLiteral("qrc:/scene/Page.qml")));
        _window = std::make_unique<QQuickWindow>();
        _window->resize(GetParam().size);
        // The view model is passed as an initial property so that it is set before the bindings
        // are first evaluated. Set afterwards, they would first run without one and could warn.
        _page.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("viewModel"), QVariant::fromValue(&_viewModel)}})));
        ASSERT_TRUE(_page) << component.errorString().toStdString();
        // A created item has no visual parent and would not be drawn. This sets only the visual
        // parent; _page goes on owning the item.
        _page->setParentItem(_window->contentItem());
        _page->setSize(GetParam().size);
        _window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(_window.get()));
        _viewModel.viewReady(); // as the window does once the page is shown
    }

    // Looks the item up by its objectName and gives null when the page has no such item.
    QQuickItem* Find(const char* name) const
    {
        return _page->findChild<QQuickItem*>(QString::fromLatin1(name));
    }
    /// The panels shown now, by name.
    QStringList Shown() const
    {
        QStringList shown;
        // The result follows the order of this list, not the page's layout, so expected lists must
        // be written in the same order. isVisible also takes hidden ancestors into account, and an
        // item that does not exist counts as not shown.
        for (const char* name : {"progressBar", "recorderControl", "processingControl", "resultsPanel",
                                 "errorPanel", "finishButton", "retryButton"})
            if (auto* item = Find(name); item != nullptr && item->isVisible())
                shown.append(QString::fromLatin1(name));
        return shown;
    }
    void Click(const char* name)
    {
        auto* item = Find(name);
        ASSERT_TRUE(item);
        // Sends a mouse click to the window at the item's centre, in scene coordinates, so the
        // button is reached the way a user reaches it and not by calling its handler.
        QTest::mouseClick(_window.get(), Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }
    /// For looking at: with TOVRIN_SCREENSHOTS set, each state is saved there as a picture.
    void Picture(const char* state)
    {
        // Returns before the wait when the variable is unset or empty, so ordinary runs lose no
        // time here.
        const QString folder = qEnvironmentVariable("TOVRIN_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        QTest::qWait(600); // let the animations show themselves
        QDir().mkpath(folder);
        // The look "dark-360-ru" in state "error" is saved as dark-360-ru-error.png.
        _window->grabWindow().save(QDir(folder).filePath(
            QStringLiteral("%1-%2.png")
                .arg(QString::fromLatin1(GetParam().name), QString::fromLatin1(state))));
    }

    // Must remain the first member: its initializer installs Record before the members below are
    // built, so warnings from their construction are caught as well.
    QtMessageHandler _previous;
    Platform::ThemeSource _theme{GetParam().theme};
    QQmlEngine _engine;
    Mvvm::Container _container;
    Mvvm::EventAggregator _events;
    Mvvm::NavigationService _navigation{_container};
    RussianLocale _locale;
    FakeStartupManager _startup;
    FakeStartupRepository _repository;
    FakeSpeechEngine _speech;
    Parlotune::Testing::FakeEngine _recognizers;
    // Built from the members above and must stay below them.
    SpeechRecognizerViewModel _viewModel{_events,     _locale, _navigation,          _startup,
                                         _repository, _speech, _recognizers.Engine()};
    std::unique_ptr<QQuickWindow> _window;
    std::unique_ptr<QQuickItem> _page;
};

TEST_P(SpeechPageTest, EveryStateShowsItsPanelsAndTheButtonsWork)
{
    // Has to be set before Load, whose closing viewReady call sets off the work that leads to a
    // recognizer.
    _speech.initialized = true;
    Load();
    ASSERT_TRUE(WaitUntil([&] { return !_recognizers.made.empty(); }));
    auto& recognizer = _recognizers.Last();
    auto& dialog = _viewModel.Recognizer();
    EXPECT_EQ(Shown(), QStringList());

    // A different flag from the one set on _speech: this one belongs to the recognizer engine and
    // turns Starting into Initializing.
    _recognizers.initialized = false;
    recognizer.RaiseStatus(RecognizerStatus::Starting);
    ASSERT_TRUE(WaitUntil([&] { return dialog.State() == RecognizerViewState::Initializing; }));
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("progressBar")});
    Picture("initializing");

    recognizer.RaiseStatus(RecognizerStatus::Recording);
    for (const float power : {0.2F, 0.5F, 0.8F})
        recognizer.RaisePower(power);
    // Of the three values only the last, 0.8, passes 0.7, so the wait ends once all of them have
    // arrived.
    ASSERT_TRUE(WaitUntil([&] { return dialog.Power() > 0.7; }));
    EXPECT_EQ(Shown(), (QStringList{QStringLiteral("recorderControl"), QStringLiteral("finishButton")}));
    Picture("recording");
    Click("finishButton");
    EXPECT_EQ(recognizer.finishes, 1);

    recognizer.RaiseStatus(RecognizerStatus::Processing);
    ASSERT_TRUE(WaitUntil([&] { return dialog.State() == RecognizerViewState::Processing; }));
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("processingControl")});
    Picture("processing");

    recognizer.RaiseDone({"погода в москве", "погода в москве завтра", "погода в моздоке"});
    ASSERT_TRUE(WaitUntil([&] { return dialog.State() == RecognizerViewState::Results; }));
    EXPECT_EQ(Shown(), (QStringList{QStringLiteral("resultsPanel"), QStringLiteral("retryButton")}));
    Picture("results");

    Click("retryButton");
    ASSERT_EQ(_recognizers.made.size(), 2U);
    // The local reference still names the first recognizer, which the retry has replaced, so the
    // error has to be raised through Last().
    _recognizers.Last().RaiseError(Parlotune::ErrorCode::Network);
    ASSERT_TRUE(WaitUntil([&] { return dialog.State() == RecognizerViewState::Error; }));
    EXPECT_EQ(Shown(), (QStringList{QStringLiteral("errorPanel"), QStringLiteral("retryButton")}));
    Picture("error");
}

INSTANTIATE_TEST_SUITE_P(
    Looks, SpeechPageTest,
    testing::Values(Look{"light-360-en", {360, 640}, Platform::ThemeChoice::Light, "en"},
                    Look{"dark-360-ru", {360, 640}, Platform::ThemeChoice::Dark, "ru"},
                    Look{"light-wide-ru", {1100, 720}, Platform::ThemeChoice::Light, "ru"},
                    Look{"dark-wide-en", {1100, 720}, Platform::ThemeChoice::Dark, "en"}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names: "light-360-en"
        // becomes "light_360_en".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
} // namespace Tovrin::Search::App::ViewModels
