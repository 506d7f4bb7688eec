#pragma once

#include <optional>
#include <variant>

#include <QString>

#include "platform/Deployment.h"

namespace Tovrin::Search::Program {

struct StartOptions
{
    Platform::DeploymentSettings deployment;
    std::optional<QString> dataFolder;
};

/// Reads the command line before any display is opened, with no application object (one made and
/// destroyed before the real one would leave its window unseen by assistive technology). --help
/// and --version print and give exit code 0; a bad option gives 1; unusable deployment settings
/// print one line and give 2.
/// The GUI application's own options (-platform, -qwindowgeometry and the like) are accepted and
/// left to it.
std::variant<StartOptions, int> ParseCommandLine(int argc, char* argv[]);

} // namespace Tovrin::Search::Program
