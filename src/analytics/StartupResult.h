#pragma once

#include <optional>

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace Tovrin::Tessavo {

/// The outcome of one successful start-up request.
struct StartupResult
{
    std::optional<QString> UUID;
    std::optional<QString> ReportUrl;
    std::optional<QString> CheckUpdatesUrl;
    /// The server's clock when it answered (its Date header), when it told it.
    std::optional<QDateTime> ServerDateTime;
};

namespace DTO {

/// The start-up answer as its reader fills it.
struct StartupResponse
{
    std::optional<QString> UUID;
    std::optional<QString> ReportUrl;
    std::optional<QString> CheckUpdatesUrl;
};

/// Reads the start-up answer's XML; a document that does not parse throws.
class IStartupSerializer
{
public:
    virtual ~IStartupSerializer() = default;
    virtual StartupResponse Deserialize(const QByteArray& body) const = 0;
};

} // namespace DTO
} // namespace Tovrin::Tessavo
