#include "base/Common/InvariantNumber.h"

#include <array>
#include <charconv>

namespace Tovrin::Common {

QString InvariantNumber::Fixed(double value, int decimals)
{
    // Large enough for any double in fixed notation with the decimals asked for here.
    std::array<char, 400> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc())
        return QString::number(value, 'f', decimals);
    return QString::fromLatin1(buffer.data(), end - buffer.data());
}

} // namespace Tovrin::Common
