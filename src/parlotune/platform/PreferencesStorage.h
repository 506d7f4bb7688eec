#pragma once

#include <memory>
#include <string>

namespace Parlotune::Platform {

/// Persistent texts by name.
class PreferencesStorage : public std::enable_shared_from_this<PreferencesStorage>
{
public:
    virtual ~PreferencesStorage() = default;
    /// Empty when nothing is stored under the name.
    virtual std::string getString(const std::string& name) = 0;
    virtual void setString(const std::string& name, const std::string& value) = 0;
};

} // namespace Parlotune::Platform
