// The display handler against fake layout managers, screen and pointer cursor grabbers filed under
// their class GUIDs, and fake slicers: the manager of the highest priority for the display's type,
// one grabber per active monitor rebuilt on a layout change, the bounds of the active monitors,
// the slicers' registration and a fan-out that a slicer which never takes its screen cannot hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/remote/i_display_remote_channels.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/remote/i_remote_server_components.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/display_layout.h"
#include "zor_common/system/i_display_layout_manager.h"
#include "zor_common/system/i_system_display.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/recording_operations.h"
#include "zor_remote/remote_module.h"

namespace zor_display_handler_test {

using namespace zor;
using namespace zor_core_test;

// A display type no real layout manager serves.
constexpr SystemDisplayTypeEnum FAKE_TYPE = static_cast<SystemDisplayTypeEnum>(9);

// One journal is shared by all the fakes, so a test can compare the order of events across
// grabbers and channels, not just their number. It is static and outlives a test, which is why
// SetUp empties it.
std::vector<std::string>& journal() {
  static std::vector<std::string> s_journal;
  return s_journal;
}

// The layout that the fake managers report from getDisplayLayout. Writing to it alone tells the
// handler nothing; the handler hears of a change through the manager's callbacks, which change()
// runs.
DisplayLayout& currentLayout() {
  static DisplayLayout s_layout;
  return s_layout;
}

// Places the monitors side by side from the left, each 1920x1080. For DP-1, HDMI-1 and DP-2 the x
// positions are 0, 1920 and 3840.
void setMonitors(const std::vector<std::pair<std::string, bool>>& p_monitors) {
  currentLayout().m_monitorDisplays.clear();
  int32_t x = 0;
  for (const auto& [name, active] : p_monitors) {
    MonitorDisplay display;
    display.m_name = name.c_str();
    display.m_active = active ? TRUE : FALSE;
    display.m_rect = Rect<int32_t>(x, 0, 1920, 1080);
    // An inactive monitor takes up its width too, which leaves a gap between the active ones when
    // it stands in the middle.
    x += 1920;
    (void)currentLayout().m_monitorDisplays.pushBack(display.m_name, display, nullptr);
  }
}


// The three differ in their last byte alone, which is enough to make each manager a class of its
// own for the object factory.
const GUID_t MANAGER_GUIDS[3] = {{{0x5e, 0x1d, 0x7a, 0x21, 0, 0, 0x40, 0, 0x80, 0, 0, 0, 0, 0, 0xd0, 0x01}},
                                 {{0x5e, 0x1d, 0x7a, 0x21, 0, 0, 0x40, 0, 0x80, 0, 0, 0, 0, 0, 0xd0, 0x02}},
                                 {{0x5e, 0x1d, 0x7a, 0x21, 0, 0, 0x40, 0, 0x80, 0, 0, 0, 0, 0, 0xd0, 0x03}}};
// Priorities 1 and 3 for the fake display type, and 5 for another type.
const int32_t MANAGER_PRIORITIES[3] = {1, 3, 5};

// Declared ahead because startedManager() names the type while the template's own start() calls
// startedManager().
template <int N>
class FakeLayoutManager;
// The manager the handler started; only the one of priority 3 may be.
FakeLayoutManager<1>*& startedManager() {
  // Holds a plain pointer with no reference taken, written when the manager of index 1 starts. Use
  // it after the handler's start has succeeded and while that handler still exists; it is not
  // reset between tests.
  static FakeLayoutManager<1>* s_manager = nullptr;
  return s_manager;
}

// N picks the GUID, priority and display type. Index 0 has priority 1 and index 1 has priority 3,
// both for the fake type; index 2 has priority 5 for X11. A choice by priority alone would take
// index 2, and a choice by type alone could stop at index 0, so selecting index 1 shows that both
// count.
template <int N>
class FakeLayoutManager : public RecordingFake<IDisplayLayoutManager> {
 public:
  const GUID_t& getClassGUID() const override { return MANAGER_GUIDS[N]; }
  const String& getClassName() const override {
    static const String s_name((std::string("FakeLayoutManager") + std::to_string(N)).c_str());
    return s_name;
  }
  // Answers to the GUID shared by all layout managers as well as to its own, so that a search for
  // the shared one finds each of the three.
  bool_t findClassGUID(const GUID_t& p_guid) const override {
    return p_guid == ZOR_DISPLAY_LAYOUT_MANAGER_CLASS_GUID || p_guid == MANAGER_GUIDS[N] ? TRUE : FALSE;
  }
  const String& getLibName() const override {
    static const String s_name((std::string("manager") + std::to_string(N)).c_str());
    return s_name;
  }
  int32_t getPriority() const override { return MANAGER_PRIORITIES[N]; }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return N == 2 ? SystemDisplayTypeEnum::X11 : FAKE_TYPE; }
  bool_t validate() const override { return TRUE; }
  bool_t start() override {
    // The branch must be resolved at compile time: startedManager() holds a FakeLayoutManager<1>*,
    // so assigning this from another instantiation would not compile.
    if constexpr (N == 1) {
      startedManager() = this;
    }
    // The other two refuse to start, so a handler that picked one of them would not come up with a
    // working manager.
    return N == 1 ? TRUE : FALSE;
  }
  bool_t getDisplayLayout(DisplayLayout& p_layout) const override {
    p_layout = currentLayout();
    return TRUE;
  }
  // The layout callbacks are handed the manager and nothing else, so this pointer is how they can
  // get back to whoever installed them.
  void setUserData(void* p_data) override { m_userData = p_data; }
  void* getUserData() const override { return m_userData; }
  void setEventLayoutBeforeChange(DisplayLayoutEvent_FUNC p_event) override { m_before = p_event; }
  void setEventLayoutAfterChange(DisplayLayoutEvent_FUNC p_event) override { m_after = p_event; }
  // The display server's layout changes to the one now current.
  void change() {
    // Neither callback is checked for null, so the handler must have installed both, which the
    // tests ensure by starting it first. Put the new layout into currentLayout() before calling
    // this.
    m_before(this);
    m_after(this);
  }
  // A display server that applies a change at once reports it before the change returns.
  bool_t changeDisplayLayout(const DisplayLayout& p_layout, ChangeDisplayLayoutErrorTypeEnum*) override {
    // The new layout is stored before the callbacks run, so a handler that asks for the layout
    // from inside them already gets the new one.
    currentLayout() = p_layout;
    change();
    return TRUE;
  }
  void* m_userData = nullptr;
  DisplayLayoutEvent_FUNC m_before = nullptr;
  DisplayLayoutEvent_FUNC m_after = nullptr;
};

