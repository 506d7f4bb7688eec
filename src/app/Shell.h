#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "platform/mvvm/NavigationService.h"

QT_BEGIN_NAMESPACE
class QQmlEngine;
class QJSEngine;
QT_END_NAMESPACE

namespace Tovrin::Search::App {

/// What the window binds to: the navigation of the app's pages, whose `current` is the shown
/// page's view model (the main page's at every start). Made from the app's container once it is
/// filled.
class Shell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Tovrin::Mvvm::NavigationService* navigation READ Navigation CONSTANT)

public:
    static Shell* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    Mvvm::NavigationService* Navigation() const { return _navigation.get(); }

private:
    explicit Shell(std::shared_ptr<Mvvm::NavigationService> navigation);

    std::shared_ptr<Mvvm::NavigationService> _navigation;
};

} // namespace Tovrin::Search::App
