#pragma once

#include <optional>

#include <QBuffer>
#include <QFile>
#include <QString>

#include "base/Common/Logger.h"
#include "base/Serialization/Serializers.h"
#include "platform/Files.h"

namespace Tovrin::Storage::Detail {

/// Far larger than any model that the app writes (its pages and logs are bounded): a stored model
/// beyond it, in a file or in the settings, is not read.
inline constexpr qint64 MaxStoredModelSize = qint64{16} << 20;

/// Reads a model file. A missing file (every first start) gives nothing silently; a file that
/// cannot be read, holds no model that fits or is larger than MaxStoredModelSize is reported as
/// "Failed to load model [name]".
template <class T>
std::optional<T> ReadModelFile(const QString& path, const Serialization::IDeserializer<T>& serializer,
                               const QString& fullName)
{
    try {
        QFile file(path);
        if (!file.exists())
            return std::nullopt;
        if (!file.open(QIODevice::ReadOnly))
            throw Platform::StorageException("Cannot open " + path.toStdString() + ": " +
                                             file.errorString().toStdString());
        if (file.size() > MaxStoredModelSize)
            throw Platform::StorageException(path.toStdString() + " holds " + std::to_string(file.size()) +
                                             " bytes, more than any model");
        return serializer.Deserialize(file);
    } catch (...) {
        Common::Logger::SendError(u"Failed to load model [%1]"_qs.arg(fullName), std::current_exception());
        return std::nullopt;
    }
}

/// The JSON bytes of a model.
template <class T> QByteArray SerializedBytes(const T& model, const Serialization::ISerializer<T>& serializer)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    serializer.Serialize(model, buffer);
    return bytes;
}

/// Moves a file over another in one step (the target is replaced atomically).
void ReplaceFile(const QString& from, const QString& to);

} // namespace Tovrin::Storage::Detail
