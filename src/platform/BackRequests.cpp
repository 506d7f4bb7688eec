#include "platform/BackRequests.h"

#include <QKeyEvent>
#include <QMouseEvent>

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
    if (watched == _window && IsBackGesture(*event))
        return RequestBack();
    return IBackRequests::eventFilter(watched, event);
}

} // namespace Tovrin::Platform
