#pragma once

#include <memory>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

#include "app/Program/App.h"
#include "platform/BackRequests.h"
#include "platform/mvvm/NavigationService.h"

namespace Tovrin::Search::Views::Testing {

/// The app's window showing the navigation's current page, as the program makes it. Null when
/// the window could not be made; `error` says why.
inline std::unique_ptr<QObject> MakeAppWindow(QQmlEngine& engine, Mvvm::NavigationService& navigation,
                                              QString& error)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Tovrin/Search/Views/MainWindow.qml")));
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{QStringLiteral("navigation"), QVariant::fromValue<QObject*>(&navigation)}}));
    error = component.errorString();
    return root;
}

/// The window's back requests (Esc, Alt+Left, the mouse's back button), handed to the shown page
/// and the navigation as the program hands them.
class WindowBackRequests
{
public:
    WindowBackRequests(QWindow& window, Mvvm::NavigationService& navigation)
    {
        _requests.Watch(window);
        QObject::connect(&_requests, &Platform::IBackRequests::backRequested, &_requests,
                         [&navigation](Platform::BackRequestedEventArgs* args) {
                             Program::App::RouteBackRequest(navigation, *args);
                         });
    }

private:
    Platform::BackRequests _requests;
};

} // namespace Tovrin::Search::Views::Testing
