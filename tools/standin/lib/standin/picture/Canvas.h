#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrin::Standin::Picture {

struct Colour
{
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 1;

    /// "#RRGGBB" or "#RRGGBBAA"; throws std::invalid_argument for anything else.
    static Colour FromHex(std::string_view text);
    Colour WithAlpha(float value) const { return {red, green, blue, value}; }
    /// Halfway to `other` at 0.5, `other` itself at 1.
    Colour Mix(const Colour& other, float amount) const;
};

struct Point
{
    float x = 0;
    float y = 0;
};

/// Signed distance from a point to a shape's outline: negative inside, in pixels.
using Distance = std::function<float(Point)>;

/// Shapes as signed distances, so that every edge is smoothed by the same one-pixel ramp.
namespace Shape {
Distance Circle(Point centre, float radius);
Distance Capsule(Point from, Point to, float radius);
Distance RoundedBox(Point topLeft, Point size, float radius);
/// Everything below the wave y = base + amplitude * sin(x * 2pi / wavelength + phase).
Distance Below(float base, float amplitude, float wavelength, float phase);
Distance Union(std::vector<Distance> shapes);
/// `shape` without `hole`.
Distance Cut(Distance shape, Distance hole);
} // namespace Shape

/// Thrown by a drawing whose stop was requested: the picture is given up half drawn.
class Abandoned : public std::runtime_error
{
public:
    Abandoned()
        : std::runtime_error("the drawing was given up")
    {}
};

/// A picture of straight alpha colours, drawn front to back with smoothed edges. Once `stop` is
/// requested, the next shape drawn (or the next row of the one being drawn) throws Abandoned.
class Canvas
{
public:
    Canvas(int width, int height, Colour background = {0, 0, 0, 0}, std::stop_token stop = {});

    int Width() const { return _width; }
    int Height() const { return _height; }

    void Gradient(Colour top, Colour bottom);
    /// Draws the shape, looking only at pixels inside the box from `from` to `to`.
    void Draw(const Distance& shape, Colour colour, Point from, Point to);
    void Draw(const Distance& shape, Colour colour);

    /// The picture as 8-bit RGBA rows, top to bottom.
    std::vector<std::uint8_t> Rgba() const;
    /// The picture as a PNG file.
    std::string Png() const;

private:
    int _width;
    int _height;
    std::vector<Colour> _pixels;
    std::stop_token _stop;
};

} // namespace Tovrin::Standin::Picture
