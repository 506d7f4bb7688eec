/*
 * Gives QML the news block as a tree of view models: the block holds pages, and a page holds its
 * lines and, apart from them, one special line. The constructors take the backend's models, and
 * the getters hand out what was stored. The properties are CONSTANT and have no change signals, so
 * what they return must be in place once construction ends.
 */
#pragma once

#include "app/ViewModels/Kavlo/KavloBlockViewModel.h"
#include "app/ViewModels/Kavlo/KavloItemViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// One news line with its number ("1."; the special item is "0.").
class NewsItemViewModel : public Tovrin::Search::App::ViewModels::KavloBlockViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString text READ Text CONSTANT)
    Q_PROPERTY(QString index READ Index CONSTANT)

public:
    NewsItemViewModel(const Kavlo::Models::NewsItemModel& model, int index);

    const QString& Text() const noexcept { return _text; }
    const QString& Index() const noexcept { return _index; }

private:
    QString _text;
    // Kept as text, so that the number reaches QML with its dot, ready to show.
    QString _index;
};

/// One page of the news block: a rubric, led by the special item on the first page.
class NewsGroupViewModel : public Tovrin::Mvvm::PropertyChangedBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(Tovrin::Search::App::ViewModels::NewsItemViewModel* specialItem READ SpecialItem CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* items READ Items CONSTANT)

public:
    NewsGroupViewModel(const Kavlo::Models::NewsRubricModel& model,
                       const std::optional<Kavlo::Models::NewsItemModel>& specialItem);

    const QString& Title() const noexcept { return _title; }
    // A plain pointer to an item that the page owns: it must not be used after the page is gone,
    // and it is null when _specialItem holds nothing.
    NewsItemViewModel* SpecialItem() const noexcept { return _specialItem.get(); }
    // The address of a member, the same for the page's whole life, as CONSTANT promises; only the
    // rows behind it can change.
    Mvvm::BindableCollection<NewsItemViewModel>* Items() { return &_items; }

private:
    QString _title;
    std::shared_ptr<NewsItemViewModel> _specialItem;
    Mvvm::BindableCollection<NewsItemViewModel> _items;
};

class NewsViewModel : public Tovrin::Search::App::ViewModels::KavloItemViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* items READ Items CONSTANT)

public:
    explicit NewsViewModel(const Kavlo::Models::NewsModel& model);

    Mvvm::BindableCollection<NewsGroupViewModel>* Items() { return &_items; }

private:
    Mvvm::BindableCollection<NewsGroupViewModel> _items;
};

} // namespace Tovrin::Search::App::ViewModels
