#pragma once

namespace Tovrin::Platform {

/// Leaves the compressed web faces (WOFF, WOFF2) out of the process's font configuration. The
/// font packages install them beside the plain file of the same face, and the configuration
/// prefers them, so every start would decompress a face before its first text. Call it before
/// the application object; without the font configuration it does nothing.
void PreferPlainFontFiles();

} // namespace Tovrin::Platform
