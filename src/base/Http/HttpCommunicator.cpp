/*
 * Parses request text into a wire address, and turns an empty parse result into a FormatException
 * naming the text.
 */
#include "base/Http/HttpCommunicator.h"

namespace Tovrin::Http::Detail {

Platform::WireAddress ToAbsoluteUri(const QString& text)
{
    auto uri = Platform::WireAddress::FromText(text);
    if (!uri)
        throw FormatException("The request URL is not an absolute URI: " + text.toStdString());
    return std::move(*uri);
}

} // namespace Tovrin::Http::Detail
