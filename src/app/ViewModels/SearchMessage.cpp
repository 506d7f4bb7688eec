/*
 * Builds the search message, refusing a null text but letting an empty one through.
 */
#include "app/ViewModels/SearchMessage.h"

#include "platform/Errors.h"

namespace Tovrin::Search::App::ViewModels {

SearchMessage::SearchMessage(QString text, Serp::QuerySource source)
    : _text(std::move(text))
    , _source(source)
{
    // Checks the member, because the parameter has been moved from.
    if (_text.isNull())
        throw ArgumentNullException("text");
}

} // namespace Tovrin::Search::App::ViewModels
