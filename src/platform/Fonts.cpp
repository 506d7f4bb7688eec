#include "platform/Fonts.h"

#include <fontconfig/fontconfig.h>

namespace Tovrin::Platform {

void PreferPlainFontFiles()
{
    static constexpr char rules[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <selectfont>
    <rejectfont><glob>*.woff</glob><glob>*.woff2</glob></rejectfont>
  </selectfont>
</fontconfig>
)";
    // The system's configuration with the rule added, made current before anyone asks for fonts.
    FcConfig* config = FcInitLoadConfig();
    if (config == nullptr)
        return;
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rules), FcTrue) &&
        FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

} // namespace Tovrin::Platform
