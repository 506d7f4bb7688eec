#pragma once

#include <functional>

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

namespace Tovrin::Search::Controls {

/// One question of a ConfirmationDialog: its texts, and the answer that the dialog gives once.
class ConfirmationRequest : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Confirmations are asked by the presenter")
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString yesText MEMBER yesText CONSTANT)
    Q_PROPERTY(QString noText MEMBER noText CONSTANT)

public:
    using QObject::QObject;

    /// The first answer counts; closing the dialog otherwise is a no.
    Q_INVOKABLE void answer(bool yes);

    QString title;
    QString text;
    QString yesText;
    QString noText;

signals:
    void answered(bool yes);

private:
    bool _answered = false;
};

/// Asks the user a yes/no question in a ConfirmationDialog over the window.
class ConfirmationPresenter
{
public:
    ConfirmationPresenter(QQmlEngine& engine, QQuickWindow& window);

    /// Shows `text` under the app's name and ends when the dialog is closed, having run
    /// `yesAction` if the user chose yes. An empty text or a missing action is an argument error.
    QCoro::Task<> ShowConfirmationAsync(QString text, std::function<void()> yesAction);

private:
    QPointer<QQmlEngine> _engine;
    QPointer<QQuickWindow> _window;
};

} // namespace Tovrin::Search::Controls
