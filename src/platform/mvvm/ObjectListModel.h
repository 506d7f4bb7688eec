#pragma once

#include <memory>
#include <vector>

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

namespace Tovrin::Mvvm {

/// A list of view models for a view: one role, `viewModel`, and the model's insert, remove and
/// reset signals, plus `changed` after every change. Items are shared, parentless QObjects; the
/// view never takes them over. A list that loads page by page overrides CanLoadMore and
/// LoadMoreAsync: the view's fetchMore then starts one load at a time, with `busy` set while it
/// runs. UI thread only.
class ObjectListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lists are made by view models")
    Q_PROPERTY(int count READ Count NOTIFY countChanged)
    Q_PROPERTY(bool busy READ IsBusy NOTIFY busyChanged)

public:
    static constexpr int ViewModelRole = Qt::UserRole + 1;

    explicit ObjectListModel(QObject* parent = nullptr);
    ~ObjectListModel() override;

    int Count() const noexcept { return static_cast<int>(_items.size()); }
    bool IsEmpty() const noexcept { return _items.empty(); }
    QObject* At(int index) const { return _items.at(static_cast<std::size_t>(index)).get(); }
    const std::shared_ptr<QObject>& ItemAt(int index) const
    {
        return _items.at(static_cast<std::size_t>(index));
    }
    int IndexOf(const QObject* item) const;
    bool IsBusy() const noexcept { return _busy; }

    void Append(std::shared_ptr<QObject> item);
    /// Appends all in one insertion.
    void AppendRange(std::vector<std::shared_ptr<QObject>> items);
    void Insert(int index, std::shared_ptr<QObject> item);
    void RemoveAt(int index);
    /// Removes the item when it is in the list; returns whether it was.
    bool Remove(const QObject* item);
    void Clear();
    /// Replaces every item in one reset.
    void Reset(std::vector<std::shared_ptr<QObject>> items);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

signals:
    void countChanged();
    void busyChanged();
    void changed();

protected:
    /// Whether another page can be loaded; asked only while no load runs.
    virtual bool CanLoadMore() const { return false; }
    /// Loads and appends one page. What it throws goes to the unhandled-exception handler.
    virtual QCoro::Task<> LoadMoreAsync() { co_return; }

private:
    QCoro::Task<> RunLoadAsync();
    void AfterChange(int previousCount);

    std::vector<std::shared_ptr<QObject>> _items;
    bool _busy = false;
};

/// The typed face of an ObjectListModel.
template <class T> class BindableCollection : public ObjectListModel
{
public:
    using ObjectListModel::ObjectListModel;

    T& operator[](int index) const { return static_cast<T&>(*At(index)); }
    std::shared_ptr<T> ItemAt(int index) const
    {
        return std::static_pointer_cast<T>(ObjectListModel::ItemAt(index));
    }
    void Append(std::shared_ptr<T> item) { ObjectListModel::Append(std::move(item)); }
    void Insert(int index, std::shared_ptr<T> item) { ObjectListModel::Insert(index, std::move(item)); }
    void AppendRange(std::vector<std::shared_ptr<T>> items)
    {
        ObjectListModel::AppendRange(Upcast(std::move(items)));
    }
    void Reset(std::vector<std::shared_ptr<T>> items) { ObjectListModel::Reset(Upcast(std::move(items))); }

private:
    static std::vector<std::shared_ptr<QObject>> Upcast(std::vector<std::shared_ptr<T>> items)
    {
        return {std::make_move_iterator(items.begin()), std::make_move_iterator(items.end())};
    }
};

} // namespace Tovrin::Mvvm
