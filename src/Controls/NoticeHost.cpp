/*
 * Passes each notice text to the first NoticeHost under the window's content item, looked up anew
 * on every call.
 */
#include "Controls/NoticeHost.h"

#include "Controls/VisualTree.h"

namespace Tovrin::Search::Controls {

void WindowNoticePresenter::ShowNotice(const QString& text)
{
    if (!_window)
        return;
    if (auto* host = FindFirstChild<NoticeHost>(_window->contentItem()))
        host->show(text);
}

} // namespace Tovrin::Search::Controls
