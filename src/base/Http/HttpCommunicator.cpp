#include "base/Http/HttpCommunicator.h"

namespace Tovrin::Http::Detail {

QUrl ToAbsoluteUri(const QString& text)
{
    const QUrl uri(text, QUrl::StrictMode);
    if (!uri.isValid() || uri.isRelative())
        throw FormatException("The request URL is not an absolute URI: " + text.toStdString());
    return uri;
}

} // namespace Tovrin::Http::Detail
