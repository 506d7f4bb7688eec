#include "Controls/ItemClick.h"

#include <QVariant>

#include "platform/mvvm/Command.h"

namespace Tovrin::Search::Controls {
namespace {

Mvvm::Command* ClickCommandOf(QObject* item)
{
    return item ? qvariant_cast<Mvvm::Command*>(item->property("clickCommand")) : nullptr;
}

} // namespace

bool ItemClick::Activate(QObject* item)
{
    auto* command = ClickCommandOf(item);
    if (!command || !command->canExecute())
        return false;
    command->execute();
    return true;
}

bool ItemClick::IsClickable(QObject* item)
{
    const auto* command = ClickCommandOf(item);
    return command && command->canExecute();
}

} // namespace Tovrin::Search::Controls
