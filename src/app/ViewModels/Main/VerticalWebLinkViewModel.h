#pragma once

#include <QtQml/qqmlregistration.h>

#include "app/ViewModels/Main/VerticalLinkBaseViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// A link that opens a web service with the query; `UrlFormat` has "{0}" for it.
class VerticalWebLinkViewModel final : public VerticalLinkBaseViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")

public:
    VerticalWebLinkViewModel(QString text, QString urlFormat)
        : VerticalLinkBaseViewModel(std::move(text))
        , _urlFormat(std::move(urlFormat))
    {}

    const QString& UrlFormat() const noexcept { return _urlFormat; }
    bool IconVisibility() const override { return true; }

private:
    QString _urlFormat;
};

} // namespace Tovrin::Search::App::ViewModels
