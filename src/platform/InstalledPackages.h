#pragma once

#include <QStringList>

namespace Tovrin::Platform {

/// The publisher's programs installed for this user, by store product identifier.
class IInstalledPackages
{
public:
    virtual ~IInstalledPackages() = default;
    virtual QStringList ProductIds() const = 0;
};

/// Desktop entries of the XDG application folders that name their product with the key
/// "X-Tovrin-ProductId" in the [Desktop Entry] group. Unreadable entries are skipped.
class DesktopEntryPackages final : public IInstalledPackages
{
public:
    static constexpr const char* ProductIdKey = "X-Tovrin-ProductId";

    explicit DesktopEntryPackages(QStringList folders = DefaultFolders());
    static QStringList DefaultFolders();

    QStringList ProductIds() const override;

private:
    QStringList _folders;
};

} // namespace Tovrin::Platform