class FakeScreenGrabber : public RecordingFake<IScreenGrabber> {
 public:
  // Every registered class is made once whenever the handler looks for its layout managers: only
  // a grabber of a monitor counts.
  ~FakeScreenGrabber() override {
    if (m_monitor.getLength() != 0) {
      journal().push_back(std::string("grabber end ") + m_monitor.getData());
    }
  }
  const GUID_t& getClassGUID() const override { return ZOR_SCREEN_GRABBER_CLASS_GUID; }
  const String& getClassName() const override {
    static const String s_name("FakeScreenGrabber");
    return s_name;
  }
  void setMonitorName(const String& p_monitor) override { m_monitor = p_monitor; }
  const String& getMonitorName() const override { return m_monitor; }
  bool_t start() override {
    // The entry carries the name given by setMonitorName, so the handler has to name a grabber
    // before it starts it for the expected entries to match.
    journal().push_back(std::string("grabber start ") + m_monitor.getData());
    return TRUE;
  }
  // Journaled as "restart", apart from "start", so the tests can tell a grabber that was kept and
  // reset from one that was newly made.
  bool_t signalScreenReset() override {
    journal().push_back(std::string("grabber restart ") + m_monitor.getData());
    return TRUE;
  }
  bool_t isCaptureAvailable() const override { return TRUE; }
  // Hands back the monitor's own name, which lets a test see which grabber answered the query.
  bool_t getAdapter(MonitorAdapter& p_adapter) const override {
    p_adapter.m_name = m_monitor;
    return TRUE;
  }
  void updateLastScreenData() override {}
  String m_monitor;
};

