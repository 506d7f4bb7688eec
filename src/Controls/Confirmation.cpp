/*
 * Asks a yes/no question by building a QML dialog around a request object and suspending until
 * that request emits its answer. The dialog's answer and the window's destruction complete the
 * same task source, and the action runs only after a yes.
 */
#include "Controls/Confirmation.h"

#include <memory>

#include <QQmlComponent>
#include <QQuickItem>

#include "base/Globalization/ResourceLoader.h"
#include "platform/Errors.h"
#include "platform/async/TaskCompletionSource.h"

namespace Tovrin::Search::Controls {

void ConfirmationRequest::answer(bool yes)
{
    if (_answered)
        return;
    // Set before the signal goes out, so a call made from inside a slot is ignored too.
    _answered = true;
    emit answered(yes);
}

ConfirmationPresenter::ConfirmationPresenter(QQmlEngine& engine, QQuickWindow& window)
    : _engine(&engine)
    , _window(&window)
{}

QCoro::Task<> ConfirmationPresenter::ShowConfirmationAsync(QString text, std::function<void()> yesAction)
{
    // These checks run inside the coroutine, so the exception is kept in the task and reaches the
    // caller when it awaits.
    if (text.isEmpty())
        throw ArgumentException("A question is required.", "text");
    if (!yesAction)
        throw ArgumentNullException("yesAction");
    if (!_engine || !_window)
        co_return;

    using Globalization::ResourceLoader;
    // Declared before the dialog, hence destroyed after it: the dialog holds only a bare pointer
    // to the request. The texts are filled in first because QML does not watch CONSTANT properties
    // for changes.
    auto request = std::make_unique<ConfirmationRequest>();
    request->title = ResourceLoader::GetString({}, u"AppName");
    request->text = std::move(text);
    request->yesText = ResourceLoader::GetString({}, u"Yes");
    request->noText = ResourceLoader::GetString({}, u"No");

    QQmlComponent component(
        _engine, QUrl(QStringLiteral("qrc:/qt/qml/Tovrin/Search/Controls/ConfirmationDialog.qml")));
    std::unique_ptr<QObject> dialog(component.createWithInitialProperties(
        {{QStringLiteral("request"), QVariant::fromValue(request.get())},
         {QStringLiteral("parent"), QVariant::fromValue(_window->contentItem())}}));
    if (!dialog)
        throw InvalidOperationException(component.errorString().toStdString());

    Async::TaskCompletionSource<bool> answer;
    QObject::connect(request.get(), &ConfirmationRequest::answered, request.get(),
                     [answer](bool yes) mutable { answer.TrySetResult(yes); });
    // A window that goes away takes the question with it: no.
    QObject::connect(_window, &QObject::destroyed, request.get(),
                     [answer]() mutable { answer.TrySetResult(false); });
    QMetaObject::invokeMethod(dialog.get(), "open");
    const bool yes = co_await answer.Task();
    if (yes)
        yesAction();
}

} // namespace Tovrin::Search::Controls
