#pragma once

#include <functional>

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQuickWindow>

#include "Controls/Confirmation.h"
#include "app/ViewModels/IConfirmationPresenter.h"
#include "platform/DeviceFacts.h"
#include "platform/Geolocator.h"
#include "platform/NoticePresenter.h"
#include "platform/ShellServices.h"

namespace Tovrin::Search::Program {

/// The services that need the window, available to the container before the window exists:
/// notices, the screen, yes/no questions, the location question, the tile and full screen.
/// Notices and full screen before the window are dropped, the screen is the first window's size,
/// questions wait for the window and the tile's picture goes on the window once there is one.
/// UI thread only.
class WindowServices final : public QObject,
                             public Platform::INoticePresenter,
                             public Platform::IScreenFacts,
                             public Platform::ILocationConsentPrompt,
                             public Platform::ITile,
                             public Platform::IApplicationView,
                             public ::Tovrin::Search::App::ViewModels::IConfirmationPresenter
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The window from now on; once only.
    void Attach(QQmlEngine& engine, QQuickWindow& window);

    void ShowNotice(const QString& text) override;
    Platform::ScreenInfo Measure() const override;
    QCoro::Task<bool> AskAsync() override;
    QCoro::Task<> ShowConfirmationAsync(QString text, std::function<void()> yesAction) override;
    void SetImage(const QImage& image) override;
    bool TryEnterFullScreenMode() override;
    void ExitFullScreenMode() override;

private:
    QPointer<QQuickWindow> _window;
    QImage _tileImage;
    std::unique_ptr<Controls::ConfirmationPresenter> _confirmations;

signals:
    void attached();
};

/// Loads the app's window into the engine: it shows the navigation's current page, and its progress
/// bar runs while backend requests are in flight. `created` gets the window once it exists.
void LoadMainWindow(QQmlApplicationEngine& engine, Platform::ProgressIndicator& progress,
                    std::function<void(QQuickWindow&)> created);

} // namespace Tovrin::Search::Program
