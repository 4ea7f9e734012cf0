#include "zor_remote/channels/display_handler.h"

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/base/log.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/collections/parent_queries.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/remote/i_display_remote_channels.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_common/system/implementation_chooser.h"
#include "zor_common/zor_threading/mutex_guard.h"
#include "zor_remote/channels/remote_channel_objects.h"

namespace zor {

namespace {

void releaseAll(List<ISlicer*>& p_slicers) {
  for (auto it = p_slicers.begin(); it != p_slicers.end(); ++it) {
    (*it)->release();
  }
  p_slicers.clear();
}

}  // namespace

void DisplayHandlerLevel::release_This() {
  {
    MutexGuard guard(m_slicersMutex);
    releaseAll(m_slicers);
  }
  {
    MutexGuard guard(m_screenGrabbersMutex);
    if (m_screenGrabbers != nullptr) {
      for (auto it = m_screenGrabbers->begin(); it != m_screenGrabbers->end(); ++it) {
        it->m_second->release();
      }
      delete m_screenGrabbers;
      m_screenGrabbers = nullptr;
    }
  }
  {
    MutexGuard guard(m_pointerCursorGrabberMutex);
    if (m_pointerCursorGrabber != nullptr) {
      m_pointerCursorGrabber->release();
      m_pointerCursorGrabber = nullptr;
    }
  }
  {
    MutexGuard guard(m_layoutManagerMutex);
    if (m_layoutManager != nullptr) {
      m_layoutManager->release();
      m_layoutManager = nullptr;
    }
  }
  if (m_systemDisplay != nullptr) {
    m_systemDisplay->release();
    m_systemDisplay = nullptr;
  }
}

bool_t DisplayHandler::start(ISystemDisplay* p_display) {
  DisplayHandlerLevel& level = getLevel();
  if (p_display == nullptr) {
    ZOR_LOG_WARN("Cannot start display handler with NULL system display");
    return FALSE;
  }
  p_display->addRef();
  if (level.m_systemDisplay != nullptr) {
    level.m_systemDisplay->release();
  }
  level.m_systemDisplay = p_display;
  {
    MutexGuard guard(level.m_screenGrabbersMutex);
    if (level.m_screenGrabbers != nullptr) {
      ZOR_LOG_WARN("Display handler already started");
      return FALSE;
    }
    level.m_screenGrabbers = new HashMap<String, IScreenGrabber*>();
  }
  {
    MutexGuard guard(level.m_layoutManagerMutex);
    IListOfObjects* managers = zor_createObjectsFromParentGUID(ZOR_DISPLAY_LAYOUT_MANAGER_CLASS_GUID);
    if (managers == nullptr || managers->isEmpty()) {
      ZOR_LOG_WARN("Cannot initialize display handler. No display layout managers available");
      if (managers != nullptr) {
        managers->release();
      }
      return FALSE;
    }
    Array<IDisplayLayoutManager*> candidates;
    for (auto it = managers->begin(); it != managers->end(); ++it) {
      ZOR_ASSERT(*it != NULL);
      auto* manager = dynamic_cast<IDisplayLayoutManager*>(*it);
      if (manager == nullptr) {
        zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION,
                          "(*it)->findClassGUID(IDisplayLayoutManager::getClassGUIDStatic())");
      }
      if (manager->getSystemDisplayType() == p_display->getSystemDisplayType()) {
        manager->addRef();
        candidates.pushBack(manager);
      }
    }
    managers->release();
    IDisplayLayoutManager* chosen =
        zor_chooseImplementation<IDisplayLayoutManager>(candidates.getData(), candidates.getSize());
    if (chosen == nullptr) {
      ZOR_LOG_WARN("Cannot initialize display handler. No display layout manager has been selected");
      return FALSE;
    }
    ZOR_LOG_INFO("Selected display layout manager:%s", chosen->getLibName().getData());
    chosen->setSystemDisplay(p_display);
    chosen->setUserData(this);
    chosen->setEventLayoutBeforeChange(&DisplayHandler::eventLayoutBeforeChange);
    chosen->setEventLayoutAfterChange(&DisplayHandler::eventLayoutAfterChange);
    if (!chosen->start()) {
      ZOR_LOG_WARN("Unable to start display layout manager");
      chosen->release();
      return FALSE;
    }
    level.m_layoutManager = chosen;
  }
  ZOR_LOG_INFO("Start screen grabbers");
  if (!reconfigureScreenGrabbers()) {
    ZOR_LOG_WARN("Unable to configure screen grabbers");
    return FALSE;
  }
  ZOR_LOG_INFO("Start pointer cursor grabber");
  MutexGuard guard(level.m_pointerCursorGrabberMutex);
  if (level.m_pointerCursorGrabber != nullptr) {
    ZOR_LOG_WARN("Pointer cursor grabber already started");
    return TRUE;
  }
  IPointerCursorGrabber* grabber =
      createByClass<IPointerCursorGrabber>(ZOR_POINTER_CURSOR_GRABBER_CLASS_GUID, "m_pointerCursorGrabber != NULL",
                                           ZOR_FUNCTION);
  grabber->setDisplayHandler(this);
  grabber->setDisplaySettings(level.m_displaySettings);
  if (!grabber->start()) {
    ZOR_LOG_WARN("Unable to start pointer cursor grabber");
    {
      MutexGuard grabbers(level.m_screenGrabbersMutex);
      for (auto it = level.m_screenGrabbers->begin(); it != level.m_screenGrabbers->end(); ++it) {
        it->m_second->release();
      }
      delete level.m_screenGrabbers;
      level.m_screenGrabbers = nullptr;
    }
    grabber->release();
    return FALSE;
  }
  level.m_pointerCursorGrabber = grabber;
  return TRUE;
}

