/*
 * Draws PNG pictures for weather, places and services by laying shapes on a canvas in painter's
 * order, so a later shape covers an earlier one. The icon functions look the name up in a fixed
 * table first and return nothing for an unknown one, before a canvas exists. The scene functions
 * take any name: its hash picks colours and positions, and apart from the size nothing else varies
 * the result. Where a stop token is taken, it moves into the canvas, and the drawing code itself
 * does not poll it.
 */
#include "standin/picture/Drawings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

#include "standin/picture/Canvas.h"
#include "standin/text/Ascii.h"

namespace Tovrin::Standin::Picture {

namespace {

using namespace Shape;

/// Calm palettes on the app's teal and warm neutrals: sky top, sky bottom, far, near, sun.
struct Palette
{
    const char* top;
    const char* bottom;
    const char* far;
    const char* near;
    const char* sun;
};

// The row is chosen by the remainder of the name's hash, so adding, removing or reordering rows
// changes the colours of names already in use.
constexpr std::array<Palette, 6> Palettes{{
    {"#BFE3DF", "#F6EFE2", "#7FB7AE", "#2F7D72", "#F4C66A"},
    {"#F7D9C4", "#FBF1E6", "#D79C7E", "#8C5A47", "#FFF3D6"},
    {"#C9D8F0", "#EEF2F8", "#8FA8CC", "#4D6A93", "#FFE29A"},
    {"#D8E8C8", "#F5F7EC", "#9CC28A", "#4F7F45", "#F7D774"},
    {"#2E4057", "#6C7A8C", "#48607A", "#1E2D3D", "#F1E3B3"},
    {"#F3E1EB", "#FBF4F7", "#C79BB5", "#7D4F6B", "#FFE0A3"},
}};

const Palette& PaletteOf(std::uint32_t hash)
{
    // The remainder keeps the index inside the table for any hash: with six rows, a hash of 20
    // gives row 2.
    return Palettes[hash % Palettes.size()];
}

Colour Hex(const char* text)
{
    return Colour::FromHex(text);
}

// The point is an anchor inside the cloud, not its corner. At scale 1 the shape reaches from x -
// 27 to x + 30 and from y - 23 to y + 17. The outer circles end exactly where the base box does,
// at both sides and at the bottom, so the numbers must change together to keep the outline smooth.
Distance Cloud(float x, float y, float scale)
{
    return Union({Circle({x - 14 * scale, y + 4 * scale}, 13 * scale),
                  Circle({x + 2 * scale, y - 6 * scale}, 17 * scale),
                  Circle({x + 18 * scale, y + 5 * scale}, 12 * scale),
                  RoundedBox({x - 27 * scale, y + 2 * scale}, {57 * scale, 15 * scale}, 7.5f * scale)});
}

// A disc and eight rays, 45 degrees apart. All lengths are shares of the radius, so the figure
// scales as a whole: the ray axes run from 1.35 to 1.8 radii. With radius 22 they end 39.6 from
// the centre, which leaves about 15 units to the edge of a 110 canvas when centred.
void Sun(Canvas& canvas, Point centre, float radius, Colour colour)
{
    canvas.Draw(Circle(centre, radius), colour);
    for (int ray = 0; ray < 8; ++ray) {
        const float angle = float(ray) * 3.14159265f / 4;
        const float inner = radius + radius * 0.35f;
        const float outer = radius + radius * 0.8f;
        canvas.Draw(Capsule({centre.x + inner * std::cos(angle), centre.y + inner * std::sin(angle)},
                            {centre.x + outer * std::cos(angle), centre.y + outer * std::sin(angle)},
                            radius * 0.11f),
                    colour);
    }
}

} // namespace

const std::vector<std::string>& WeatherIconNames()
{
    static const std::vector<std::string> names{
        "clear-day",    "clear-night", "partly-cloudy-day", "partly-cloudy-night", "cloudy", "rain", "snow",
        "thunderstorm", "fog"};
    return names;
}

// The lookup in the name list has to come first, because the last branch below draws fog without
// testing the name. A name added to the list without a branch of its own would come out as fog.
std::optional<std::string> WeatherIcon(std::string_view name, bool light)
{
    const auto& names = WeatherIconNames();
    if (std::find(names.begin(), names.end(), name) == names.end())
        return std::nullopt;
    Canvas canvas(110, 110);
    const auto cloud = light ? Hex("#F4F7F6") : Hex("#5E6B6A");
    const auto sun = Hex("#F2B33D");
    const auto moon = light ? Hex("#F1E3B3") : Hex("#8A7A4A");
    const auto drop = light ? Hex("#BFE3F2") : Hex("#2F7DA8");
    if (name == "clear-day") {
        Sun(canvas, {55, 55}, 22, sun);
    } else if (name == "clear-night") {
        // A crescent is one disc minus a second, slightly smaller one moved up and to the right,
        // so the lit side faces down and to the left.
        canvas.Draw(Cut(Circle({55, 55}, 30), Circle({70, 44}, 26)), moon);
    } else if (name == "partly-cloudy-day") {
        Sun(canvas, {42, 40}, 16, sun);
        // The cloud comes after the sun so that it hides part of it.
        canvas.Draw(Cloud(60, 64, 1.0f), cloud);
    } else if (name == "partly-cloudy-night") {
        canvas.Draw(Cut(Circle({40, 38}, 20), Circle({50, 30}, 17)), moon);
        canvas.Draw(Cloud(60, 64, 1.0f), cloud);
    } else if (name == "cloudy") {
        // The smaller, translucent cloud goes first and the opaque one then overlaps it, which
        // gives the depth.
        canvas.Draw(Cloud(66, 40, 0.75f), cloud.WithAlpha(0.6f));
        canvas.Draw(Cloud(52, 60, 1.05f), cloud);
    } else if (name == "rain" || name == "thunderstorm" || name == "snow") {
        // Three kinds of weather share this cloud and differ only in what hangs below it.
        canvas.Draw(Cloud(55, 42, 1.05f), cloud);
        if (name == "rain") {
            for (int i = 0; i < 3; ++i) {
                // The drops stand at x = 38, 54 and 70, each slanting from 4 right of that at the
                // top to 2 left of it at the bottom.
                const float x = 38 + float(i) * 16;
                canvas.Draw(Capsule({x + 4, 72}, {x - 2, 88}, 3), drop);
            }
        } else if (name == "snow") {
            for (int i = 0; i < 3; ++i) {
                // The middle flake sits 8 lower: the heights are 78, 86 and 78.
                canvas.Draw(Circle({38 + float(i) * 16, 78 + float(i % 2) * 8}, 4.5f), drop);
            }
        } else {
            // The bolt is three strokes joined end to end, in the sun's colour for both the light
            // and the dark variant.
            canvas.Draw(Union({Capsule({60, 66}, {50, 80}, 3), Capsule({50, 80}, {60, 80}, 3),
                               Capsule({60, 80}, {52, 96}, 3)}),
                        sun);
        }
    } else { // fog
        for (int i = 0; i < 4; ++i) {
            const float y = 34 + float(i) * 14;
            // Even and odd bars are shifted against each other by 8 but keep the same length: x
            // runs from 24 to 78, then from 32 to 86.
            canvas.Draw(Capsule({24 + float(i % 2) * 8, y}, {86 - float((i + 1) % 2) * 8, y}, 4), cloud);
        }
    }
    return canvas.Png();
}

std::string Landscape(std::string_view name, int width, int height, std::stop_token stop)
{
    // Different bytes of the hash drive different features, so the sun's place and the hills'
    // phase vary independently of each other.
    const auto hash = Text::StableHash(name);
    const auto& palette = PaletteOf(hash);
    Canvas canvas(width, height, {}, std::move(stop));
    canvas.Gradient(Hex(palette.top), Hex(palette.bottom));
    const float w = float(width);
    const float h = float(height);
    // The shift binds tighter than the mask, so this is the second byte of the hash. It maps 0 to
    // 20% and 255 to 80% of the width, which keeps the sun's centre away from the sides.
    const float sunX = w * (0.2f + float(hash >> 8 & 0xFF) / 255.0f * 0.6f);
    canvas.Draw(Circle({sunX, h * 0.32f}, std::min(w, h) * 0.11f), Hex(palette.sun));
    // The third byte gives a phase from 0 to 6.375, slightly more than a full turn in radians.
    const float phase = float(hash >> 16 & 0xFF) / 40.0f;
    // The hills go from far to near, each lower on the picture than the one before and painted
    // over it. The factors on the phase keep their outlines from running in parallel.
    canvas.Draw(Below(h * 0.62f, h * 0.07f, w * 0.9f, phase), Hex(palette.far));
    canvas.Draw(Below(h * 0.76f, h * 0.06f, w * 0.6f, phase * 1.7f + 1), Hex(palette.near));
    canvas.Draw(Below(h * 0.9f, h * 0.03f, w * 0.4f, phase * 2.3f),
                Hex(palette.near).Mix(Hex("#000000"), 0.25f));
    return canvas.Png();
}

std::string Map(std::string_view name, int width, int height, std::stop_token stop)
{
    const auto hash = Text::StableHash(name);
    const float w = float(width);
    const float h = float(height);
    Canvas canvas(width, height, Hex("#EFEADF"), std::move(stop));
    // A park, a river and a grid of streets, turned a little by the name.
    const float parkX = w * (0.15f + float(hash & 0xFF) / 255.0f * 0.3f);
    canvas.Draw(
        Union({Circle({parkX, h * 0.3f}, h * 0.16f), Circle({parkX + h * 0.15f, h * 0.36f}, h * 0.12f)}),
        Hex("#CFE3C1"));
    const float phase = float(hash >> 8 & 0xFF) / 40.0f;
    // Both edges use the same wave and phase and differ only in level, so the river is a band with
    // a constant height of a tenth of the picture. Changing one call alone would make the banks
    // drift apart.
    canvas.Draw(Cut(Below(h * 0.7f, h * 0.06f, w * 0.8f, phase), Below(h * 0.8f, h * 0.06f, w * 0.8f, phase)),
                Hex("#B9D6E6"));
    // The byte becomes a value from -0.5 to 0.5, so the tilt is at most 15% of the height either
    // way. For a height of 200 that is 30 pixels.
    const float tilt = (float(hash >> 16 & 0xFF) / 255.0f - 0.5f) * h * 0.3f;
    for (int i = 1; i < 4; ++i) {
        const float y = h * float(i) / 4;
        // The ends lie 10 pixels outside the picture so that no street end shows. The wider stroke
        // is the kerb and the narrower white one drawn over it the roadway; the middle street is
        // the broadest.
        const auto road = Capsule({-10, y - tilt / 2}, {w + 10, y + tilt / 2}, i == 2 ? 5.0f : 3.0f);
        canvas.Draw(road, Hex("#D9D2C3"));
        canvas.Draw(Capsule({-10, y - tilt / 2}, {w + 10, y + tilt / 2}, i == 2 ? 3.5f : 2.0f),
                    Hex("#FFFFFF"));
    }
    for (int i = 1; i < 6; ++i) {
        const float x = w * float(i) / 6;
        // The sign is opposite to that of the roads above, so both sets turn in the same direction
        // and still cross like a grid.
        canvas.Draw(Capsule({x + tilt / 3, -10}, {x - tilt / 3, h + 10}, 3.0f), Hex("#D9D2C3"));
        canvas.Draw(Capsule({x + tilt / 3, -10}, {x - tilt / 3, h + 10}, 2.0f), Hex("#FFFFFF"));
    }
    // The tip of the pin, not its head, marks the exact centre; the head sits 1.6 radii above it.
    const Point pin{w / 2, h / 2};
    // The floor of 6 keeps the pin visible on small maps: a 400 x 300 map gets 18, while one with
    // a shorter side under 100 gets 6.
    const float r = std::max(6.0f, std::min(w, h) * 0.06f);
    canvas.Draw(
        Union({Circle({pin.x, pin.y - r * 1.6f}, r), Capsule({pin.x, pin.y - r * 1.2f}, pin, r * 0.35f)}),
        Hex("#2F7D72"));
    canvas.Draw(Circle({pin.x, pin.y - r * 1.6f}, r * 0.4f), Hex("#FFFFFF"));
    return canvas.Png();
}

std::string Poster(std::string_view name, int width, int height, std::stop_token stop)
{
    const auto hash = Text::StableHash(name);
    const auto& palette = PaletteOf(hash);
    const float w = float(width);
    const float h = float(height);
    Canvas canvas(width, height, {}, std::move(stop));
    // The near colour is on top here and the darkened far one below, unlike in the landscape,
    // where the sky has colours of its own.
    canvas.Gradient(Hex(palette.near), Hex(palette.far).Mix(Hex("#000000"), 0.35f));
    canvas.Draw(Circle({w * 0.5f, h * 0.38f}, w * 0.3f), Hex(palette.sun).WithAlpha(0.9f));
    // The phase is one of seven whole numbers and the palette one of six, so at a given size there
    // are at most 42 different posters.
    canvas.Draw(Below(h * 0.62f, h * 0.04f, w * 0.7f, float(hash % 7)),
                Hex(palette.far).Mix(Hex("#000000"), 0.5f));
    // Two pale bars stand in for lines of text. Each is centred: 14% + 72% leaves 14% on the
    // right, and 24% + 52% leaves 24%.
    canvas.Draw(RoundedBox({w * 0.14f, h * 0.78f}, {w * 0.72f, h * 0.05f}, h * 0.025f),
                Hex("#FFFFFF").WithAlpha(0.85f));
    canvas.Draw(RoundedBox({w * 0.24f, h * 0.86f}, {w * 0.52f, h * 0.035f}, h * 0.017f),
                Hex("#FFFFFF").WithAlpha(0.6f));
    return canvas.Png();
}

const std::vector<std::string>& IconNames()
{
    static const std::vector<std::string> names{"bus",  "cafe", "mail",  "maps",   "market",    "metro",
                                                "more", "news", "park",  "museum", "translate", "tv",
                                                "taxi", "tram", "music", "weather"};
    return names;
}

// The table of tile colours decides which names are known; the separate name list is not
// consulted. A new icon therefore needs an entry in both and a branch before the last one, which
// draws the weather sun for whatever reaches it.
std::optional<std::string> Icon(std::string_view name, int size, std::stop_token stop)
{
    static const std::map<std::string_view, const char*> tiles{
        {"bus", "#2F7D72"},    {"cafe", "#8C5A47"},   {"mail", "#4D6A93"},      {"maps", "#3E8E5E"},
        {"market", "#C27C2C"}, {"metro", "#B5484B"},  {"more", "#6C7A8C"},      {"news", "#48607A"},
        {"park", "#4F7F45"},   {"museum", "#7D4F6B"}, {"translate", "#2F6F9F"}, {"tv", "#5A4F8C"},
        {"taxi", "#D9A21B"},   {"tram", "#2F8C8C"},   {"music", "#A34F7D"},     {"weather", "#3B8FC4"},
    };
    const auto tile = tiles.find(name);
    if (tile == tiles.end())
        return std::nullopt;
    Canvas canvas(size, size, {}, std::move(stop));
    // Glyphs are laid out on a 100 x 100 grid and scaled to the wanted size. At size 50 the factor
    // is 0.5, so a wheel at (36, 72) with radius 6 lands at (18, 36) with radius 3.
    const float s = float(size) / 100.0f;
    canvas.Draw(RoundedBox({0, 0}, {float(size), float(size)}, 22 * s), Hex(tile->second));
    const auto white = Hex("#FFFFFF");
    // Serves for positions and for box extents alike; radii are plain numbers and have to be
    // multiplied by the factor separately.
    const auto at = [s](float x, float y) { return Point{x * s, y * s}; };
    if (name == "bus" || name == "tram" || name == "taxi") {
        // The taxi is lower and ends at 66, just where the wheels begin; the taller body ends at
        // 70 and overlaps them.
        canvas.Draw(RoundedBox(at(26, name == "taxi" ? 40 : 24), at(48, name == "taxi" ? 26 : 46), 8 * s),
                    white);
        canvas.Draw(Circle(at(36, 72), 6 * s), white);
        canvas.Draw(Circle(at(64, 72), 6 * s), white);
        if (name == "tram")
            canvas.Draw(Capsule(at(50, 12), at(50, 24), 2.5f * s), white);
    } else if (name == "cafe") {
        canvas.Draw(RoundedBox(at(28, 36), at(34, 34), 8 * s), white);
        canvas.Draw(Cut(Circle(at(64, 50), 10 * s), Circle(at(64, 50), 5 * s)), white);
        canvas.Draw(Capsule(at(26, 76), at(66, 76), 3 * s), white);
    } else if (name == "mail") {
        // Subtracting a box inset by 5 on each side leaves a frame, through which the tile shows.
        canvas.Draw(Cut(RoundedBox(at(22, 30), at(56, 40), 6 * s), RoundedBox(at(27, 35), at(46, 30), 3 * s)),
                    white);
        canvas.Draw(Union({Capsule(at(27, 36), at(50, 54), 3 * s), Capsule(at(73, 36), at(50, 54), 3 * s)}),
                    white);
    } else if (name == "maps") {
        canvas.Draw(Union({Circle(at(50, 40), 18 * s), Capsule(at(50, 48), at(50, 80), 6 * s)}), white);
        // The hole is painted in the tile's colour instead of being cut out, so it has to follow
        // the white shape.
        canvas.Draw(Circle(at(50, 40), 7 * s), Hex(tile->second));
    } else if (name == "market") {
        canvas.Draw(RoundedBox(at(26, 38), at(48, 40), 6 * s), white);
        // The ring is centred on the upper edge of the bag. Its lower half merges with the white
        // box, so only the upper half is seen, as the handle.
        canvas.Draw(Cut(Circle(at(50, 38), 13 * s), Circle(at(50, 38), 8 * s)), white);
    } else if (name == "metro") {
        canvas.Draw(Cut(Circle(at(50, 50), 28 * s), Circle(at(50, 50), 20 * s)), white);
        canvas.Draw(
            Union({Capsule(at(38, 62), at(42, 38), 3.5f * s), Capsule(at(42, 38), at(50, 54), 3.5f * s),
                   Capsule(at(50, 54), at(58, 38), 3.5f * s), Capsule(at(58, 38), at(62, 62), 3.5f * s)}),
            white);
    } else if (name == "more") {
        for (int i = 0; i < 3; ++i)
            canvas.Draw(Circle(at(30 + float(i) * 20, 50), 6 * s), white);
    } else if (name == "news") {
        // The lines end at 72, 72, 62 and 72, and the first is thicker, like a headline above a
        // paragraph.
        for (int i = 0; i < 4; ++i)
            canvas.Draw(Capsule(at(28, 30 + float(i) * 13),
                                at(i == 0 ? 72 : 62 + float(i % 2) * 10, 30 + float(i) * 13),
                                (i == 0 ? 4.5f : 3) * s),
                        white);
    } else if (name == "park") {
        canvas.Draw(Union({Circle(at(50, 40), 20 * s), Capsule(at(50, 50), at(50, 80), 4 * s)}), white);
    } else if (name == "museum") {
        canvas.Draw(Capsule(at(24, 30), at(76, 30), 5 * s), white);
        for (int i = 0; i < 4; ++i)
            canvas.Draw(Capsule(at(31 + float(i) * 12.7f, 38), at(31 + float(i) * 12.7f, 68), 3.5f * s),
                        white);
        canvas.Draw(Capsule(at(24, 76), at(76, 76), 4 * s), white);
    } else if (name == "translate") {
        canvas.Draw(RoundedBox(at(22, 24), at(34, 34), 6 * s), white);
        // The second sheet is translucent, so it looks tinted over the tile but stays plain white
        // where it overlaps the first.
        canvas.Draw(RoundedBox(at(44, 42), at(34, 34), 6 * s), white.WithAlpha(0.75f));
    } else if (name == "tv") {
        canvas.Draw(Cut(RoundedBox(at(20, 28), at(60, 42), 8 * s), RoundedBox(at(26, 34), at(48, 30), 4 * s)),
                    white);
        canvas.Draw(Capsule(at(38, 80), at(62, 80), 3.5f * s), white);
    } else if (name == "music") {
        canvas.Draw(Union({Circle(at(40, 68), 10 * s), Capsule(at(49, 68), at(49, 26), 3.5f * s),
                           Capsule(at(49, 26), at(66, 34), 3.5f * s)}),
                    white);
    } else { // weather
        Sun(canvas, at(50, 50), 15 * s, white);
    }
    return canvas.Png();
}

} // namespace Tovrin::Standin::Picture
