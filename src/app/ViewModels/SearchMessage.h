#pragma once

#include <QString>

#include "backend/serp/RequestType.h"

namespace Tovrin::Search::App::ViewModels {

/// Asks the main view model to search the text (from a suggestion or history row, the speech page
/// or the scanner).
class SearchMessage
{
public:
    /// A null text is ArgumentNullException("text").
    explicit SearchMessage(QString text, Serp::QuerySource source = Serp::QuerySource::type);

    const QString& Text() const noexcept { return _text; }
    Serp::QuerySource Source() const noexcept { return _source; }

private:
    QString _text;
    Serp::QuerySource _source;
};

} // namespace Tovrin::Search::App::ViewModels
