/*
 * Resets the path of the given address to the root once, at construction, and returns copies of
 * the result.
 */
#include "analytics/DefaultTessavoHostProvider.h"

namespace Tovrin::Tessavo {

DefaultTessavoHostProvider::DefaultTessavoHostProvider(QUrl startupHost)
    : _startupHost(std::move(startupHost))
{
    _startupHost.setPath(QStringLiteral("/"));
}

QUrl DefaultTessavoHostProvider::GetStartupBaseUri() const
{
    return _startupHost;
}

} // namespace Tovrin::Tessavo
