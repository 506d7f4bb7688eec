/*
 * Takes the text and picture address out of a shared model once, at construction, and serves them
 * to QML as constants. The links stay in the model, and whether there are subitems is read from
 * there.
 */
#pragma once

#include "app/ViewModels/Sites/SiteItemViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// A car offer: picture and text, followed by its links.
class AutoWizardViewModel : public Tovrin::Search::App::ViewModels::SiteItemViewModel,
                            public ModelOf<Serp::Models::Sites::AutoWizardModel>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString text READ Text CONSTANT)
    Q_PROPERTY(bool textVisibility READ TextVisibility CONSTANT)
    Q_PROPERTY(QString imageUrl READ ImageUrl CONSTANT)
    Q_PROPERTY(bool imageVisibility READ ImageVisibility CONSTANT)

public:
    // RequireModel reads the pointer before ModelOf takes it, because bases are built in
    // declaration order. _text and _imageUrl come after both and can read through Model().
    AutoWizardViewModel(const std::optional<QString>& parentElementId,
                        std::shared_ptr<const Serp::Models::Sites::AutoWizardModel> model)
        : SiteItemViewModel(u"AutoWizardViewModel", parentElementId, RequireModel(model))
        , ModelOf(std::move(model))
        , _text(GetValue(Model().Text))
        , _imageUrl(GetImageUrl(Model().Image))
    {}

    const QString& Text() const { return _text; }
    bool TextVisibility() const { return !_text.isEmpty(); }
    const QString& ImageUrl() const { return _imageUrl; }
    bool ImageVisibility() const { return !_imageUrl.isEmpty(); }
    bool HasSubitems() const override { return !Model().Links.empty(); }

private:
    // Exposed as CONSTANT without a change signal, so QML would miss a later change.
    QString _text;
    QString _imageUrl;
};

} // namespace Tovrin::Search::App::ViewModels
