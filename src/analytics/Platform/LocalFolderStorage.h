#pragma once

#include <optional>

#include <QByteArray>
#include <QString>
#include <qcoro/qcorotask.h>

#include "analytics/Interface/IStorage.h"
#include "analytics/Interface/IStreamSerializer.h"

namespace Tovrin::Tessavo::Platform {

namespace LocalFiles {

/// Files larger than this are not read: the SDK's own files stay far below it.
inline constexpr qint64 MaxFileSize = qint64{64} * 1024 * 1024;

/// The file's bytes, or nothing when it is missing, unreadable or too large.
std::optional<QByteArray> Read(const QString& path);
/// Replaces the file so that readers see the old or the new content, never a part: the bytes go
/// to a temporary sibling that is flushed and renamed over it. Owner-only. False on failure.
bool Write(const QString& path, const QByteArray& bytes);
bool Delete(const QString& path);

} // namespace LocalFiles

/// Values kept as files of the app's local folder through a stream serializer. All the work is
/// done before the returned task is first awaited; failures are never reported.
template <typename T> class LocalFolderStorage final : public Interface::IStorage<T>
{
public:
    LocalFolderStorage(const Interface::IStreamSerializer<T>& serializer, QString folder)
        : _serializer(serializer)
        , _folder(std::move(folder))
    {}

    QCoro::Task<void> SaveAsync(QString resourceLocation, T value) override
    {
        Save(resourceLocation, value);
        co_return;
    }

    QCoro::Task<std::optional<T>> ReadAsync(QString resourceLocation) override
    {
        co_return Read(resourceLocation);
    }

    QCoro::Task<void> DeleteAsync(QString resourceLocation) override
    {
        LocalFiles::Delete(PathOf(resourceLocation));
        co_return;
    }

    /// The synchronous forms, for callers that must not wait on anything.
    void Save(const QString& resourceLocation, const T& value)
    {
        Protobuf::OutputStream stream;
        try {
            _serializer.Serialize(stream, value);
        } catch (...) {
            return; // nothing is written when the value cannot be encoded
        }
        LocalFiles::Write(PathOf(resourceLocation), stream.Bytes());
    }

    std::optional<T> Read(const QString& resourceLocation)
    {
        auto bytes = LocalFiles::Read(PathOf(resourceLocation));
        if (!bytes)
            return std::nullopt;
        try {
            Protobuf::InputStream stream(std::move(*bytes));
            return _serializer.Deserialize(stream);
        } catch (...) {
            return std::nullopt;
        }
    }

private:
    QString PathOf(const QString& name) const { return _folder + QLatin1Char('/') + name; }

    const Interface::IStreamSerializer<T>& _serializer;
    QString _folder;
};

} // namespace Tovrin::Tessavo::Platform
