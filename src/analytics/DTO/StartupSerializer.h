#pragma once

#include "analytics/StartupResult.h"

namespace Tovrin::Tessavo::DTO {

/// The start-up answer: <startup> with <uuid> and <query_hosts> whose children carry a "type"
/// ("report", "check_updates"). Elements match by local name; anything else is ignored. A
/// document that does not parse, declares a document type, or has a host without "type"
/// throws FormatException.
class StartupSerializer final : public IStartupSerializer
{
public:
    StartupResponse Deserialize(const QByteArray& body) const override;
};

} // namespace Tovrin::Tessavo::DTO
