/*
 * Reads an XML text into a record by walking QXmlStreamReader tokens against a member table.
 * ReadXmlDocument() checks the root and passes it to ReadXmlRecord(), which hands attributes, text
 * and child elements to the matching members and skips unknown elements. The element functions
 * share one contract: they start with the reader on a start tag and return with it on the matching
 * end tag, so the caller's next token lies beyond that element. Parser errors found by
 * CheckToken() and values that do not fit leave as XmlReadException through FailXml().
 */
#include "base/Serialization/XmlMapping.h"

namespace Tovrin::Serialization {

void FailXml(const QXmlStreamReader& reader, const std::string& message)
{
    throw XmlReadException(message + " (line " + std::to_string(reader.lineNumber()) + ", column " +
                           std::to_string(reader.columnNumber()) + ")");
}

namespace {

// FailXml() throws, so no case runs into the next. An Invalid token carries a parser error, such
// as a missing end tag, which becomes an exception here.
void CheckToken(QXmlStreamReader& reader)
{
    switch (reader.tokenType()) {
    case QXmlStreamReader::DTD:
        FailXml(reader, "a document type declaration is not allowed");
    case QXmlStreamReader::EntityReference:
        FailXml(reader, "the entity \"" + reader.name().toString().toStdString() + "\" is not declared");
    case QXmlStreamReader::Invalid:
        FailXml(reader, reader.errorString().toStdString());
    default:
        break;
    }
}

void Deeper(const QXmlStreamReader& reader, int& depth)
{
    if (++depth > MaxXmlDepth)
        FailXml(reader, "elements are nested deeper than " + std::to_string(MaxXmlDepth) + " levels");
}

} // namespace

// With an empty child b inside a and the reader on a, depth goes from 1 to 2 at b, back to 1 at
// its end and to 0 at the end of a, where the function returns.
void SkipXmlElement(QXmlStreamReader& reader)
{
    int depth = 1; // the element itself
    while (!reader.atEnd()) {
        reader.readNext();
        CheckToken(reader);
        if (reader.tokenType() == QXmlStreamReader::StartElement)
            Deeper(reader, depth);
        else if (reader.tokenType() == QXmlStreamReader::EndElement && --depth == 0)
            return;
    }
    CheckToken(reader);
}

// Collects the text of all levels, white space included: x, then a child holding y, then z gives
// "xyz".
QString ReadXmlTextContent(QXmlStreamReader& reader)
{
    QString text;
    int depth = 1; // the element itself
    while (!reader.atEnd()) {
        reader.readNext();
        CheckToken(reader);
        if (reader.tokenType() == QXmlStreamReader::Characters)
            text += reader.text();
        else if (reader.tokenType() == QXmlStreamReader::StartElement)
            Deeper(reader, depth);
        else if (reader.tokenType() == QXmlStreamReader::EndElement && --depth == 0)
            break;
    }
    CheckToken(reader);
    return text;
}

// Takes only the element's own text: x followed by a child holding y gives "x". Runs of white
// space alone are dropped. Here depth counts open children, so an end tag at 0 is the element's
// own.
QString ReadXmlText(QXmlStreamReader& reader)
{
    QString text;
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        CheckToken(reader);
        switch (reader.tokenType()) {
        case QXmlStreamReader::Characters:
            if (depth == 0 && !reader.isWhitespace())
                text += reader.text();
            break;
        case QXmlStreamReader::StartElement:
            Deeper(reader, depth);
            break;
        case QXmlStreamReader::EndElement:
            if (depth-- == 0)
                return text;
            break;
        default:
            break;
        }
    }
    CheckToken(reader);
    return text;
}

