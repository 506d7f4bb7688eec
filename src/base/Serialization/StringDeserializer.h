#pragma once

#include "base/Serialization/Serializers.h"

namespace Tovrin::Serialization {

/// A body as plain text.
class StringDeserializer final : public IDeserializer<QString>
{
public:
    std::optional<QString> Deserialize(QIODevice& stream) const override;
    /// An empty or null text is ArgumentException("value").
    std::optional<QString> Deserialize(const QString& value) const override;
};

} // namespace Tovrin::Serialization
