#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "platform/mvvm/Container.h"
#include "platform/mvvm/Screen.h"

namespace Tovrin::Mvvm {

/// Navigation by view model: NavigateTo resolves the page's view model from the container,
/// hands it the parameter, and shows it; the page that was shown waits on the back stack.
/// `current` is what the view shows (a StackView pushes when `depth` grows and pops when it
/// shrinks); the view picks the page for the view model itself. UI thread only.
class NavigationService : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigation service belongs to the application")
    Q_PROPERTY(QObject* current READ CurrentObject NOTIFY currentChanged)
    Q_PROPERTY(bool canGoBack READ CanGoBack NOTIFY currentChanged)
    Q_PROPERTY(int depth READ Depth NOTIFY currentChanged)

public:
    explicit NavigationService(Container& container, QObject* parent = nullptr);
    ~NavigationService() override;

    /// ViewModel is a Screen registered in the container.
    template <class ViewModel> void NavigateTo() { Show(_container.Get<ViewModel>()); }
    /// Hands the parameter to the new view model's SetParameter before it is activated.
    template <class ViewModel, class Parameter> void NavigateTo(Parameter&& parameter)
    {
        auto viewModel = _container.Get<ViewModel>();
        viewModel->SetParameter(std::forward<Parameter>(parameter));
        Show(std::move(viewModel));
    }

    const std::shared_ptr<Screen>& Current() const noexcept { return _current; }
    QObject* CurrentObject() const noexcept { return _current.get(); }
    bool CanGoBack() const noexcept { return !_backStack.empty(); }
    /// The pages on the stack, the current one included.
    int Depth() const noexcept;

    /// Closes the current page and shows the previous one; returns false when there is none.
    Q_INVOKABLE bool goBack();
    bool GoBack() { return goBack(); }
    /// Closes every page behind the current one.
    void ClearBackStack();

signals:
    void currentChanged();

private:
    void Show(std::shared_ptr<Screen> viewModel);

    Container& _container;
    std::shared_ptr<Screen> _current;
    std::vector<std::shared_ptr<Screen>> _backStack;
};

} // namespace Tovrin::Mvvm
