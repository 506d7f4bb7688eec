#include "Controls/ItemClick.h"

#include <QPointer>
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
    // Run once the row's handler has returned: a command that searches again rebuilds the list,
    // and the row that was tapped or pressed must not be destroyed inside its own handler.
    QMetaObject::invokeMethod(
        command,
        [command = QPointer(command)] {
            if (command && command->canExecute())
                command->execute();
        },
        Qt::QueuedConnection);
    return true;
}

bool ItemClick::IsClickable(QObject* item)
{
    const auto* command = ClickCommandOf(item);
    return command && command->canExecute();
}

} // namespace Tovrin::Search::Controls
