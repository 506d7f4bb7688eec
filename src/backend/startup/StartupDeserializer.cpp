/*
 * Turns the body of the start-up answer into the response struct and keeps the decoded text beside
 * the parsed fields.
 */
#include "backend/startup/StartupDeserializer.h"

#include "platform/Errors.h"

namespace Tovrin::Search::Startup {

std::optional<Dto::StartupResponse> StartupDeserializer::Deserialize(QIODevice& inputStream) const
{
    const QString text = Serialization::DecodeText(inputStream.readAll());
    auto response = Serialization::ReadXml<Dto::StartupResponse>(text);
    // Assigned after the parse, so that it replaces whatever the mapping put there.
    response.Xml = text;
    return response;
}

std::optional<Dto::StartupResponse> StartupDeserializer::Deserialize(const QString&) const
{
    throw NotSupportedException("The start-up answer is read from its body only");
}

} // namespace Tovrin::Search::Startup
