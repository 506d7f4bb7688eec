#pragma once

#include <cstdint>
#include <optional>

#include <QColor>
#include <QString>

namespace Tovrin::UI {

class ColorUtils
{
public:
    ColorUtils() = delete;

    /// "#RRGGBB", "RRGGBB", "#AARRGGBB" or "AARRGGBB" (hexadecimal, blanks around the digits
    /// allowed); an alpha of 00 counts as opaque. Any other text gives nothing.
    static std::optional<QColor> FromHexString(const QString& text);
    /// The colour of 0xAARRGGBB, alpha taken as it is.
    static QColor FromArgb(std::uint32_t argb);
};

} // namespace Tovrin::UI
