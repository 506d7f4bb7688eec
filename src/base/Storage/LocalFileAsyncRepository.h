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
template <class T> class LocalFileAsyncRepository final : public IAsyncRepository<T>
{
public:
    LocalFileAsyncRepository(const Platform::ILocalFolder& localFolder,
                             const Serialization::ISerializerDeserializer<T>& serializer)
        : _serializer(serializer)
        , _fullName(FullModelName<T>())
        , _path(QDir(localFolder.Path()).filePath(SimpleModelName<T>()))
    {}

    QCoro::Task<std::shared_ptr<T>> GetModelAsync() override
    {
        co_await InitializeAsync();
        // A copy: QCoro's co_return moves from an lvalue, which would empty the member.
        co_return std::shared_ptr<T>(_model);
    }

    void SetModel(std::shared_ptr<T> model) override
    {
        if (!model)
            throw ArgumentNullException("model");
        _model = std::move(model);
    }

    QCoro::Task<> SaveAsync() override
    {
        co_await InitializeAsync();
        const auto lock = co_await _semaphore.LockAsync();
        try {
            co_await Async::RunOnPool([path = _path, bytes = Detail::SerializedBytes(*_model, _serializer)] {
                Platform::WriteFileAtomically(path, bytes);
            });
        } catch (...) {
            Common::Logger::SendError(u"Failed to save model [%1]"_qs.arg(_fullName),
                                      std::current_exception());
        }
    }

private:
    QCoro::Task<> InitializeAsync()
    {
        if (_model)
            co_return;
        const auto lock = co_await _semaphore.LockAsync();
        if (_model)
            co_return;
        auto read = co_await Async::RunOnPool(
            [this] { return Detail::ReadModelFile(_path, _serializer, _fullName); });
        _model = read ? std::make_shared<T>(std::move(*read)) : std::make_shared<T>();
    }

    const Serialization::ISerializerDeserializer<T>& _serializer;
    const QString _fullName;
    const QString _path;
    Async::AsyncSemaphore _semaphore;
    std::shared_ptr<T> _model; ///< touched on the thread that uses the repository
};

} // namespace Tovrin::Storage
