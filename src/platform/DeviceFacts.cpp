/*
 * Gathers facts about the machine, the window, the build, the language and the theme. DeviceFacts
 * reads its values once, in its constructor, and hands out the stored strings afterwards, while
 * WindowScreenFacts measures afresh on each call. ThemeSource answers from a fixed choice or from
 * the current palette, and its changed() tells listeners when to ask again.
 */
#include "platform/DeviceFacts.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QRegularExpression>
#include <QScreen>
#include <QSysInfo>
#include <QUuid>

#include "platform/BuildFacts.h"

namespace Tovrin::Platform {
namespace {

// A missing or unreadable entry gives an empty string, so construction goes on where DMI is
// absent. Trimming drops the newline that ends such a kernel file.
QString ReadDmi(const QString& folder, const QString& name)
{
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

QString StoredAdvertisingId(ISettingsStore& settings)
{
    const auto stored = settings.Value(QLatin1String(DeviceFacts::AdvertisingIdKey));
    // A value of another type or an empty text counts as absent and is replaced.
    if (stored && std::holds_alternative<QString>(*stored) && !std::get<QString>(*stored).isEmpty())
        return std::get<QString>(*stored);
    const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces);
    try {
        settings.SetValue(QLatin1String(DeviceFacts::AdvertisingIdKey), made);
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch)
        // Unsaved, the identifier still serves this run; the next start makes another.
    }
    return made;
}

} // namespace

DeviceFacts::DeviceFacts(ISettingsStore& settings, const QString& dmiFolder)
    : _manufacturer(ReadDmi(dmiFolder, QStringLiteral("sys_vendor")))
    , _model(ReadDmi(dmiFolder, QStringLiteral("product_name")))
    , _version(PackVersion(QSysInfo::kernelVersion()))
    , _advertisingId(StoredAdvertisingId(settings))
{}

QString DeviceFacts::PackVersion(const QString& versionText)
{
    static const QRegularExpression number(QStringLiteral("\\d+"));
    std::uint64_t packed = 0;
    int fields = 0;
    // Stops after four numbers, so the 64 of "6.1.0-18-amd64" is not taken.
    for (auto it = number.globalMatch(versionText); it.hasNext() && fields < 4; ++fields)
        packed = (packed << 16) | (it.next().captured().toULongLong() & 0xffff);
    // Moves a short version up so that its first number lands in the top field: "6.8" is 6 << 16 |
    // 8 here and becomes 6 << 48 | 8 << 32.
    packed <<= 16 * (4 - fields);
    return QString::number(packed);
}

WindowScreenFacts::WindowScreenFacts(QWindow& window)
    : _window(&window)
{}

ScreenInfo WindowScreenFacts::Measure() const
{
    ScreenInfo info;
    // The QPointer turns null when the window is destroyed; callers then get the defaults, with
    // scale 1.
    if (!_window)
        return info;
    info.logicalSize = _window->size();
    info.scale = _window->devicePixelRatio();
    info.landscape = _window->width() > _window->height();
    return info;
}

std::array<std::uint16_t, 4> PackageInfo::Version() const
{
    return BuildFacts::Version;
}

QString PackageInfo::VersionText()
{
    return QString::fromLatin1(BuildFacts::VersionText);
}

QString SystemLanguage(const QString& languageVariable, const QString& langVariable)
{
    QStringList candidates = languageVariable.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    candidates.append(langVariable);
    for (const QString& candidate : candidates) {
        const QString language =
            candidate.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('.'), 0, 0).toLower();
        if (language == QLatin1String("ru") || language == QLatin1String("uk") ||
            language == QLatin1String("tr"))
            return language;
        // English ends the search, so "en_GB:ru" gives "en", while the unsupported first entry of
        // "de:ru" is passed over and gives "ru".
        if (language == QLatin1String("en"))
            break;
    }
    return QStringLiteral("en");
}

ThemeSource::ThemeSource(ThemeChoice choice, QObject* parent)
    : QObject(parent)
    , _choice(choice)
{
    if (_choice == ThemeChoice::System && QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

bool ThemeSource::IsDark() const
{
    if (_choice != ThemeChoice::System)
        return _choice == ThemeChoice::Dark;
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

bool ThemeSource::eventFilter(QObject* watched, QEvent* event)
{
    // A filter on the application object also sees events meant for other objects, hence the test
    // of the receiver.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        emit changed();
    return QObject::eventFilter(watched, event);
}

} // namespace Tovrin::Platform
