/*
 * Checks the reading of XML into records and of plain text from streams. The descriptions tie
 * attributes, elements and lists to members, and Read sends a text through XmlDeserializer for the
 * Answer record. One test reads a mixed document, the next feeds in malformed or unfitting ones,
 * and the third probes the depth bound from several places. The last covers StringDeserializer and
 * byte order marks.
 */
#include <gtest/gtest.h>

#include <QBuffer>

#include "base/Serialization/StringDeserializer.h"
#include "base/Serialization/XmlDeserializer.h"

namespace Tovrin::Serialization::Tests {
namespace {

struct Host
{
    QString Type;
    QString Value;
};
inline auto DescribeXml(XmlTag<Host>)
{
    // The type comes from an attribute and the value from the text between the tags.
    return XmlRecord<Host>(XmlAttribute("type", &Host::Type), XmlText(&Host::Value));
}

struct Vertical
{
    bool Enabled = false;
    QString Type;
};
inline auto DescribeXml(XmlTag<Vertical>)
{
    return XmlRecord<Vertical>(XmlAttribute("enabled", &Vertical::Enabled),
                               XmlAttribute("type", &Vertical::Type));
}

struct Answer
{
    // Optional, so that a document without the list can be told from one with an empty list;
    // Verticals gives up that difference.
    std::optional<std::vector<Host>> Hosts;
    std::vector<Vertical> Verticals;
    std::optional<Host> Locale;
    QString Uuid;
    int Version = -1;
};
inline auto DescribeXml(XmlTag<Answer>)
{
    // XmlList takes the enclosing element, the name of the items in it and the member; other
    // children of the enclosing element are passed over.
    return XmlRecord<Answer>(XmlList("query_hosts", "host", &Answer::Hosts),
                             XmlList("search_verticals", "v", &Answer::Verticals),
                             XmlElement("locale", &Answer::Locale), XmlElement("uuid", &Answer::Uuid),
                             XmlElement("version", &Answer::Version))
        .Root("startup");
}

std::optional<Answer> Read(const QString& text)
{
    return XmlDeserializer<Answer>().Deserialize(text);
}

TEST(XmlDeserializer, MapsElementsAttributesAndListsSkippingTheRest)
{
    // The second host has its address in a CDATA section with spaces around it, and those spaces
    // must not end up in the value. The flags come in two spellings, "true" and "0".
    const auto answer = Read(uR"(<?xml version="1.0"?>
<startup>
  <engine><settings><deep a="1"><x/></deep></settings></engine>
  <query_hosts>
    <host type="Search">https://s.example</host>
    <other/>
    <host type="Kavlo"> <![CDATA[https://k.example]]> </host>
  </query_hosts>
  <search_verticals><v enabled="true" type="images"/><v enabled="0" type="news"/></search_verticals>
  <uuid>  </uuid>
  <version>12</version>
</startup>)"_qs);
    ASSERT_TRUE(answer && answer->Hosts);
    ASSERT_EQ(answer->Hosts->size(), 2u);
    EXPECT_EQ((*answer->Hosts)[0].Type, u"Search"_qs);
    EXPECT_EQ((*answer->Hosts)[0].Value, u"https://s.example"_qs);
    EXPECT_EQ((*answer->Hosts)[1].Value, u"https://k.example"_qs);
    ASSERT_EQ(answer->Verticals.size(), 2u);
    EXPECT_TRUE(answer->Verticals[0].Enabled);
    EXPECT_FALSE(answer->Verticals[1].Enabled);
    EXPECT_FALSE(answer->Locale) << "a missing element leaves its member absent";
    EXPECT_TRUE(answer->Uuid.isEmpty()) << "whitespace-only text is ignored";
    EXPECT_EQ(answer->Version, 12);

    const auto bare = Read(u"<startup/>"_qs);
    EXPECT_FALSE(bare->Hosts) << "a missing list is no list";
}

TEST(XmlDeserializer, RefusesWhatIsNotOneWellFormedDocumentOfTheRecord)
{
    // Some of these are broken XML: an unclosed root, two roots, an undeclared entity, the
    // character U+0001. Others are well formed but do not fit the record: another root name, "yes"
    // as a flag, "x" as a number. A document that declares its own entities is refused as well, so
    // entity text is never expanded.
    const QString cases[] = {
        uR"(<!DOCTYPE startup [<!ENTITY big "aaaa">]><startup><uuid>&big;</uuid></startup>)"_qs,
        u"<startup><uuid>cut</uuid>"_qs,
        u"<other/>"_qs,
        u"<startup/><startup/>"_qs,
        u"<startup><search_verticals><v enabled=\"yes\"/></search_verticals></startup>"_qs,
        u"<startup><version>x</version></startup>"_qs,
        u"<startup><uuid>\u0001</uuid></startup>"_qs,
        u"<startup><uuid>&unknown;</uuid></startup>"_qs,
        u"just text"_qs,
    };
    for (const auto& text : cases)
        EXPECT_THROW(Read(text), XmlReadException) << text.toStdString();
    // A null or empty text is an argument error, kept apart from the read errors above.
    EXPECT_THROW(Read(QString()), ArgumentException);
    EXPECT_THROW(Read(u""_qs), ArgumentException);
}

TEST(XmlDeserializer, ElementsNestedBeyondTheBoundFailWhereverTheyAreSkipped)
{
    const auto nested = [](int depth) { return u"<a>"_qs.repeated(depth) + u"</a>"_qs.repeated(depth); };
    // The root and the element inside it take up two levels, so the last two forms reach
    // MaxXmlDepth in total and must still be read.
    const int within = MaxXmlDepth - 2; // below an element of the record, or its list
    // The nested elements are skipped in three places: beside known elements, inside an element
    // read for its text, and inside a list.
    const QString where[] = {u"<startup>%1<uuid>u</uuid></startup>"_qs,
                             u"<startup><uuid>u%1</uuid></startup>"_qs,
                             u"<startup><query_hosts>%1</query_hosts></startup>"_qs};
    for (const QString& form : where) {
        // The list form has no uuid, so an empty string is expected there. In the second form the
        // "u" before the skipped child must survive.
        EXPECT_EQ(Read(form.arg(nested(within)))->Uuid, form.contains(u"uuid"_qs) ? u"u"_qs : QString())
            << form.toStdString();
        EXPECT_THROW(Read(form.arg(nested(MaxXmlDepth + 1))), XmlReadException) << form.toStdString();
    }
    // An answer of elements never closed ends at the bound, not at its end.
    EXPECT_THROW(Read(u"<startup>"_qs + u"<a>"_qs.repeated(1 << 20)), XmlReadException);
}

TEST(StringDeserializer, DropsTheByteOrderMarkAndChecksItsArgument)
{
    const StringDeserializer deserializer;
    // The literal is split because c, a and f are hex digits and would otherwise be taken into the
    // \xBF escape.
    QByteArray body("\xEF\xBB\xBF"
                    "caf\xC3\xA9");
    QBuffer stream(&body);
    stream.open(QIODevice::ReadOnly);
    EXPECT_EQ(deserializer.Deserialize(stream), u"café"_qs);

    // The length is given because the text contains zero bytes, and a plain C string would end at
    // the first. Two bytes of mark and two for each letter make 6.
    QByteArray utf16("\xFF\xFE"
                     "a\0b\0",
                     6);
    QBuffer wide(&utf16);
    wide.open(QIODevice::ReadOnly);
    EXPECT_EQ(deserializer.Deserialize(wide), u"ab"_qs);

    EXPECT_EQ(deserializer.Deserialize(u"text"_qs), u"text"_qs);
    try {
        deserializer.Deserialize(u""_qs);
        ADD_FAILURE();
    } catch (const ArgumentException& error) {
        // The exception text is just the parameter name.
        EXPECT_STREQ(error.what(), "value");
    }
}

} // namespace
} // namespace Tovrin::Serialization::Tests
