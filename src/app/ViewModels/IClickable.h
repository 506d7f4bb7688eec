#pragma once

#include "platform/mvvm/Command.h"

namespace Tovrin::Search::App::ViewModels {

/// An item whose tap runs its command: the views' item click executes ClickCommand without a
/// parameter when it can execute.
class IClickable
{
public:
    virtual ~IClickable() = default;
    virtual Mvvm::Command* ClickCommand() = 0;
};

} // namespace Tovrin::Search::App::ViewModels
