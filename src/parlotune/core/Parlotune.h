#pragma once

#include <map>
#include <shared_mutex>
#include <string>

namespace Parlotune {

/// The engine's configuration: the API key and the parameters that the application sets by name.
class Parlotune
{
public:
    virtual void setApiKey(const std::string& key);
    virtual void setParameter(const std::string& name, const std::string& value);
    /// The application's value when it ever set the name (even to empty text); otherwise the
    /// start-up document's value; otherwise empty text.
    virtual std::string getParameter(const std::string& name) const = 0;
    virtual ~Parlotune() = default;

    std::string getApiKey() const;

protected:
    mutable std::shared_mutex _mutex;
    std::string _apiKey;
    std::map<std::string, std::string> _userParameters;
};

/// The one engine object of the process, which also keeps the start-up document's parameters.
class ParlotuneImpl final : public Parlotune
{
public:
    /// Created on the first call; lives until the process ends.
    static ParlotuneImpl& getInstance();

    std::string getParameter(const std::string& name) const override;
    std::string getStartupParameter(const std::string& name, const std::string& fallback) const;
    std::string getStartupParameter(const std::string& name) const;
    void setStartupParameter(const std::string& name, const std::string& value);

    /// The engine's version, "2.3.3".
    static const std::string& getVersion();
    /// The device identifier kept in the preferences under "uuid"; empty before configuration.
    static std::string getUuid();

private:
    std::map<std::string, std::string> _startupParameters;
};

} // namespace Parlotune
