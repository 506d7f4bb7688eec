#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include <QQmlEngine>
#include <QQuickWindow>

#include "Views/tests/AppWindow.h"
#include "app/ViewModels/Main/MainTesting.h"
#include "platform/mvvm/NavigationService.h"

namespace Tovrin::Search::Views::Testing {

/// The app's main view model over its container (MainPageFixture) with a home page, the links
/// the rows open recorded, and the suggestions answered as the backend answers them: the history
/// at once for an empty text, `suggestions` for any other a turn later.
class MainPage : public Search::Testing::MainPageFixture
{
public:
    MainPage()
        : MainPageFixture(true, std::make_shared<Search::Testing::StandInHomePage>())
    {
        container.Instance<App::ViewModels::MainViewModel>(main);
        container.Instance<Tovrin::Common::ILauncher>(links);
        suggestManager.typedTextLater = true;
        suggestManager.answer = [this](const QString& text) {
            Suggest::Models::SuggestModel model;
            if (text.isEmpty())
                for (const auto& item : history.GetItems())
                    model.Items.push_back(std::make_shared<Suggest::Models::HistorySuggestItemModel>(item));
            else
                model.Items = suggestions;
            return model;
        };
    }

    /// Lets the children of a loaded page start: the suggestion panel then asks for the
    /// suggestions of the current text, and follows the text from then on.
    void StartChildren() { clock.Advance(std::chrono::milliseconds(100)); }

    Search::Testing::StandInHomePage& Home()
    {
        return static_cast<Search::Testing::StandInHomePage&>(*kavlo);
    }

    // What the gallery and the benchmarks drive too.
    using MainPageFixture::clock;
    using MainPageFixture::container;
    using MainPageFixture::features;
    using MainPageFixture::history;
    using MainPageFixture::main;
    using MainPageFixture::serp;
    using MainPageFixture::StartSearch;
    using MainPageFixture::suggest;
    using MainPageFixture::suggestManager;
    using MainPageFixture::texts;

    /// A fixture used outside a test (the gallery, the benchmarks) runs no body.
    void TestBody() override {}

    std::vector<std::shared_ptr<Suggest::Models::SuggestItemModel>> suggestions;
    std::shared_ptr<Search::Testing::RecordingLauncher> links =
        std::make_shared<Search::Testing::RecordingLauncher>();
};

/// The app's window showing the main page, as the program shows it: the navigation's current
/// page. `window` is null when the window could not be made (`error` says why).
class MainWindowScene : public MainPage
{
public:
    /// Makes the window and opens the main page; call it once the view models hold what the
    /// first frame shows.
    QQuickWindow* Open()
    {
        root = MakeAppWindow(engine, Navigation(), error);
        window = qobject_cast<QQuickWindow*>(root.get());
        if (window)
            Navigation().NavigateTo<App::ViewModels::MainViewModel>();
        return window;
    }
    Mvvm::NavigationService& Navigation() { return *container.Get<Mvvm::NavigationService>(); }

    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    QString error;
};

} // namespace Tovrin::Search::Views::Testing
