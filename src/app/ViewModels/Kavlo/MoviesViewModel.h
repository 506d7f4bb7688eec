/*
 * Holds the films block and its tiles for QML. A tile derives from the tappable block and so
 * brings its own link and click command, while the block around it only offers a title and the
 * list. Everything is filled in the constructors and exposed as CONSTANT.
 */
#pragma once

#include "app/ViewModels/Kavlo/KavloBlockViewModel.h"
#include "app/ViewModels/Kavlo/KavloItemViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// One film: poster, title, genres and, when it is new, its premiere.
class MovieViewModel : public Tovrin::Search::App::ViewModels::KavloBlockViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString genres READ Genres CONSTANT)
    Q_PROPERTY(QString premiere READ Premiere CONSTANT)
    Q_PROPERTY(QString posterUrl READ PosterUrl CONSTANT)

public:
    explicit MovieViewModel(const Kavlo::Models::MovieModel& model);

    const QString& Title() const noexcept { return _title; }
    const QString& Genres() const noexcept { return _genres; }
    const QString& Premiere() const noexcept { return _premiere; }
    const QString& PosterUrl() const noexcept { return _posterUrl; }

private:
    QString _title;
    QString _genres;
    QString _premiere;
    QString _posterUrl;
};

// The films block, which has no tap of its own because its base is the plain item and not the
// tappable block.
class MoviesViewModel : public Tovrin::Search::App::ViewModels::KavloItemViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* items READ Items CONSTANT)

public:
    explicit MoviesViewModel(const Kavlo::Models::MoviesModel& model);

    const QString& Title() const noexcept { return _title; }
    // The pointer leads to a member, so the block keeps ownership and the list is valid only as
    // long as the block lives.
    Mvvm::BindableCollection<MovieViewModel>* Items() { return &_items; }

private:
    QString _title;
    Mvvm::BindableCollection<MovieViewModel> _items;
};

} // namespace Tovrin::Search::App::ViewModels
