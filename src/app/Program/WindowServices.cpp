/*
 * Lets window-bound services be called before a window exists, then builds the QML engine's main
 * window. Until Attach hands over the window, a tile image is kept for later, confirmations wait,
 * notices are dropped, and measuring or full-screen requests get a fixed answer. LoadMainWindow
 * passes the created window to its callback.
 */
#include "app/Program/WindowServices.h"

#include <qcoro/qcorosignal.h>

#include "Controls/ItemAccessibility.h"
#include "Controls/NoticeHost.h"
#include "app/Container.h"
#include "base/Globalization/ResourceLoader.h"
#include "base/Http/ICounter.h"
#include "platform/HttpClient.h"
#include "platform/mvvm/NavigationService.h"

namespace Tovrin::Search::Program {

void WindowServices::Attach(QQmlEngine& engine, QQuickWindow& window)
{
    // The first window stays; later calls change nothing and emit no signal.
    if (_window)
        return;
    _window = &window;
    _confirmations = std::make_unique<Controls::ConfirmationPresenter>(engine, window);
    if (!_tileImage.isNull())
        Platform::WindowTile(window).SetImage(_tileImage);
    // Emitted last, because a waiting ShowConfirmationAsync uses _confirmations without checking
    // it.
    emit attached();
}

void WindowServices::ShowNotice(const QString& text)
{
    if (_window)
        Controls::WindowNoticePresenter(*_window).ShowNotice(text);
}

void WindowServices::SetImage(const QImage& image)
{
    _tileImage = image;
    if (_window)
        Platform::WindowTile(*_window).SetImage(image);
}

Platform::ScreenInfo WindowServices::Measure() const
{
    if (_window)
        return Platform::WindowScreenFacts(*_window).Measure();
    return {QSizeF(400, 720), 1.0, false};
}

QCoro::Task<> WindowServices::ShowConfirmationAsync(QString text, std::function<void()> yesAction)
{
    // Text and action are taken by value, so they outlive this suspension.
    if (!_window)
        co_await qCoro(this, &WindowServices::attached);
    co_await _confirmations->ShowConfirmationAsync(std::move(text), std::move(yesAction));
}

bool WindowServices::TryEnterFullScreenMode()
{
    if (!_window)
        return false;
    _window->showFullScreen();
    return true;
}

void WindowServices::ExitFullScreenMode()
{
    // A maximized window is left as it is, since showNormal would shrink it.
    if (_window && _window->visibility() == QWindow::FullScreen)
        _window->showNormal();
}

QCoro::Task<bool> WindowServices::AskAsync()
{
    bool allowed = false;
    // The action writes to this coroutine's local, which lives on while the await is pending. If
    // the action never runs, the answer stays false.
    co_await ShowConfirmationAsync(Globalization::ResourceLoader::GetString(u"Location", u"ConsentMessage"),
                                   [&allowed] { allowed = true; });
    co_return allowed;
}

void LoadMainWindow(QQmlApplicationEngine& engine, Platform::ProgressIndicator& progress,
                    std::function<void(QQuickWindow&)> created)
{
    using App::Container;
    Controls::InstallItemAccessibility();
    // The views' pictures have the answers' bound too; the factory lives as long as the process.
    static Platform::BoundedNetworkFactory network;
    // The engine doesn't take ownership of the factory, hence the static.
    engine.setNetworkAccessManagerFactory(&network);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setInitialProperties(
        {{QStringLiteral("navigation"),
          QVariant::fromValue<QObject*>(Container::Get<Tovrin::Mvvm::NavigationService>().get())},
         {QStringLiteral("progressIndicator"), QVariant::fromValue<QObject*>(&progress)},
         {QStringLiteral("counter"),
          QVariant::fromValue<QObject*>(Container::Get<Tovrin::Http::ICounter>().get())}});
    // Connected before load, which can create the root synchronously and emit at once. On failure
    // root is null, the cast yields null and the callback is not run.
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &engine,
                     [created = std::move(created)](QObject* root) {
                         if (auto* window = qobject_cast<QQuickWindow*>(root))
                             created(*window);
                     });
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tovrin/Search/Views/MainWindow.qml")));
}

} // namespace Tovrin::Search::Program
