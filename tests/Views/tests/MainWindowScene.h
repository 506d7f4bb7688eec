#pragma once

#include <memory>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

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
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine,
                                QUrl(QStringLiteral("qrc:/qt/qml/Tovrin/Search/Views/MainWindow.qml")));
        root.reset(component.createWithInitialProperties(
            {{QStringLiteral("navigation"), QVariant::fromValue<QObject*>(&navigation)}}));
        window = qobject_cast<QQuickWindow*>(root.get());
        error = component.errorString();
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
