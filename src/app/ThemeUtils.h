#pragma once

#include <QColor>

#include "platform/DeviceFacts.h"

namespace Tovrin::Search::App {

/// The requested theme and the stripes of alternating lists.
class ThemeUtils
{
public:
    ThemeUtils() = delete;

    /// Faint white on dark, faint black on light (alpha 25 of 255).
    static const QColor DarkThemeOddBackgroundColor;
    static const QColor LightThemeOddBackgroundColor;

    /// The theme source that the app follows, on the UI thread. Until one is set, and once it is
    /// destroyed, the system palette decides.
    static void Follow(const Platform::ThemeSource& source);
    static bool IsDarkTheme();
    /// Transparent for odd rows; the theme's faint stripe for even ones.
    static QColor GetBackgroundColor(int index);
};

} // namespace Tovrin::Search::App
