#pragma once

#include <QSize>

#include "app/ITileManager.h"
#include "platform/ShellServices.h"

namespace Tovrin::Search::App {

/// Puts the app's tile picture on the platform's tile (on the desktop, the window's icon).
class TileManager final : public ITileManager
{
public:
    static constexpr QSize TileSize{150, 150};

    explicit TileManager(Platform::ITile& tile);

    /// Throws InvalidOperationException when the picture cannot be read.
    void UpdatePrimaryTile() override;

private:
    Platform::ITile& _tile;
};

} // namespace Tovrin::Search::App