class FakePointerCursorGrabber : public RecordingFake<IPointerCursorGrabber> {
 public:
  const GUID_t& getClassGUID() const override { return ZOR_POINTER_CURSOR_GRABBER_CLASS_GUID; }
  const String& getClassName() const override {
    static const String s_name("FakePointerCursorGrabber");
    return s_name;
  }
  bool_t start() override { return TRUE; }
};

class FakeSystemDisplay : public RecordingFake<ISystemDisplay> {
 public:
  SystemDisplayTypeEnum getSystemDisplayType() const override { return FAKE_TYPE; }
};


class FakeDisplayChannel
    : public RecordingFake<IServerDisplayRemoteChannel> {
 public:
  // The entry shows when the viewer was told relative to the grabbers' own entries; the tests
  // expect it after the last restart.
  bool_t sendLayoutChangedEvent() override {
    journal().push_back("layout changed");
    return TRUE;
  }
};

class FakeServerConnection : public RecordingFake<IServerToClientRemoteConnection> {
 public:
  // Gives back the reference that came with creating the channel, so the channel lives as long as
  // its connection unless someone else holds it.
  ~FakeServerConnection() override { m_channel->release(); }
  IServerDisplayRemoteChannel* getDisplayChannel() const override { return m_channel; }
  FakeDisplayChannel* m_channel = new FakeDisplayChannel();
};

// Counts the screens it is handed; with a handler it asks it about a monitor meanwhile.
class FakeSlicer : public RecordingFake<ISlicer> {
 public:
  void updateScreenData(const String&, IScreenData*) override {
    ++m_screens;
    if (m_handler != nullptr) {
      (void)m_handler->hasAtLeastOneSlicer(String("DP-1"));
    }
  }
  // Accepts DP-1 alone, so hasAtLeastOneSlicer can be seen to ask the slicers about the monitor
  // instead of just counting them.
  bool_t isMonitorAvailable(const String& p_monitor) const override {
    return std::string(p_monitor.getData()) == "DP-1" ? TRUE : FALSE;
  }
  IServerToClientRemoteConnection* getConnection(bool_t) const override { return m_connection; }
  int m_screens = 0;
  IDisplayHandler* m_handler = nullptr;
  // Not owned: the test creates the connection and releases it after the slicer that points to it.
  IServerToClientRemoteConnection* m_connection = nullptr;
};

class DisplayHandlerTest : public InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    m_appData->m_remoteInitializeFunction = &remoteInitialize;
    ASSERT_TRUE(m_appData->coreInitialize());
    zor_addObjectAllocator<FakeScreenGrabber>();
    zor_addObjectAllocator<FakePointerCursorGrabber>();
    captureStdout([&] { ASSERT_TRUE(m_appData->remoteInitialize()); });
    zor_addObjectAllocator<FakeLayoutManager<0>>();
    zor_addObjectAllocator<FakeLayoutManager<1>>();
    zor_addObjectAllocator<FakeLayoutManager<2>>();
    journal().clear();
    setMonitors({{"DP-1", true}, {"HDMI-1", false}, {"DP-2", true}});
    m_display = new FakeSystemDisplay();
    m_handler = zor_createObjectAs<IDisplayHandler>(String("DisplayHandler"));
    ASSERT_NE(m_handler, nullptr);
  }
  void TearDown() override {
    // The handler goes before the display it was started with, and both go before the application
    // data is torn down.
    m_handler->release();
    m_display->release();
    InstalledApplicationData::TearDown();
  }
  FakeSystemDisplay* m_display = nullptr;
  IDisplayHandler* m_handler = nullptr;
};

