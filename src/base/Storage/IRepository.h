#pragma once

#include <memory>

#include <qcoro/qcorotask.h>

namespace Tovrin::Storage {

/// One stored model. Callers share the repository's own instance and change it in place; a
/// change is stored only when someone saves. Loading and saving never fail: failures are reported
/// to the logger, a model that cannot be read is an empty one, a failed save keeps the old data.
template <class T> class IRepository
{
public:
    virtual ~IRepository() = default;
    /// Loaded at the first access; never null.
    virtual std::shared_ptr<T> Model() = 0;
    /// Replaces the model in memory only; null makes the next access load it again.
    virtual void SetModel(std::shared_ptr<T> model) = 0;
    virtual void SaveModel() = 0;
};

/// The same without blocking the caller.
template <class T> class IAsyncRepository
{
public:
    virtual ~IAsyncRepository() = default;
    /// Never null.
    virtual QCoro::Task<std::shared_ptr<T>> GetModelAsync() = 0;
    /// A null model is ArgumentNullException("model").
    virtual void SetModel(std::shared_ptr<T> model) = 0;
    virtual QCoro::Task<> SaveAsync() = 0;
};

} // namespace Tovrin::Storage
