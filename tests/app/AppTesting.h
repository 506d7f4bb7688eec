#pragma once

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include <QCoreApplication>

#include "app/Container.h"
#include "app/Models/MainViewTombstoningModel.h"
#include "app/ViewModels/IKavloViewModel.h"
#include "backend/BackendTesting.h"
#include "backend/logs/ILogsService.h"
#include "backend/serp/ISerpManager.h"
#include "backend/suggest/ISuggestManager.h"
#include "base/Common/ILauncher.h"
#include "base/Storage/IRepository.h"
#include "platform/async/TaskCompletionSource.h"

// What the view models' tests share: the app's container with a recording search log, a results
// manager whose answers the test gives, and a tombstoning repository in memory.
namespace Tovrin::Search::Testing {

/// The search log of the view models' tests is the backend tests' recording log.
using RecordingLogs = RecordingLog;

/// The app's container, initialized for one test, serving the recording log.
class AppContainerFixture : public ::testing::Test
{
protected:
    AppContainerFixture()
    {
        Search::App::Container::Init(container,
                                     [this](Mvvm::Container& c) { c.Instance<Logs::ILogsService>(logs); });
    }

    Search::App::Container container;
    std::shared_ptr<RecordingLog> logs = std::make_shared<RecordingLog>();
};

/// A results manager that answers each request with the next pending completion; the test
/// completes or fails it. CancelRequests fails every pending request as cancelled.
class ScriptedSerpManager final : public Serp::ISerpManager
{
public:
    QCoro::Task<Serp::Models::SerpResultModel> RequestAsync(Serp::SerpParameters parameters) override
    {
        requests.push_back(parameters);
        // The frame keeps no copy: a fake destroyed with the request pending cancels it.
        co_return co_await _pending.emplace_back().Task();
    }
    QCoro::Task<QString> RequestExtraSnippetAsync(QString uri) override
    {
        snippetRequests.push_back(uri);
        co_return QString(extraSnippet); // a copy: a returned member would be moved out
    }
    void CancelRequests() override
    {
        ++cancellations;
        auto pending = std::move(_pending);
        _pending.clear();
        for (auto& request : pending)
            request.TrySetCanceled();
    }

    std::size_t PendingCount() const { return _pending.size(); }
    /// Answers the oldest pending request.
    void Answer(Serp::Models::SerpResultModel page)
    {
        auto request = TakeOldest();
        request.TrySetResult(std::move(page));
    }
    void Fail(std::exception_ptr error)
    {
        auto request = TakeOldest();
        request.TrySetException(std::move(error));
    }

    std::vector<Serp::SerpParameters> requests;
    std::vector<QString> snippetRequests;
    QString extraSnippet;
    int cancellations = 0;

private:
    Async::TaskCompletionSource<Serp::Models::SerpResultModel> TakeOldest()
    {
        EXPECT_FALSE(_pending.empty()) << "no request is waiting";
        auto request = std::move(_pending.front());
        _pending.pop_front();
        return request;
    }

    std::deque<Async::TaskCompletionSource<Serp::Models::SerpResultModel>> _pending;
};

/// A repository that keeps its model in memory and counts the saves.
template <class T> class MemoryRepository final : public Storage::IRepository<T>
{
public:
    std::shared_ptr<T> Model() override
    {
        if (!model)
            model = std::make_shared<T>();
        return model;
    }
    void SetModel(std::shared_ptr<T> value) override { model = std::move(value); }
    void SaveModel() override { ++saves; }

    std::shared_ptr<T> model;
    int saves = 0;
};

/// Suggestions as the test gives them: each call records its text and gets `answer` of it, or
/// fails with `error` when one is set. With `typedTextLater` a text that is not empty is answered
/// a turn of the event loop later, as the backend answers it, never within the call.
class FakeSuggestManager final : public Suggest::ISuggestManager
{
public:
    QCoro::Task<Suggest::Models::SuggestModel> GetSuggestAsync(QString text) override
    {
        queries.push_back(text);
        if (typedTextLater && !text.isEmpty()) {
            Async::TaskCompletionSource<> turn;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [turn]() mutable { turn.TrySetResult(); },
                Qt::QueuedConnection);
            co_await turn.Task();
        }
        if (error)
            std::rethrow_exception(error);
        co_return answer ? answer(text) : Suggest::Models::SuggestModel{};
    }

    std::vector<QString> queries;
    std::function<Suggest::Models::SuggestModel(const QString&)> answer;
    std::exception_ptr error;
    bool typedTextLater = false;
};

/// The home page as the pages around it see it: whether it shows its own search bar, and a
/// refresh that does what `onRefresh` does (nothing by default; what it throws, the refresh throws).
class StandInHomePage final : public Search::App::ViewModels::IKavloViewModel
{
public:
    bool IsSearchBarVisible() const override { return _searchBarVisible; }
    void SetIsSearchBarVisible(bool visible) override
    {
        SetProperty(_searchBarVisible, visible, &IKavloViewModel::isSearchBarVisibleChanged);
    }
    QCoro::Task<> InitializeAsync() override { co_return; }
    QCoro::Task<> UpdateIfOutdatedAsync() override
    {
        if (onRefresh)
            onRefresh();
        co_return;
    }

    std::function<void()> onRefresh;

private:
    bool _searchBarVisible = false;
};

/// Keeps the links it was asked to open.
class RecordingLauncher final : public Tovrin::Common::ILauncher
{
public:
    void Launch(const QString& uri) override { launched.push_back(uri); }
    std::vector<QString> launched;
};

using TombstoningRepository = MemoryRepository<Search::App::Models::MainViewTombstoningModel>;

} // namespace Tovrin::Search::Testing
