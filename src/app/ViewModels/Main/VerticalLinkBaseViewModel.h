#pragma once

#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/ViewModels/IClickable.h"
#include "backend/serp/RequestType.h"
#include "base/Common/RelayCommand.h"
#include "platform/mvvm/PropertyChangedBase.h"

namespace Tovrin::Search::App::ViewModels {

/// A link of the More tab; its click raises addVertical, which the More tab acts on.
class VerticalLinkBaseViewModel : public Tovrin::Mvvm::PropertyChangedBase, public IClickable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString text READ Text CONSTANT)
    Q_PROPERTY(bool iconVisibility READ IconVisibility CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* clickCommand READ ClickCommand CONSTANT)

public:
    const QString& Text() const noexcept { return _text; }
    /// Links to web services show an icon; links to the app's own tabs do not.
    virtual bool IconVisibility() const = 0;
    Mvvm::Command* ClickCommand() override { return &_clickCommand; }

signals:
    void addVertical(Tovrin::Search::App::ViewModels::VerticalLinkBaseViewModel* sender);

protected:
    explicit VerticalLinkBaseViewModel(QString text)
        : _text(std::move(text))
    {}

private:
    QString _text;
    Tovrin::Common::RelayCommand _clickCommand{[this] { emit addVertical(this); }};
};

} // namespace Tovrin::Search::App::ViewModels
