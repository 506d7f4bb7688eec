#pragma once

#include <optional>

#include <QString>

namespace Tovrin::Search::Common {

class IUuidProvider
{
public:
    virtual ~IUuidProvider() = default;

    /// The user identifier that the backend gave at the first start-up, if any yet.
    virtual std::optional<QString> Uuid() const = 0;
    /// Stores a new identifier.
    virtual void Update(const QString& uuid) = 0;
};

} // namespace Tovrin::Search::Common
