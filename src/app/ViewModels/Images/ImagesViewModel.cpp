#include "app/ViewModels/Images/ImagesViewModel.h"

#include "app/Container.h"
#include "app/ViewModels/Images/ImagesVerticalViewModel.h"
#include "app/ViewModels/Main/MainViewModel.h"
#include "platform/mvvm/NavigationService.h"

namespace Tovrin::Search::App::ViewModels {

ImagesViewModel::ImagesViewModel(MainViewModel& mainViewModel)
{
    const auto& verticals = mainViewModel.Verticals();
    for (int i = 0; i < verticals.Count(); ++i) {
        if (const auto* images = dynamic_cast<const ImagesVerticalViewModel*>(verticals.At(i))) {
            std::vector<std::shared_ptr<ImageViewModel>> items;
            items.reserve(static_cast<std::size_t>(images->Count()));
            for (int j = 0; j < images->Count(); ++j)
                items.push_back(std::make_shared<ImageViewModel>((*images)[j].Model()));
            _items.AppendRange(std::move(items));
            break;
        }
    }
    SetSelectedIndex(0);
}

void ImagesViewModel::SetSelectedItem(ImageViewModel* item)
{
    if (item && _items.IndexOf(item) < 0)
        item = nullptr;
    if (item == _selectedItem)
        return;
    _selectedItem = item;
    emit selectedItemChanged();
}

int ImagesViewModel::SelectedIndex() const
{
    return _selectedItem ? _items.IndexOf(_selectedItem) : -1;
}

void ImagesViewModel::SetSelectedIndex(int index)
{
    SetSelectedItem(index >= 0 && index < _items.Count() ? &_items[index] : nullptr);
}

std::optional<QString> ImagesViewModel::SelectedIdOrNone() const
{
    if (!_selectedItem)
        return std::nullopt;
    return _selectedItem->Id();
}

void ImagesViewModel::SetSelectedId(const QString& id)
{
    for (int i = 0; i < _items.Count(); ++i) {
        if (_items[i].Id() == id) {
            SetSelectedIndex(i);
            return;
        }
    }
    SetSelectedItem(nullptr);
}

void ImagesViewModel::goBack()
{
    Container::Get<Mvvm::NavigationService>()->GoBack();
}

} // namespace Tovrin::Search::App::ViewModels
