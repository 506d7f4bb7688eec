#pragma once

#include <optional>

#include <QString>
#include <qcoro/qcorotask.h>

namespace Tovrin::Tessavo::Interface {

/// Values kept in files of the app's local folder, addressed by bare file name. Nothing is
/// reported: a value that cannot be read is absent, a failed save or delete is dropped.
template <typename T> class IStorage
{
public:
    virtual ~IStorage() = default;
    virtual QCoro::Task<void> SaveAsync(QString resourceLocation, T value) = 0;
    virtual QCoro::Task<std::optional<T>> ReadAsync(QString resourceLocation) = 0;
    virtual QCoro::Task<void> DeleteAsync(QString resourceLocation) = 0;
};

} // namespace Tovrin::Tessavo::Interface
