/*
 * Holds the TV block for QML in three levels: the block has a title and pages, a page has a title
 * and programmes, and a programme has its texts. The choice of programmes is made once, in the
 * page's constructor. Nothing here removes a programme whose time runs out later, so a fresh
 * choice needs a new page.
 */
#pragma once

#include "app/ViewModels/Kavlo/KavloBlockViewModel.h"
#include "app/ViewModels/Kavlo/KavloItemViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// One programme: its time, title and channel.
class TvEventViewModel : public Tovrin::Search::App::ViewModels::KavloBlockViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString time READ Time CONSTANT)
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString channel READ Channel CONSTANT)

public:
    explicit TvEventViewModel(const Kavlo::Models::TvEventModel& model);

    const QString& Time() const noexcept { return _time; }
    const QString& Title() const noexcept { return _title; }
    /// Led by a blank, to follow the title on its line.
    const QString& Channel() const noexcept { return _channel; }

private:
    QString _time;
    QString _title;
    QString _channel;
};

/// One page of the TV block: the programmes that have not ended when the page is built.
class TvRubricViewModel : public Tovrin::Mvvm::PropertyChangedBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* items READ Items CONSTANT)

public:
    // The most programmes a page shows; a page with fewer left is simply shorter, and can be
    // empty.
    static constexpr int MaxItemsCount = 7;

    explicit TvRubricViewModel(const Kavlo::Models::TvRubricModel& model);

    // Already in capitals by the current culture's rules, so the view need not change its case.
    const QString& Title() const noexcept { return _title; }
    Mvvm::BindableCollection<TvEventViewModel>* Items() { return &_items; }

private:
    QString _title;
    Mvvm::BindableCollection<TvEventViewModel> _items;
};

// The whole block. It keeps a page for a rubric even when none of that rubric's programmes is left
// to show.
class TvViewModel : public Tovrin::Search::App::ViewModels::KavloItemViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* items READ Items CONSTANT)

public:
    explicit TvViewModel(const Kavlo::Models::TvModel& model);

    const QString& Title() const noexcept { return _title; }
    Mvvm::BindableCollection<TvRubricViewModel>* Items() { return &_items; }

private:
    QString _title;
    Mvvm::BindableCollection<TvRubricViewModel> _items;
};

} // namespace Tovrin::Search::App::ViewModels
