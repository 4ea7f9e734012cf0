#include "zor_remote/channels/display_handler.h"

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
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
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/mutex_guard.h"
#include "zor_remote/channels/remote_channel_objects.h"

namespace zor {

namespace {

template <typename T>
void releaseAll(List<T*>& p_objects) {
  for (auto it = p_objects.begin(); it != p_objects.end(); ++it) {
    (*it)->release();
  }
  p_objects.clear();
}

// The pointer held under p_mutex with a reference of the caller's own, or null: the object is then
// called without the lock, which its own threads (a restart joins them) and callbacks may need.
template <typename T>
T* takeHeld(Mutex& p_mutex, T* const& p_held) {
  MutexGuard guard(p_mutex);
  if (p_held != nullptr) {
    p_held->addRef();
  }
  return p_held;
}

// The pointer held under p_mutex, taken out; the caller releases it without the lock.
template <typename T>
T* takeOut(Mutex& p_mutex, T*& p_held) {
  MutexGuard guard(p_mutex);
  T* held = p_held;
  p_held = nullptr;
  return held;
}

// Every grabber of the map, each with a reference of the caller's own, in the map's order.
void takeScreenGrabbers(DisplayHandlerLevel& p_level, List<IScreenGrabber*>& p_grabbers) {
  MutexGuard guard(p_level.m_screenGrabbersMutex);
  if (p_level.m_screenGrabbers == nullptr) {
    return;
  }
  for (auto it = p_level.m_screenGrabbers->begin(); it != p_level.m_screenGrabbers->end(); ++it) {
    it->m_second->addRef();
    p_grabbers.pushBack(it->m_second);
  }
}

// Every grabber out of the map, with the map's references; a grabber's release joins its thread.
void takeScreenGrabbersOut(DisplayHandlerLevel& p_level, List<IScreenGrabber*>& p_grabbers, bool_t p_deleteMap) {
  MutexGuard guard(p_level.m_screenGrabbersMutex);
  if (p_level.m_screenGrabbers == nullptr) {
    return;
  }
  for (auto it = p_level.m_screenGrabbers->begin(); it != p_level.m_screenGrabbers->end(); ++it) {
    p_grabbers.pushBack(it->m_second);
  }
  p_level.m_screenGrabbers->clear();
  if (p_deleteMap) {
    delete p_level.m_screenGrabbers;
    p_level.m_screenGrabbers = nullptr;
  }
}

}  // namespace

void DisplayHandlerLevel::release_This() {
  // Each object leaves under its lock and is released without it: a grabber's or a manager's
  // release joins its thread, which may be waiting for one of these locks.
  List<ISlicer*> slicers;
  {
    MutexGuard guard(m_slicersMutex);
    slicers.swap(m_slicers);
  }
  releaseAll(slicers);
  List<IScreenGrabber*> grabbers;
  takeScreenGrabbersOut(*this, grabbers, TRUE);
  releaseAll(grabbers);
  if (IPointerCursorGrabber* grabber = takeOut(m_pointerCursorGrabberMutex, m_pointerCursorGrabber)) {
    grabber->release();
  }
  if (IDisplayLayoutManager* manager = takeOut(m_layoutManagerMutex, m_layoutManager)) {
    manager->release();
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
  // The manager is chosen and started without its lock: its start runs its thread, whose layout
  // callbacks take the lock. It is filed before its start, so a callback that comes at once
  // finds it.
  {
    RefPtr<IListOfObjects> managers =
        RefPtr<IListOfObjects>::adopt(zor_createObjectsFromParentGUID(ZOR_DISPLAY_LAYOUT_MANAGER_CLASS_GUID));
    if (managers == nullptr || managers->isEmpty()) {
      ZOR_LOG_WARN("Cannot initialize display handler. No display layout managers available");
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
    managers.reset();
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
    {
      MutexGuard guard(level.m_layoutManagerMutex);
      level.m_layoutManager = chosen;
    }
    if (!chosen->start()) {
      ZOR_LOG_WARN("Unable to start display layout manager");
      if (IDisplayLayoutManager* manager = takeOut(level.m_layoutManagerMutex, level.m_layoutManager)) {
        manager->release();
      }
      return FALSE;
    }
  }
  ZOR_LOG_INFO("Start screen grabbers");
  if (!reconfigureScreenGrabbers()) {
    ZOR_LOG_WARN("Unable to configure screen grabbers");
    return FALSE;
  }
  ZOR_LOG_INFO("Start pointer cursor grabber");
  {
    MutexGuard guard(level.m_pointerCursorGrabberMutex);
    if (level.m_pointerCursorGrabber != nullptr) {
      ZOR_LOG_WARN("Pointer cursor grabber already started");
      return TRUE;
    }
  }
  // Made and started without the lock; only the start of the handler files one.
  IPointerCursorGrabber* grabber =
      createByClass<IPointerCursorGrabber>(ZOR_POINTER_CURSOR_GRABBER_CLASS_GUID, "m_pointerCursorGrabber != NULL",
                                           ZOR_FUNCTION);
  grabber->setDisplayHandler(this);
  grabber->setDisplaySettings(level.m_displaySettings);
  if (!grabber->start()) {
    ZOR_LOG_WARN("Unable to start pointer cursor grabber");
    List<IScreenGrabber*> grabbers;
    takeScreenGrabbersOut(level, grabbers, TRUE);
    releaseAll(grabbers);
    grabber->release();
    return FALSE;
  }
  MutexGuard guard(level.m_pointerCursorGrabberMutex);
  level.m_pointerCursorGrabber = grabber;
  return TRUE;
}

bool_t DisplayHandler::reconfigureScreenGrabbers() {
  DisplayHandlerLevel& level = getLevel();
  DisplayLayout layout;
  {
    const RefPtr<IDisplayLayoutManager> manager =
        RefPtr<IDisplayLayoutManager>::adopt(takeHeld(level.m_layoutManagerMutex, level.m_layoutManager));
    if (manager == nullptr) {
      ZOR_LOG_WARN("Cannot reconfigure screen grabbers with NULL display layout manager");
      return FALSE;
    }
    const bool_t found = manager->getDisplayLayout(layout);
    if (!found) {
      ZOR_LOG_WARN("Unable to get display layout");
      return FALSE;
    }
  }
  // The map is looked at and changed under its lock; the grabbers are started, restarted and
  // released without it, since each of those runs or joins a grabber's thread.
  HashSet<String> seen;
  List<String> missing;
  {
    MutexGuard guard(level.m_screenGrabbersMutex);
    ZOR_ASSERT(level.m_screenGrabbers != NULL);
    for (auto it = layout.m_monitorDisplays.beginConst(); it != layout.m_monitorDisplays.endConst(); ++it) {
      const MonitorDisplay& monitor = it->m_second;
      if (!monitor.m_active) {
        continue;
      }
      if (level.m_screenGrabbers->findConst(monitor.m_name) == level.m_screenGrabbers->endConst()) {
        missing.pushBack(monitor.m_name);
      }
      (void)seen.pushBack(monitor.m_name, nullptr);
    }
  }
  for (auto it = missing.beginConst(); it != missing.endConst(); ++it) {
    RefPtr<IScreenGrabber> grabber = RefPtr<IScreenGrabber>::adopt(
        createByClass<IScreenGrabber>(ZOR_SCREEN_GRABBER_CLASS_GUID, "screenGrabber != NULL", ZOR_FUNCTION));
    grabber->setDisplayHandler(this);
    grabber->setDisplaySettings(level.m_displaySettings);
    grabber->setMonitorName(*it);
    ZOR_LOG_INFO("Start screen grabber for monitor:%s",
                 zor_escapeLogText(zor_escapeLogText(it->getData()).getData()).getData());
    if (!grabber->start()) {
      ZOR_LOG_WARN("Unable to start screen grabber for monitor:%s", it->getData());
      return FALSE;
    }
    bool_t filed = FALSE;
    {
      MutexGuard guard(level.m_screenGrabbersMutex);
      // Another reconfiguration may have filed one meanwhile, or the handler have been released.
      filed = level.m_screenGrabbers != nullptr && level.m_screenGrabbers->pushBack(*it, grabber.get(), nullptr)
                  ? TRUE
                  : FALSE;
    }
    if (filed) {
      // The map holds the reference now.
      (void)grabber.detach();
    } else {
      grabber.reset();
    }
  }
  List<IScreenGrabber*> kept;
  List<String> endedNames;
  List<IScreenGrabber*> ended;
  {
    MutexGuard guard(level.m_screenGrabbersMutex);
    if (level.m_screenGrabbers != nullptr) {
      for (auto it = level.m_screenGrabbers->begin(); it != level.m_screenGrabbers->end(); ++it) {
        ZOR_ASSERT(it->m_second != NULL);
        if (seen.check(it->m_first)) {
          it->m_second->addRef();
          kept.pushBack(it->m_second);
        } else {
          endedNames.pushBack(it->m_first);
        }
      }
      for (auto it = endedNames.beginConst(); it != endedNames.endConst(); ++it) {
        auto found = level.m_screenGrabbers->find(*it);
        ended.pushBack(found->m_second);
        level.m_screenGrabbers->removeByPosition(found);
      }
    }
  }
  for (auto it = kept.begin(); it != kept.end(); ++it) {
    (void)(*it)->signalScreenReset();
  }
  releaseAll(kept);
  auto name = endedNames.beginConst();
  for (auto it = ended.begin(); it != ended.end(); ++it, ++name) {
    ZOR_LOG_INFO("End screen grabber for monitor:%s", zor_escapeLogText(name->getData()).getData());
    (*it)->release();
  }
  ended.clear();
  return TRUE;
}

bool_t DisplayHandler::clearScreenGrabbers() {
  DisplayHandlerLevel& level = getLevel();
  {
    const RefPtr<IDisplayLayoutManager> manager =
        RefPtr<IDisplayLayoutManager>::adopt(takeHeld(level.m_layoutManagerMutex, level.m_layoutManager));
    if (manager == nullptr) {
      ZOR_LOG_WARN("Cannot clear screen grabbers with NULL display layout manager");
      return FALSE;
    }
    DisplayLayout layout;
    const bool_t found = manager->getDisplayLayout(layout);
    if (!found) {
      ZOR_LOG_WARN("Unable to get display layout");
      return FALSE;
    }
  }
  {
    MutexGuard guard(level.m_screenGrabbersMutex);
    ZOR_ASSERT(level.m_screenGrabbers != NULL);
  }
  // Released without the lock: each release joins the grabber's thread.
  List<IScreenGrabber*> grabbers;
  takeScreenGrabbersOut(level, grabbers, FALSE);
  releaseAll(grabbers);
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
  // Each is called without the handler's locks: a switch restarts a grabber's thread.
  if (IDisplayLayoutManager* manager = takeHeld(level.m_layoutManagerMutex, level.m_layoutManager)) {
    manager->signalDesktopSwitch();
    manager->release();
  }
  List<IScreenGrabber*> grabbers;
  takeScreenGrabbers(level, grabbers);
  for (auto it = grabbers.begin(); it != grabbers.end(); ++it) {
    (void)(*it)->signalDesktopSwitch();
  }
  releaseAll(grabbers);
  if (IPointerCursorGrabber* grabber = takeHeld(level.m_pointerCursorGrabberMutex, level.m_pointerCursorGrabber)) {
    grabber->signalDesktopSwitch();
    grabber->release();
  }
}

bool_t DisplayHandler::updateLastScreenData(const String& p_monitor) {
  const RefPtr<IScreenGrabber> grabber = RefPtr<IScreenGrabber>::adopt(takeScreenGrabber(p_monitor));
  if (grabber == nullptr) {
    return FALSE;
  }
  grabber->updateLastScreenData();
  return TRUE;
}

bool_t DisplayHandler::isCaptureAvailable(const String& p_monitor) const {
  const RefPtr<IScreenGrabber> grabber = RefPtr<IScreenGrabber>::adopt(takeScreenGrabber(p_monitor));
  if (grabber == nullptr) {
    return FALSE;
  }
  const bool_t available = grabber->isCaptureAvailable();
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
  const RefPtr<IScreenGrabber> grabber = RefPtr<IScreenGrabber>::adopt(takeScreenGrabber(p_monitor));
  if (grabber == nullptr) {
    return FALSE;
  }
  const bool_t found = grabber->getAdapter(p_adapter);
  return found;
}

bool_t DisplayHandler::updateLastPointerCursorData(ISlicer* p_slicer) {
  if (p_slicer == nullptr) {
    ZOR_LOG_WARN("Cannot update last pointer cursor data with NULL slicer");
    return FALSE;
  }
  DisplayHandlerLevel& level = getLevel();
  // The grabber and the slicer are called without the lock.
  const RefPtr<IPointerCursorGrabber> grabber = RefPtr<IPointerCursorGrabber>::adopt(
      takeHeld(level.m_pointerCursorGrabberMutex, level.m_pointerCursorGrabber));
  if (grabber == nullptr) {
    return FALSE;
  }
  {
    const RefPtr<IPointerCursorData> data = RefPtr<IPointerCursorData>::adopt(grabber->getLastPointerCursorData());
    p_slicer->updatePointerCursorData(String(), data.get());
  }
  grabber->resetLastPointerPosition();
  return TRUE;
}

void DisplayHandler::setDisplaySettings(const DisplayServerRemoteSettings& p_settings) {
  DisplayHandlerLevel& level = getLevel();
  level.m_displaySettings = p_settings;
  // Without the lock: a grabber may restart its thread for new settings.
  List<IScreenGrabber*> grabbers;
  takeScreenGrabbers(level, grabbers);
  for (auto it = grabbers.begin(); it != grabbers.end(); ++it) {
    (*it)->setDisplaySettings(p_settings);
  }
  releaseAll(grabbers);
}

// ---- Layout ----

bool_t DisplayHandler::getDisplayLayout(DisplayLayout& p_layout, Rect<int>& p_bounds) const {
  DisplayHandlerLevel& level = const_cast<DisplayHandler*>(this)->getLevel();
  {
    const RefPtr<IDisplayLayoutManager> manager =
        RefPtr<IDisplayLayoutManager>::adopt(takeHeld(level.m_layoutManagerMutex, level.m_layoutManager));
    if (manager == nullptr) {
      ZOR_LOG_WARN("Cannot get display layout with NULL display layout manager");
      return FALSE;
    }
    const bool_t found = manager->getDisplayLayout(p_layout);
    if (!found) {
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
  // Without the lock: the manager's change sets off its layout callbacks, which take it.
  const RefPtr<IDisplayLayoutManager> manager =
      RefPtr<IDisplayLayoutManager>::adopt(takeHeld(level.m_layoutManagerMutex, level.m_layoutManager));
  if (manager == nullptr) {
    ZOR_LOG_WARN("Cannot change display layout with NULL display layout manager");
    return FALSE;
  }
  const bool_t changed = manager->changeDisplayLayout(p_layout, p_error);
  if (!changed) {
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
