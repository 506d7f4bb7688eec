#pragma once

#include "base/Serialization/Serializers.h"
#include "base/Serialization/XmlMapping.h"

namespace Tovrin::Serialization {

/// XML of a record declared with DescribeXml (see XmlMapping.h).
template <class T> class XmlDeserializer final : public IDeserializer<T>
{
public:
    std::optional<T> Deserialize(QIODevice& stream) const override
    {
        return ReadXml<T>(DecodeText(stream.readAll()));
    }

    /// An empty or null text is ArgumentException("value").
    std::optional<T> Deserialize(const QString& value) const override
    {
        if (value.isEmpty())
            throw ArgumentException("value");
        return ReadXml<T>(value);
    }
};

} // namespace Tovrin::Serialization
