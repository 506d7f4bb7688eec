#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Enumerations and value classes of the engine's public surface. Texts are UTF-8. The value
// classes live in this header alone, so that the host builds them without calling the library.
namespace Tovrin::Parlotune {

enum class ErrorCode : int32_t
{
    OK = 0,
    ApiKey = 1,
    Audio = 2,
    Encoding = 5,
    Network = 6,
    Server = 7,
    Canceled = 8,
    NoVoice = 9,
    NotAvailable = 11,
    Busy = 12,
    Unknown = 13,
};

enum class RecognizerStatus : int32_t
{
    Idle = 0,
    Starting = 1,
    Recording = 2,
    Processing = 3,
};

enum class LanguageModel : int32_t
{
    General = 0,
    Maps = 1,
};

enum class ConnectionType : int32_t
{
    None = 0,
    Mobile = 1,
    WiFi = 2,
};

/// A position; made by the host for ILocationProvider::GetLocation.
class Location final
{
public:
    Location(float latitude, float longitude)
        : _latitude(latitude)
        , _longitude(longitude)
    {}
    float GetLatitude() const { return _latitude; }
    float GetLongitude() const { return _longitude; }

private:
    float _latitude;
    float _longitude;
};

/// One HTTP response header; made by the host.
class StringPair final
{
public:
    StringPair(std::string name, std::string value)
        : _name(std::move(name))
        , _value(std::move(value))
    {}
    const std::string& GetName() const { return _name; }
    const std::string& GetValue() const { return _value; }

private:
    std::string _name;
    std::string _value;
};

/// Where the host's TCP connection goes; made by the engine only.
class Endpoint final
{
public:
    Endpoint(std::string host, int32_t port, bool ssl)
        : _host(std::move(host))
        , _port(port)
        , _ssl(ssl)
    {}
    const std::string& GetHost() const { return _host; }
    int32_t GetPort() const { return _port; }
    bool IsSsl() const { return _ssl; }

private:
    std::string _host;
    int32_t _port;
    bool _ssl;
};

/// A failure of the engine's work. An engine error may carry a code that ErrorCode has no name
/// for (3, 4, 10); it is kept as it is.
class Error final
{
public:
    Error(ErrorCode code, std::string text)
        : _code(code)
        , _text(std::move(text))
    {}
    ErrorCode Code() const { return _code; }
    const std::string& Text() const { return _text; }

private:
    ErrorCode _code;
    std::string _text;
};

class RecognitionWord final
{
public:
    RecognitionWord(std::string text, float confidence)
        : _text(std::move(text))
        , _confidence(confidence)
    {}
    const std::string& Text() const { return _text; }
    float Confidence() const { return _confidence; }

private:
    std::string _text;
    float _confidence;
};

class RecognitionHypothesis final
{
public:
    using WordList = std::vector<std::shared_ptr<const RecognitionWord>>;

    RecognitionHypothesis(WordList words, std::string normalizedText, float confidence)
        : _words(std::move(words))
        , _normalizedText(std::move(normalizedText))
        , _confidence(confidence)
    {}
    /// The hypothesis's own word objects, in the server's order.
    const WordList& Words() const { return _words; }
    const std::string& NormalizedText() const { return _normalizedText; }
    float Confidence() const { return _confidence; }

private:
    WordList _words;
    std::string _normalizedText;
    float _confidence;
};

/// The hypotheses of one result, best first by the server's order.
class Recognition final
{
public:
    using ResultList = std::vector<std::shared_ptr<const RecognitionHypothesis>>;

    explicit Recognition(ResultList results)
        : _results(std::move(results))
    {}
    const ResultList& Results() const { return _results; }
    /// The first hypothesis's normalized text; empty without hypotheses.
    std::string BestResultText() const
    {
        return _results.empty() ? std::string() : _results.front()->NormalizedText();
    }

private:
    ResultList _results;
};

} // namespace Tovrin::Parlotune
