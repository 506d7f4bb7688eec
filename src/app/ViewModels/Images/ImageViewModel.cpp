#include "app/ViewModels/Images/ImageViewModel.h"

#include <QPointer>

#include "app/Container.h"
#include "app/Resources/ImagesStrings.h"
#include "app/Resources/Resources.h"
#include "app/ViewModels/Sites/SiteItemViewModel.h"
#include "base/Common/Logger.h"
#include "base/Http/ICounter.h"
#include "platform/Errors.h"
#include "platform/HttpClient.h"
#include "platform/NoticePresenter.h"
#include "platform/ShellServices.h"
#include "platform/async/Detach.h"

namespace Tovrin::Search::App::ViewModels {

using Tovrin::Common::Logger;

ImageViewModel::ImageViewModel(Serp::Models::Images::ImageModel model)
    : BlockViewModelBase(u"ImageViewModel")
    , _model(std::move(model))
    , _id(GetImageUrl(_model.Thumb))
    , _saveCommand([this] { Async::Detach(SaveAsync()); })
    , _shareCommand([this] { Share(); })
    , _showSiteCommand([this] { ShowSite(); })
{
    Load();
}

const Serp::Models::Images::ImageSourceModel* ImageViewModel::CurrentSource() const
{
    return _sourceIndex < _model.Sources.size() ? &_model.Sources[_sourceIndex] : nullptr;
}

void ImageViewModel::Load()
{
    const auto* source = CurrentSource();
    if (!source || !source->Image) {
        NextSource();
        return;
    }
    try {
        QUrl address(source->Image->Url, QUrl::StrictMode);
        if (!address.isValid() || address.isRelative())
            throw FormatException("The picture's address is not an absolute URI: " +
                                  source->Image->Url.toStdString());
        if (address.scheme() != u"http" && address.scheme() != u"https")
            throw FormatException("The picture's address is not a web address: " +
                                  source->Image->Url.toStdString());
        _currentAddress = address;
        SetImage(std::move(address));
    } catch (...) {
        Logger::SendError(std::current_exception());
        NextSource();
    }
}

void ImageViewModel::NextSource()
{
    if (_model.Sources.empty() || _sourceIndex + 1 >= _model.Sources.size()) {
        SetImage({});
        SetLoadingFailedVisibility(true);
        SetProgressIndicatorVisibility(false);
        return;
    }
    ++_sourceIndex;
    Load();
}

void ImageViewModel::imageOpened(const QUrl& address)
{
    if (address != _image || _image.isEmpty())
        return;
    SetProgressIndicatorVisibility(false);
    SetDomain(GetValue(CurrentSource()->VisibleUrl));
}

void ImageViewModel::imageFailed(const QUrl& address)
{
    if (address != _image || _image.isEmpty())
        return;
    NextSource();
}

void ImageViewModel::ShowSite()
{
    // A picture without sources has no site to open.
    if (const auto* source = CurrentSource())
        ReportViewAndLaunch(*this, *source);
}

void ImageViewModel::Share()
{
    if (_currentAddress.isEmpty())
        return;
    Container::Get<Platform::IShareService>()->ShareLink(_currentAddress, Resources::Resources::AppName());
}

QString ImageViewModel::PictureFileName(const QUrl& address)
{
    QString name = address.path(QUrl::FullyDecoded);
    name = name.mid(name.lastIndexOf(u'/') + 1);
    name = name.mid(name.lastIndexOf(u'\\') + 1);
    name.removeIf([](QChar c) { return c.category() == QChar::Other_Control || c.isNull(); });
    while (name.startsWith(u'.') || name.startsWith(u' '))
        name.remove(0, 1);
    constexpr qsizetype MaxLength = 120;
    if (name.size() > MaxLength)
        name = name.right(MaxLength);
    return name.trimmed().isEmpty() ? QStringLiteral("picture") : name.trimmed();
}

QCoro::Task<> ImageViewModel::SaveAsync()
{
    const QPointer<ImageViewModel> self(this);
    const auto counter = Container::Get<Http::ICounter>();
    const auto notices = Container::Get<Platform::INoticePresenter>();
    counter->Increment();
    SetIsActionEnabled(false);
    const QUrl address = _currentAddress;
    bool saved = false;
    try {
        if (address.isEmpty())
            throw InvalidOperationException("The picture has no address to save");
        const QString fileName = PictureFileName(address);
        const auto client = Container::Get<Platform::IHttpClient>();
        const auto library = Container::Get<Platform::IPictureLibrary>();
        Platform::HttpRequest request;
        request.url = address;
        // The download goes on when the page is left: only the page's state waits for it.
        const auto response = co_await client->SendAsync(std::move(request));
        response.EnsureSuccessStatusCode();
        library->Save(fileName, response.body);
        saved = true;
    } catch (...) {
        Logger::SendError(std::current_exception());
    }
    notices->ShowNotice(saved ? Resources::ImagesStrings::SavingCompleted()
                              : Resources::ImagesStrings::SavingFailed());
    counter->Decrement();
    if (self)
        self->SetIsActionEnabled(true);
}

} // namespace Tovrin::Search::App::ViewModels
