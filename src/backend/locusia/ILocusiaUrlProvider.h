#pragma once

#include <QString>

namespace Tovrin::Locusia {

class ILocusiaUrlProvider
{
public:
    virtual ~ILocusiaUrlProvider() = default;

    /// The region service's lookup address, without a query.
    virtual QString GetUrl() const = 0;
};

} // namespace Tovrin::Locusia
