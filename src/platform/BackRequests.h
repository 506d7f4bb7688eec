#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

namespace Tovrin::Platform {

/// One back request; a handler that acts on it sets `handled`.
struct BackRequestedEventArgs
{
    bool handled = false;
};

/// The user's request to go back.
class IBackRequests : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The title bar's back button: raises backRequested and says whether a handler took it.
    virtual bool RequestBack() = 0;

signals:
    void backRequested(Tovrin::Platform::BackRequestedEventArgs* args);
};

/// Back requests from the window: Esc, Alt+Left and the mouse's back button, besides RequestBack.
/// A handled key or button press goes no further; while a popup is open over the page they are
/// the popup's (Escape closes it).
class BackRequests final : public IBackRequests
{
    Q_OBJECT

public:
    using IBackRequests::IBackRequests;

    void Watch(QWindow& window);
    bool RequestBack() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWindow> _window;
};

} // namespace Tovrin::Platform
