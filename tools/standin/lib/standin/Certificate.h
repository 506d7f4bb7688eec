#pragma once

#include <memory>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <string>

namespace Tovrin::Standin {

/// A key pair and a self-signed certificate for 127.0.0.1 and localhost, made at once with a fresh
/// P-256 key, valid from an hour ago for 30 days. No client trusts it unless told to.
class Certificate
{
public:
    static Certificate Generate();

    X509* X509Certificate() const { return _certificate.get(); }
    EVP_PKEY* PrivateKey() const { return _key.get(); }
    /// The certificate in PEM form, for a client that is to trust it on purpose.
    const std::string& Pem() const { return _pem; }

private:
    struct FreeKey
    {
        void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    };
    struct FreeCertificate
    {
        void operator()(X509* certificate) const { X509_free(certificate); }
    };

    std::unique_ptr<EVP_PKEY, FreeKey> _key;
    std::unique_ptr<X509, FreeCertificate> _certificate;
    std::string _pem;
};

} // namespace Tovrin::Standin
