/*
 * Answers whether the app is dark and which stripe a list row gets, from one theme source shared
 * by the whole process. Follow stores that source, and the other functions read it at each call,
 * so a colour fetched earlier does not change with the theme.
 */
#include "app/ThemeUtils.h"

#include <QPointer>

namespace Tovrin::Search::App {
namespace {

// The UI thread's; a destroyed source leaves the system palette to decide.
QPointer<const Platform::ThemeSource> followed; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

} // namespace

const QColor ThemeUtils::DarkThemeOddBackgroundColor = QColor(255, 255, 255, 25);
const QColor ThemeUtils::LightThemeOddBackgroundColor = QColor(0, 0, 0, 25);

void ThemeUtils::Follow(const Platform::ThemeSource& source)
{
    // Only a weak pointer is kept: the caller still owns the source, and a later call replaces it.
    followed = &source;
}

bool ThemeUtils::IsDarkTheme()
{
    if (const auto* source = followed.data())
        return source->IsDark();
    return Platform::ThemeSource(Platform::ThemeChoice::System).IsDark();
}

QColor ThemeUtils::GetBackgroundColor(int index)
{
    // Row 0 gets the stripe, row 1 is transparent, row 2 gets the stripe again.
    if (index % 2 == 1)
        return Qt::transparent;
    return IsDarkTheme() ? DarkThemeOddBackgroundColor : LightThemeOddBackgroundColor;
}

} // namespace Tovrin::Search::App
