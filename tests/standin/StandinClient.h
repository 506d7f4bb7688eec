#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <string>

#include "standin/Server.h"

namespace Tovrin::Standin::Tests {

/// A client of the stand-in that sends targets exactly as written (no escaping of its own) and
/// gives up on a silent connection after a few seconds. For TLS it trusts the server's own
/// certificate only when asked to.
inline std::unique_ptr<httplib::Client> ClientFor(const Server& server, bool trustCertificate = true)
{
    auto client = std::make_unique<httplib::Client>(server.Address());
    client->set_url_encode(false);
    client->set_keep_alive(false);
    client->set_connection_timeout(5);
    client->set_read_timeout(10);
    if (server.IsTls()) {
        client->enable_server_certificate_verification(true);
        X509_STORE* store = X509_STORE_new();
        if (trustCertificate) {
            BIO* pem = BIO_new_mem_buf(server.CertificatePem().data(),
                                       static_cast<int>(server.CertificatePem().size()));
            X509* certificate = PEM_read_bio_X509(pem, nullptr, nullptr, nullptr);
            X509_STORE_add_cert(store, certificate);
            X509_free(certificate);
            BIO_free(pem);
        }
        client->set_ca_cert_store(store);
    }
    return client;
}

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
