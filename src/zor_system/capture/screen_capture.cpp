#include "zor_system/capture/screen_capture.h"

#include "zor_common/base/log.h"

namespace zor {

void ScreenCaptureLevel::init_This() {
  m_monitorName = "";
  m_initialized = FALSE;
  m_systemDisplay = nullptr;
}

void ScreenCaptureLevel::release_This() {
  m_monitorName.clear();
  if (m_systemDisplay != nullptr) {
    m_systemDisplay->release();
  }
}

const String& ScreenCapture::getLibName() const {
  static const String s_empty;
  return s_empty;
}

void ScreenCapture::getAdapter(MonitorAdapter& p_adapter) const {
  p_adapter.clear();
  p_adapter.m_id = 0;
  p_adapter.m_name = "Unspecified";
  p_adapter.m_gpuSupport = FALSE;
  p_adapter.m_vendorID = 0;
}

bool_t ScreenCapture::initialize() {
  ScreenCaptureLevel& level = getLevel();
  if (level.m_initialized) {
    ZOR_LOG_WARN("Screen capture is already initialized");
    return FALSE;
  }
  if (level.m_systemDisplay == nullptr) {
    ZOR_LOG_WARN("Cannot initialize screen capture with NULL system display");
    return FALSE;
  }
  level.m_initialized = TRUE;
  return TRUE;
}

bool_t ScreenCapture::deinitialize() {
  ScreenCaptureLevel& level = getLevel();
  if (!level.m_initialized) {
    ZOR_LOG_WARN("Screen capture is not initialized");
    return FALSE;
  }
  level.m_initialized = FALSE;
  return TRUE;
}

IScreenData* ScreenCapture::captureScreenData(bool_t* p_needsRefresh, bool_t* p_polled) {
  if (p_needsRefresh != nullptr) {
    *p_needsRefresh = FALSE;
  }
  if (p_polled != nullptr) {
    *p_polled = FALSE;
  }
  return nullptr;
}

}  // namespace zor
