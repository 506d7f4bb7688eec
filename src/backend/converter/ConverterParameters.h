#pragma once

#include <QString>

namespace Tovrin::Search::Converter {

struct ConverterParameters
{
    /// The full address of the rates document, as the results page gives it.
    QString Url;
};

} // namespace Tovrin::Search::Converter
