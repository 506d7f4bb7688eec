#pragma once

#include <memory>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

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

} // namespace Tovrin::Search::Views::Testing
