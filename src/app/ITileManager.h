#pragma once

namespace Tovrin::Search::App {

/// The app's tile.
class ITileManager
{
public:
    virtual ~ITileManager() = default;
    virtual void UpdatePrimaryTile() = 0;
};

} // namespace Tovrin::Search::App