TEST_F(DisplayHandlerTest, StartsTheBestManagerOfItsDisplayAndAGrabberPerActiveMonitor) {
  // Before the start nothing is known of any monitor.
  MonitorAdapter early;
  // The name is filled in beforehand to show that a query before the start empties the adapter.
  // After the start, a query for a monitor without a grabber leaves it as it was, which the "kept"
  // check below shows.
  early.m_name = "early";
  EXPECT_FALSE(m_handler->getAdapter(String("DP-1"), early));
  EXPECT_EQ(early.m_name.getLength(), 0u);
  const std::string log = captureStdout([&] { ASSERT_TRUE(m_handler->start(m_display)); });
  EXPECT_TRUE(contains(log, "Selected display layout manager:manager1")) << log;
  // All grabbers start before the first one is restarted, and the inactive HDMI-1 gets none.
  EXPECT_EQ(journal(), (std::vector<std::string>{"grabber start DP-1", "grabber start DP-2", "grabber restart DP-1",
                                                 "grabber restart DP-2"}));
  EXPECT_TRUE(m_handler->isCaptureAvailable(String("DP-2")));
  EXPECT_FALSE(m_handler->isCaptureAvailable(String("HDMI-1")));
  MonitorAdapter adapter;
  adapter.m_name = "kept";
  EXPECT_FALSE(m_handler->getAdapter(String("HDMI-1"), adapter));
  EXPECT_EQ(std::string(adapter.m_name.getData()), "kept");
  EXPECT_TRUE(m_handler->getAdapter(String("DP-1"), adapter));
  EXPECT_EQ(std::string(adapter.m_name.getData()), "DP-1");
  EXPECT_TRUE(m_handler->updateLastScreenData(String("DP-1")));
  EXPECT_FALSE(m_handler->updateLastScreenData(String("HDMI-1")));

  // The bounds hold the two active monitors, not the inactive one between them.
  DisplayLayout layout;
  Rect<int> bounds;
  ASSERT_TRUE(m_handler->getDisplayLayout(layout, bounds));
  EXPECT_EQ(bounds.x, 0);
  // DP-1 covers x from 0 to 1920 and DP-2 from 3840 to 5760, so the box around both is 5760 wide,
  // gap included.
  EXPECT_EQ(bounds.width, 3 * 1920);
  EXPECT_EQ(bounds.height, 1080);
  // The layout changes here without any callback, so the zero width below can only come from
  // asking the manager again. With no active monitor the bounds are empty, yet the call still
  // succeeds.
  setMonitors({{"HDMI-1", false}});
  ASSERT_TRUE(m_handler->getDisplayLayout(layout, bounds));
  EXPECT_EQ(bounds.width, 0);

  const std::string again = captureStdout([&] { EXPECT_FALSE(m_handler->start(m_display)); });
  EXPECT_TRUE(contains(again, "Display handler already started")) << again;
}

TEST_F(DisplayHandlerTest, ALayoutChangeRebuildsTheGrabbersAndTellsEverySlicersViewer) {
  FakeServerConnection* connection = new FakeServerConnection();
  FakeSlicer* slicer = new FakeSlicer();
  slicer->m_connection = connection;
  ASSERT_TRUE(m_handler->pushBackSlicer(slicer));
  ASSERT_TRUE(m_handler->start(m_display));
  journal().clear();
  // DP-2 is in both layouts and is still ended and started anew: the rebuild replaces every
  // grabber instead of keeping those whose monitor stays.
  setMonitors({{"DP-2", true}, {"DP-3", true}});
  captureStdout([&] { startedManager()->change(); });
  EXPECT_EQ(journal(), (std::vector<std::string>{"grabber end DP-1", "grabber end DP-2", "grabber start DP-2",
                                                 "grabber start DP-3", "grabber restart DP-2", "grabber restart DP-3",
                                                 "layout changed"}));
  // An unchanged layout restarts every grabber and ends none.
  journal().clear();
  // Runs the after-change callback by itself, with the monitors the same as at the last rebuild.
  captureStdout([&] { startedManager()->m_after(startedManager()); });
  EXPECT_EQ(journal(), (std::vector<std::string>{"grabber restart DP-2", "grabber restart DP-3", "layout changed"}));
  // Taken off the handler's list before the test drops its reference, and the connection goes last
  // because the slicer returns it through a plain pointer.
  ASSERT_TRUE(m_handler->removeSlicer(slicer));
  slicer->release();
  connection->release();
}

