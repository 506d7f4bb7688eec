/*
 * Copies one line of text from a shared model for QML and answers from the model's link list
 * whether rows follow the card.
 */
#pragma once

#include "app/ViewModels/Sites/SiteItemViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// Job listings with a line of text, followed by their links.
class LaboroWizardViewModel : public Tovrin::Search::App::ViewModels::SiteItemViewModel,
                              public ModelOf<Serp::Models::Sites::LaboroWizardModel>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString text READ Text CONSTANT)

public:
    // The model pointer is used twice: RequireModel needs it first, then ModelOf takes it over.
    // Reading the text through Model() avoids the parameter, which has been moved from.
    LaboroWizardViewModel(const std::optional<QString>& parentElementId,
                          std::shared_ptr<const Serp::Models::Sites::LaboroWizardModel> model)
        : SiteItemViewModel(u"LaboroWizardViewModel", parentElementId, RequireModel(model))
        , ModelOf(std::move(model))
        , _text(GetValue(Model().Text))
    {}

    const QString& Text() const { return _text; }
    bool HasSubitems() const override { return !Model().Links.empty(); }

private:
    QString _text;
};

} // namespace Tovrin::Search::App::ViewModels
