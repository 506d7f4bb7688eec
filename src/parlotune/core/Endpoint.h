#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Parlotune {

/// A server address. Host, port and TLS flag are derived from the URL once, at construction.
class Endpoint
{
public:
    enum Type : int32_t
    {
        Http = 0,
        Tcp = 1
    };

    Endpoint(std::string url, int32_t type);
    virtual ~Endpoint() = default;

    /// The URL exactly as given, whatever its parsing found.
    virtual const std::string& getUrl() const { return _url; }
    virtual int32_t getType() const { return _type; }
    /// The URL's explicit port; otherwise 443 with TLS and 80 without. An explicit port outside
    /// 1..65535 counts as absent.
    virtual int32_t getPort() const { return _port; }
    /// True for the scheme "https", in any letter case.
    virtual bool isSsl() const { return _ssl; }
    /// The host part: a name, a dotted address or a bracketed address with its brackets.
    std::string getHost() const;

private:
    std::string _url;
    int32_t _type;
    int32_t _port;
    bool _ssl;
};

/// An HTTP request's address: the query parameters go onto the URL when the request is sent.
class HttpEndpoint : public Endpoint
{
public:
    using Map = std::map<std::string, std::string>;
    enum Method : int32_t
    {
        Get = 0
    };

    HttpEndpoint(std::string url, Map parameters, Map headers, int32_t method = Get);

    virtual const Map& getParameters() const { return _parameters; }
    virtual const Map& getHeaders() const { return _headers; }
    virtual int32_t getMethod() const { return _method; }

private:
    Map _parameters;
    Map _headers;
    int32_t _method;
};

} // namespace Parlotune
