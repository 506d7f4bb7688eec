#pragma once

#include "app/ViewModels/ListVerticalViewModel.h"
#include "app/ViewModels/News/NewsRowViewModels.h"
#include "app/ViewModels/SimpleVerticalViewModel.h"
#include "platform/mvvm/ObjectListModel.h"

namespace Tovrin::Search::App::ViewModels {

/// The news tab of articles, page after page (NewsArticles.Items[n]).
class NewsArticlesVerticalViewModel
    : public ListVerticalViewModel<Serp::Models::News::NewsArticlesVerticalModel, NewsArticleViewModel>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")

public:
    NewsArticlesVerticalViewModel(
        Serp::ISerpManager& serpManager,
        Storage::IRepository<Models::MainViewTombstoningModel>& tombstoningRepository);

protected:
    void AddData(const std::shared_ptr<Serp::Models::News::NewsArticlesVerticalModel>& model) override;
};

/// The news tab of a rubric's headlines. Pictures show for the first five headlines at most,
/// and for none from the first headline without a picture on, so that the list keeps one rhythm.
class NewsRubricVerticalViewModel
    : public SimpleVerticalViewModel<Serp::Models::News::NewsRubricVerticalModel>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* items READ ItemsModel CONSTANT)

public:
    /// Headlines with pictures at the top of the list, at most.
    static constexpr int MaxImages = 5;

    NewsRubricVerticalViewModel();

    const Mvvm::BindableCollection<NewsRubricViewModel>& Items() const noexcept { return _items; }
    Mvvm::ObjectListModel* ItemsModel() noexcept { return &_items; }

protected:
    void AddData(std::shared_ptr<Serp::Models::News::NewsRubricVerticalModel> model) override;

private:
    Mvvm::BindableCollection<NewsRubricViewModel> _items;
};

/// The news tab of one story: its title, its top articles, up to six pictures and the further
/// articles, the first MaxShownRows of each list.
class NewsStoryVerticalViewModel : public SimpleVerticalViewModel<Serp::Models::News::NewsStoryVerticalModel>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString storyTitle READ StoryTitle WRITE SetStoryTitle NOTIFY storyTitleChanged)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* topItems READ TopItemsModel CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* items READ ItemsModel CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* images READ ImagesModel CONSTANT)

public:
    /// Pictures of a story shown, at most.
    static constexpr std::size_t MaxImages = 6;

    NewsStoryVerticalViewModel();

    const QString& StoryTitle() const noexcept { return _storyTitle; }
    void SetStoryTitle(QString title)
    {
        SetProperty(_storyTitle, std::move(title), &NewsStoryVerticalViewModel::storyTitleChanged);
    }
    const Mvvm::BindableCollection<NewsArticleViewModel>& TopItems() const noexcept { return _topItems; }
    const Mvvm::BindableCollection<NewsArticleViewModel>& Items() const noexcept { return _items; }
    const Mvvm::BindableCollection<NewsArticleImageViewModel>& Images() const noexcept { return _images; }
    Mvvm::ObjectListModel* TopItemsModel() noexcept { return &_topItems; }
    Mvvm::ObjectListModel* ItemsModel() noexcept { return &_items; }
    Mvvm::ObjectListModel* ImagesModel() noexcept { return &_images; }

signals:
    void storyTitleChanged();

protected:
    void AddData(std::shared_ptr<Serp::Models::News::NewsStoryVerticalModel> model) override;

private:
    void AddArticles(Mvvm::BindableCollection<NewsArticleViewModel>& list, const QString& name,
                     const std::vector<Serp::Models::News::NewsArticleModel>& articles);

    QString _storyTitle;
    Mvvm::BindableCollection<NewsArticleViewModel> _topItems;
    Mvvm::BindableCollection<NewsArticleViewModel> _items;
    Mvvm::BindableCollection<NewsArticleImageViewModel> _images;
};

} // namespace Tovrin::Search::App::ViewModels