bool_t DisplayHandler::reconfigureScreenGrabbers() {
  DisplayHandlerLevel& level = getLevel();
  DisplayLayout layout;
  {
    MutexGuard guard(level.m_layoutManagerMutex);
    if (level.m_layoutManager == nullptr) {
      ZOR_LOG_WARN("Cannot reconfigure screen grabbers with NULL display layout manager");
      return FALSE;
    }
    if (!level.m_layoutManager->getDisplayLayout(layout)) {
      ZOR_LOG_WARN("Unable to get display layout");
      return FALSE;
    }
  }
  MutexGuard guard(level.m_screenGrabbersMutex);
  ZOR_ASSERT(level.m_screenGrabbers != NULL);
  HashSet<String> seen;
  for (auto it = layout.m_monitorDisplays.beginConst(); it != layout.m_monitorDisplays.endConst(); ++it) {
    const MonitorDisplay& monitor = it->m_second;
    if (!monitor.m_active) {
      continue;
    }
    if (level.m_screenGrabbers->findConst(monitor.m_name) == level.m_screenGrabbers->endConst()) {
      IScreenGrabber* grabber =
          createByClass<IScreenGrabber>(ZOR_SCREEN_GRABBER_CLASS_GUID, "screenGrabber != NULL", ZOR_FUNCTION);
      grabber->setDisplayHandler(this);
      grabber->setDisplaySettings(level.m_displaySettings);
      grabber->setMonitorName(monitor.m_name);
      ZOR_LOG_INFO("Start screen grabber for monitor:%s", monitor.m_name.getData());
      if (!grabber->start()) {
        ZOR_LOG_WARN("Unable to start screen grabber for monitor:%s", monitor.m_name.getData());
        grabber->release();
        return FALSE;
      }
      (void)level.m_screenGrabbers->pushBack(monitor.m_name, grabber, nullptr);
    }
    (void)seen.pushBack(monitor.m_name, nullptr);
  }
  List<String> ended;
  for (auto it = level.m_screenGrabbers->begin(); it != level.m_screenGrabbers->end(); ++it) {
    ZOR_ASSERT(it->m_second != NULL);
    if (seen.check(it->m_first)) {
      (void)it->m_second->signalScreenReset();
    } else {
      ended.pushBack(it->m_first);
    }
  }
  for (auto it = ended.beginConst(); it != ended.endConst(); ++it) {
    ZOR_LOG_INFO("End screen grabber for monitor:%s", it->getData());
    auto found = level.m_screenGrabbers->find(*it);
    found->m_second->release();
    level.m_screenGrabbers->removeByPosition(found);
  }
  return TRUE;
}

