#pragma once

#include <QtQml/qqmlregistration.h>

#include "app/ViewModels/Main/VerticalLinkBaseViewModel.h"
#include "backend/serp/RequestType.h"

namespace Tovrin::Search::App::ViewModels {

/// A link that adds one of the app's own tabs, requested on demand.
class VerticalLinkViewModel final : public VerticalLinkBaseViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")

public:
    VerticalLinkViewModel(QString text, Serp::RequestType type)
        : VerticalLinkBaseViewModel(std::move(text))
        , _type(type)
    {}

    Serp::RequestType Type() const noexcept { return _type; }
    bool IconVisibility() const override { return false; }

private:
    Serp::RequestType _type;
};

} // namespace Tovrin::Search::App::ViewModels
