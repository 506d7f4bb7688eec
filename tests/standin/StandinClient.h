#pragma once

#include <arpa/inet.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

#include "standin/Certificate.h"
#include "standin/Server.h"

namespace Tovrin::Standin::Tests {

/// A client of the stand-in that sends targets exactly as written (no escaping of its own) and
/// gives up on a silent connection after a few seconds. For TLS it trusts one certificate only,
/// read from a file of its own: the server's when asked to, else another one made for it.
/// Left without a file, the client would read the system's whole certificate bundle between its
/// connect and its handshake, which under a sanitizer outlasts the server's five seconds of waiting
/// for the handshake: the server gives up on the connection and the client sees it closed.
class StandinClient final : public httplib::Client
{
public:
    StandinClient(const Server& server, bool trustCertificate)
        : httplib::Client(server.Address())
    {
        set_url_encode(false);
        set_keep_alive(false);
        set_connection_timeout(5);
        set_read_timeout(10);
        if (!server.IsTls())
            return;
        const std::string pem = trustCertificate ? server.CertificatePem() : Certificate::Generate().Pem();
        std::string path = (std::filesystem::temp_directory_path() / "tovrin-standin-trust-XXXXXX").string();
        const int fd = mkstemp(path.data());
        if (fd < 0 || write(fd, pem.data(), pem.size()) != static_cast<ssize_t>(pem.size()))
            ADD_FAILURE() << "cannot write the certificate to trust to " << path;
        if (fd >= 0)
            close(fd);
        _trusted = path;
        enable_server_certificate_verification(true);
        set_ca_cert_path(_trusted.string());
    }
    ~StandinClient()
    {
        std::error_code ignored;
        if (!_trusted.empty())
            std::filesystem::remove(_trusted, ignored);
    }
    StandinClient(const StandinClient&) = delete;
    StandinClient& operator=(const StandinClient&) = delete;

private:
    std::filesystem::path _trusted;
};

inline std::unique_ptr<StandinClient> ClientFor(const Server& server, bool trustCertificate = true)
{
    return std::make_unique<StandinClient>(server, trustCertificate);
}

/// A bare connection to the server on 127.0.0.1: bytes go out exactly as given, and a read gives
/// up after a few silent seconds.
class RawConnection
{
public:
    explicit RawConnection(std::uint16_t port)
        : _socket(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const timeval silence{5, 0};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &silence, sizeof silence);
        EXPECT_EQ(::connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~RawConnection() { ::close(_socket); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    /// False when the bytes could not all go out (the connection is gone).
    bool Send(const std::string& bytes)
    {
        return ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(bytes.size());
    }
    /// All received so far once it ends with `end`, or when the server closed or fell silent.
    const std::string& ReadUntil(std::string_view end = {})
    {
        char buffer[4096];
        while (end.empty() || !_received.ends_with(end)) {
            const ssize_t got = ::recv(_socket, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            _received.append(buffer, static_cast<std::size_t>(got));
        }
        return _received;
    }

private:
    int _socket;
    std::string _received;
};

/// The answer to a GET as JSON, expecting 200; null JSON (and a failure) otherwise.
inline nlohmann::json GetJson(const Server& server, const std::string& target)
{
    const auto result = ClientFor(server)->Get(target);
    EXPECT_TRUE(result) << target;
    if (!result)
        return {};
    EXPECT_EQ(result->status, 200) << target << "\n" << result->body;
    return result->status == 200 ? nlohmann::json::parse(result->body) : nlohmann::json{};
}

/// Expects the GET to be refused with 400 and a reason that holds `reason`.
inline void ExpectBadRequest(const Server& server, const std::string& target, const std::string& reason)
{
    const auto result = ClientFor(server)->Get(target);
    ASSERT_TRUE(result) << target;
    EXPECT_EQ(result->status, 400) << target;
    EXPECT_NE(result->body.find(reason), std::string::npos) << target << "\n" << result->body;
}

/// The common keys of a suggest request as the app writes them, without a user identifier.
inline std::string CommonQuery()
{
    return "app_version=500&app_platform=wp&app_id=Tovrin.Search&pid=a1b2&pid2=7%3Aa1b2&scalefactor=1.4&lang="
           "ru-RU";
}

inline std::string SuggestTarget(const std::string& escapedText)
{
    return "/search/suggest?" + CommonQuery() + "&version=2&part=" + escapedText;
}

inline std::string StartupQuery(const std::string& locale = "ru-RU")
{
    return "app_platform=wp&app_version=502&app_version_name=5.2.0.0&protocol_version=2&position_to_show=1"
           "&detect_locale=1&query_hosts=1&parlotune_version=3"
           "&search_verticals=auto%2Cimages%2Csites%2Covalta%2Cmaps%2Cmarket%2Cnews%2Cverbix%2Cvideo"
           "&startup_clid=1000001&locale=" +
           locale +
           "&manufacturer=Example+Devices&model=E-1&os_version=6.1.0&screen_width=400&screen_height=720";
}

} // namespace Tovrin::Standin::Tests
