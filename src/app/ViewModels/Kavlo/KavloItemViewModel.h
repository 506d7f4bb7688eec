#pragma once

#include <QtQml/qqmlregistration.h>

#include "platform/mvvm/ObjectListModel.h"
#include "platform/mvvm/PropertyChangedBase.h"

namespace Tovrin::Search::App::ViewModels {

/// The base of the home page's nine blocks; each is built once from its block model and keeps
/// no state of its own after that.
class KavloItemViewModel : public Tovrin::Mvvm::PropertyChangedBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")

public:
    using PropertyChangedBase::PropertyChangedBase;
};

/// A list of a block's parts, built at once from the model's list.
template <class ViewModel, class Range, class Make>
void FillList(Mvvm::BindableCollection<ViewModel>& list, const Range& models, Make make)
{
    std::vector<std::shared_ptr<ViewModel>> items;
    items.reserve(std::size(models));
    for (const auto& model : models)
        items.push_back(make(model));
    list.AppendRange(std::move(items));
}

} // namespace Tovrin::Search::App::ViewModels
