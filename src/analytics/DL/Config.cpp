#include "analytics/DL/Config.h"

namespace Tovrin::Tessavo::DL {

bool Config::Equals(const Config& other) const
{
    Config left = *this;
    left.ServerTimeOffset = other.ServerTimeOffset;
    return std::apply(
        [&](const auto&... fields) {
            return ((left.*(std::decay_t<decltype(fields)>::member) ==
                     other.*(std::decay_t<decltype(fields)>::member)) &&
                    ...);
        },
        Fields());
}

void ConfigProtoSerializer::Serialize(Protobuf::OutputStream& stream, const Config& config) const
{
    Protobuf::Serialize(stream, config);
}

Config ConfigProtoSerializer::Deserialize(Protobuf::InputStream& stream) const
{
    return Protobuf::Deserialize<Config>(stream);
}

} // namespace Tovrin::Tessavo::DL
