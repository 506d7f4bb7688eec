#include "platform/SingleInstance.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace Tovrin::Platform {
namespace {

constexpr int ReplyTimeoutMs = 3000;
// Room for a socket path (sockaddr_un holds 108 bytes with its terminator).
constexpr qsizetype MaxSocketPath = 100;

QString ServerNameFor(const QString& dataRoot)
{
    QString inFolder = QDir(dataRoot).filePath(QStringLiteral("instance.socket"));
    if (QFile::encodeName(inFolder).size() <= MaxSocketPath)
        return inFolder;
    // A deep data folder: a name derived from it in the temporary folder serves the same purpose.
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(dataRoot), QCryptographicHash::Sha256);
    return QDir::temp().filePath(QStringLiteral("tovrin-search-") +
                                 QString::fromLatin1(hash.toHex().left(24)));
}

/// An exclusive lock on a file for the scope. The system lets go of it when its process ends,
/// however it ends, so a start killed while holding it leaves nothing that holds the next one
/// back (a lock file that records its holder is left empty by a kill right after its creation,
/// and is then waited for until it counts as stale). Without the file nothing is locked.
class FileLock
{
public:
    explicit FileLock(const QString& path)
        : _fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (_fd < 0)
            return;
        while (::flock(_fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock()
    {
        if (_fd >= 0)
            ::close(_fd);
    }

private:
    int _fd;
};

} // namespace

SingleInstance::SingleInstance(QString dataRoot, QObject* parent)
    : QObject(parent)
    , _dataRoot(std::move(dataRoot))
    , _serverName(ServerNameFor(_dataRoot))
{
    _server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* client = _server.nextPendingConnection()) {
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            connect(client, &QLocalSocket::readyRead, this, [this, client] {
                if (!client->canReadLine())
                    return;
                const QByteArray request = client->readLine().trimmed();
                if (request != "activate") {
                    client->disconnectFromServer();
                    return;
                }
                client->write("ok\n");
                client->flush();
                emit activationRequested();
            });
        }
    });
}

bool SingleInstance::AskPrimaryToActivate() const
{
    QLocalSocket socket;
    socket.connectToServer(_serverName);
    if (!socket.waitForConnected(ReplyTimeoutMs))
        return false;
    socket.write("activate\n");
    if (!socket.waitForBytesWritten(ReplyTimeoutMs))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(ReplyTimeoutMs))
            return false;
    }
    return socket.readLine().trimmed() == "ok";
}

bool SingleInstance::TryBecomePrimary()
{
    // The lock keeps two starts at once from both deciding to be first.
    const FileLock lock(QDir(_dataRoot).filePath(QStringLiteral("instance.lock")));
    if (AskPrimaryToActivate())
        return false;
    QLocalServer::removeServer(_serverName);
    return _server.listen(_serverName) || !AskPrimaryToActivate();
}

} // namespace Tovrin::Platform
