/*
 * Holds the out-of-line parts of the event base.
 */
#include "backend/logs/Event.h"

#include "platform/Errors.h"

namespace Tovrin::Search::Logs {

// Pure virtual in the header, yet a body is required because the derived destructors call it.
Event::~Event() = default;

Event::Event(QString type)
    : Type(std::move(type))
{
    if (Type.isEmpty())
        throw ArgumentException("The event kind needs a type.", "type");
}

} // namespace Tovrin::Search::Logs
