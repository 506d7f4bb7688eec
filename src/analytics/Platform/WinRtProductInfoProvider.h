/*
 * Adapts the platform's package information to the product info interface, so its callers need not
 * know the platform type.
 */
#pragma once

#include "analytics/Manifest/ProductInfo.h"
#include "platform/DeviceFacts.h"

namespace Tovrin::Tessavo::Platform {

/// The package's four-part version and its name.
class WinRtProductInfoProvider final : public Manifest::IProductInfoProvider
{
public:
    explicit WinRtProductInfoProvider(const ::Tovrin::Platform::IPackageInfo& package);
    QCoro::Task<Manifest::ProductInfo> GetProductInfoAsync() override;

private:
    // Held by reference, so the package object must outlive this provider.
    const ::Tovrin::Platform::IPackageInfo& _package;
};

} // namespace Tovrin::Tessavo::Platform
