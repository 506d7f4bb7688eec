#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Tovrin::Search::Controls {

/// A spacer whose implicit height is that of the on-screen keyboard (0 while it is hidden), so
/// that the content above it stays in view.
class InputPanePlaceholder : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit InputPanePlaceholder(QQuickItem* parent = nullptr);

    void UpdateSize();
};

} // namespace Tovrin::Search::Controls
