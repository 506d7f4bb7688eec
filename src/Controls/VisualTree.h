#pragma once

#include <QQuickItem>

namespace Tovrin::Search::Controls {

/// The first descendant of `root` of type T: the direct children first, in child order, then the
/// same search inside each child in turn. Null when there is none (or no root).
template <class T> T* FindFirstChild(QQuickItem* root)
{
    if (!root)
        return nullptr;
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children) {
        if (auto* found = qobject_cast<T*>(child))
            return found;
    }
    for (QQuickItem* child : children) {
        if (auto* found = FindFirstChild<T>(child))
            return found;
    }
    return nullptr;
}

} // namespace Tovrin::Search::Controls
