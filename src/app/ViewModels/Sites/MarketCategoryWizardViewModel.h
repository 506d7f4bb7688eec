/*
 * Serves a line of text, copied once from a shared model, to QML and reports from the model's
 * links whether the card has rows below it.
 */
#pragma once

#include "app/ViewModels/Sites/SiteItemViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// A shop category with a line of text, followed by its links.
class MarketCategoryWizardViewModel : public Tovrin::Search::App::ViewModels::SiteItemViewModel,
                                      public ModelOf<Serp::Models::Sites::MarketCategoryWizardModel>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString text READ Text CONSTANT)

public:
    // Bases are built in the order the class lists them, so RequireModel still has the pointer
    // that ModelOf takes next. _text depends on ModelOf being ready.
    MarketCategoryWizardViewModel(const std::optional<QString>& parentElementId,
                                  std::shared_ptr<const Serp::Models::Sites::MarketCategoryWizardModel> model)
        : SiteItemViewModel(u"MarketCategoryWizardViewModel", parentElementId, RequireModel(model))
        , ModelOf(std::move(model))
        , _text(GetValue(Model().Text))
    {}

    const QString& Text() const { return _text; }
    // One link is enough for true; an empty list gives false.
    bool HasSubitems() const override { return !Model().Links.empty(); }

private:
    QString _text;
};

} // namespace Tovrin::Search::App::ViewModels
