#pragma once

#include "parlotune/api/Parlotune.h"

namespace Tovrin::Parlotune {

/// The engine's configuration statics.
class ParlotuneStatics final : public IParlotuneStatics
{
public:
    std::shared_ptr<void> ActivateInstance() override;
    void Configure(std::shared_ptr<IContainer> container, const std::string& apiKey) override;
    std::string Version() override;
    std::string GetParameter(const std::string& name) override;
    void SetParameter(const std::string& name, const std::string& value) override;
    bool IsLocationEnabled() override;
    void SetIsLocationEnabled(bool value) override;

    /// Throws std::runtime_error "Parlotune is not configured. Call Parlotune::Configure()
    /// method first." until the first Configure.
    static void checkConfigured();
};

/// The activation that no class of this library allows.
[[noreturn]] void throwNotActivatable();

} // namespace Tovrin::Parlotune
