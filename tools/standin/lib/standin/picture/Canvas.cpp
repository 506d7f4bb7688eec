/*
 * Draws shapes into a grid of floating-point colours and packs the result as a PNG. A shape is a
 * function giving the signed distance to its outline, and Union and Cut combine such functions
 * into new ones. Draw turns the distance at each pixel's centre into coverage and lays the colour
 * over what is there, so the order of calls decides what ends up on top. Png takes its bytes from
 * Rgba, compresses them with zlib and wraps them in chunks.
 */
#include "standin/picture/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <zlib.h>

#include "standin/text/Ascii.h"

namespace Tovrin::Standin::Picture {

namespace {

constexpr float Pi = 3.14159265358979f;

float Length(Point p)
{
    return std::sqrt(p.x * p.x + p.y * p.y);
}

// PNG stores its integers with the most significant byte first, whatever the machine's own order:
// 258 becomes the bytes 0, 0, 1, 2.
void AppendBigEndian(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The length counts the data alone, while the checksum covers the type and the data, hence the
// joined string.
void AppendChunk(std::string& out, const char* type, const std::string& data)
{
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    AppendBigEndian(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                          static_cast<uInt>(typed.size()))));
}

} // namespace

Colour Colour::FromHex(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8)
        throw std::invalid_argument("a colour is #RRGGBB or #RRGGBBAA");
    // Alpha starts at 1, so six digits give an opaque colour: "#80FF00" becomes 128/255, 1, 0 and
    // alpha 1.
    float parts[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        const int high = Text::HexDigitValue(text[2 * i]);
        const int low = Text::HexDigitValue(text[2 * i + 1]);
        if (high < 0 || low < 0)
            throw std::invalid_argument("a colour is written in hexadecimal digits");
        parts[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

Colour Colour::Mix(const Colour& other, float amount) const
{
    const auto mix = [amount](float a, float b) { return a + (b - a) * amount; };
    return {mix(red, other.red), mix(green, other.green), mix(blue, other.blue), mix(alpha, other.alpha)};
}

namespace Shape {

Distance Circle(Point centre, float radius)
{
    return [=](Point p) { return Length({p.x - centre.x, p.y - centre.y}) - radius; };
}

// Measures to the nearest point of the segment, found by projecting p onto it and clamping to its
// ends. From (0,0) to (10,0) with radius 2, the point (13,4) has t = 1 and lies 5 - 2 = 3 pixels
// outside.
Distance Capsule(Point from, Point to, float radius)
{
    return [=](Point p) {
        const Point along{to.x - from.x, to.y - from.y};
        const Point offset{p.x - from.x, p.y - from.y};
        const float squared = along.x * along.x + along.y * along.y;
        // If both ends coincide, t is 0 and the shape is a circle; dividing by the squared length
        // would fail.
        const float t =
            squared == 0 ? 0 : std::clamp((offset.x * along.x + offset.y * along.y) / squared, 0.0f, 1.0f);
        return Length({offset.x - along.x * t, offset.y - along.y * t}) - radius;
    };
}

Distance RoundedBox(Point topLeft, Point size, float radius)
{
    return [=](Point p) {
        const Point half{size.x / 2, size.y / 2};
        const Point centre{topLeft.x + half.x, topLeft.y + half.y};
        // The absolute values fold the four corners into one, and q is measured from the centre of
        // that corner's arc. For a 10 by 10 box with radius 2, the middle gives q = (-3,-3) and a
        // distance of -3 - 2 = -5.
        const Point q{std::abs(p.x - centre.x) - half.x + radius, std::abs(p.y - centre.y) - half.y + radius};
        const float outside = Length({std::max(q.x, 0.0f), std::max(q.y, 0.0f)});
        return outside + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

Distance Below(float base, float amplitude, float wavelength, float phase)
{
    return [=](Point p) {
        const float k = 2 * Pi / wavelength;
        const float wave = base + amplitude * std::sin(p.x * k + phase);
        // Divided by the slope's length, the vertical gap is close to the true distance.
        const float slope = amplitude * k * std::cos(p.x * k + phase);
        // y grows downwards, so a point below the wave has the larger y and gets the negative
        // distance that means inside.
        return (wave - p.y) / std::sqrt(1 + slope * slope);
    };
}

Distance Union(std::vector<Distance> shapes)
{
    return [shapes = std::move(shapes)](Point p) {
        // With no shapes the distance stays huge, so an empty union draws nothing.
        float nearest = 1e9f;
        for (const auto& shape : shapes)
            nearest = std::min(nearest, shape(p));
        return nearest;
    };
}

Distance Cut(Distance shape, Distance hole)
{
    // Negating the hole turns its inside into outside: a point 3 inside the shape and 1 inside the
    // hole gets max(-3, 1) = 1 and is not drawn.
    return
        [shape = std::move(shape), hole = std::move(hole)](Point p) { return std::max(shape(p), -hole(p)); };
}

} // namespace Shape

Canvas::Canvas(int width, int height, Colour background, std::stop_token stop)
    : _width(width)
    , _height(height)
    , _pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background)
    , _stop(std::move(stop))
{}

// Replaces every pixel, alpha included, without blending, so shapes drawn earlier are lost. The
// last row gets exactly the bottom colour; a canvas of one row gets the top one, which avoids a
// division by zero.
void Canvas::Gradient(Colour top, Colour bottom)
{
    for (int y = 0; y < _height; ++y) {
        const auto colour = top.Mix(bottom, _height > 1 ? float(y) / float(_height - 1) : 0);
        std::fill_n(_pixels.begin() + std::ptrdiff_t(y) * _width, _width, colour);
    }
}

void Canvas::Draw(const Distance& shape, Colour colour, Point from, Point to)
{
    // The box is widened by a pixel on each side to keep the smoothed edge, then limited to the
    // canvas so that the index below stays in range.
    const int left = std::max(0, int(std::floor(from.x)) - 1);
    const int top = std::max(0, int(std::floor(from.y)) - 1);
    const int right = std::min(_width, int(std::ceil(to.x)) + 1);
    const int bottom = std::min(_height, int(std::ceil(to.y)) + 1);
    for (int y = top; y < bottom; ++y) {
        if (_stop.stop_requested())
            throw Abandoned();
        for (int x = left; x < right; ++x) {
            // The ramp is one pixel wide and centred on the outline: a pixel centre on it is
            // covered by 0.5, one 0.2 inside by 0.7, and one half a pixel or more outside not at
            // all.
            const float coverage = std::clamp(0.5f - shape({float(x) + 0.5f, float(y) + 0.5f}), 0.0f, 1.0f);
            if (coverage <= 0)
                continue;
            auto& pixel = _pixels[std::size_t(y) * std::size_t(_width) + std::size_t(x)];
            const float a = colour.alpha * coverage;
            const float outA = a + pixel.alpha * (1 - a);
            // A fully transparent colour on a transparent pixel would make blend divide by zero.
            if (outA <= 0)
                continue;
            // Colours aren't premultiplied, so each is weighted by its alpha and the sum divided
            // by the new alpha. Over a transparent pixel the source colour comes out unchanged,
            // which keeps soft edges from darkening.
            const auto blend = [&](float source, float target) {
                return (source * a + target * pixel.alpha * (1 - a)) / outA;
            };
            pixel = {blend(colour.red, pixel.red), blend(colour.green, pixel.green),
                     blend(colour.blue, pixel.blue), outA};
        }
    }
}

void Canvas::Draw(const Distance& shape, Colour colour)
{
    Draw(shape, colour, {0, 0}, {float(_width), float(_height)});
}

std::vector<std::uint8_t> Canvas::Rgba() const
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(_pixels.size() * 4);
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    for (const auto& pixel : _pixels) {
        bytes.push_back(byte(pixel.red));
        bytes.push_back(byte(pixel.green));
        bytes.push_back(byte(pixel.blue));
        bytes.push_back(byte(pixel.alpha));
    }
    return bytes;
}

std::string Canvas::Png() const
{
    const auto rgba = Rgba();
    const std::size_t stride = std::size_t(_width) * 4;
    std::string rows;
    rows.reserve((stride + 1) * std::size_t(_height));
    for (int y = 0; y < _height; ++y) {
        // PNG expects a filter byte before each row, hence the stride + 1 reserved above.
        rows.push_back('\0'); // no filter
        rows.append(reinterpret_cast<const char*>(rgba.data()) + std::size_t(y) * stride, stride);
    }
    // compressBound gives the largest size the packed data can have; compress2 then sets
    // packedSize to the real one, and the string is cut to it.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()), 9) != Z_OK)
        throw std::runtime_error("cannot compress the picture");
    packed.resize(packedSize);

    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(_width));
    AppendBigEndian(header, static_cast<std::uint32_t>(_height));
    // The explicit lengths here and for the signature below keep zero bytes and the exact size;
    // without one, this string would end at its first zero.
    header += std::string("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, deflate, no filter, no interlace

    std::string png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", "");
    return png;
}

} // namespace Tovrin::Standin::Picture
