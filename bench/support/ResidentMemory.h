#pragma once

#include <fstream>
#include <malloc.h>
#include <string>

namespace Tovrin::Bench {

/// Resident memory once the freed heap pages went back to the system, so that what the allocator
/// merely keeps for later is not counted.
inline double ResidentMib()
{
    ::malloc_trim(0);
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return static_cast<double>(std::stol(line.substr(6))) / 1024.0;
    return 0;
}

} // namespace Tovrin::Bench
