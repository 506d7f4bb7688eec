#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

#include "platform/NoticePresenter.h"

namespace Tovrin::Search::Controls {

/// The base of the Notification control: `show(text)` asks it to play its notice. A page that
/// shows notices holds one Notification.
class NoticeHost : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickItem::QQuickItem;

    Q_INVOKABLE void show(const QString& text) { emit showRequested(text); }

signals:
    void showRequested(const QString& text);
};

/// Notices for view models: the first Notification in the window's items plays the text; with
/// none in the window nothing happens.
class WindowNoticePresenter final : public Platform::INoticePresenter
{
public:
    explicit WindowNoticePresenter(QQuickWindow& window)
        : _window(&window)
    {}

    void ShowNotice(const QString& text) override;

private:
    QPointer<QQuickWindow> _window;
};

} // namespace Tovrin::Search::Controls
