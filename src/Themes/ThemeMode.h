#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "platform/DeviceFacts.h"

QT_BEGIN_NAMESPACE
class QQmlEngine;
class QJSEngine;
QT_END_NAMESPACE

namespace Tovrin::Search::Themes {

/// Light or dark for the Theme singleton, following one ThemeSource of the platform layer. Until
/// the program names a source, the system palette decides. It also names the app's text face.
class ThemeMode : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ IsDark NOTIFY darkChanged)
    Q_PROPERTY(QString fontFamily READ FontFamily CONSTANT)

public:
    /// The one instance that every engine shares.
    static ThemeMode& Instance();
    static ThemeMode* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    /// Follows `source` from now on; it must outlive its use here or be destroyed, after which
    /// the system palette decides again.
    void Follow(Platform::ThemeSource& source);

    bool IsDark() const { return _dark; }

    /// The face of every text of the app (Theme.fontFamily).
    static QString FontFamily();
    /// Makes that face the application font, before the first text: a text that names no face
    /// then needs no look-up of the system's default one.
    static void UseFontFamily();

signals:
    void darkChanged();

private:
    ThemeMode();
    const Platform::ThemeSource& Source() const;
    void Refresh();

    Platform::ThemeSource _system{Platform::ThemeChoice::System};
    QPointer<Platform::ThemeSource> _followed;
    QMetaObject::Connection _connection;
    bool _dark = false;
};

} // namespace Tovrin::Search::Themes
