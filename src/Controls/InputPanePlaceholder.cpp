/*
 * Recomputes its implicit height from the application's input method whenever the keyboard shows,
 * hides or changes its rectangle.
 */
#include "Controls/InputPanePlaceholder.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace Tovrin::Search::Controls {

InputPanePlaceholder::InputPanePlaceholder(QQuickItem* parent)
    : QQuickItem(parent)
{
    QInputMethod* pane = QGuiApplication::inputMethod();
    connect(pane, &QInputMethod::visibleChanged, this, &InputPanePlaceholder::UpdateSize);
    connect(pane, &QInputMethod::keyboardRectangleChanged, this, &InputPanePlaceholder::UpdateSize);
    // The keyboard may already be up when the item is created, and then no signal would come.
    UpdateSize();
}

void InputPanePlaceholder::UpdateSize()
{
    const QInputMethod* pane = QGuiApplication::inputMethod();
    setImplicitHeight(pane->isVisible() ? pane->keyboardRectangle().height() : 0);
}

} // namespace Tovrin::Search::Controls
