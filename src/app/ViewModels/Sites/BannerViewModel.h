/*
 * Keeps the text and warning of a shared model as strings for QML, while the phone stays in the
 * model and only its presence is reported.
 */
#pragma once

#include "app/ViewModels/Sites/SiteItemViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// An advertisement: text and an optional warning line, followed by its phone when it has one.
class BannerViewModel : public Tovrin::Search::App::ViewModels::SiteItemViewModel,
                        public ModelOf<Serp::Models::Sites::BannerModel>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString text READ Text CONSTANT)
    Q_PROPERTY(QString warning READ Warning CONSTANT)
    Q_PROPERTY(bool warningVisibility READ WarningVisibility CONSTANT)

public:
    // SiteItemViewModel stands first in the base list, so RequireModel gets the pointer before it
    // is moved into ModelOf. The strings are filled last, when Model() can be used.
    BannerViewModel(const std::optional<QString>& parentElementId,
                    std::shared_ptr<const Serp::Models::Sites::BannerModel> model)
        : SiteItemViewModel(u"BannerViewModel", parentElementId, RequireModel(model))
        , ModelOf(std::move(model))
        , _text(GetValue(Model().Text))
        , _warning(GetValue(Model().Warning))
    {}

    const QString& Text() const { return _text; }
    const QString& Warning() const { return _warning; }
    // An empty warning hides its line; the text has no such flag.
    bool WarningVisibility() const { return !_warning.isEmpty(); }
    bool HasSubitems() const override { return Model().Phone.has_value(); }

private:
    QString _text;
    QString _warning;
};

} // namespace Tovrin::Search::App::ViewModels
