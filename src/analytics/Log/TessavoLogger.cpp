/*
 * Forwards log calls to the static analytics entry point and keeps no state of its own. Init,
 * LogEvent and LogError reject empty arguments by throwing, whereas LogCrash swallows every
 * exception. Events and errors go through the service, crashes through the unhandled-exception
 * path.
 */
#include "analytics/Log/TessavoLogger.h"

#include "analytics/Common/ExceptionText.h"
#include "analytics/TovrinTessavo.h"
#include "platform/Errors.h"

namespace Tovrin::Log {

using Tessavo::TovrinTessavo;
using EventType = Tessavo::DTO::ReportMessage::Session::Event::EventType;

void TessavoLogger::Init(const QString& key)
{
    if (key.isEmpty())
        throw ArgumentException("key", "key");
    TovrinTessavo::Activate(key);
}

void TessavoLogger::LogEvent(const QString& message)
{
    if (message.isEmpty())
        throw ArgumentException("message", "message");
    // The typed empty optional selects the JSON text overload rather than the dictionary one, and
    // the event carries no value.
    TovrinTessavo::TessavoService().ReportEvent(message, std::optional<QString>());
}

void TessavoLogger::LogError(const std::optional<QString>& message, std::exception_ptr exception)
{
    if (!exception)
        throw ArgumentNullException("exception");
    // The error's text becomes the event's value and the message its name, so a missing message
    // leaves the event unnamed.
    TovrinTessavo::TessavoService().ReportEvent(EventType::EVENT_ERROR,
                                                Tessavo::Common::ExceptionText(exception), message);
}

void TessavoLogger::LogCrash(std::exception_ptr exception)
{
    try {
        TovrinTessavo::ReportUnhandledException(std::move(exception));
    } catch (...) { // NOLINT(bugprone-empty-catch)
        // The logger's crash channel must not fail the code that crashed.
    }
}

} // namespace Tovrin::Log
