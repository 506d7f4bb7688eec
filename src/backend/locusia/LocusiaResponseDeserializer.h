#pragma once

#include "backend/locusia/LocusiaResponse.h"
#include "base/Serialization/Serializers.h"

namespace Tovrin::Locusia {

/// Reads the region service's answer: a JSON array whose second element lists the regions, each
/// as an array of name and identifier. A shape other than that is Http::InvalidResponseException;
/// malformed JSON is Serialization::JsonReadException.
class LocusiaResponseDeserializer final : public Serialization::IDeserializer<LocusiaResponse>
{
public:
    std::optional<LocusiaResponse> Deserialize(QIODevice& stream) const override;
    std::optional<LocusiaResponse> Deserialize(const QString& value) const override;
};

} // namespace Tovrin::Locusia
