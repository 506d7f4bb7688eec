#pragma once

#include <QString>

namespace Tovrin::Search::Suggest {

struct SuggestParameters
{
    /// The search bar's text.
    QString Text;
};

} // namespace Tovrin::Search::Suggest
