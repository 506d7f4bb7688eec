#pragma once

#include <memory>
#include <optional>

#include <QUrl>
#include <qcoro/qcorotask.h>

#include "app/ViewModels/BlockViewModelBase.h"
#include "backend/serp/Models/Images/ImagesVerticalModel.h"
#include "base/Common/RelayCommand.h"

namespace Tovrin::Search::App::ViewModels {

/// One picture of the image page. It is loaded from the first of its sources that works: the
/// view shows `image` and tells whether it opened or failed, and a failure moves on to the next
/// source. The actions open the source's page, share the picture's link and save the picture.
class ImageViewModel : public Tovrin::Search::App::ViewModels::BlockViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString id READ Id CONSTANT)
    Q_PROPERTY(QString domain READ Domain NOTIFY domainChanged)
    Q_PROPERTY(QUrl image READ Image NOTIFY imageChanged)
    Q_PROPERTY(bool isActionEnabled READ IsActionEnabled NOTIFY isActionEnabledChanged)
    Q_PROPERTY(bool progressIndicatorVisibility READ ProgressIndicatorVisibility NOTIFY
                   progressIndicatorVisibilityChanged)
    Q_PROPERTY(
        bool loadingFailedVisibility READ LoadingFailedVisibility NOTIFY loadingFailedVisibilityChanged)
    Q_PROPERTY(Tovrin::Mvvm::Command* saveCommand READ SaveCommand CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* shareCommand READ ShareCommand CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* showSiteCommand READ ShowSiteCommand CONSTANT)

public:
    explicit ImageViewModel(Serp::Models::Images::ImageModel model);

    /// The thumbnail's address, as the thumbnail's ThumbUrl.
    const QString& Id() const noexcept { return _id; }
    /// The visible address of the source that loaded; empty until one has.
    const QString& Domain() const noexcept { return _domain; }
    /// The picture being loaded or shown; empty when there is none.
    const QUrl& Image() const noexcept { return _image; }
    bool IsActionEnabled() const noexcept { return _isActionEnabled; }
    bool ProgressIndicatorVisibility() const noexcept { return _progressIndicatorVisibility; }
    bool LoadingFailedVisibility() const noexcept { return _loadingFailedVisibility; }
    /// The source being tried or shown; none for a picture without sources.
    const Serp::Models::Images::ImageSourceModel* CurrentSource() const;
    const QUrl& CurrentAddress() const noexcept { return _currentAddress; }

    Mvvm::Command* SaveCommand() { return &_saveCommand; }
    Mvvm::Command* ShareCommand() { return &_shareCommand; }
    Mvvm::Command* ShowSiteCommand() { return &_showSiteCommand; }

    /// The view's report on the picture at `address`: reports on an earlier address are ignored.
    Q_INVOKABLE void imageOpened(const QUrl& address);
    Q_INVOKABLE void imageFailed(const QUrl& address);

    /// Downloads the current picture into the saved pictures, then tells how it went.
    QCoro::Task<> SaveAsync();

    /// The name under which a picture of this address is saved: its last path segment, kept to a
    /// plain name that stays in the folder ("picture" when nothing is left of it).
    static QString PictureFileName(const QUrl& address);

signals:
    void domainChanged();
    void imageChanged();
    void isActionEnabledChanged();
    void progressIndicatorVisibilityChanged();
    void loadingFailedVisibilityChanged();

private:
    void SetDomain(QString domain)
    {
        SetProperty(_domain, std::move(domain), &ImageViewModel::domainChanged);
    }
    void SetImage(QUrl image) { SetProperty(_image, std::move(image), &ImageViewModel::imageChanged); }
    void SetIsActionEnabled(bool value)
    {
        SetProperty(_isActionEnabled, value, &ImageViewModel::isActionEnabledChanged);
    }
    void SetProgressIndicatorVisibility(bool value)
    {
        SetProperty(_progressIndicatorVisibility, value, &ImageViewModel::progressIndicatorVisibilityChanged);
    }
    void SetLoadingFailedVisibility(bool value)
    {
        SetProperty(_loadingFailedVisibility, value, &ImageViewModel::loadingFailedVisibilityChanged);
    }
    void Load();
    void NextSource();
    void ShowSite();
    void Share();

    Serp::Models::Images::ImageModel _model;
    QString _id;
    QString _domain;
    QUrl _image;
    QUrl _currentAddress;
    std::size_t _sourceIndex = 0;
    bool _isActionEnabled = true;
    bool _progressIndicatorVisibility = true;
    bool _loadingFailedVisibility = false;
    Tovrin::Common::RelayCommand _saveCommand;
    Tovrin::Common::RelayCommand _shareCommand;
    Tovrin::Common::RelayCommand _showSiteCommand;
};

} // namespace Tovrin::Search::App::ViewModels
