/*
 * Copies the package's name and version at construction and answers from these copies, so the
 * package object is needed only while the constructor runs.
 */
#pragma once

#include "base/App/IApplicationInfoProvider.h"
#include "platform/DeviceFacts.h"

namespace Tovrin::App {

/// The running package's name and version, read once.
class ApplicationInfoProvider final : public IApplicationInfoProvider
{
public:
    explicit ApplicationInfoProvider(const Platform::IPackageInfo& package)
        : _id(package.Id())
    {
        const auto version = package.Version();
        _version = {version[0], version[1], version[2], version[3]};
    }

    QString Id() const override { return _id; }
    PackageVersion Version() const override { return _version; }

private:
    QString _id;
    PackageVersion _version;
};

} // namespace Tovrin::App
