/*
 * Tests validity, host and scheme; QUrl stores schemes in lower case, so exact comparison is
 * enough.
 */
#include "platform/WebUrl.h"

namespace Tovrin::Platform {

bool IsWebUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace Tovrin::Platform
