#pragma once

#include "backend/startup/Dto/StartupResponse.h"
#include "base/Serialization/Serializers.h"

namespace Tovrin::Search::Startup {

/// Reads the start-up answer: one `startup` document without a document type declaration. The
/// result's Xml is the whole text that was read, whatever an `Xml` element held.
class StartupDeserializer final : public Serialization::IDeserializer<Dto::StartupResponse>
{
public:
    /// Malformed XML, another root or a bad boolean throws Serialization::XmlReadException.
    std::optional<Dto::StartupResponse> Deserialize(QIODevice& inputStream) const override;
    /// Not supported: the answer is only ever read from the body.
    std::optional<Dto::StartupResponse> Deserialize(const QString& value) const override;
};

} // namespace Tovrin::Search::Startup
