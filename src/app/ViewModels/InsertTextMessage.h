#pragma once

#include <QString>

namespace Tovrin::Search::App::ViewModels {

/// Asks the main view model to put a suggested word into the search bar.
struct InsertTextMessage
{
    QString Text;
};

} // namespace Tovrin::Search::App::ViewModels
