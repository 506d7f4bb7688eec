/*
 * Guards the entry points that views call, so that an exception from a command ends in the
 * unhandled-exception handler.
 */
#include "platform/mvvm/Command.h"

#include "platform/UnhandledExceptions.h"

namespace Tovrin::Mvvm {

void Command::execute(const QVariant& parameter)
{
    try {
        Execute(parameter);
    } catch (...) {
        Platform::UnhandledExceptions::ReportUnhandled(std::current_exception());
    }
}

bool Command::canExecute(const QVariant& parameter) const
{
    try {
        return CanExecute(parameter);
    } catch (...) {
        // A check that throws is reported and counts as not executable.
        Platform::UnhandledExceptions::ReportUnhandled(std::current_exception());
        return false;
    }
}

} // namespace Tovrin::Mvvm
