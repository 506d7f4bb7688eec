#pragma once

namespace Tovrin::Text {

/// The languages whose plural rules the app knows.
enum class LanguageId
{
    English,
    Russian,
    Turkish,
    Ukrainian,
};

} // namespace Tovrin::Text
