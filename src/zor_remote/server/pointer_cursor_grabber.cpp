#include "zor_remote/server/pointer_cursor_grabber.h"

#include "zor_common/base/log.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/mutex_guard.h"

namespace zor {

namespace {

constexpr unsigned int POLL_SLEEP_MICROSECONDS = 16666;

// Both absent, or both present and equal.
bool_t sameImage(const IImage* p_last, const IImage* p_next) {
  if (p_last == nullptr || p_next == nullptr) {
    return p_last == p_next ? TRUE : FALSE;
  }
  return p_last->compare(p_next);
}

}  // namespace

bool_t zor_isSamePointerCursor(const IPointerCursorData* p_last, const IPointerCursorData* p_next) {
  if (p_last == nullptr || p_next == nullptr) {
    return FALSE;
  }
  if (p_last->getType() != p_next->getType() || !(p_last->getHotSpot() == p_next->getHotSpot())) {
    return FALSE;
  }
  switch (p_next->getType()) {
    case PointerCursorTypeEnum::NONE:
    case PointerCursorTypeEnum::INVISIBLE:
      return TRUE;
    case PointerCursorTypeEnum::TYPE_COLOR:
      return sameImage(p_last->getColorImage(FALSE), p_next->getColorImage(FALSE));
    case PointerCursorTypeEnum::MASKED_COLOR:
      // The AND mask cuts the colour image: a cursor that changes only its mask changes too.
      return sameImage(p_last->getColorImage(FALSE), p_next->getColorImage(FALSE)) &&
                     sameImage(p_last->getANDMaskImage(FALSE), p_next->getANDMaskImage(FALSE))
                 ? TRUE
                 : FALSE;
    case PointerCursorTypeEnum::MONOCHROME:
      return sameImage(p_last->getANDMaskImage(FALSE), p_next->getANDMaskImage(FALSE)) &&
                     sameImage(p_last->getXORMaskImage(FALSE), p_next->getXORMaskImage(FALSE))
                 ? TRUE
                 : FALSE;
  }
  return FALSE;
}

void PointerCursorGrabberLevel::init_This() {
  m_stop.exchange(0);
  m_displayHandler = nullptr;
  m_lastPointerCursorData = nullptr;
  m_lastPointerPosition = noPosition();
}

void PointerCursorGrabberLevel::release_This() {
  (void)stopThread();
  releaseLastCursor();
  {
    MutexGuard guard(m_pointerPositionMutex);
    m_lastPointerPosition = noPosition();
  }
  m_displaySettings = DisplayServerRemoteSettings();
}

bool_t PointerCursorGrabberLevel::startThread() {
  if (m_thread.isStarted()) {
    ZOR_LOG_WARN("Pointer cursor capture has been already started before");
    return FALSE;
  }
  ZOR_LOG_DEBUG("Start new thread for pointer cursor grabber");
  // Without its thread nothing is captured: the start fails, and a later one may try again.
  return m_thread.start(&PointerCursorGrabberLevel::threadFunc, this);
}

bool_t PointerCursorGrabberLevel::stopThread() {
  if (!m_thread.isStarted()) {
    return FALSE;
  }
  m_stop.exchange(1);
  m_thread.stop();
  m_stop.exchange(0);
  return TRUE;
}

void PointerCursorGrabberLevel::releaseLastCursor() {
  MutexGuard guard(m_pointerCursorMutex);
  if (m_lastPointerCursorData != nullptr) {
    m_lastPointerCursorData->release();
    m_lastPointerCursorData = nullptr;
  }
}

uint32_t PointerCursorGrabberLevel::threadFunc(void* p_level) {
  auto* pointerCursorGrabber = static_cast<PointerCursorGrabberLevel*>(p_level);
  ZOR_ASSERT(pointerCursorGrabber != NULL);
  while (pointerCursorGrabber->m_stop.get() == 0) {
    ZOR_ASSERT(pointerCursorGrabber->m_displayHandler != NULL);
    ISystemDisplay* systemDisplay = pointerCursorGrabber->m_displayHandler->getSystemDisplay();
    ZOR_ASSERT(systemDisplay != NULL);
    pointerCursorGrabber->poll(systemDisplay);
    zor_sleep(POLL_SLEEP_MICROSECONDS);
  }
  return 1;
}

void PointerCursorGrabberLevel::poll(ISystemDisplay* p_systemDisplay) {
  IPointerCursorData* cursor = p_systemDisplay->capturePointerCursor();
  if (cursor != nullptr) {
    bool_t unchanged = FALSE;
    {
      MutexGuard guard(m_pointerCursorMutex);
      unchanged = zor_isSamePointerCursor(m_lastPointerCursorData, cursor);
    }
    if (unchanged) {
      cursor->release();
    } else {
      m_displayHandler->updatePointerCursorData(String(), cursor);
      MutexGuard guard(m_pointerCursorMutex);
      if (m_lastPointerCursorData != nullptr) {
        m_lastPointerCursorData->release();
      }
      m_lastPointerCursorData = cursor;
    }
  }

  Vector2<double> position(0.0, 0.0);
  // A display that cannot tell the position reports none, rather than a made-up origin.
  if (!p_systemDisplay->getPointerPosition(position)) {
    return;
  }
  MutexGuard guard(m_pointerPositionMutex);
  if (!(position == m_lastPointerPosition)) {
    m_displayHandler->updatePointerPosition(position);
    m_lastPointerPosition = position;
  }
}

void PointerCursorGrabber::signalDesktopSwitch() {
  PointerCursorGrabberLevel& level = getLevel();
  const bool_t wasRunning = level.stopThread();
  level.releaseLastCursor();
  if (wasRunning) {
    (void)level.startThread();
  }
}

IPointerCursorData* PointerCursorGrabber::getLastPointerCursorData() const {
  const PointerCursorGrabberLevel& level = getLevel();
  MutexGuard guard(level.m_pointerCursorMutex);
  if (level.m_lastPointerCursorData != nullptr) {
    level.m_lastPointerCursorData->addRef();
  }
  return level.m_lastPointerCursorData;
}

void PointerCursorGrabber::resetLastPointerPosition() {
  PointerCursorGrabberLevel& level = getLevel();
  MutexGuard guard(level.m_pointerPositionMutex);
  level.m_lastPointerPosition = PointerCursorGrabberLevel::noPosition();
}

}  // namespace zor
