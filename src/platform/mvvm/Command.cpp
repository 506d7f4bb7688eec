#include "platform/mvvm/Command.h"

#include "platform/async/Detach.h"

namespace Tovrin::Mvvm {

void Command::execute(const QVariant& parameter)
{
    try {
        Execute(parameter);
    } catch (...) {
        Async::ReportUnhandledException(std::current_exception());
    }
}

bool Command::canExecute(const QVariant& parameter) const
{
    try {
        return CanExecute(parameter);
    } catch (...) {
        Async::ReportUnhandledException(std::current_exception());
        return false;
    }
}

} // namespace Tovrin::Mvvm