bool_t DisplayHandler::clearScreenGrabbers() {
  DisplayHandlerLevel& level = getLevel();
  {
    MutexGuard guard(level.m_layoutManagerMutex);
    if (level.m_layoutManager == nullptr) {
      ZOR_LOG_WARN("Cannot clear screen grabbers with NULL display layout manager");
      return FALSE;
    }
    DisplayLayout layout;
    if (!level.m_layoutManager->getDisplayLayout(layout)) {
      ZOR_LOG_WARN("Unable to get display layout");
      return FALSE;
    }
  }
  MutexGuard guard(level.m_screenGrabbersMutex);
  ZOR_ASSERT(level.m_screenGrabbers != NULL);
  for (auto it = level.m_screenGrabbers->begin(); it != level.m_screenGrabbers->end(); ++it) {
    it->m_second->release();
  }
  level.m_screenGrabbers->clear();
  return TRUE;
}

void DisplayHandler::eventLayoutBeforeChange(IDisplayLayoutManager* p_displayLayoutManager) {
  ZOR_ASSERT(p_displayLayoutManager != NULL);
  auto* displayHandler = static_cast<DisplayHandler*>(p_displayLayoutManager->getUserData());
  ZOR_ASSERT(displayHandler != NULL);
  ZOR_LOG_INFO("Display layout is changing. Clear all the screen grabbers");
  if (!displayHandler->clearScreenGrabbers()) {
    ZOR_LOG_WARN("Unable to clear screen grabbers");
  }
}

void DisplayHandler::eventLayoutAfterChange(IDisplayLayoutManager* p_displayLayoutManager) {
  ZOR_ASSERT(p_displayLayoutManager != NULL);
  auto* displayHandler = static_cast<DisplayHandler*>(p_displayLayoutManager->getUserData());
  ZOR_ASSERT(displayHandler != NULL);
  if (displayHandler->reconfigureScreenGrabbers()) {
    ZOR_LOG_INFO("Display layout changed. Propagate event to connected clients");
    displayHandler->sendLayoutChangedEvent();
  } else {
    ZOR_LOG_WARN("Unable to configure screen grabbers");
  }
}

// ---- Grabbers ----

IScreenGrabber* DisplayHandler::takeScreenGrabber(const String& p_monitor) const {
  DisplayHandlerLevel& level = const_cast<DisplayHandler*>(this)->getLevel();
  MutexGuard guard(level.m_screenGrabbersMutex);
  if (level.m_screenGrabbers == nullptr) {
    return nullptr;
  }
  auto it = level.m_screenGrabbers->findConst(p_monitor);
  if (it == level.m_screenGrabbers->endConst()) {
    return nullptr;
  }
  it->m_second->addRef();
  return it->m_second;
}

void DisplayHandler::signalScreenCapture(const String& p_monitor) {
  if (IScreenGrabber* grabber = takeScreenGrabber(p_monitor)) {
    grabber->signalScreenCapture();
    grabber->release();
  }
}

void DisplayHandler::signalScreenReset(const String& p_monitor) {
  if (IScreenGrabber* grabber = takeScreenGrabber(p_monitor)) {
    (void)grabber->signalScreenReset();
    grabber->release();
  }
}

void DisplayHandler::signalDesktopSwitch() {
  DisplayHandlerLevel& level = getLevel();
  {
    MutexGuard guard(level.m_layoutManagerMutex);
    if (level.m_layoutManager != nullptr) {
      level.m_layoutManager->signalDesktopSwitch();
    }
  }
  {
    MutexGuard guard(level.m_screenGrabbersMutex);
    if (level.m_screenGrabbers != nullptr) {
      for (auto it = level.m_screenGrabbers->begin(); it != level.m_screenGrabbers->end(); ++it) {
        (void)it->m_second->signalDesktopSwitch();
      }
    }
  }
  MutexGuard guard(level.m_pointerCursorGrabberMutex);
  if (level.m_pointerCursorGrabber != nullptr) {
    level.m_pointerCursorGrabber->signalDesktopSwitch();
  }
}

