#pragma once

#include <functional>

#include <QString>
#include <qcoro/qcorotask.h>

namespace Tovrin::Search::App::ViewModels {

/// Asks the user a yes/no question for a view model; the views implement it.
class IConfirmationPresenter
{
public:
    virtual ~IConfirmationPresenter() = default;

    /// Shows `text` and ends when the question is closed, having run `yesAction` when the user
    /// chose yes.
    virtual QCoro::Task<> ShowConfirmationAsync(QString text, std::function<void()> yesAction) = 0;
};

} // namespace Tovrin::Search::App::ViewModels
