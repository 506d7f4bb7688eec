/*
 * Serves a picture address and a price, both copied from a shared model at construction, as
 * constant properties. The links are left in the model and are consulted only to tell whether the
 * card has subitems.
 */
#pragma once

#include "app/ViewModels/Sites/SiteItemViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// A product with its picture and price, followed by its links.
class MarketProductWizardViewModel : public Tovrin::Search::App::ViewModels::SiteItemViewModel,
                                     public ModelOf<Serp::Models::Sites::MarketProductWizardModel>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString imageUrl READ ImageUrl CONSTANT)
    Q_PROPERTY(QString price READ Price CONSTANT)
    Q_PROPERTY(bool priceVisibility READ PriceVisibility CONSTANT)

public:
    // The pointer goes to RequireModel first and is moved into ModelOf second; changing the base
    // order would reverse that. Both strings are then read through Model().
    MarketProductWizardViewModel(const std::optional<QString>& parentElementId,
                                 std::shared_ptr<const Serp::Models::Sites::MarketProductWizardModel> model)
        : SiteItemViewModel(u"MarketProductWizardViewModel", parentElementId, RequireModel(model))
        , ModelOf(std::move(model))
        , _imageUrl(GetImageUrl(Model().Image))
        , _price(GetValue(Model().Price))
    {}

    const QString& ImageUrl() const { return _imageUrl; }
    const QString& Price() const { return _price; }
    // The price is text, not a number: a price of "0" is still shown, and only an empty string
    // hides it.
    bool PriceVisibility() const { return !_price.isEmpty(); }
    bool HasSubitems() const override { return !Model().Links.empty(); }

private:
    QString _imageUrl;
    QString _price;
};

} // namespace Tovrin::Search::App::ViewModels
