#pragma once

#include <array>

#include <QStringView>

namespace Tovrin::Search::Startup {

/// The services that the app can show, as the start-up request names them and its answer enables them.
class Features
{
public:
    Features() = delete;

    static constexpr QStringView Auto = u"auto";
    static constexpr QStringView Images = u"images";
    static constexpr QStringView Sites = u"sites";
    static constexpr QStringView Ovalta = u"ovalta";
    static constexpr QStringView Maps = u"maps";
    static constexpr QStringView Market = u"market";
    static constexpr QStringView News = u"news";
    static constexpr QStringView Verbix = u"verbix";
    static constexpr QStringView Video = u"video";

    /// Every service, in the order in which the start-up request lists them.
    static constexpr std::array<QStringView, 9> All{Auto,   Images, Sites,  Ovalta, Maps,
                                                    Market, News,   Verbix, Video};
};

} // namespace Tovrin::Search::Startup
