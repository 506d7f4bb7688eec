/*
 * Reads, replaces and deletes whole files, turning the expected failures into an empty result or
 * false.
 */
#include "analytics/Platform/LocalFolderStorage.h"

#include <QFile>

#include "platform/Files.h"

namespace Tovrin::Tessavo::Platform::LocalFiles {

std::optional<QByteArray> Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The size is checked before reading, so an oversized file is never loaded into memory.
    if (file.size() > MaxFileSize)
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll can return partial or empty bytes after an error; only this check tells that from an
    // empty file.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool Write(const QString& path, const QByteArray& bytes)
{
    try {
        Tovrin::Platform::WriteFileAtomically(path, bytes);
        return true;
    } catch (const Tovrin::Platform::StorageException&) {
        return false;
    }
}

bool Delete(const QString& path)
{
    return QFile::remove(path);
}

} // namespace Tovrin::Tessavo::Platform::LocalFiles
