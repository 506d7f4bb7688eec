#pragma once

#include <cstdint>
#include <optional>

#include <QDateTime>

#include "analytics/DTO/ReportMessage.h"

namespace Tovrin::Tessavo {

enum class CommandType : std::int32_t
{
    Restart = 0,
    Start = 1,
    Stop = 2,
    SendEvents = 3,
    ReportEvent = 4,
    Identity = 5,
};

/// One queued unit of work for the service's worker.
struct Command
{
    QDateTime Time; ///< when it was queued
    CommandType Type = CommandType::Restart;
    std::optional<DTO::ReportMessage::Session::Event> Event; ///< ReportEvent only
};

} // namespace Tovrin::Tessavo
