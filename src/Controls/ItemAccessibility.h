#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Tovrin::Search::Controls {

/// Puts the program's accessibility interface of Qt Quick items before Qt Quick's own, for the
/// application that exists now (Qt drops its factories with the application). It tells what Qt
/// Quick 6.4 leaves out: an item that is disabled, itself or through a parent, is reported
/// disabled (and the change is sent); one that a clipping parent hides wholly is off screen, and
/// one it hides in part reports the part drawn as its box; a
/// read-only text box is read-only, not editable; and a button's press action is offered once,
/// not once for its role and again for its handler.
void InstallItemAccessibility();

/// A list's keyboard highlight while the keyboard stays elsewhere (the suggestions under the
/// search bar), told to assistive technology as a move of the focus: Qt 6.4 sends nothing for a
/// change of the selected state. When the highlight goes, the focus is told to be back on the
/// item that has the keyboard. Rows call `AccessibleFocus.setHighlighted(row, highlighted)`.
class AccessibleFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE void setHighlighted(QQuickItem* item, bool highlighted);

private:
    // The highlighted item last told; whichever of two rows changes first, the one highlighted
    // now stays the one told.
    QPointer<QQuickItem> _told;
};

} // namespace Tovrin::Search::Controls
