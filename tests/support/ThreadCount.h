#pragma once

#include <fstream>
#include <string>

namespace Tovrin::Testing {

/// The process's threads as the kernel counts them. A listing of /proc/self/task is no count: it
/// stops early when the thread it stands on exits meanwhile, and so misses threads still alive.
inline int ThreadCount()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("Threads:"))
            return std::stoi(line.substr(8));
    return -1;
}

} // namespace Tovrin::Testing
