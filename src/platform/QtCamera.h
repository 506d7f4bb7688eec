#pragma once

#include "platform/Camera.h"

namespace Tovrin::Platform {

/// The system's cameras through Qt Multimedia.
class QtCamera final : public ICamera
{
public:
    QCoro::Task<std::vector<CameraDeviceInfo>> FindAllAsync() override;
    std::unique_ptr<CameraCapture> CreateCapture() override;
};

} // namespace Tovrin::Platform
