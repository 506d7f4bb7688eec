/*
 * Turns the request enums into their wire text through the registered member names.
 */
#include "backend/serp/RequestType.h"

namespace Tovrin::Search::Serp {
namespace {

template <class E> QString NameOf(E value)
{
    for (const auto& [member, name] : Serialization::EnumNamesOf<E>()->entries)
        if (member == value)
            return QString::fromStdString(name);
    // Reached by a value with no registered name: `RequestType::maps` gives "maps", but a value of
    // 9 gives "9".
    return QString::number(static_cast<std::int32_t>(value));
}

} // namespace

QString ToWireName(RequestType type)
{
    return NameOf(type);
}

QString ToWireName(QuerySource source)
{
    return NameOf(source);
}

} // namespace Tovrin::Search::Serp
