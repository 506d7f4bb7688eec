/*
 * Keeps a flat list of shared objects in step with the views that show it. Each mutation checks
 * its input first, then changes the items between Qt's begin and end calls, and finally reports
 * through AfterChange. Items taken out are held in a local until the views have been told. Loading
 * goes from fetchMore to RunLoadAsync, with the busy flag barring a second load meanwhile.
 */
#include "platform/mvvm/ObjectListModel.h"

#include <QQmlEngine>

#include "platform/Errors.h"
#include "platform/async/Detach.h"
#include "platform/async/OwnerGuard.h"

namespace Tovrin::Mvvm {

namespace {

// Refuses null and marks the item as owned by C++, so the QML engine's garbage collector does not
// delete an object that shared pointers still hold.
void KeepFromView(const std::shared_ptr<QObject>& item)
{
    if (!item)
        throw ArgumentNullException("item");
    QQmlEngine::setObjectOwnership(item.get(), QQmlEngine::CppOwnership);
}

} // namespace

ObjectListModel::ObjectListModel(QObject* parent)
    : QAbstractListModel(parent)
{}

ObjectListModel::~ObjectListModel()
{
    // Views let go of the rows before their view models go: a list that goes with its owner
    // (a tab, an organization's phones) would otherwise leave delegates reading objects already
    // destroyed while the view is still up.
    if (_items.empty())
        return;
    beginResetModel();
    // The old items are released only after endResetModel, when this local goes out of scope.
    const auto removed = std::exchange(_items, {});
    endResetModel();
}

int ObjectListModel::IndexOf(const QObject* item) const
{
    const auto found =
        std::find_if(_items.begin(), _items.end(), [item](const auto& entry) { return entry.get() == item; });
    return found == _items.end() ? -1 : static_cast<int>(found - _items.begin());
}

void ObjectListModel::Append(std::shared_ptr<QObject> item)
{
    Insert(Count(), std::move(item));
}

void ObjectListModel::AppendRange(std::vector<std::shared_ptr<QObject>> items)
{
    if (items.empty())
        return;
    // Every item is checked before the insertion is announced, so a null one throws with the list
    // unchanged.
    std::for_each(items.begin(), items.end(), KeepFromView);
    const int previous = Count();
    // Qt takes the last row inclusively: 3 items appended to a list of 5 are rows 5 to 7.
    beginInsertRows({}, previous, previous + static_cast<int>(items.size()) - 1);
    std::move(items.begin(), items.end(), std::back_inserter(_items));
    endInsertRows();
    AfterChange(previous);
}

void ObjectListModel::Insert(int index, std::shared_ptr<QObject> item)
{
    // An index equal to the count is valid and appends, which Append relies on.
    if (index < 0 || index > Count())
        throw ArgumentOutOfRangeException("index");
    KeepFromView(item);
    const int previous = Count();
    beginInsertRows({}, index, index);
    _items.insert(_items.begin() + index, std::move(item));
    endInsertRows();
    AfterChange(previous);
}

void ObjectListModel::RemoveAt(int index)
{
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException("index");
    const int previous = Count();
    beginRemoveRows({}, index, index);
    // Kept alive until the view has let go of the row.
    const auto removed = std::move(_items[static_cast<std::size_t>(index)]);
    _items.erase(_items.begin() + index);
    endRemoveRows();
    AfterChange(previous);
}

bool ObjectListModel::Remove(const QObject* item)
{
    // When the same object is listed twice, only the first occurrence is removed.
    const int index = IndexOf(item);
    if (index < 0)
        return false;
    RemoveAt(index);
    return true;
}

void ObjectListModel::Clear()
{
    // An empty list is reset too, and still emits changed.
    Reset({});
}

void ObjectListModel::Reset(std::vector<std::shared_ptr<QObject>> items)
{
    std::for_each(items.begin(), items.end(), KeepFromView);
    const int previous = Count();
    beginResetModel();
    // Keeps the replaced items alive past endResetModel and the signals of AfterChange.
    const auto removed = std::exchange(_items, std::move(items));
    endResetModel();
    AfterChange(previous);
}

void ObjectListModel::AfterChange(int previousCount)
{
    // Replacing 4 items with 4 others emits changed alone, as the count stays the same.
    if (previousCount != Count())
        emit countChanged();
    emit changed();
}

int ObjectListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row of this list, and rows have no children.
    return parent.isValid() ? 0 : Count();
}

QVariant ObjectListModel::data(const QModelIndex& index, int role) const
{
    if (role != ViewModelRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return QVariant::fromValue(At(index.row()));
}

QHash<int, QByteArray> ObjectListModel::roleNames() const
{
    return {{ViewModelRole, QByteArrayLiteral("viewModel")}};
}

bool ObjectListModel::canFetchMore(const QModelIndex& parent) const
{
    // False during a load, so a view that asks again meanwhile starts nothing.
    return !parent.isValid() && !_busy && CanLoadMore();
}

void ObjectListModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    // Set before the coroutine starts, because it runs at once up to its first suspension and may
    // call back into the model.
    _busy = true;
    emit busyChanged();
    Async::Detach(RunLoadAsync());
}

QCoro::Task<> ObjectListModel::RunLoadAsync()
{
    // Lives in the coroutine's frame rather than in the model, so it can still be asked once the
    // model is gone.
    const Async::OwnerGuard alive(this);
    try {
        co_await alive(LoadMoreAsync());
    } catch (...) {
        // The load may have failed after the model was destroyed; its members are touched only
        // when it still exists.
        if (alive.IsAlive()) {
            _busy = false;
            emit busyChanged();
        }
        throw;
    }
    _busy = false;
    emit busyChanged();
}

} // namespace Tovrin::Mvvm