void ReadXmlRecord(const XmlRecordInfo& info, void* record, QXmlStreamReader& reader)
{
    const auto attributes = reader.attributes();
    for (const auto& member : info.members) {
        if (member->kind == XmlMemberInfo::Kind::Attribute && attributes.hasAttribute(member->name))
            member->FromText(record, attributes.value(member->name).toString(), reader);
    }
    const XmlMemberInfo* textMember = nullptr;
    for (const auto& member : info.members)
        if (member->kind == XmlMemberInfo::Kind::Text)
            textMember = member.get();
    QString text;
    while (!reader.atEnd()) {
        reader.readNext();
        CheckToken(reader);
        switch (reader.tokenType()) {
        case QXmlStreamReader::Characters:
            if (textMember && !reader.isWhitespace())
                text += reader.text();
            break;
        case QXmlStreamReader::StartElement: {
            // The name is compared without its namespace prefix. The search does not stop at a
            // hit, so of several members with one name the last wins.
            const XmlMemberInfo* found = nullptr;
            for (const auto& member : info.members)
                if ((member->kind == XmlMemberInfo::Kind::Element ||
                     member->kind == XmlMemberInfo::Kind::List) &&
                    member->name == reader.name())
                    found = member.get();
            if (!found) {
                SkipXmlElement(reader);
            } else if (found->kind == XmlMemberInfo::Kind::Element) {
                // ReadElement must consume the child up to its end tag, or the loop would take
                // that tag for the end of this record.
                found->ReadElement(record, reader);
            } else {
                found->BeginList(record);
                while (reader.readNextStartElement()) {
                    if (reader.name() == found->itemName)
                        found->ReadElement(record, reader);
                    else
                        SkipXmlElement(reader);
                }
                // readNextStartElement() returns false both at the list's end tag and on a parser
                // error; this tells them apart.
                CheckToken(reader);
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            // Converted only at the end, since comments or children can split the text into
            // several runs. An empty element passes an empty string.
            if (textMember)
                textMember->FromText(record, text, reader);
            return;
        default:
            break;
        }
    }
    CheckToken(reader);
}

void ReadXmlDocument(const XmlRecordInfo& info, void* record, const QString& text)
{
    QXmlStreamReader reader(text);
    bool rootSeen = false;
    while (!reader.atEnd()) {
        reader.readNext();
        CheckToken(reader);
        if (reader.tokenType() != QXmlStreamReader::StartElement)
            continue;
        if (rootSeen)
            FailXml(reader, "the text holds more than one document");
        if (!info.root.isEmpty() && reader.name() != info.root)
            FailXml(reader, "the root element is \"" + reader.name().toString().toStdString() + "\", not \"" +
                                info.root.toStdString() + "\"");
        rootSeen = true;
        // Returns on the root's end tag; the loop then goes on to the end of the text, so errors
        // after the root are reported too.
        ReadXmlRecord(info, record, reader);
    }
    CheckToken(reader);
    if (reader.hasError())
        FailXml(reader, reader.errorString().toStdString());
    if (!rootSeen)
        FailXml(reader, "the document has no root element");
}

void XmlCodec<bool>::FromText(bool& value, const QString& text, const QXmlStreamReader& reader)
{
    // Case matters: " 1 " is true, but "True" fails. On failure value keeps what it held.
    const QString trimmed = text.trimmed();
    if (trimmed == u"true" || trimmed == u"1")
        value = true;
    else if (trimmed == u"false" || trimmed == u"0")
        value = false;
    else
        FailXml(reader, "\"" + text.toStdString() + "\" is not a valid boolean");
}

void XmlCodec<Globalization::Decimal>::FromText(Globalization::Decimal& value, const QString& text,
                                                const QXmlStreamReader& reader)
{
    // The allowed styles include neither thousands separators nor an exponent.
    auto parsed = Globalization::Decimal::TryParse(text, Globalization::NumberStyles::AllowLeadingWhite |
                                                             Globalization::NumberStyles::AllowTrailingWhite |
                                                             Globalization::NumberStyles::AllowLeadingSign |
                                                             Globalization::NumberStyles::AllowDecimalPoint);
    if (!parsed)
        FailXml(reader, "\"" + text.toStdString() + "\" is not a valid decimal");
    value = *std::move(parsed);
}

} // namespace Tovrin::Serialization
