#pragma once

#include <functional>
#include <stdexcept>

#include <QByteArray>
#include <QString>

namespace Tovrin::Platform {

/// A file or folder that could not be read or written; the message names the path and the cause.
class StorageException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Replaces the file at `path` with `bytes` so that readers only ever see the old or the new
/// content: a temporary sibling is written, flushed to disk and renamed over the file, then the
/// folder is flushed. The file gets the given permission bits (owner-only by default). On any
/// failure the old file stays whole, the temporary one is removed and StorageException is thrown.
void WriteFileAtomically(const QString& path, const QByteArray& bytes, unsigned mode = 0600);

/// Writes `bytes` as a new file of the folder under the first free name of `nameFor(1)`,
/// `nameFor(2)`, ... and returns its path. The content is complete on disk before the file gets
/// its name, and a name is only ever taken when nothing stands there, so that two writers racing
/// for one name end in two files. On failure nothing is left behind and StorageException is thrown.
QString WriteNewFile(const QString& folder, const std::function<QString(int)>& nameFor,
                     const QByteArray& bytes, unsigned mode = 0600);

/// Creates the folder and its missing parents with the given permission bits (owner-only by
/// default) and narrows an existing folder to them; throws StorageException when it cannot.
void EnsureFolder(const QString& path, unsigned mode = 0700);

} // namespace Tovrin::Platform
