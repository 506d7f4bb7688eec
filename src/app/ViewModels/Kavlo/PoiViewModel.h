#pragma once

#include "app/ViewModels/Kavlo/KavloEntryViewModel.h"
#include "app/ViewModels/Kavlo/KavloItemViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// A kind of place near the user (cafés, chemists), with its icon.
class PoiRubricViewModel : public Tovrin::Search::App::ViewModels::KavloEntryViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")

public:
    explicit PoiRubricViewModel(const Kavlo::Models::PoiRubricModel& model)
        : KavloEntryViewModel(model, u"PoiRubricViewModel")
    {}
};

/// The places block: the user's address over a map picture, and the kinds of places near it.
class PoiViewModel : public Tovrin::Search::App::ViewModels::KavloItemViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString address READ Address CONSTANT)
    Q_PROPERTY(QString imageUrl READ ImageUrl CONSTANT)
    Q_PROPERTY(int height READ Height CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* items READ Items CONSTANT)

public:
    explicit PoiViewModel(const Kavlo::Models::PoiModel& model);

    const QString& Title() const noexcept { return _title; }
    const QString& Address() const noexcept { return _address; }
    const QString& ImageUrl() const noexcept { return _imageUrl; }
    /// The picture's height for the screen's width.
    std::int32_t Height() const noexcept { return _height; }
    Mvvm::BindableCollection<PoiRubricViewModel>* Items() { return &_items; }

private:
    QString _title;
    QString _address;
    QString _imageUrl;
    std::int32_t _height;
    Mvvm::BindableCollection<PoiRubricViewModel> _items;
};

} // namespace Tovrin::Search::App::ViewModels
