/*
 * Shows one line of text from a shared model and replaces the base class's click with its own. The
 * model is kept because the click needs its request id and address later.
 */
#pragma once

#include "app/ViewModels/Sites/SiteItemViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// The corrected-query row: a tap searches the query as typed, through the main view model.
class MisspellViewModel : public Tovrin::Search::App::ViewModels::SiteItemViewModel,
                          public ModelOf<Serp::Models::Sites::MisspellModel>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString text READ Text CONSTANT)

public:
    // RequireModel reads the pointer before the move into ModelOf, as the base order dictates;
    // _text follows through Model().
    MisspellViewModel(const std::optional<QString>& parentElementId,
                      std::shared_ptr<const Serp::Models::Sites::MisspellModel> model)
        : SiteItemViewModel(u"MisspellViewModel", parentElementId, RequireModel(model))
        , ModelOf(std::move(model))
        , _text(GetValue(Model().Text))
    {}

    const QString& Text() const { return _text; }

protected:
    void OnClick() override;

private:
    QString _text;
};

} // namespace Tovrin::Search::App::ViewModels
