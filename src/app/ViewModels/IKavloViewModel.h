#pragma once

#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "platform/mvvm/PropertyChangedBase.h"

namespace Tovrin::Search::App::ViewModels {

/// What the main page needs of the home page's view model, which derives from this.
class IKavloViewModel : public Tovrin::Mvvm::PropertyChangedBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(bool isSearchBarVisible READ IsSearchBarVisible WRITE SetIsSearchBarVisible NOTIFY
                   isSearchBarVisibleChanged)

public:
    using PropertyChangedBase::PropertyChangedBase;

    /// Whether the home page shows its own search bar (set by its view while it scrolls); the
    /// main page then hides its own.
    virtual bool IsSearchBarVisible() const = 0;
    virtual void SetIsSearchBarVisible(bool visible) = 0;
    /// Shows the stored home page and refreshes it when it is outdated.
    virtual QCoro::Task<> InitializeAsync() = 0;
    /// Refreshes when the stored home page is empty or a block of it is outdated (on resume).
    virtual QCoro::Task<> UpdateIfOutdatedAsync() = 0;

signals:
    void isSearchBarVisibleChanged();
};

} // namespace Tovrin::Search::App::ViewModels
