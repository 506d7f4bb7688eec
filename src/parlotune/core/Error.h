#pragma once

#include <cstdint>
#include <string>

namespace Parlotune {

/// The engine's failure record, passed by value to every listener that reports one.
struct Error
{
    enum Code : int32_t
    {
        Ok = 0,
        ApiKey = 1,
        Audio = 2,
        AudioPlaying = 3,
        AudioPermission = 4,
        Encoding = 5,
        Network = 6,
        Server = 7,
        Canceled = 8,
        NoVoice = 9,
        NoText = 10,
        NotAvailable = 11,
        Busy = 12,
        Unknown = 13,
    };

    int32_t code = Ok;
    std::string text;

    friend bool operator==(const Error&, const Error&) = default;
};

/// The table text of a code; a code outside the table reads as the text of Unknown.
const std::string& errorCodeText(int32_t code);

/// The code's text, followed by ": " and the detail when there is one.
std::string getErrorText(const Error& error);

} // namespace Parlotune
