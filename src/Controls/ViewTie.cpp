/*
 * Connects to the view model's destroyed signal and deletes the view directly within it, without
 * waiting for the event loop.
 */
#include "Controls/ViewTie.h"

#include <QPointer>

namespace Tovrin::Search::Controls {

void ViewTie::tie(QObject* view, QObject* viewModel)
{
    if (!view || !viewModel)
        return;
    QObject::connect(viewModel, &QObject::destroyed, viewModel,
                     [view = QPointer(view)] { delete view.data(); });
}

} // namespace Tovrin::Search::Controls
