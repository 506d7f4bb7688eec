/*
 * Builds the bytes of a settings file in memory for tests. The writer appends primitives, and
 * since its methods return the writer itself, the order of a chain is the order of the bytes. On
 * top of it, the model file writes two string tables and then elements that point into them by
 * index. Nothing checks that counts, indexes and elements agree, so callers must keep them in
 * step.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>

#include <QByteArray>
#include <QString>

namespace Tovrin::Testing {

/// Writes the compact property-tree format of the settings file that older versions kept, byte by
/// byte, so that tests can build sound and damaged files alike.
class LegacyFileWriter
{
public:
    LegacyFileWriter& Byte(std::uint8_t value)
    {
        bytes.append(char(value));
        return *this;
    }
    LegacyFileWriter& Raw(const QByteArray& raw)
    {
        bytes.append(raw);
        return *this;
    }
    template <class T> LegacyFileWriter& LittleEndian(T value)
    {
        // Copies the value's memory as it stands, so T must be trivially copyable and the byte
        // order is the host's. On a little-endian machine a 32-bit 213 becomes D5 00 00 00.
        char raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        bytes.append(raw, qsizetype(sizeof(T)));
        return *this;
    }
    /// In the fewest bytes: a size byte of 0, 1, 2 or 4, then the value.
    LegacyFileWriter& Number(std::int32_t value)
    {
        if (value == 0)
            return Byte(0);
        // The one-byte form is unsigned, so negative values need at least two: 213 gives 01 D5,
        // 256 gives 02 00 01, and -1 gives 02 FF FF.
        if (value > 0 && value <= 0xFF)
            return Byte(1).Byte(std::uint8_t(value));
        if (value >= INT16_MIN && value <= INT16_MAX)
            return Byte(2).LittleEndian(std::int16_t(value));
        return Byte(4).LittleEndian(value);
    }
    /// A length in 7-bit groups, then the UTF-8 bytes.
    LegacyFileWriter& Text(const QString& text)
    {
        // The length counts UTF-8 bytes, not characters, so it has to be taken after the
        // conversion.
        const QByteArray utf8 = text.toUtf8();
        auto length = std::uint32_t(utf8.size());
        // Low groups go first, and the top bit says that another follows: 300 is written as AC 02.
        // The test comes at the end of the loop so that an empty text still writes its single 00.
        do {
            const auto part = std::uint8_t(length & 0x7F);
            length >>= 7;
            Byte(length != 0 ? part | 0x80 : part);
        } while (length != 0);
        return Raw(utf8);
    }
    LegacyFileWriter& OptionalText(const std::optional<QString>& text)
    {
        // Absent and empty stay distinct: nullopt is 00, an empty string is 01 00.
        if (!text)
            return Byte(0);
        return Byte(1).Text(*text);
    }
    /// A table of names or type names: its size, then each entry.
    LegacyFileWriter& Table(std::initializer_list<std::optional<QString>> entries)
    {
        // Entries carry no index of their own; their position, from 0, is what elements refer to.
        // A table of nullopt and "Id" becomes 01 02, 00, 01 02 49 64.
        Number(std::int32_t(entries.size()));
        for (const auto& entry : entries)
            OptionalText(entry);
        return *this;
    }
    /// An element's code, name index and type index.
    LegacyFileWriter& Element(std::uint8_t code, std::int32_t name, std::int32_t type)
    {
        // Both indexes are packed by Number, so an element's size varies: code 6 with name 8 and
        // type 0 is 06 01 08 00.
        return Byte(code).Number(name).Number(type);
    }

    QByteArray bytes;
};

/// A settings file as older versions wrote it: the name and type tables, then the MainModel.
struct LegacyMainModelFile
{
    // Each value is a position in the first table of Header, so the two lists must keep the same
    // order; an entry added to just one of them shifts the names after it. RegionName stands for
    // the string "Name".
    enum Name : std::int32_t
    {
        NoName,
        Uuid,
        UseLocation,
        UseLocationSelected,
        CountryInit,
        CountryInitReliable,
        IsRegionDetectionEnabled,
        Region,
        Id,
        RegionName,
        ParentName,
        RegionsHistory,
        Capacity,
        Extra,
    };
    // Positions in the second table of Header, under the same rule; NoType is its nullopt entry at
    // 0.
    enum Type : std::int32_t
    {
        NoType,
        MainModelType,
        RegionModelType,
        RegionListType,
        StringType,
    };

    std::optional<QString> uuid = u"0f8fad5b-d9cb-469f-a165-70867728950e"_qs;
    // Unset leaves the element out of the file, whereas false writes it with a value byte of 0.
    std::optional<bool> useLocation = false;
    bool regionDetection = false;
    std::int32_t regionId = 213;
    QString regionName = u"Vienna"_qs;
    bool withRegion = true;

    // Returns the writer rather than its bytes, so a caller can go on appending elements after the
    // tables.
    LegacyFileWriter Header() const
    {
        LegacyFileWriter file;
        file.Table({std::nullopt, u"Uuid"_qs, u"UseLocation"_qs, u"UseLocationSelected"_qs, u"CountryInit"_qs,
                    u"CountryInitReliable"_qs, u"IsRegionDetectionEnabled"_qs, u"Region"_qs, u"Id"_qs,
                    u"Name"_qs, u"ParentName"_qs, u"RegionsHistory"_qs, u"Capacity"_qs, u"Extra"_qs});
        file.Table(
            {std::nullopt,
             u"Tovrin.Serp.App.Models.MainModel, Tovrin.Serp.App, Version=4.0.0.0, Culture=neutral, "
             u"PublicKeyToken=null"_qs,
             u"Tovrin.Serp.Common.Models.RegionModel, Tovrin.Serp.Common, Version=4.0.0.0, "
             u"Culture=neutral, PublicKeyToken=null"_qs,
             u"System.Collections.Generic.List`1[[Tovrin.Serp.Common.Models.RegionModel, "
             u"Tovrin.Serp.Common, Version=4.0.0.0, Culture=neutral, PublicKeyToken=null]], mscorlib"_qs,
             u"System.String, mscorlib"_qs});
        return file;
    }

    /// The region defined once under id 1 as "Region" and referred to from "RegionsHistory".
    QByteArray Bytes() const
    {
        LegacyFileWriter file = Header();
        // Must equal the number of properties written below. The 5 are those written in any case:
        // UseLocationSelected, CountryInit, CountryInitReliable, IsRegionDetectionEnabled and
        // RegionsHistory. With the default fields the sum is 8.
        const int properties = 5 + (uuid ? 1 : 0) + (useLocation ? 1 : 0) + (withRegion ? 1 : 0);
        file.Element(2, NoName, MainModelType).Number(properties);
        if (uuid)
            file.Element(6, Uuid, NoType).Byte(1).Text(*uuid);
        if (useLocation)
            file.Element(6, UseLocation, NoType).Byte(1).Byte(*useLocation ? 1 : 0);
        file.Element(6, UseLocationSelected, NoType).Byte(1).Byte(1);
        file.Element(6, CountryInit, NoType).Byte(1).Text(u"AT"_qs);
        file.Element(6, CountryInitReliable, NoType).Byte(1).Byte(1);
        file.Element(6, IsRegionDetectionEnabled, NoType).Byte(1).Byte(regionDetection ? 1 : 0);
        if (withRegion) {
            // The 1 is the id that the history refers to, and the 3 counts the elements that
            // follow: Id, RegionName and ParentName.
            file.Element(8, Region, RegionModelType).Number(1).Number(3);
            // Property integers take a fixed four bytes here, unlike the packed counts and
            // indexes.
            file.Element(6, Id, NoType).Byte(1).LittleEndian(regionId);
            file.Element(6, RegionName, NoType).Byte(1).Text(regionName);
            file.Element(6, ParentName, NoType).Byte(1).Text(u"Austria"_qs);
        }
        file.Element(10, RegionsHistory, NoType).Number(2).Number(RegionModelType);
        file.Number(1).Element(6, Capacity, NoType).Byte(1).LittleEndian(std::int32_t(4));
        // One history entry pointing at id 1. Without a region that id is never defined, so the
        // list has to be written as empty.
        if (withRegion)
            file.Number(1).Element(9, NoName, NoType).Number(1);
        else
            file.Number(0);
        return file.bytes;
    }
};

} // namespace Tovrin::Testing
