#pragma once

#include <functional>

#include "platform/mvvm/Command.h"

namespace Tovrin::Common {

/// A command over a handler and an optional can-execute predicate; both ignore the parameter.
/// Its can-execute-changed signal is never emitted, so a view reads `executable` once.
class RelayCommand : public Mvvm::Command
{
    Q_OBJECT

public:
    /// Throws ArgumentNullException("handler") when the handler is empty.
    explicit RelayCommand(std::function<void()> handler, std::function<bool()> canExecute = {},
                          QObject* parent = nullptr);

    void Execute(const QVariant& parameter) override;
    bool CanExecute(const QVariant& parameter) const override;

private:
    std::function<void()> _handler;
    std::function<bool()> _canExecute;
};

} // namespace Tovrin::Common
