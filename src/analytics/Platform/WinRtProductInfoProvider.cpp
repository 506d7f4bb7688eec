/*
 * Copies the package's version and identifier into a new ProductInfo on each call, without
 * suspending.
 */
#include "analytics/Platform/WinRtProductInfoProvider.h"

namespace Tovrin::Tessavo::Platform {

WinRtProductInfoProvider::WinRtProductInfoProvider(const ::Tovrin::Platform::IPackageInfo& package)
    : _package(package)
{}

QCoro::Task<Manifest::ProductInfo> WinRtProductInfoProvider::GetProductInfoAsync()
{
    const auto version = _package.Version();
    // The order matters for comparisons: QVersionNumber treats the first component as the most
    // significant.
    co_return Manifest::ProductInfo{QVersionNumber({version[0], version[1], version[2], version[3]}),
                                    _package.Id()};
}

} // namespace Tovrin::Tessavo::Platform
