/*
 * Checks an ObjectListModel from the side of a Qt view: the signals it emits, the errors it throws
 * and the way it loads further pages. PagedList stands between the model and the test in the
 * loading cases: fetchMore starts LoadMoreAsync, which waits on pending until the test completes
 * it and then appends two items. The test thereby chooses what happens during a load, including
 * the destruction of the list.
 */
#include "platform/mvvm/ObjectListModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>

#include "platform/Errors.h"
#include "platform/UnhandledExceptions.h"
#include "platform/async/Detach.h"
#include "platform/async/OwnerGuard.h"
#include "platform/async/TaskCompletionSource.h"

using namespace Tovrin;
using namespace Tovrin::Async;
using namespace Tovrin::Mvvm;

namespace {

std::shared_ptr<QObject> Item(const QString& name)
{
    auto item = std::make_shared<QObject>();
    item->setObjectName(name);
    return item;
}

// Reads the items through index, data and the role, as a view does, so it covers that path as well
// as the order of the rows.
QStringList Names(const ObjectListModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.data(model.index(row), ObjectListModel::ViewModelRole).value<QObject*>()->objectName();
    return names;
}

/// Pages of two items, each load waiting for the test to release it.
class PagedList : public BindableCollection<QObject>
{
public:
    // Counted down before the names are made, so the first load appends p1a and p1b and the second
    // p0a and p0b.
    int pagesLeft = 2;
    TaskCompletionSource<> pending;

protected:
    bool CanLoadMore() const override { return pagesLeft > 0; }
    QCoro::Task<> LoadMoreAsync() override
    {
        // The code after the wait uses members of the list, which may be destroyed meanwhile, so
        // the wait goes through this guard.
        const OwnerGuard alive(this);
        // Each load needs a fresh source, because the test has already completed the one from the
        // load before.
        pending = TaskCompletionSource<>();
        co_await alive(pending.Task());
        --pagesLeft;
        AppendRange({Item(QString("p%1a").arg(pagesLeft)), Item(QString("p%1b").arg(pagesLeft))});
    }
};

} // namespace

TEST(MvvmObjectListModel, ChangesReachTheViewAsModelSignals)
{
    ObjectListModel model;
    // Checks the model's consistency as its signals arrive, and aborts the run on a failure.
    const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy count(&model, &ObjectListModel::countChanged);
    QSignalSpy changed(&model, &ObjectListModel::changed);

    model.Append(Item("b"));
    model.Insert(0, Item("a"));
    model.AppendRange({Item("c"), Item("d")});
    EXPECT_EQ(Names(model), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(inserted.count(), 3);
    // Arguments 1 and 2 of rowsInserted are the first and last new row: c and d arrive together as
    // rows 2 to 3, in one signal.
    EXPECT_EQ(inserted.last().at(1).toInt(), 2);
    EXPECT_EQ(inserted.last().at(2).toInt(), 3);

    EXPECT_TRUE(model.Remove(model.At(1)));
    EXPECT_FALSE(model.Remove(nullptr));
    model.RemoveAt(0);
    EXPECT_EQ(Names(model), (QStringList{"c", "d"}));
    EXPECT_EQ(removed.count(), 2);

    model.Reset({Item("x")});
    model.Clear();
    EXPECT_EQ(model.Count(), 0);
    EXPECT_EQ(reset.count(), 2);
    // Three insertions, two removals and two resets make 7; the refused Remove(nullptr) adds none.
    EXPECT_EQ(count.count(), 7);
    EXPECT_EQ(changed.count(), 7);
    EXPECT_EQ(model.roleNames().value(ObjectListModel::ViewModelRole), "viewModel");
}

TEST(MvvmObjectListModel, BadArgumentsChangeNothing)
{
    ObjectListModel model;
    model.Append(Item("a"));
    // With one item in the list, 2 lies past the end for an insertion and 1 past the last row for
    // a removal.
    EXPECT_THROW(model.Insert(2, Item("x")), ArgumentOutOfRangeException);
    EXPECT_THROW(model.RemoveAt(1), ArgumentOutOfRangeException);
    EXPECT_THROW(model.Append(nullptr), ArgumentNullException);
    EXPECT_EQ(Names(model), QStringList{"a"});
}

TEST(MvvmObjectListModel, ViewLoadsOnePageAtATimeUntilThereAreNoMore)
{
    PagedList list;
    QSignalSpy busy(&list, &ObjectListModel::busyChanged);
    ASSERT_TRUE(list.canFetchMore({}));
    list.fetchMore({});
    EXPECT_TRUE(list.IsBusy());
    // Made once a load runs, since the tester fetches on its own when it can.
    const QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_FALSE(list.canFetchMore({})) << "a second load while one runs";

    list.pending.TrySetResult();
    QCoreApplication::processEvents();
    EXPECT_FALSE(list.IsBusy());
    EXPECT_EQ(Names(list), (QStringList{"p1a", "p1b"}));

    list.fetchMore({});
    list.pending.TrySetResult();
    QCoreApplication::processEvents();
    EXPECT_EQ(list.Count(), 4);
    EXPECT_FALSE(list.canFetchMore({}));
    // Busy turns on and off once for each of the two loads, which makes 4.
    EXPECT_EQ(busy.count(), 4);
}

TEST(MvvmObjectListModel, ListDestroyedWhileLoadingIsLeftAlone)
{
    std::vector<std::exception_ptr> reported;
    Platform::UnhandledExceptions::SetHandler(
        [&reported](std::exception_ptr error) { reported.push_back(std::move(error)); });
    auto list = std::make_unique<PagedList>();
    list->fetchMore({});
    // The member goes away with the list, so the load is completed through this copy.
    auto pending = list->pending;
    list.reset();
    pending.TrySetResult();
    QCoreApplication::processEvents();
    // The handler refers to the local vector, so it is replaced before that vector goes out of
    // scope.
    Platform::UnhandledExceptions::SetHandler({});
    EXPECT_TRUE(reported.empty());
}
