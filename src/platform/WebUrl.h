#pragma once

#include <QUrl>

namespace Tovrin::Platform {

/// True for an absolute http or https address with a host: the only links that the app fetches
/// itself or loads pictures from.
bool IsWebUrl(const QUrl& url);

} // namespace Tovrin::Platform
