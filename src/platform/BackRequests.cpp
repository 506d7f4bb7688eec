#include "platform/BackRequests.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace Tovrin::Platform {
namespace {

bool IsBackGesture(const QEvent& event)
{
    if (event.type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(event);
        const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
        return (key.key() == Qt::Key_Escape && modifiers == Qt::NoModifier) ||
               (key.key() == Qt::Key_Left && modifiers == Qt::AltModifier) || key.key() == Qt::Key_Back;
    }
    if (event.type() == QEvent::MouseButtonPress)
        return static_cast<const QMouseEvent&>(event).button() == Qt::BackButton;
    return false;
}

/// Whether a popup (a dialog, an open drop-down list) lies open over the window's page. Qt Quick
/// keeps open popups on its overlay, a child of the window's content item.
bool PopupOpen(const QObject& window)
{
    const auto* quickWindow = qobject_cast<const QQuickWindow*>(&window);
    if (!quickWindow)
        return false;
    for (const QQuickItem* layer : quickWindow->contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        const auto popups = layer->childItems();
        if (std::ranges::any_of(popups, [](const QQuickItem* item) {
                return item->isVisible() && item->inherits("QQuickPopupItem");
            }))
            return true;
    }
    return false;
}

} // namespace

void BackRequests::Watch(QWindow& window)
{
    if (_window)
        _window->removeEventFilter(this);
    _window = &window;
    window.installEventFilter(this);
}

bool BackRequests::RequestBack()
{
    BackRequestedEventArgs args;
    emit backRequested(&args);
    return args.handled;
}

bool BackRequests::eventFilter(QObject* watched, QEvent* event)
{
    // An open popup is answered first: Escape closes it, and the page below stays as it is.
    if (watched == _window && IsBackGesture(*event) && !PopupOpen(*watched))
        return RequestBack();
    return IBackRequests::eventFilter(watched, event);
}

} // namespace Tovrin::Platform
