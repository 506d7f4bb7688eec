#include "base/Common/RelayCommand.h"

#include "platform/Errors.h"

namespace Tovrin::Common {

RelayCommand::RelayCommand(std::function<void()> handler, std::function<bool()> canExecute, QObject* parent)
    : Mvvm::Command(parent)
    , _handler(std::move(handler))
    , _canExecute(std::move(canExecute))
{
    if (!_handler)
        throw ArgumentNullException("handler");
}

void RelayCommand::Execute(const QVariant& /*parameter*/)
{
    _handler();
}

bool RelayCommand::CanExecute(const QVariant& /*parameter*/) const
{
    return !_canExecute || _canExecute();
}

} // namespace Tovrin::Common
