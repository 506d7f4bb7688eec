#pragma once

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

/// Creates the folder and its missing parents with the given permission bits (owner-only by
/// default) and narrows an existing folder to them; throws StorageException when it cannot.
void EnsureFolder(const QString& path, unsigned mode = 0700);

} // namespace Tovrin::Platform
