/*
 * Turns the start-up XML into a StartupResponse in one forward pass of a pull reader. The loop
 * tracks whether it is inside the root and hands each child to a branch that reads or skips it. A
 * document with another root yields an empty response, while malformed XML loses the partly filled
 * one to the exception from Fail.
 */
#include "analytics/DTO/StartupSerializer.h"

#include <QXmlStreamReader>

#include "base/Serialization/XmlMapping.h"
#include "platform/Errors.h"

namespace Tovrin::Tessavo::DTO {
namespace {

void Fail(const QXmlStreamReader& reader, const char* what)
{
    throw FormatException(std::string("Unreadable start-up answer: ") + what + " (line " +
                          std::to_string(reader.lineNumber()) + ")");
}

} // namespace

StartupResponse StartupSerializer::Deserialize(const QByteArray& body) const
{
    StartupResponse response;
    QXmlStreamReader reader(body);
    bool inRoot = false;
    bool uuidSeen = false;
    bool hostsSeen = false;
    bool rootSeen = false;

    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::DTD)
            Fail(reader, "a document type declaration is not accepted");
        if (token == QXmlStreamReader::EndElement && inRoot && reader.name() == u"startup")
            inRoot = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (!rootSeen) {
            rootSeen = true;
            if (reader.name() != u"startup") {
                Serialization::SkipXmlElement(reader);
                continue;
            }
            inRoot = true;
            continue;
        }
        if (!inRoot) {
            Serialization::SkipXmlElement(reader);
            continue;
        }
        // A child of the root.
        if (reader.name() == u"uuid" && !uuidSeen) {
            // The first uuid wins, even when it is empty: a second one fails the flag test and is
            // skipped.
            uuidSeen = true;
            response.UUID = Serialization::ReadXmlTextContent(reader);
        } else if (reader.name() == u"query_hosts" && !hostsSeen) {
            hostsSeen = true;
            // Ends at the closing tag of query_hosts. Here a repeated type overwrites: of two
            // "report" hosts, the last one counts.
            while (reader.readNextStartElement()) {
                const auto attributes = reader.attributes();
                if (!attributes.hasAttribute(QStringLiteral("type")))
                    Fail(reader, "a host without type");
                const QString type = attributes.value(QStringLiteral("type")).toString();
                const QString text = Serialization::ReadXmlTextContent(reader);
                if (type == u"report")
                    response.ReportUrl = text;
                else if (type == u"check_updates")
                    response.CheckUpdatesUrl = text;
            }
        } else {
            Serialization::SkipXmlElement(reader);
        }
    }
    // atEnd() is also true after a parse error, so a truncated body leaves the loop normally and
    // is caught only here.
    if (reader.hasError())
        Fail(reader, reader.errorString().toUtf8().constData());
    return response;
}

} // namespace Tovrin::Tessavo::DTO
