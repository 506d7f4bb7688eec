#pragma once

#include <QDir>

#include "base/Storage/IRepository.h"
#include "base/Storage/ModelFiles.h"
#include "base/Storage/ModelName.h"
#include "platform/DataFolder.h"
#include "platform/Errors.h"
#include "platform/async/AsyncSemaphore.h"
#include "platform/async/RunOnPool.h"

namespace Tovrin::Storage {

/// A model kept as a JSON file of the local folder named after its type (no extension), read
/// and written on the thread pool. Saves replace the file atomically, so an interrupted or failed
/// save leaves the previous file whole. One load or save at a time; saves run in call order.
/// A load or save in flight holds the repository's state, so that the repository may go (with the
/// container, at exit) while the pool still reads or writes its file.
template <class T> class LocalFileAsyncRepository final : public IAsyncRepository<T>
{
public:
    LocalFileAsyncRepository(const Platform::ILocalFolder& localFolder,
                             std::shared_ptr<const Serialization::ISerializerDeserializer<T>> serializer)
        : _state(std::make_shared<State>(std::move(serializer), FullModelName<T>(),
                                         QDir(localFolder.Path()).filePath(SimpleModelName<T>())))
    {
        if (!_state->serializer)
            throw ArgumentNullException("serializer");
    }

    QCoro::Task<std::shared_ptr<T>> GetModelAsync() override
    {
        const auto state = _state;
        co_await InitializeAsync(state);
        // A copy: QCoro's co_return moves from an lvalue, which would empty the member.
        co_return std::shared_ptr<T>(state->model);
    }

    void SetModel(std::shared_ptr<T> model) override
    {
        if (!model)
            throw ArgumentNullException("model");
        _state->model = std::move(model);
    }

    QCoro::Task<> SaveAsync() override
    {
        const auto state = _state;
        co_await InitializeAsync(state);
        const auto lock = co_await state->semaphore.LockAsync();
        try {
            co_await Async::RunOnPool(
                [path = state->path, bytes = Detail::SerializedBytes(*state->model, *state->serializer)] {
                    Platform::WriteFileAtomically(path, bytes);
                });
        } catch (...) {
            Common::Logger::SendError(u"Failed to save model [%1]"_qs.arg(state->fullName),
                                      std::current_exception());
        }
    }

private:
    struct State
    {
        State(std::shared_ptr<const Serialization::ISerializerDeserializer<T>> serializer, QString fullName,
              QString path)
            : serializer(std::move(serializer))
            , fullName(std::move(fullName))
            , path(std::move(path))
        {}

        const std::shared_ptr<const Serialization::ISerializerDeserializer<T>> serializer;
        const QString fullName;
        const QString path;
        Async::AsyncSemaphore semaphore;
        std::shared_ptr<T> model; ///< touched on the thread that uses the repository
    };

    static QCoro::Task<> InitializeAsync(std::shared_ptr<State> state)
    {
        if (state->model)
            co_return;
        const auto lock = co_await state->semaphore.LockAsync();
        if (state->model)
            co_return;
        auto read = co_await Async::RunOnPool(
            [state] { return Detail::ReadModelFile(state->path, *state->serializer, state->fullName); });
        state->model = read ? std::make_shared<T>(std::move(*read)) : std::make_shared<T>();
    }

    const std::shared_ptr<State> _state;
};

} // namespace Tovrin::Storage