bool_t DisplayHandler::updateLastScreenData(const String& p_monitor) {
  IScreenGrabber* grabber = takeScreenGrabber(p_monitor);
  if (grabber == nullptr) {
    return FALSE;
  }
  grabber->updateLastScreenData();
  grabber->release();
  return TRUE;
}

bool_t DisplayHandler::isCaptureAvailable(const String& p_monitor) const {
  IScreenGrabber* grabber = takeScreenGrabber(p_monitor);
  if (grabber == nullptr) {
    return FALSE;
  }
  const bool_t available = grabber->isCaptureAvailable();
  grabber->release();
  return available;
}

bool_t DisplayHandler::getAdapter(const String& p_monitor, MonitorAdapter& p_adapter) const {
  {
    DisplayHandlerLevel& level = const_cast<DisplayHandler*>(this)->getLevel();
    MutexGuard guard(level.m_screenGrabbersMutex);
    if (level.m_screenGrabbers == nullptr) {
      p_adapter = MonitorAdapter();
      return FALSE;
    }
  }
  IScreenGrabber* grabber = takeScreenGrabber(p_monitor);
  if (grabber == nullptr) {
    return FALSE;
  }
  const bool_t found = grabber->getAdapter(p_adapter);
  grabber->release();
  return found;
}

bool_t DisplayHandler::updateLastPointerCursorData(ISlicer* p_slicer) {
  if (p_slicer == nullptr) {
    ZOR_LOG_WARN("Cannot update last pointer cursor data with NULL slicer");
    return FALSE;
  }
  DisplayHandlerLevel& level = getLevel();
  MutexGuard guard(level.m_pointerCursorGrabberMutex);
  if (level.m_pointerCursorGrabber == nullptr) {
    return FALSE;
  }
  IPointerCursorData* data = level.m_pointerCursorGrabber->getLastPointerCursorData();
  p_slicer->updatePointerCursorData(String(), data);
  if (data != nullptr) {
    data->release();
  }
  level.m_pointerCursorGrabber->resetLastPointerPosition();
  return TRUE;
}

void DisplayHandler::setDisplaySettings(const DisplayServerRemoteSettings& p_settings) {
  DisplayHandlerLevel& level = getLevel();
  level.m_displaySettings = p_settings;
  MutexGuard guard(level.m_screenGrabbersMutex);
  if (level.m_screenGrabbers != nullptr) {
    for (auto it = level.m_screenGrabbers->begin(); it != level.m_screenGrabbers->end(); ++it) {
      it->m_second->setDisplaySettings(p_settings);
    }
  }
}

// ---- Layout ----

bool_t DisplayHandler::getDisplayLayout(DisplayLayout& p_layout, Rect<int>& p_bounds) const {
  DisplayHandlerLevel& level = const_cast<DisplayHandler*>(this)->getLevel();
  {
    MutexGuard guard(level.m_layoutManagerMutex);
    if (level.m_layoutManager == nullptr) {
      ZOR_LOG_WARN("Cannot get display layout with NULL display layout manager");
      return FALSE;
    }
    if (!level.m_layoutManager->getDisplayLayout(p_layout)) {
      ZOR_LOG_WARN("Unable to get display layout");
      return FALSE;
    }
  }
  p_bounds = Rect<int>();
  bool_t first = TRUE;
  for (auto it = p_layout.m_monitorDisplays.beginConst(); it != p_layout.m_monitorDisplays.endConst(); ++it) {
    if (!it->m_second.m_active) {
      continue;
    }
    if (first) {
      p_bounds = it->m_second.m_rect;
      first = FALSE;
    } else {
      p_bounds.boundingRect(it->m_second.m_rect);
    }
  }
  return TRUE;
}

bool_t DisplayHandler::changeDisplayLayout(const DisplayLayout& p_layout, ChangeDisplayLayoutErrorTypeEnum* p_error) {
  DisplayHandlerLevel& level = getLevel();
  MutexGuard guard(level.m_layoutManagerMutex);
  if (level.m_layoutManager == nullptr) {
    ZOR_LOG_WARN("Cannot change display layout with NULL display layout manager");
    return FALSE;
  }
  if (!level.m_layoutManager->changeDisplayLayout(p_layout, p_error)) {
    ZOR_LOG_WARN("Unable to change display layout");
    return FALSE;
  }
  return TRUE;
}

