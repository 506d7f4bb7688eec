#pragma once

namespace Tovrin::Search::App::ViewModels {

/// Asks the main view model to focus the search bar.
struct FocusSearchBarMessage
{};

} // namespace Tovrin::Search::App::ViewModels
