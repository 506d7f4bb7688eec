/*
 * Converts host kinds to their names and back through one shared table, so both directions agree
 * on the spelling.
 */
#include "backend/common/HostType.h"

#include <array>
#include <utility>

namespace Tovrin::Search::Common {
namespace {

// One row for each member: a member without a row would be written as its number and could not be
// parsed back.
constexpr std::array<std::pair<HostType, QStringView>, 5> Names{{
    {HostType::Logs, u"Logs"},
    {HostType::Kavlo, u"Kavlo"},
    {HostType::Search, u"Search"},
    {HostType::Startup, u"Startup"},
    {HostType::Suggest, u"Suggest"},
}};

} // namespace

QString ToString(HostType type)
{
    for (const auto& [member, name] : Names) {
        if (member == type)
            return name.toString();
    }
    // A value outside the members reads as its number.
    return QString::number(static_cast<std::int32_t>(type));
}

std::optional<HostType> ParseHostType(QStringView name, Qt::CaseSensitivity sensitivity)
{
    for (const auto& [member, memberName] : Names) {
        if (name.compare(memberName, sensitivity) == 0)
            return member;
    }
    // The numbers that ToString writes for other values end here too.
    return std::nullopt;
}

} // namespace Tovrin::Search::Common
