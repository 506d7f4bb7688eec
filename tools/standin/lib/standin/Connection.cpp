#include "standin/Connection.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <dirent.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>

namespace Tovrin::Standin::Connection {

namespace {

int PortOf(const sockaddr_storage& address)
{
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return -1;
}

/// Calls `found(fd)` for each socket of the process whose own end has the port `local` and whose
/// other end has the port `peer` (any port when -1), until it returns true.
template <typename Found> void ForEachSocket(int local, int peer, Found found)
{
    DIR* directory = opendir("/proc/self/fd");
    if (directory == nullptr)
        return;
    while (const dirent* entry = readdir(directory)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0')
            continue;
        sockaddr_storage ownEnd{};
        sockaddr_storage otherEnd{};
        socklen_t ownSize = sizeof ownEnd;
        socklen_t otherSize = sizeof otherEnd;
        // A listening socket has no other end and is left alone.
        if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&ownEnd), &ownSize) != 0 ||
            getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&otherEnd), &otherSize) != 0)
            continue;
        if (PortOf(ownEnd) == local && (peer == -1 || PortOf(otherEnd) == peer) &&
            found(static_cast<int>(fd)))
            break;
    }
    closedir(directory);
}

/// httplib does not hand out the socket of a plain connection; it is the one whose two ends
/// have the request's ports.
int FindSocket(const httplib::Request& request)
{
    if (request.ssl != nullptr)
        return SSL_get_fd(request.ssl);
    int socket = -1;
    ForEachSocket(request.local_port, request.remote_port, [&socket](int fd) {
        socket = fd;
        return true;
    });
    return socket;
}

} // namespace

void Cut(const httplib::Request& request)
{
    const int fd = FindSocket(request);
    if (fd >= 0)
        shutdown(fd, SHUT_RDWR);
}

void CutAll(std::uint16_t port)
{
    ForEachSocket(port, -1, [](int fd) {
        shutdown(fd, SHUT_RDWR);
        return false;
    });
}

void WriteRaw(const httplib::Request& request, std::string_view bytes)
{
    if (request.ssl != nullptr) {
        SSL_write(const_cast<SSL*>(request.ssl), bytes.data(), static_cast<int>(bytes.size()));
        return;
    }
    const int fd = FindSocket(request);
    if (fd >= 0)
        send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

} // namespace Tovrin::Standin::Connection
