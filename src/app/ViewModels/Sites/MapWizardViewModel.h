/*
 * Adds just a picture address to what SiteItemViewModel provides. It overrides neither the click
 * nor the subitem answer, so the base class decides both.
 */
#pragma once

#include "app/ViewModels/Sites/SiteItemViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// A map picture with its title; a tap opens the map.
class MapWizardViewModel : public Tovrin::Search::App::ViewModels::SiteItemViewModel,
                           public ModelOf<Serp::Models::Sites::MapWizardModel>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString imageUrl READ ImageUrl CONSTANT)

public:
    // RequireModel must see the pointer before ModelOf takes it; the base order ensures this. The
    // address is then read through Model().
    MapWizardViewModel(const std::optional<QString>& parentElementId,
                       std::shared_ptr<const Serp::Models::Sites::MapWizardModel> model)
        : SiteItemViewModel(u"MapWizardViewModel", parentElementId, RequireModel(model))
        , ModelOf(std::move(model))
        , _imageUrl(GetImageUrl(Model().Image))
    {}

    const QString& ImageUrl() const { return _imageUrl; }

private:
    QString _imageUrl;
};

} // namespace Tovrin::Search::App::ViewModels
