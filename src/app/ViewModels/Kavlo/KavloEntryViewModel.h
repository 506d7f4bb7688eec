/*
 * Adds a title and a picture address to the tappable block and leaves the tap itself to the base
 * class.
 */
#pragma once

#include "app/ViewModels/Kavlo/KavloBlockViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// A tappable entry of a block's list: an icon and a title.
class KavloEntryViewModel : public Tovrin::Search::App::ViewModels::KavloBlockViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString imageUrl READ ImageUrl CONSTANT)

public:
    // Takes any model that has Title and ImageUrl and converts to KavloBlockModel, so the entry
    // models need no common base that holds a title.
    template <class Model>
    KavloEntryViewModel(const Model& model, QStringView type)
        : KavloBlockViewModel(model, type)
        , _title(model.Title)
        , _imageUrl(model.ImageUrl)
    {}

    const QString& Title() const noexcept { return _title; }
    const QString& ImageUrl() const noexcept { return _imageUrl; }

private:
    // Exposed as CONSTANT properties without a change signal, so a later change would not reach
    // the QML bindings.
    QString _title;
    QString _imageUrl;
};

} // namespace Tovrin::Search::App::ViewModels
