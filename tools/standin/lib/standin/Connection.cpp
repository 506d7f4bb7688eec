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

/// httplib does not hand out the socket of a plain connection; it is the one whose two ends
/// have the request's ports.
int FindSocket(const httplib::Request& request)
{
    if (request.ssl != nullptr)
        return SSL_get_fd(request.ssl);
    DIR* directory = opendir("/proc/self/fd");
    if (directory == nullptr)
        return -1;
    int found = -1;
    while (const dirent* entry = readdir(directory)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0')
            continue;
        sockaddr_storage local{};
        sockaddr_storage peer{};
        socklen_t localSize = sizeof local;
        socklen_t peerSize = sizeof peer;
        if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&local), &localSize) != 0 ||
            getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0)
            continue;
        if (PortOf(local) == request.local_port && PortOf(peer) == request.remote_port) {
            found = static_cast<int>(fd);
            break;
        }
    }
    closedir(directory);
    return found;
}

} // namespace

void Cut(const httplib::Request& request)
{
    const int fd = FindSocket(request);
    if (fd >= 0)
        shutdown(fd, SHUT_RDWR);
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
