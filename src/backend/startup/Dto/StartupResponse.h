/*
 * Holds the start-up answer and maps its XML onto plain structs. Each struct has a DescribeXml
 * overload, selected by its tag type, that ties attributes, text and child elements to members.
 * The record of StartupResponse names the root element and reaches the other structs through its
 * list and element members.
 */
#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "base/Serialization/XmlMapping.h"

// The start-up answer as the backend sends it. Missing elements stay absent; the adapter treats
// missing lists as empty.
namespace Tovrin::Search::Startup::Dto {

// Filled from an element such as <host type="T">V</host>, with T in Type and V in Value.
struct Host
{
    QString Type;
    QString Value;
};

struct Country
{
    bool Reliable = false;
    QString CountryId;
};

struct Locale
{
    // The type is written Dto::Country because the member has the same name and would hide it
    // inside the struct.
    std::optional<Dto::Country> Country;
};

// A disabled service is kept here; StartupAdapter drops it when it fills the model.
struct SearchVertical
{
    bool Enabled = false;
    QString Type;
};

struct StartupResponse
{
    std::optional<std::vector<Host>> Hosts;
    std::optional<Dto::Locale> Locale;
    std::optional<std::vector<SearchVertical>> SearchVerticals;
    QString SearchClid;
    // StartupManager takes this over only while no identifier is stored.
    QString Uuid;
    /// The whole answer text; the speech engine reads its own section from it.
    QString Xml;
};

inline auto DescribeXml(Serialization::XmlTag<Host>)
{
    return Serialization::XmlRecord<Host>(Serialization::XmlAttribute("type", &Host::Type),
                                          Serialization::XmlText(&Host::Value));
}

inline auto DescribeXml(Serialization::XmlTag<Country>)
{
    return Serialization::XmlRecord<Country>(Serialization::XmlAttribute("reliable", &Country::Reliable),
                                             Serialization::XmlText(&Country::CountryId));
}

inline auto DescribeXml(Serialization::XmlTag<Locale>)
{
    return Serialization::XmlRecord<Locale>(Serialization::XmlElement("country", &Locale::Country));
}

inline auto DescribeXml(Serialization::XmlTag<SearchVertical>)
{
    return Serialization::XmlRecord<SearchVertical>(
        Serialization::XmlAttribute("enabled", &SearchVertical::Enabled),
        Serialization::XmlAttribute("type", &SearchVertical::Type));
}

inline auto DescribeXml(Serialization::XmlTag<StartupResponse>)
{
    using R = StartupResponse;
    // A list is described by two names, the wrapper and its items: "query_hosts" holds "host"
    // elements, and "search_verticals" holds "v" elements.
    return Serialization::XmlRecord<R>(Serialization::XmlList("query_hosts", "host", &R::Hosts),
                                       Serialization::XmlElement("locale", &R::Locale),
                                       Serialization::XmlList("search_verticals", "v", &R::SearchVerticals),
                                       Serialization::XmlElement("search_clid", &R::SearchClid),
                                       Serialization::XmlElement("uuid", &R::Uuid),
                                       Serialization::XmlElement("Xml", &R::Xml))
        .Root("startup");
}

} // namespace Tovrin::Search::Startup::Dto
