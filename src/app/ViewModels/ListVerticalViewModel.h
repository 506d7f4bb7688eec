#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "app/Models/MainViewTombstoningModel.h"
#include "app/ViewModels/IVerticalViewModel.h"
#include "app/ViewModels/RequestState.h"
#include "backend/serp/ISerpManager.h"
#include "base/Common/RelayCommand.h"
#include "base/Storage/IRepository.h"
#include "platform/mvvm/ObjectListModel.h"

namespace Tovrin::Search::App::ViewModels {

/// A results tab whose rows come page by page: the list itself, which the view fills by
/// incremental loading, with the state of its page request and a retry. The typed face over a
/// vertical model type and a row type is ListVerticalViewModel below. UI thread only.
class ListVerticalViewModelBase : public Tovrin::Mvvm::ObjectListModel, public IVerticalViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString title READ Title WRITE SetTitle NOTIFY titleChanged)
    Q_PROPERTY(Tovrin::Search::App::ViewModels::RequestState state READ State NOTIFY stateChanged)
    Q_PROPERTY(bool hasMoreItems READ HasMoreItems NOTIFY hasMoreItemsChanged)
    Q_PROPERTY(Tovrin::Mvvm::Command* retryCommand READ RetryCommand CONSTANT)
    Q_PROPERTY(QString elementId READ ElementId CONSTANT)

public:
    /// `type` is the derived view model's type name, for its element identifier (no parent).
    ListVerticalViewModelBase(QStringView type, Serp::ISerpManager& serpManager,
                              Storage::IRepository<Models::MainViewTombstoningModel>& tombstoningRepository);

    QString Title() const override { return _title; }
    void SetTitle(QString title)
    {
        SetProperty(_title, std::move(title), &ListVerticalViewModelBase::titleChanged);
    }
    RequestState State() const noexcept { return _state; }
    const QString& NextPageUrl() const noexcept { return _nextPageUrl; }
    /// Idle with a next page to load.
    bool HasMoreItems() const noexcept;
    Mvvm::Command* RetryCommand() { return &_retryCommand; }
    const QString& ElementId() const noexcept { return _elementId; }

    /// The identifier of the row at `index` of the tab's list `collectionName`.
    QString GetItemElementId(std::int32_t index, const QString& collectionName) const;

    /// Loads the next page (one backend page, whatever the count) and ends with 0: the rows
    /// arrive through the list's own signals. Never fails: a failure sets State to Error.
    QCoro::Task<std::uint32_t> LoadMoreItemsAsync(std::uint32_t count);

signals:
    void titleChanged();
    void stateChanged();
    void hasMoreItemsChanged();

protected:
    /// Takes the model when it is of the tab's type and keeps its next-page address.
    void TakeModel(const std::shared_ptr<Serp::Models::VerticalBaseModel>& model);
    /// The derived tab's part: whether the model is of its type, and appending its rows.
    virtual bool IsOwnModel(const Serp::Models::VerticalBaseModel& model) const = 0;
    virtual void AddModel(const std::shared_ptr<Serp::Models::VerticalBaseModel>& model) = 0;
    /// A page of the tab's type without rows or a next page, for a next page that has none.
    virtual std::shared_ptr<Serp::Models::VerticalBaseModel> MakeLastPage() const = 0;

    bool CanLoadMore() const override { return HasMoreItems(); }
    QCoro::Task<> LoadMoreAsync() override;

private:
    template <class Owner, class T, class U> void SetProperty(T& field, U&& value, void (Owner::*notify)())
    {
        if (field == value)
            return;
        field = std::forward<U>(value);
        (static_cast<Owner*>(this)->*notify)();
    }
    void SetState(RequestState state);
    void SetNextPageUrl(QString url);
    QCoro::Task<> LoadPageAsync();

    Serp::ISerpManager& _serpManager;
    Storage::IRepository<Models::MainViewTombstoningModel>& _tombstoningRepository;
    const QString _elementId;
    QString _title;
    RequestState _state = RequestState::Idle;
    QString _nextPageUrl;
    Tovrin::Common::RelayCommand _retryCommand;
};

/// A results tab of rows I made from vertical models of type M: the derived class appends the
/// rows of a model in AddData.
template <class M, class I> class ListVerticalViewModel : public ListVerticalViewModelBase
{
public:
    using ListVerticalViewModelBase::ListVerticalViewModelBase;

    void TryAddData(const std::shared_ptr<Serp::Models::VerticalBaseModel>& model) final { TakeModel(model); }

    I& operator[](int index) const { return static_cast<I&>(*At(index)); }
    std::shared_ptr<I> ItemAt(int index) const
    {
        return std::static_pointer_cast<I>(ObjectListModel::ItemAt(index));
    }

protected:
    virtual void AddData(const std::shared_ptr<M>& model) = 0;

    void Append(std::shared_ptr<I> item) { ObjectListModel::Append(std::move(item)); }
    void AppendRange(std::vector<std::shared_ptr<I>> items)
    {
        ObjectListModel::AppendRange(
            {std::make_move_iterator(items.begin()), std::make_move_iterator(items.end())});
    }

private:
    bool IsOwnModel(const Serp::Models::VerticalBaseModel& model) const final
    {
        return dynamic_cast<const M*>(&model) != nullptr;
    }
    void AddModel(const std::shared_ptr<Serp::Models::VerticalBaseModel>& model) final
    {
        AddData(std::static_pointer_cast<M>(model));
    }
    std::shared_ptr<Serp::Models::VerticalBaseModel> MakeLastPage() const final
    {
        return std::make_shared<M>();
    }
};

} // namespace Tovrin::Search::App::ViewModels
