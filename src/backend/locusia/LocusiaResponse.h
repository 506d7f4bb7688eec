/*
 * Plain value types for a lookup's answer: regions compare member by member, in the order
 * received.
 */
#pragma once

#include <cstdint>
#include <vector>

#include <QString>

namespace Tovrin::Locusia {

struct Region
{
    std::int32_t Id = 0;
    QString Name;

    friend bool operator==(const Region&, const Region&) = default;
};

struct LocusiaResponse
{
    std::vector<Region> Regions;
};

} // namespace Tovrin::Locusia