TEST_F(DisplayHandlerTest, EverySlicerGetsEachScreenAndMayCallBackWhileItIsHandedOne) {
  FakeSlicer* first = new FakeSlicer();
  FakeSlicer* second = new FakeSlicer();
  // Removing a slicer that was not registered returns FALSE and logs its address, without
  // disturbing the registrations that follow.
  const std::string log = captureStdout([&] { EXPECT_FALSE(m_handler->removeSlicer(second)); });
  EXPECT_TRUE(contains(log, "Unable to find slicer:0x")) << log;
  ASSERT_TRUE(m_handler->pushBackSlicer(first));
  ASSERT_TRUE(m_handler->pushBackSlicer(second));
  EXPECT_TRUE(m_handler->hasAtLeastOneSlicer(String("DP-1")));
  EXPECT_FALSE(m_handler->hasAtLeastOneSlicer(String("DP-9")));
  // The first slicer asks the handler about its monitors while it is handed the screen: the
  // handler holds none of its locks while a slicer runs.
  first->m_handler = m_handler;
  for (int screen = 0; screen < 3; ++screen) {
    // A null screen will do because the fake slicers count the calls and leave the data alone.
    m_handler->updateScreenData(String("DP-1"), nullptr);
  }
  EXPECT_EQ(first->m_screens, 3);
  EXPECT_EQ(second->m_screens, 3);
  ASSERT_TRUE(m_handler->removeSlicer(first));
  m_handler->updateScreenData(String("DP-1"), nullptr);
  EXPECT_EQ(first->m_screens, 3);
  // The fourth screen reaches the remaining slicer alone: the counts end at 3 and 4.
  EXPECT_EQ(second->m_screens, 4);
  first->release();
  second->release();
}

// The handler asks its manager for a change without holding a lock of its own: the manager's
// layout callbacks, which take the handler's locks, may come before the change returns.
TEST_F(DisplayHandlerTest, AChangeThatTheManagerReportsBeforeItReturnsRebuildsTheGrabbers) {
  FakeServerConnection* connection = new FakeServerConnection();
  FakeSlicer* slicer = new FakeSlicer();
  slicer->m_connection = connection;
  ASSERT_TRUE(m_handler->pushBackSlicer(slicer));
  // The start installs the layout callbacks that the fake manager calls from inside
  // changeDisplayLayout.
  ASSERT_TRUE(m_handler->start(m_display));
  journal().clear();
  DisplayLayout wanted;
  MonitorDisplay display;
  display.m_name = "DP-3";
  display.m_active = TRUE;
  display.m_rect = Rect<int32_t>(0, 0, 1920, 1080);
  (void)wanted.m_monitorDisplays.pushBack(display.m_name, display, nullptr);
  captureStdout([&] { EXPECT_TRUE(m_handler->changeDisplayLayout(wanted, nullptr)); });
  // The whole rebuild, down to the viewer's notice, has happened by the time changeDisplayLayout
  // returns, because the fake reports the change on the same call.
  EXPECT_EQ(journal(), (std::vector<std::string>{"grabber end DP-1", "grabber end DP-2", "grabber start DP-3",
                                                 "grabber restart DP-3", "layout changed"}));
  ASSERT_TRUE(m_handler->removeSlicer(slicer));
  slicer->release();
  connection->release();
}

}  // namespace zor_display_handler_test
