#pragma once

#include "app/ViewModels/Images/ImageViewModel.h"
#include "platform/mvvm/ObjectListModel.h"
#include "platform/mvvm/Screen.h"

namespace Tovrin::Search::App::ViewModels {

class MainViewModel;

/// The image page: the pictures of the images tab as it stood when the page opened, one of them
/// selected. The navigation's parameter selects the tapped one by its identifier.
class ImagesViewModel : public Tovrin::Mvvm::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* items READ ItemsModel CONSTANT)
    Q_PROPERTY(Tovrin::Search::App::ViewModels::ImageViewModel* selectedItem READ SelectedItem WRITE
                   SetSelectedItem NOTIFY selectedItemChanged)
    Q_PROPERTY(int selectedIndex READ SelectedIndex WRITE SetSelectedIndex NOTIFY selectedItemChanged)
    Q_PROPERTY(QString selectedId READ SelectedId WRITE SetSelectedId NOTIFY selectedItemChanged)

public:
    explicit ImagesViewModel(MainViewModel& mainViewModel);

    const Mvvm::BindableCollection<ImageViewModel>& Items() const noexcept { return _items; }
    Mvvm::ObjectListModel* ItemsModel() noexcept { return &_items; }

    ImageViewModel* SelectedItem() const noexcept { return _selectedItem; }
    /// An item that is not one of Items selects nothing.
    void SetSelectedItem(ImageViewModel* item);
    /// The place of the selected item in Items, or -1.
    int SelectedIndex() const;
    void SetSelectedIndex(int index);
    /// The Id of the selected item; none when nothing is selected.
    std::optional<QString> SelectedIdOrNone() const;
    QString SelectedId() const { return SelectedIdOrNone().value_or(QString()); }
    /// Selects the first item of that Id, or none.
    void SetSelectedId(const QString& id);

    /// The navigation's parameter: the identifier of the picture to show.
    void SetParameter(const QString& selectedId) { SetSelectedId(selectedId); }

    /// Leaves the page for the one it was opened from.
    Q_INVOKABLE void goBack();

signals:
    void selectedItemChanged();

private:
    Mvvm::BindableCollection<ImageViewModel> _items;
    ImageViewModel* _selectedItem = nullptr;
};

} // namespace Tovrin::Search::App::ViewModels
