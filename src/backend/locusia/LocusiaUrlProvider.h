#pragma once

#include "backend/locusia/ILocusiaUrlProvider.h"

namespace Tovrin::Locusia {

/// The lookup address behind the deployment's region host.
class LocusiaUrlProvider final : public ILocusiaUrlProvider
{
public:
    static constexpr QStringView Path = u"/api/search/2/search.xml";

    /// host: scheme, host and optional port, as the deployment settings give it.
    explicit LocusiaUrlProvider(const QString& host);

    QString GetUrl() const override;

private:
    QString _url;
};

} // namespace Tovrin::Locusia
