#pragma once

#include <memory>

#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/ViewModels/BlockViewModelBase.h"
#include "app/ViewModels/IVerticalViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// What QML sees of a tab that shows one model: its title.
class SimpleVerticalViewModelBase : public BlockViewModelBase, public IVerticalViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString title READ Title WRITE SetTitle NOTIFY titleChanged)

public:
    /// `type` is the derived view model's type name, for its element identifier (no parent).
    explicit SimpleVerticalViewModelBase(QStringView type)
        : BlockViewModelBase(type)
    {}

    QString Title() const override { return _title; }
    void SetTitle(QString title)
    {
        SetProperty(_title, std::move(title), &SimpleVerticalViewModelBase::titleChanged);
    }

signals:
    void titleChanged();

private:
    QString _title;
};

/// A tab that shows one vertical model of type M: the derived class takes it in AddData.
template <class M> class SimpleVerticalViewModel : public SimpleVerticalViewModelBase
{
public:
    using SimpleVerticalViewModelBase::SimpleVerticalViewModelBase;

    void TryAddData(const std::shared_ptr<Serp::Models::VerticalBaseModel>& model) final
    {
        if (auto own = std::dynamic_pointer_cast<M>(model))
            AddData(std::move(own));
    }

protected:
    virtual void AddData(std::shared_ptr<M> model) = 0;
};

} // namespace Tovrin::Search::App::ViewModels
