/*
 * Writes files so that a reader finds either complete content or none under the final name. Both
 * writers fill a temporary file in the target folder, set its mode, flush and close it, and only
 * then give it its real name; they differ in whether that name may already be taken. Errors from
 * the system calls go through Fail, which turns errno into a StorageException, and Descriptor
 * closes the handles on every way out.
 */
#include "platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>

namespace Tovrin::Platform {
namespace {

// The error number comes in as an argument, read at the failed call, because the string work here
// could change errno.
[[noreturn]] void Fail(const QString& what, const QString& path, int error)
{
    throw StorageException(QStringLiteral("%1 %2: %3")
                               .arg(what, path, QString::fromLocal8Bit(std::strerror(error)))
                               .toStdString());
}

/// Closes the descriptor when the scope ends, keeping errno of the failure being reported.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : _fd(fd)
    {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (_fd >= 0) {
            // close may overwrite errno, which a caller may still need to read.
            const int saved = errno;
            ::close(_fd);
            errno = saved;
        }
    }
    int Get() const { return _fd; }
    /// Closes now and reports the result of close(2).
    int Close() { return ::close(std::exchange(_fd, -1)); }

private:
    int _fd;
};

// A single write may take only part of the data: if 4 of 10 bytes go out, the pointer moves on by
// 4 and 6 are left for the next round. Empty input skips the loop and leaves an empty file.
void WriteAll(int fd, const QByteArray& bytes, const QString& path)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            Fail(QStringLiteral("Cannot write"), path, errno);
        }
        data += written;
        left -= written;
    }
}

} // namespace

void WriteFileAtomically(const QString& path, const QByteArray& bytes, unsigned mode)
{
    const QFileInfo info(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    // The temporary file stands beside the target because rename cannot cross file systems.
    const QString temporaryPath = info.absoluteFilePath() + QStringLiteral(".tmp");
    const QByteArray temporary = QFile::encodeName(temporaryPath);

    ::unlink(temporary.constData());
    // O_EXCL makes the call fail if something stands at the name again after the unlink, rather
    // than open it.
    Descriptor file(::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (file.Get() < 0)
        Fail(QStringLiteral("Cannot create"), temporaryPath, errno);
    try {
        // The umask may have cut the mode given to open; fchmod sets the exact bits.
        if (::fchmod(file.Get(), mode) != 0)
            Fail(QStringLiteral("Cannot set the permissions of"), temporaryPath, errno);
        WriteAll(file.Get(), bytes, temporaryPath);
        // The data must reach the disk before the rename, or a crash could leave the final name on
        // incomplete content.
        if (::fsync(file.Get()) != 0)
            Fail(QStringLiteral("Cannot flush"), temporaryPath, errno);
        // Closed by hand because close can still report a write error, and the old file must not
        // be replaced after one.
        if (file.Close() != 0)
            Fail(QStringLiteral("Cannot close"), temporaryPath, errno);
        // rename swaps the name in one step. A symbolic link at the path is itself replaced, not
        // the file it points to.
        if (::rename(temporary.constData(), QFile::encodeName(info.absoluteFilePath()).constData()) != 0)
            Fail(QStringLiteral("Cannot replace"), info.absoluteFilePath(), errno);
    } catch (...) {
        ::unlink(temporary.constData());
        throw;
    }
    // The rename is durable once the folder's entry is on disk; a folder that cannot be flushed
    // (some file systems refuse) still holds the complete new file.
    Descriptor directory(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0)
        ::fsync(directory.Get());
}

// `nameFor` must give a different name for each number, since a taken name simply leads to the
// next one. If it throws, the temporary file is removed as for other failures.
QString WriteNewFile(const QString& folder, const std::function<QString(int)>& nameFor,
                     const QByteArray& bytes, unsigned mode)
{
    // A number of names big enough for any folder a person keeps; past it the folder is odd.
    constexpr int MaxAttempts = 10000;
    const QDir directory(folder);
    QByteArray temporary = QFile::encodeName(directory.absoluteFilePath(QStringLiteral(".new-XXXXXX")));
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.Get() < 0)
        Fail(QStringLiteral("Cannot create a file in"), folder, errno);
    // Decoded only now, because mkostemp has written the chosen characters over the X's in the
    // buffer.
    const QString temporaryPath = QFile::decodeName(temporary);
    try {
        if (::fchmod(file.Get(), mode) != 0)
            Fail(QStringLiteral("Cannot set the permissions of"), temporaryPath, errno);
        WriteAll(file.Get(), bytes, temporaryPath);
        if (::fsync(file.Get()) != 0)
            Fail(QStringLiteral("Cannot flush"), temporaryPath, errno);
        if (file.Close() != 0)
            Fail(QStringLiteral("Cannot close"), temporaryPath, errno);
        for (int n = 1; n <= MaxAttempts; ++n) {
            const QString path = directory.absoluteFilePath(nameFor(n));
            const QByteArray target = QFile::encodeName(path);
            // Renamed only onto a free name; where the file system cannot tell, a hard link
            // gives the same promise.
            int result =
                ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
            // These errors mean that the kernel or file system does not support the no-replace
            // flag. link also fails with EEXIST on a taken name, so the check below serves both
            // ways; after a successful link the temporary name is a second one and is dropped.
            if (result != 0 && (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
                result = ::link(temporary.constData(), target.constData());
                if (result == 0)
                    ::unlink(temporary.constData());
            }
            if (result == 0) {
                Descriptor entries(::open(QFile::encodeName(directory.absolutePath()).constData(),
                                          O_RDONLY | O_DIRECTORY | O_CLOEXEC));
                if (entries.Get() >= 0)
                    ::fsync(entries.Get());
                return path;
            }
            // With names 1 and 2 taken, two rounds end in EEXIST and the third saves the file; any
            // other error would not be cured by a new name.
            if (errno != EEXIST)
                Fail(QStringLiteral("Cannot save"), path, errno);
        }
        Fail(QStringLiteral("No free name left in"), folder, EEXIST);
    } catch (...) {
        ::unlink(temporary.constData());
        throw;
    }
}

void EnsureFolder(const QString& path, unsigned mode)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!QFileInfo(absolute).isDir()) {
        const QString parent = QFileInfo(absolute).absolutePath();
        // Parents are made first, from the top down. The root is its own parent, which ends the
        // recursion. With only /a present, /a/b/c creates /a/b and then /a/b/c, and /a keeps its
        // permissions.
        if (parent != absolute && !QFileInfo(parent).isDir())
            EnsureFolder(parent, mode);
        if (::mkdir(QFile::encodeName(absolute).constData(), mode) != 0 && errno != EEXIST)
            Fail(QStringLiteral("Cannot create the folder"), absolute, errno);
    }
    // Runs for a new folder too, since mkdir's mode is subject to the umask.
    if (::chmod(QFile::encodeName(absolute).constData(), mode) != 0)
        Fail(QStringLiteral("Cannot set the permissions of"), absolute, errno);
}

} // namespace Tovrin::Platform
