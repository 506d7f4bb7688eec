#include "Controls/ItemAccessibility.h"

#include <QAccessible>
#include <QQuickWindow>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace Tovrin::Search::Controls {
namespace {

// Whether an ancestor that clips hides the whole item (the neighbouring page of a list of pages,
// a panel slid under a bar): drawn nowhere, though its box may lie inside the window.
bool IsClippedAway(const QQuickItem& item)
{
    const QRectF box = item.mapRectToScene(item.boundingRect());
    for (const QQuickItem* parent = item.parentItem(); parent; parent = parent->parentItem()) {
        if (parent->clip() && !box.intersects(parent->mapRectToScene(parent->boundingRect())))
            return true;
    }
    return false;
}

// The part of the item's box on the screen that its clipping ancestors leave drawn (a card that
// runs past the edge of a strip or a list): a click at its middle lands on the item. One clipped
// away wholly keeps its box, and is told off screen.
QRect DrawnPart(const QQuickItem& item, QRect box)
{
    const QQuickWindow* window = item.window();
    if (!window)
        return box;
    for (const QQuickItem* parent = item.parentItem(); parent; parent = parent->parentItem()) {
        if (!parent->clip())
            continue;
        const QRectF clip = parent->mapRectToScene(parent->boundingRect());
        const QRect onScreen(window->mapToGlobal(clip.topLeft().toPoint()), clip.size().toSize());
        const QRect drawn = box.intersected(onScreen);
        if (drawn.isEmpty())
            return box;
        box = drawn;
    }
    return box;
}

class ItemInterface final : public QAccessibleQuickItem
{
public:
    explicit ItemInterface(QQuickItem* item)
        : QAccessibleQuickItem(item)
    {
        QObject::connect(item, &QQuickItem::enabledChanged, item, [item] {
            QAccessible::State changed;
            changed.disabled = true;
            QAccessibleStateChangeEvent event(item, changed);
            QAccessible::updateAccessibility(&event);
        });
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleQuickItem::state();
        // isEnabled() is the effective state: false under a disabled parent too.
        if (!item()->isEnabled())
            state.disabled = true;
        if (!state.invisible && IsClippedAway(*item()))
            state.offscreen = true;
        if (role() == QAccessible::EditableText && item()->property("readOnly").toBool()) {
            state.readOnly = true;
            state.editable = false;
        }
        return state;
    }

    QRect rect() const override { return DrawnPart(*item(), QAccessibleQuickItem::rect()); }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleQuickItem::actionNames();
        names.removeDuplicates();
        return names;
    }
};

QAccessibleInterface* MakeItemInterface(const QString& /*className*/, QObject* object)
{
    if (!object || !object->isQuickItemType())
        return nullptr;
    auto* item = static_cast<QQuickItem*>(object);
    // Qt Quick's own rule: only items that take part in accessibility get an interface.
    if (!QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new ItemInterface(item);
}

} // namespace

void InstallItemAccessibility()
{
    // The factory installed last is asked first.
    QAccessible::removeFactory(MakeItemInterface);
    QAccessible::installFactory(MakeItemInterface);
}

void AccessibleFocus::setHighlighted(QQuickItem* item, bool highlighted)
{
    if (!item)
        return;
    QObject* focus = nullptr;
    if (highlighted) {
        focus = item;
        _told = item;
    } else if (_told == item) {
        _told = nullptr;
        if (item->window())
            focus = item->window()->activeFocusItem();
    }
    if (focus) {
        QAccessibleEvent event(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace Tovrin::Search::Controls
