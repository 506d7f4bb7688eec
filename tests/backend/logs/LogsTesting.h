/*
 * Undoes the packing of a log slice in reverse order: it cuts the part out of the multipart body,
 * decrypts it, unpacks the gzip data and parses the JSON. SentSlice chains these steps, and the
 * tests also call them one by one. OpenSSL and zlib errors are recorded as failed expectations and
 * the helper carries on, so these functions belong inside a running test.
 */
#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <string>
#include <vector>
#include <zlib.h>

#include <QByteArray>

#include "standin/Exchange.h"

// Reading back what the log upload sent: the multipart parts and the decrypted slice.
namespace Tovrin::Search::Testing {

/// The multipart part of that name, as sent; "<absent>" when there is none.
inline std::string Part(const std::string& body, const std::string& name)
{
    // The closing quote belongs to the search text, so "pid" does not match the part named "pid2".
    const auto header = body.find("name=\"" + name + "\"");
    if (header == std::string::npos)
        return "<absent>";
    // A blank line ends the part's headers; the 4 skips its two CRLF pairs. The value then runs up
    // to the line break before the next boundary.
    const auto start = body.find("\r\n\r\n", header) + 4;
    return body.substr(start, body.find("\r\n--", start) - start);
}

// AES-128 in CBC mode reads 16 bytes each from key and iv, so neither may be shorter.
inline QByteArray Decrypt(const QByteArray& sealed, const QByteArray& key, const QByteArray& iv)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    QByteArray plain(sealed.size() + 16, '\0');
    int written = 0, last = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(sealed.constData());
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    EXPECT_EQ(EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr,
                                 reinterpret_cast<const unsigned char*>(key.constData()),
                                 reinterpret_cast<const unsigned char*>(iv.constData())),
              1);
    EXPECT_EQ(EVP_DecryptUpdate(context.get(), out, &written, in, int(sealed.size())), 1);
    // Final checks and strips the padding. For 20 plain bytes sealed into 32, Update writes 16 and
    // Final the other 4, and the buffer is cut to 20.
    EXPECT_EQ(EVP_DecryptFinal_ex(context.get(), out + written, &last), 1);
    plain.truncate(written + last);
    return plain;
}

inline QByteArray Gunzip(const QByteArray& packed)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer.
    EXPECT_EQ(inflateInit2(&stream, 16 + MAX_WBITS), Z_OK);
    // The data is unpacked in one call, so the buffer sets the limit: more than 4 MiB of JSON
    // would not reach Z_STREAM_END.
    QByteArray result(1 << 22, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    stream.avail_in = uInt(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(result.data());
    stream.avail_out = uInt(result.size());
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    result.truncate(qsizetype(stream.total_out));
    inflateEnd(&stream);
    return result;
}

/// The slice's JSON, decrypted with the key that the app derives.
inline nlohmann::ordered_json SentSlice(const Standin::RecordedRequest& request, const QByteArray& key,
                                        const QByteArray& iv)
{
    const std::string logs = Part(request.body, "logs");
    const QByteArray json = Gunzip(Decrypt(QByteArray(logs.data(), qsizetype(logs.size())), key, iv));
    return nlohmann::ordered_json::parse(json.toStdString());
}

} // namespace Tovrin::Search::Testing
