#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "standin/endpoints/Endpoint.h"

namespace Tovrin::Standin {

/// POST /search/logverifier: one slice of the search-event log as a multipart form. The parts
/// come in their order (logs_slice_version 5, app_platform, app_id, app_version as four numbers,
/// pid, pid2, uuid when known, log_crc, logs); the CRC-32 of `logs` must be `log_crc`; `logs`
/// is AES-128-CBC with PKCS#7 padding under the key made from the deployment's salt and the
/// form's pid2, over gzip, over a JSON object {"logs": [...]} of 1 to 100 events, each with its
/// "$type", its keys in their order and values of their kind. A good slice is answered with
/// {"accepted": N}.
class LogsEndpoint final : public Endpoint
{
public:
    /// Throws std::invalid_argument when the salt is not seven characters or the initialisation
    /// vector not 32 hexadecimal digits.
    explicit LogsEndpoint(const SearchLogKeys& keys);

    std::string Path() const override { return "/search/logverifier"; }
    std::vector<std::string> Methods() const override { return {"POST"}; }
    Answer Handle(const RecordedRequest& request, const ServerFacts& facts) override;

    static constexpr std::size_t MaximumSliceSize = 100;

    /// The first 16 bytes of SHA-256 over the salt's bytes and then pid2's bytes, each byte
    /// inverted.
    static std::array<std::uint8_t, 16> DeriveKey(std::string_view salt, std::string_view pid2);

private:
    std::string _salt;
    std::array<std::uint8_t, 16> _iv{};
};

} // namespace Tovrin::Standin
