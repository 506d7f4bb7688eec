#pragma once

#include <QString>

namespace Tovrin::Search::App::ViewModels {

/// Asks the main view model to search again with the address of the corrected (or the original)
/// query that the results page offered.
struct SearchMisspelledMessage
{
    QString RequestUri;
};

} // namespace Tovrin::Search::App::ViewModels
