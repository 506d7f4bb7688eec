#pragma once

#include "app/ViewModels/BlockViewModelBase.h"
#include "app/ViewModels/IClickable.h"
#include "backend/serp/Models/News/NewsVerticalModels.h"
#include "base/Common/RelayCommand.h"

namespace Tovrin::Search::App::ViewModels {

/// A news article: its title, text and source line ("Outlet, Today, 9:41"); a tap opens it.
class NewsArticleViewModel : public Tovrin::Search::App::ViewModels::BlockViewModelBase, public IClickable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString text READ Text CONSTANT)
    Q_PROPERTY(QString source READ Source CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* clickCommand READ ClickCommand CONSTANT)

public:
    NewsArticleViewModel(const std::optional<QString>& parentElementId,
                         Serp::Models::News::NewsArticleModel model);

    const QString& Title() const { return _title; }
    const QString& Text() const { return _text; }
    /// The outlet, followed by the relative date when the article has one.
    const QString& Source() const { return _source; }
    Mvvm::Command* ClickCommand() override { return &_clickCommand; }

private:
    Serp::Models::News::NewsArticleModel _model;
    QString _title;
    QString _text;
    QString _source;
    Tovrin::Common::RelayCommand _clickCommand;
};

/// A picture of a news story with the outlet that published it; a tap opens the outlet's page.
class NewsArticleImageViewModel : public Tovrin::Search::App::ViewModels::BlockViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString imageUrl READ ImageUrl CONSTANT)
    Q_PROPERTY(QString source READ Source CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* showSiteCommand READ ShowSiteCommand CONSTANT)

public:
    NewsArticleImageViewModel(const std::optional<QString>& parentElementId,
                              Serp::Models::News::NewsArticleImageModel model);

    const QString& ImageUrl() const { return _imageUrl; }
    const QString& Source() const { return _source; }
    Mvvm::Command* ShowSiteCommand() { return &_showSiteCommand; }

private:
    Serp::Models::News::NewsArticleImageModel _model;
    QString _imageUrl;
    QString _source;
    Tovrin::Common::RelayCommand _showSiteCommand;
};

/// A headline of a news rubric, with its picture when the rubric shows one for it. A tap only
/// records the action; what it opens is the view's.
class NewsRubricViewModel : public Tovrin::Search::App::ViewModels::BlockViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(bool hasImage READ HasImage CONSTANT)
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString imageUrl READ ImageUrl CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* showStoryCommand READ ShowStoryCommand CONSTANT)

public:
    NewsRubricViewModel(const std::optional<QString>& parentElementId,
                        Serp::Models::News::NewsRubricModel model, bool hasImage);

    bool HasImage() const { return _hasImage; }
    const QString& Title() const { return _title; }
    const QString& ImageUrl() const { return _imageUrl; }
    Mvvm::Command* ShowStoryCommand() { return &_showStoryCommand; }

private:
    Serp::Models::News::NewsRubricModel _model;
    bool _hasImage;
    QString _title;
    QString _imageUrl;
    Tovrin::Common::RelayCommand _showStoryCommand;
};

} // namespace Tovrin::Search::App::ViewModels
