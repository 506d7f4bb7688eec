/*
 * Defines the interface through which other code learns the package's name and version, and the
 * version's value type.
 */
#pragma once

#include <cstdint>

#include <QString>

namespace Tovrin::App {

/// A four-part package version.
struct PackageVersion
{
    std::uint16_t Major = 0;
    std::uint16_t Minor = 0;
    std::uint16_t Build = 0;
    std::uint16_t Revision = 0;
    // Versions compare only for equality, part by part; no order is defined.
    bool operator==(const PackageVersion&) const = default;
};

class IApplicationInfoProvider
{
public:
    virtual ~IApplicationInfoProvider() = default;
    /// The package name.
    virtual QString Id() const = 0;
    virtual PackageVersion Version() const = 0;
};

} // namespace Tovrin::App
