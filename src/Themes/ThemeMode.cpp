/*
 * Keeps one dark flag in step with the current theme source. Changes of the system source and of
 * the followed one both end in Refresh, which asks Source afresh and signals only when the flag
 * really changes, so a system change has no effect while another source is followed.
 */
#include "Themes/ThemeMode.h"

#include <QFont>
#include <QGuiApplication>
#include <QQmlEngine>

namespace Tovrin::Search::Themes {

ThemeMode::ThemeMode()
{
    connect(&_system, &Platform::ThemeSource::changed, this, &ThemeMode::Refresh);
    _dark = _system.IsDark();
}

ThemeMode& ThemeMode::Instance()
{
    static auto* instance = new ThemeMode; // lives as long as the process; engines never own it
    return *instance;
}

ThemeMode* ThemeMode::create(QQmlEngine*, QJSEngine*)
{
    auto* instance = &Instance();
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

void ThemeMode::Follow(Platform::ThemeSource& source)
{
    disconnect(_connection);
    _followed = &source;
    _connection = connect(&source, &Platform::ThemeSource::changed, this, &ThemeMode::Refresh);
    // Queued, so Refresh runs once the source is gone: _followed then reads null and Source falls
    // back to _system.
    connect(&source, &QObject::destroyed, this, &ThemeMode::Refresh, Qt::QueuedConnection);
    Refresh();
}

QString ThemeMode::FontFamily()
{
    return QStringLiteral("Inter");
}

void ThemeMode::UseFontFamily()
{
    QFont font = QGuiApplication::font();
    font.setFamilies({FontFamily()});
    QGuiApplication::setFont(font);
}

const Platform::ThemeSource& ThemeMode::Source() const
{
    return _followed ? *_followed : _system;
}

void ThemeMode::Refresh()
{
    const bool dark = Source().IsDark();
    if (dark == _dark)
        return;
    _dark = dark;
    emit darkChanged();
}

} // namespace Tovrin::Search::Themes