// ---- Slicers ----

bool_t DisplayHandler::pushBackSlicer(ISlicer* p_slicer) {
  if (p_slicer == nullptr) {
    ZOR_LOG_WARN("Cannot insert NULL slicer");
    return FALSE;
  }
  DisplayHandlerLevel& level = getLevel();
  MutexGuard guard(level.m_slicersMutex);
  p_slicer->addRef();
  level.m_slicers.pushBack(p_slicer);
  return TRUE;
}

bool_t DisplayHandler::removeSlicer(ISlicer* p_slicer) {
  if (p_slicer == nullptr) {
    ZOR_LOG_WARN("Cannot remove NULL slicer");
    return FALSE;
  }
  DisplayHandlerLevel& level = getLevel();
  ISlicer* removed = nullptr;
  {
    MutexGuard guard(level.m_slicersMutex);
    for (auto it = level.m_slicers.begin(); it != level.m_slicers.end(); ++it) {
      if (*it == p_slicer) {
        removed = *it;
        level.m_slicers.remove(it);
        break;
      }
    }
  }
  if (removed == nullptr) {
    ZOR_LOG_WARN("Unable to find slicer:%p", static_cast<void*>(p_slicer));
    return FALSE;
  }
  removed->release();
  return TRUE;
}

void DisplayHandler::takeSlicers(List<ISlicer*>& p_slicers) const {
  DisplayHandlerLevel& level = const_cast<DisplayHandler*>(this)->getLevel();
  MutexGuard guard(level.m_slicersMutex);
  for (auto it = level.m_slicers.beginConst(); it != level.m_slicers.endConst(); ++it) {
    ZOR_ASSERT(*it != NULL);
    (*it)->addRef();
    p_slicers.pushBack(*it);
  }
}

void DisplayHandler::updateScreenData(const String& p_monitor, IScreenData* p_data) {
  List<ISlicer*> slicers;
  takeSlicers(slicers);
  for (auto it = slicers.begin(); it != slicers.end(); ++it) {
    (*it)->updateScreenData(p_monitor, p_data);
  }
  releaseAll(slicers);
}

void DisplayHandler::updatePointerCursorData(const String& p_monitor, IPointerCursorData* p_data) {
  List<ISlicer*> slicers;
  takeSlicers(slicers);
  for (auto it = slicers.begin(); it != slicers.end(); ++it) {
    (*it)->updatePointerCursorData(p_monitor, p_data);
  }
  releaseAll(slicers);
}

void DisplayHandler::updatePointerPosition(const Vector2<double>& p_position) {
  List<ISlicer*> slicers;
  takeSlicers(slicers);
  for (auto it = slicers.begin(); it != slicers.end(); ++it) {
    (*it)->updatePointerPosition(p_position.x, p_position.y);
  }
  releaseAll(slicers);
}

bool_t DisplayHandler::hasAtLeastOneSlicer(const String& p_monitor) const {
  List<ISlicer*> slicers;
  takeSlicers(slicers);
  bool_t found = FALSE;
  for (auto it = slicers.begin(); it != slicers.end() && !found; ++it) {
    found = (*it)->isMonitorAvailable(p_monitor);
  }
  releaseAll(slicers);
  return found;
}

void DisplayHandler::sendLayoutChangedEvent() {
  List<ISlicer*> slicers;
  takeSlicers(slicers);
  for (auto it = slicers.begin(); it != slicers.end(); ++it) {
    IServerToClientRemoteConnection* connection = (*it)->getConnection(FALSE);
    ZOR_ASSERT(connection != NULL);
    IServerDisplayRemoteChannel* displayChannel = connection->getDisplayChannel();
    ZOR_ASSERT(displayChannel != NULL);
    (void)displayChannel->sendLayoutChangedEvent();
  }
  releaseAll(slicers);
}

}  // namespace zor
