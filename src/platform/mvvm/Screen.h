#pragma once

#include <QtQml/qqmlregistration.h>

#include "platform/mvvm/PropertyChangedBase.h"

namespace Tovrin::Mvvm {

/// The base of a page's view model: initialized once, at its first activation; activated when
/// shown and deactivated when hidden (close = it is left for good). Its view tells it when it has
/// loaded and when it is ready.
class Screen : public Tovrin::Mvvm::PropertyChangedBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(bool isActive READ IsActive NOTIFY isActiveChanged)

public:
    using PropertyChangedBase::PropertyChangedBase;

    bool IsActive() const noexcept { return _isActive; }
    bool IsInitialized() const noexcept { return _isInitialized; }

    /// Runs OnInitialize the first time, then OnActivate; an active screen stays as it is.
    void Activate();
    /// Runs OnDeactivate when active, or when closing a screen that was ever initialized.
    void Deactivate(bool close);

    /// Called by the view once it is loaded, each time it loads.
    Q_INVOKABLE void viewLoaded();
    /// Called by the view once it is shown and laid out.
    Q_INVOKABLE void viewReady();

signals:
    void isActiveChanged();
    void activated();
    void deactivated(bool close);

protected:
    virtual void OnInitialize() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate(bool close) { static_cast<void>(close); }
    virtual void OnViewLoaded() {}
    virtual void OnViewReady() {}

private:
    bool _isActive = false;
    bool _isInitialized = false;
};

} // namespace Tovrin::Mvvm
