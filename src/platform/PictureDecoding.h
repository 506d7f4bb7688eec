#pragma once

namespace Tovrin::Platform {

/// Makes every picture that Qt reads in this process show its own colours at any size. Qt's PNG
/// decoder, asked for a picture at another size than its own (as an Image with a sourceSize
/// asks), loses the palette of a 1-bit palette picture, which then shows in black and white; such
/// a picture is read here instead, at its own size, and scaled into colour. Every other kind is
/// left to Qt's decoders. Call it before the first picture is read; later calls do nothing.
void InstallPictureDecoding();

} // namespace Tovrin::Platform
