#include "standin/Certificate.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace Tovrin::Standin {

namespace {

void Require(bool done, const char* what)
{
    if (!done)
        throw std::runtime_error(std::string("cannot make the certificate: ") + what);
}

void AddExtension(X509* certificate, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Require(extension != nullptr, "extension");
    const int added = X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
    Require(added == 1, "extension");
}

} // namespace

Certificate Certificate::Generate()
{
    Certificate result;
    result._key.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    Require(result._key != nullptr, "key");

    result._certificate.reset(X509_new());
    X509* certificate = result._certificate.get();
    Require(certificate != nullptr, "certificate");
    Require(X509_set_version(certificate, 2) == 1, "version");

    unsigned char serial[16];
    Require(RAND_bytes(serial, sizeof serial) == 1, "serial");
    serial[0] &= 0x7F;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    Require(number != nullptr, "serial");
    Require(BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate)) != nullptr, "serial");
    BN_free(number);

    Require(X509_gmtime_adj(X509_getm_notBefore(certificate), -60L * 60) != nullptr, "validity");
    Require(X509_gmtime_adj(X509_getm_notAfter(certificate), 30L * 24 * 60 * 60) != nullptr, "validity");

    X509_NAME* name = X509_get_subject_name(certificate);
    const auto field = [name](const char* key, const char* value) {
        Require(X509_NAME_add_entry_by_txt(name, key, MBSTRING_ASC,
                                           reinterpret_cast<const unsigned char*>(value), -1, -1, 0) == 1,
                "name");
    };
    field("O", "Tovrin stand-in backend");
    field("CN", "127.0.0.1");
    Require(X509_set_issuer_name(certificate, name) == 1, "issuer");
    Require(X509_set_pubkey(certificate, result._key.get()) == 1, "public key");

    AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(certificate, NID_key_usage, "critical,digitalSignature,keyEncipherment");
    AddExtension(certificate, NID_ext_key_usage, "serverAuth");
    Require(X509_sign(certificate, result._key.get(), EVP_sha256()) > 0, "signature");

    BIO* memory = BIO_new(BIO_s_mem());
    Require(memory != nullptr, "PEM");
    const bool written = PEM_write_bio_X509(memory, certificate) == 1;
    char* data = nullptr;
    const long size = BIO_get_mem_data(memory, &data);
    if (written && size > 0)
        result._pem.assign(data, static_cast<std::size_t>(size));
    BIO_free(memory);
    Require(!result._pem.empty(), "PEM");
    return result;
}

} // namespace Tovrin::Standin
