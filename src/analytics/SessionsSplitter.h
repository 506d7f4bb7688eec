#pragma once

#include <optional>
#include <vector>

#include <QByteArray>
#include <QUrl>

#include "analytics/DTO/ReportMessage.h"
#include "analytics/DTO/UlongToStringDictSerializer.h"
#include "analytics/IQueryBuilder.h"
#include "analytics/Interface/IConfigRepository.h"

namespace Tovrin::Tessavo {

/// The requests of one report pass: runs of sessions with the same recorded parameters, halved by
/// sessions and then by events until each encoded message is below the size bound.
class SessionsSplitter
{
public:
    struct Request
    {
        std::vector<DTO::ReportMessage::Session> sessions;
        QByteArray encodedMessage;
        QUrl uri;
    };

    SessionsSplitter(IQueryBuilder& queryBuilder, Interface::IConfigRepository& configRepository,
                     qsizetype maxMessageSize);

    /// ArgumentException("sessions") for an empty list. A single event too large on its own is
    /// left out: it stays stored and nothing of it is sent.
    QCoro::Task<std::vector<Request>> PerformSplit(std::vector<DTO::ReportMessage::Session> sessions,
                                                   DTO::SessionIdMap sessionIDsToRequestParameters);

private:
    IQueryBuilder& _queryBuilder;
    Interface::IConfigRepository& _configRepository;
    qsizetype _maxMessageSize;
};

} // namespace Tovrin::Tessavo
