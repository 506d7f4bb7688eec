/*
 * Holds the forecast for QML: a title, a background colour and a list of entries. The entries
 * carry finished texts, so the view does no formatting. All of it is fixed at construction, and a
 * new forecast needs a new block.
 */
#pragma once

#include <QColor>

#include "app/ViewModels/Kavlo/KavloItemViewModel.h"
#include "backend/kavlo/Models/KavloModel.h"

namespace Tovrin::Search::App::ViewModels {

/// One entry of the forecast: a text, a picture and the temperature.
class WeatherItemViewModel : public Tovrin::Mvvm::PropertyChangedBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString imageUrl READ ImageUrl CONSTANT)
    Q_PROPERTY(QString temperature READ Temperature CONSTANT)
    Q_PROPERTY(QString text READ Text CONSTANT)

public:
    explicit WeatherItemViewModel(const Kavlo::Models::WeatherItemModel& model);

    const QString& ImageUrl() const noexcept { return _imageUrl; }
    // The temperature as text, through the format from the resources; the number itself is not
    // kept.
    const QString& Temperature() const noexcept { return _temperature; }
    const QString& Text() const noexcept { return _text; }

private:
    QString _imageUrl;
    QString _temperature;
    QString _text;
};

/// The forecast, on the colour of its first entry (white without one).
class WeatherViewModel : public Tovrin::Search::App::ViewModels::KavloItemViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QColor color READ Color CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* items READ Items CONSTANT)

public:
    explicit WeatherViewModel(const Kavlo::Models::WeatherModel& model);

    const QString& Title() const noexcept { return _title; }
    QColor Color() const noexcept { return _color; }
    Mvvm::BindableCollection<WeatherItemViewModel>* Items() { return &_items; }

private:
    QString _title;
    // One colour for the whole block. The later entries' colours are not used, so the background
    // stays the same whichever entry is in view.
    QColor _color;
    Mvvm::BindableCollection<WeatherItemViewModel> _items;
};

} // namespace Tovrin::Search::App::ViewModels
