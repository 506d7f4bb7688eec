/*
 * Moves one file over another, reporting a failure with both paths and the system's reason.
 */
#include "base/Storage/ModelFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Tovrin::Storage::Detail {

void ReplaceFile(const QString& from, const QString& to)
{
    // QFile::rename would refuse an existing target; POSIX rename replaces it.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw Platform::StorageException("Cannot move " + from.toStdString() + " to " + to.toStdString() +
                                         ": " + std::strerror(errno));
}

} // namespace Tovrin::Storage::Detail
