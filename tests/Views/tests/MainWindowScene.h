#pragma once

#include <memory>

#include <QQmlEngine>
#include <QQuickWindow>

#include "Views/tests/AppWindow.h"
#include "Views/tests/FakeViewModels.h"
#include "platform/mvvm/Container.h"
#include "platform/mvvm/NavigationService.h"

namespace Tovrin::Search::Views::Testing {

/// The app's window showing the main page of a stand-in main view model, as the program shows
/// it: the navigation's current page. `window` is null when the window could not be made
/// (`error` says why).
struct MainWindowScene
{
    MainWindowScene()
        : vm(std::make_shared<MainViewModel>())
        , navigation(container)
    {
        container.Instance<MainViewModel>(vm);
        navigation.NavigateTo<MainViewModel>();
    }

    /// Makes the window; call it once the view model holds what the first frame shows.
    QQuickWindow* Open()
    {
        root = MakeAppWindow(engine, navigation, error);
        window = qobject_cast<QQuickWindow*>(root.get());
        return window;
    }

    std::shared_ptr<MainViewModel> vm;
    Mvvm::Container container;
    Mvvm::NavigationService navigation;
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    QString error;
};

} // namespace Tovrin::Search::Views::Testing
