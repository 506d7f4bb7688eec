#include "backend/logs/LogsSerializer.h"

#include <memory>
#include <openssl/evp.h>
#include <stdexcept>
#include <zlib.h>

#include "platform/Errors.h"

namespace Tovrin::Search::Logs {
namespace {

QByteArray Inverted(QByteArray bytes)
{
    for (char& byte : bytes)
        byte = char(~static_cast<unsigned char>(byte));
    return bytes;
}

const unsigned char* Bytes(QByteArrayView bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

} // namespace

LogsSerializer::LogsSerializer(const QString& deviceId2, const QString& keySalt, QByteArray iv)
    : _key(DeriveKey(keySalt, deviceId2))
    , _iv(std::move(iv))
{
    if (_iv.size() != IvSize)
        throw ArgumentException("The initialisation vector must be 16 bytes long.", "iv");
}

QByteArray LogsSerializer::Serialize(const LogsData& value) const
{
    const std::string json = Serialization::WriteJson(value);
    return Encrypt(Gzip(QByteArrayView(json.data(), qsizetype(json.size()))), _key, _iv);
}

QByteArray LogsSerializer::DeriveKey(const QString& keySalt, const QString& deviceId2)
{
    const QByteArray material = Inverted(keySalt.toUtf8()) + Inverted(deviceId2.toUtf8());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(material.constData(), std::size_t(material.size()), digest, &length, EVP_sha256(),
                   nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available");
    return QByteArray(reinterpret_cast<const char*>(digest), KeySize);
}

QByteArray LogsSerializer::Gzip(QByteArrayView bytes)
{
    z_stream stream{};
    // Window bits 31: a gzip header and trailer around the deflate data.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib cannot be set up");
    QByteArray result(qsizetype(deflateBound(&stream, uLong(bytes.size()))), Qt::Uninitialized);
    stream.next_in = const_cast<Bytef*>(Bytes(bytes));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(result.data());
    stream.avail_out = uInt(result.size());
    const int status = deflate(&stream, Z_FINISH);
    const auto written = qsizetype(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        throw std::runtime_error("The slice could not be compressed");
    result.truncate(written);
    return result;
}

QByteArray LogsSerializer::Encrypt(QByteArrayView plain, const QByteArray& key, const QByteArray& iv)
{
    if (key.size() != KeySize)
        throw ArgumentException("The key must be 16 bytes long.", "key");
    if (iv.size() != IvSize)
        throw ArgumentException("The initialisation vector must be 16 bytes long.", "iv");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    QByteArray sealed(plain.size() + IvSize, Qt::Uninitialized);
    int written = 0;
    int last = 0;
    // EVP pads with PKCS#7 by default.
    if (!context ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(iv)) != 1 ||
        EVP_EncryptUpdate(context.get(), reinterpret_cast<unsigned char*>(sealed.data()), &written,
                          Bytes(plain), int(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(sealed.data()) + written,
                            &last) != 1)
        throw std::runtime_error("The slice could not be encrypted");
    sealed.truncate(written + last);
    return sealed;
}

} // namespace Tovrin::Search::Logs
