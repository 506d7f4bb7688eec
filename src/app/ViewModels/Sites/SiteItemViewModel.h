#pragma once

#include <memory>
#include <optional>

#include "app/ViewModels/BlockViewModelBase.h"
#include "app/ViewModels/IClickable.h"
#include "app/ViewModels/MarginUtils.h"
#include "backend/serp/Models/Sites/SitesVerticalModel.h"
#include "base/Common/RelayCommand.h"
#include "platform/Errors.h"

namespace Tovrin::Search::App::ViewModels {

/// The base of every card of the sites vertical: its title, visible address, margin and click.
/// A tap reports a VIEW action and opens the card's view address; cards with their own action
/// override OnClick.
class SiteItemViewModel : public Tovrin::Search::App::ViewModels::BlockViewModelBase, public IClickable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString visibleUrl READ VisibleUrl CONSTANT)
    Q_PROPERTY(Tovrin::Search::App::ViewModels::Thickness margin READ Margin CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* clickCommand READ ClickCommand CONSTANT)

public:
    const QString& Title() const { return _title; }
    const QString& VisibleUrl() const { return _visibleUrl; }
    /// Rows of the card's own group follow a card with subitems, so it leaves no gap below.
    Thickness Margin() const { return MarginUtils::ForRow(!HasSubitems()); }
    Mvvm::Command* ClickCommand() override { return &_clickCommand; }

    /// Whether link, phone or address rows of this card follow it.
    virtual bool HasSubitems() const { return false; }

protected:
    SiteItemViewModel(QStringView typeName, const std::optional<QString>& parentElementId,
                      const Serp::Models::Sites::SiteItemModel& model);

    virtual void OnClick();

private:
    const Serp::Models::Sites::SiteItemModel& _base;
    QString _title;
    QString _visibleUrl;
    Tovrin::Common::RelayCommand _clickCommand{[this] { OnClick(); }};
};

/// The model of a card as its own kind, beside the card's QObject base (a base that QML's type
/// information follows must not be a template).
template <class TModel> class ModelOf
{
public:
    const TModel& Model() const { return *_model; }

protected:
    explicit ModelOf(std::shared_ptr<const TModel> model)
        : _model(std::move(model))
    {}

private:
    std::shared_ptr<const TModel> _model;
};

/// The model that a card is made of; a missing one is ArgumentNullException("model").
template <class TModel> const TModel& RequireModel(const std::shared_ptr<const TModel>& model)
{
    if (!model)
        throw ArgumentNullException("model");
    return *model;
}

/// What a tap on a result row does by default: report a VIEW action with the model's request
/// identifier, then open its view address.
void ReportViewAndLaunch(BlockViewModelBase& row, const Serp::Models::BlockModel& model);

} // namespace Tovrin::Search::App::ViewModels
