// The screen grabber against fake captures filed under the capture class GUID, a fake system
// display and a fake display handler: which capture it chooses, how it paces its captures on the
// clock seam, that it hands on one screen per request, resends the last one when asked, refreshes
// a lost capture, and restarts on a reset.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/application/object_factory_slots_system.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/remote/i_remote_server_components.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/fake_clock.h"
#include "zor_common/system/i_screen_capture.h"
#include "zor_common/system/i_screen_data.h"
#include "zor_common/system/i_system_display.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/recording_operations.h"
#include "zor_remote/remote_module.h"
#include "zor_remote/server/screen_grabber.h"

namespace zor_screen_grabber_test {

using namespace zor;
using namespace zor_core_test;

// A display type no real capture serves.
constexpr SystemDisplayTypeEnum FAKE_TYPE = static_cast<SystemDisplayTypeEnum>(9);
// Sizes both the script's setups and the GUID table. SetUp registers one FakeCapture for each
// index below it, so a change here needs a matching change in both places.
constexpr int CAPTURES = 4;

// The cases fill this in by position, as in {"b", 9, FAKE_TYPE, false}, so the order of the fields
// matters to them. Fields left out keep these defaults, which describe a valid capture of the fake
// display's type.
struct CaptureSetup {
  std::string lib;
  int32_t priority = 0;
  SystemDisplayTypeEnum type = FAKE_TYPE;
  bool valid = true;
};

// What the fake captures do and what they and the handler saw; the grabber's thread and the
// test's share it under the mutex.
struct Script {
  // Not recursive: code that holds it must not call note, count or handovers, which lock it
  // themselves.
  std::mutex mutex;
  std::condition_variable changed;
  CaptureSetup captures[CAPTURES];
  // Events of the captures and of the handler go into one list, so a test can compare their order
  // across both.
  std::vector<std::string> journal;
  // Fake-clock microseconds at each captureScreenData.
  std::vector<int64_t> captureTimes;
  // Each entry holds a reference taken in updateScreenData and given back by resetScript. Screens
  // kept alive cannot share an address, so comparing pointers tells a resent screen from a new
  // one.
  std::vector<IScreenData*> handedOver;
  // This and the next two count down: each failing call takes one off, and at zero the calls
  // succeed again.
  int initializeFailures = 0;
  int lostCaptures = 0;
  int refreshFailures = 0;
  // When false, a capture returns null without raising the lost flag, meaning that nothing has
  // changed on screen.
  bool newScreens = true;
  int64_t firstCaptureNanoseconds = 0;
  // Not owned. While it is null, captures record time 0 and firstCaptureNanoseconds has no effect.
  zor_common_test::FakeClock* clock = nullptr;

  void note(const std::string& p_event) {
    std::lock_guard<std::mutex> lock(mutex);
    journal.push_back(p_event);
    changed.notify_all();
  }
  // Waits at most 10 s for p_done, read under the mutex.
  bool waitFor(const std::function<bool()>& p_done) {
    // The condition runs with this lock held, so it must read the fields directly; calling count
    // or handovers from it would lock the mutex twice.
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(10), p_done);
  }
  // Polls p_done every millisecond for at most 10 s, for what nobody notifies.
  static bool pollFor(const std::function<bool()>& p_done) {
    // Unlike in waitFor, the condition runs here without the mutex, so it may call count or
    // handovers.
    for (int i = 0; i < 10000; ++i) {
      if (p_done()) {
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One last look, for a condition that came true during the final sleep.
    return p_done();
  }
  size_t count(const std::string& p_event) {
    std::lock_guard<std::mutex> lock(mutex);
    size_t found = 0;
    for (const std::string& event : journal) {
      // The whole text must match, so counting "initialize 0" leaves out "initialize failed 0".
      found += event == p_event ? 1 : 0;
    }
    return found;
  }
  size_t handovers() {
    std::lock_guard<std::mutex> lock(mutex);
    return handedOver.size();
  }
};

// The object factory makes the captures, so no script can be passed to their constructors; they
// all reach this one instead. A function-local static is created once even when two threads ask
// together.
Script& script() {
  static Script s_script;
  return s_script;
}

// Call it with no grabber thread running, since a thread still capturing would write into the
// fresh journal.
void resetScript() {
  Script& s = script();
  std::lock_guard<std::mutex> lock(s.mutex);
  for (CaptureSetup& capture : s.captures) {
    capture = CaptureSetup();
  }
  s.journal.clear();
  s.captureTimes.clear();
  for (IScreenData* screen : s.handedOver) {
    screen->release();
  }
  s.handedOver.clear();
  s.initializeFailures = 0;
  s.lostCaptures = 0;
  s.refreshFailures = 0;
  s.newScreens = true;
  s.firstCaptureNanoseconds = 0;
  s.clock = nullptr;
}


// Indexed by the template argument of FakeCapture, which gives each of the four an identity of its
// own.
const GUID_t CAPTURE_GUIDS[CAPTURES] = {{{0x5c, 0x6e, 0x0a, 0x31, 0, 0, 0x40, 0, 0x80, 0, 0, 0, 0, 0, 0xc0, 0x01}},
                                        {{0x5c, 0x6e, 0x0a, 0x31, 0, 0, 0x40, 0, 0x80, 0, 0, 0, 0, 0, 0xc0, 0x02}},
                                        {{0x5c, 0x6e, 0x0a, 0x31, 0, 0, 0x40, 0, 0x80, 0, 0, 0, 0, 0, 0xc0, 0x03}},
                                        {{0x5c, 0x6e, 0x0a, 0x31, 0, 0, 0x40, 0, 0x80, 0, 0, 0, 0, 0, 0xc0, 0x04}}};

// Capture N of the script; every instance reads its capture when asked, so a case sets the captures
// before the grabber starts.
template <int N>
class FakeCapture : public RecordingFake<IScreenCapture> {
 public:
  const GUID_t& getClassGUID() const override { return CAPTURE_GUIDS[N]; }
  const String& getClassName() const override {
    static const String s_name((std::string("FakeCapture") + std::to_string(N)).c_str());
    return s_name;
  }
  // Answering to the shared capture class GUID makes this fake count as a screen capture; its own
  // GUID tells it from the other three.
  bool_t findClassGUID(const GUID_t& p_guid) const override {
    return p_guid == ZOR_SCREEN_CAPTURE_CLASS_GUID || p_guid == CAPTURE_GUIDS[N] ? TRUE : FALSE;
  }
  // The interface wants a reference, so the name is copied into this instance while the mutex is
  // held. The next call on the same instance replaces the text.
  const String& getLibName() const override {
    std::lock_guard<std::mutex> lock(script().mutex);
    m_lib = script().captures[N].lib.c_str();
    return m_lib;
  }
  int32_t getPriority() const override {
    std::lock_guard<std::mutex> lock(script().mutex);
    return script().captures[N].priority;
  }
  SystemDisplayTypeEnum getSystemDisplayType() const override {
    std::lock_guard<std::mutex> lock(script().mutex);
    return script().captures[N].type;
  }
  bool_t validate() const override {
    std::lock_guard<std::mutex> lock(script().mutex);
    return script().captures[N].valid ? TRUE : FALSE;
  }
  void setSystemDisplay(ISystemDisplay*) override {}
  void setMonitorName(const String& p_name) override { script().note("monitor " + std::string(p_name.getData())); }
  // The width and the adapter id carry the capture's number, so the grabber's answers show which
  // one it chose: capture 2 gives 642 and 102.
  uint32_t getScreenWidth() const override { return 640 + N; }
  uint32_t getScreenHeight() const override { return 480; }
  void getAdapter(MonitorAdapter& p_adapter) const override { p_adapter.m_id = 100 + N; }
  bool_t initialize() override {
    bool_t ok = TRUE;
    {
      // The lock ends with this block because note, called below, takes the same mutex.
      std::lock_guard<std::mutex> lock(script().mutex);
      if (script().initializeFailures > 0) {
        --script().initializeFailures;
        ok = FALSE;
      }
    }
    script().note((ok ? "initialize " : "initialize failed ") + std::to_string(N));
    return ok;
  }
  bool_t refresh() override {
    bool_t ok = TRUE;
    {
      std::lock_guard<std::mutex> lock(script().mutex);
      if (script().refreshFailures > 0) {
        --script().refreshFailures;
        ok = FALSE;
      }
    }
    script().note(ok ? "refresh" : "refresh failed");
    return ok;
  }
  IScreenData* captureScreenData(bool_t* p_lost, bool_t* p_live) override {
    Script& s = script();
    // Held for the whole call, which is why the journal is written directly and not through note.
    std::lock_guard<std::mutex> lock(s.mutex);
    *p_lost = FALSE;
    *p_live = TRUE;
    s.journal.push_back("capture");
    // Taken before the clock is advanced below, so it is the moment the capture began. Nanoseconds
    // become microseconds: 1000000000 is recorded as 1000000.
    s.captureTimes.push_back(s.clock != nullptr ? s.clock->get() / 1000 : 0);
    s.changed.notify_all();
    // Holds for the first capture since resetScript; later ones take no fake time.
    if (s.captureTimes.size() == 1 && s.clock != nullptr) {
      s.clock->advance(s.firstCaptureNanoseconds);
    }
    // Checked before newScreens, so a lost capture is reported as lost even when there is nothing
    // new to show.
    if (s.lostCaptures > 0) {
      --s.lostCaptures;
      *p_lost = TRUE;
      return nullptr;
    }
    if (!s.newScreens) {
      return nullptr;
    }
    return zor_createObjectAs<IScreenData>(String("ScreenData"));
  }

 private:
  mutable String m_lib;
};

// Its type equals the default in CaptureSetup, so a capture fits this display unless its case
// names another type such as X11.
class FakeSystemDisplay : public RecordingFake<ISystemDisplay> {
 public:
  SystemDisplayTypeEnum getSystemDisplayType() const override { return FAKE_TYPE; }
};

class FakeDisplayHandler : public RecordingFake<IDisplayHandler> {
 public:
  ISystemDisplay* getSystemDisplay() const override { return m_display; }
  void updateScreenData(const String& p_monitor, IScreenData* p_data) override {
    Script& s = script();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.journal.push_back("screen for " + std::string(p_monitor.getData()));
    // The pointer is kept after the call returns, so it needs a reference of its own.
    p_data->addRef();
    s.handedOver.push_back(p_data);
    s.changed.notify_all();
  }
  ISystemDisplay* m_display = nullptr;
};

class ScreenGrabberTest : public InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    resetScript();
    m_appData->m_remoteInitializeFunction = &remoteInitialize;
    ASSERT_TRUE(m_appData->coreInitialize());
    captureStdout([&] { ASSERT_TRUE(m_appData->remoteInitialize()); });
    zor_addObjectAllocator<FakeCapture<0>>();
    zor_addObjectAllocator<FakeCapture<1>>();
    zor_addObjectAllocator<FakeCapture<2>>();
    zor_addObjectAllocator<FakeCapture<3>>();
    // The fixture owns the first reference to both. The handler merely borrows the display, so
    // TearDown releases the handler first.
    m_display = new FakeSystemDisplay();
    m_handler = new FakeDisplayHandler();
    m_handler->m_display = m_display;
  }
  void TearDown() override {
    // Null when the test has released its grabber itself. The grabber goes first because its
    // thread uses the script, the handler and the display that are taken apart below.
    if (m_grabber != nullptr) {
      m_grabber->release();
    }
    resetScript();
    m_handler->release();
    m_display->release();
    InstalledApplicationData::TearDown();
  }

  // A grabber of "DP-1" made by type name, allowed p_captures, at p_rate screens a second.
  void makeGrabber(const char* p_captures, uint16_t p_rate) {
    m_grabber = zor_createObjectAs<IScreenGrabber>(String("ScreenGrabber"));
    ASSERT_NE(m_grabber, nullptr);
    DisplayServerRemoteSettings settings;
    settings.m_screenCaptures = p_captures;
    settings.m_screenCaptureFramerate = p_rate;
    // Settings, monitor name and handler are all in place before a test calls start, because the
    // new thread chooses its capture from them.
    m_grabber->setDisplaySettings(settings);
    m_grabber->setMonitorName(String("DP-1"));
    m_grabber->setDisplayHandler(m_handler);
  }
  // Entry i describes FakeCapture<i>, so the list may have at most CAPTURES entries. Slots beyond
  // its end keep what they had.
  void setCaptures(const std::vector<CaptureSetup>& p_setups) {
    std::lock_guard<std::mutex> lock(script().mutex);
    for (size_t i = 0; i < p_setups.size(); ++i) {
      script().captures[i] = p_setups[i];
    }
  }
  bool waitForHandovers(size_t p_count) {
    // Reads the size directly, since handovers would lock the mutex that waitFor already holds.
    return script().waitFor([&] { return script().handedOver.size() >= p_count; });
  }

  FakeSystemDisplay* m_display = nullptr;
  FakeDisplayHandler* m_handler = nullptr;
  IScreenGrabber* m_grabber = nullptr;
};

// The setups stand in the order of the capture numbers, so chosen is both the index into them and
// the N of the FakeCapture expected.
struct ChoiceCase {
  const char* name;
  const char* captures;
  std::vector<CaptureSetup> setups;
  // -1: none may be chosen.
  int chosen;
};

TEST_F(ScreenGrabberTest, ChoosesTheAllowedCaptureOfTheDisplaysTypeWithTheHighestPriority) {
  const SystemDisplayTypeEnum x11 = SystemDisplayTypeEnum::X11;
  // In "a, c" the space after the comma does not matter: b has priority 9 but is not listed, so c
  // with 3 beats a with 1. In "A,b " neither name matches, one for its case and the other for its
  // trailing space.
  const ChoiceCase cases[] = {
      {"highest priority", "a,b,c", {{"a", 1}, {"b", 5}, {"c", 3}}, 1},
      {"first of equals", "a,b,c", {{"a", 2}, {"b", 4}, {"c", 4}}, 1},
      {"library not listed", "a, c", {{"a", 1}, {"b", 9}, {"c", 3}}, 2},
      {"other display type", "a,b", {{"a", 1}, {"b", 9, x11}}, 0},
      {"not valid", "a,b", {{"a", 1}, {"b", 9, FAKE_TYPE, false}}, 0},
      {"names compared exactly", "A,b ", {{"a", 1}, {"b", 9}}, -1},
      {"empty list", "", {{"a", 1}, {"b", 9}}, -1},
      {"no library listed is registered", "none", {{"a", 1}, {"b", 9}}, -1},
  };
  for (const ChoiceCase& choice : cases) {
    SCOPED_TRACE(choice.name);
    resetScript();
    setCaptures(choice.setups);
    makeGrabber(choice.captures, 0);
    // No grabber thread runs yet, so this needs no lock.
    script().newScreens = false;
    const std::string log = captureStdout([&] {
      // Succeeds even where nothing can be chosen, because the choice is made on the new thread.
      // The getters are therefore asked after a first capture has been seen.
      ASSERT_TRUE(m_grabber->start());
      if (choice.chosen >= 0) {
        ASSERT_TRUE(script().waitFor([] { return !script().captureTimes.empty(); }));
        EXPECT_TRUE(m_grabber->isCaptureAvailable());
        EXPECT_EQ(m_grabber->getScreenWidth(), 640u + choice.chosen);
        MonitorAdapter adapter;
        EXPECT_TRUE(m_grabber->getAdapter(adapter));
        EXPECT_EQ(adapter.m_id, 100u + choice.chosen);
      }
      // The release joins the thread, which has logged what it chose by then.
      m_grabber->release();
      m_grabber = nullptr;
    });
    if (choice.chosen >= 0) {
      EXPECT_EQ(script().count("initialize " + std::to_string(choice.chosen)), 1u);
      // This event carries no capture number, so a count of one means that no other capture was
      // given the monitor name.
      EXPECT_EQ(script().count("monitor DP-1"), 1u);
      EXPECT_TRUE(contains(log, "Selected screen capture:" + choice.setups[choice.chosen].lib + " for monitor:DP-1"))
          << log;
    } else {
      EXPECT_TRUE(contains(log, "Cannot initialize screen grabber. No screen capture has been selected")) << log;
      EXPECT_EQ(script().count("capture"), 0u);
    }
  }
}

TEST_F(ScreenGrabberTest, WithoutACaptureTheGettersWarnAndAResetStartsNothing) {
  makeGrabber("a", 0);
  MonitorAdapter adapter;
  // Differs from the 0 expected below, which shows that a failing getAdapter clears the record
  // instead of leaving it alone.
  adapter.m_id = 7;
  const std::string log = captureStdout([&] {
    EXPECT_FALSE(m_grabber->isCaptureAvailable());
    EXPECT_EQ(m_grabber->getScreenWidth(), 0u);
    EXPECT_EQ(m_grabber->getScreenHeight(), 0u);
    EXPECT_FALSE(m_grabber->getAdapter(adapter));
    EXPECT_TRUE(m_grabber->signalScreenReset());
  });
  EXPECT_TRUE(contains(log, "Unable to get screen width, screen capture is NULL")) << log;
  EXPECT_TRUE(contains(log, "Unable to get screen height, screen capture is NULL")) << log;
  EXPECT_TRUE(contains(log, "Unable to get adapter, screen capture is NULL")) << log;
  EXPECT_EQ(adapter.m_id, 0u);
  EXPECT_EQ(script().count("initialize 0"), 0u);
  EXPECT_EQ(m_grabber->getLastScreenData(), nullptr);
}

TEST_F(ScreenGrabberTest, HandsOnOneScreenPerRequestAndResendsTheLastWhenAsked) {
  setCaptures({{"a", 1}});
  makeGrabber("a", 0);
  // An initialisation that fails is retried.
  script().initializeFailures = 1;
  ASSERT_TRUE(m_grabber->start());
  const std::string again = captureStdout([&] { EXPECT_FALSE(m_grabber->start()); });
  EXPECT_TRUE(contains(again, "Screen capture has been already started before")) << again;
  // The first screen comes without any call of signalScreenCapture.
  ASSERT_TRUE(waitForHandovers(1));
  EXPECT_EQ(script().count("initialize failed 0"), 1u);
  EXPECT_EQ(script().count("initialize 0"), 1u);
  // Nobody asked for the next screen: the grabber captures nothing more meanwhile.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(script().count("capture"), 1u);
  IScreenData* last = m_grabber->getLastScreenData();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last, script().handedOver[0]);
  // getLastScreenData hands out a reference that the caller has to give back.
  last->release();

  m_grabber->signalScreenCapture();
  ASSERT_TRUE(waitForHandovers(2));
  EXPECT_NE(script().handedOver[1], script().handedOver[0]);

  // With nothing new on screen, a request to resend hands the last screen on again, once.
  {
    // The grabber's thread is running by now, so this change needs the mutex, unlike the one made
    // before start.
    std::lock_guard<std::mutex> lock(script().mutex);
    script().newScreens = false;
  }
  m_grabber->updateLastScreenData();
  ASSERT_TRUE(waitForHandovers(3));
  EXPECT_EQ(script().handedOver[2], script().handedOver[1]);
  // Journal entries and captureTimes grow together, so the two can be compared: with 4 captures so
  // far, the wait ends at 7. Three more captures without another handover show that the resend
  // happened once. The count is taken outside the condition because count locks the mutex.
  const size_t captures = script().count("capture");
  ASSERT_TRUE(script().waitFor([&] { return script().captureTimes.size() > captures + 2; }));
  EXPECT_EQ(script().handovers(), 3u);
  EXPECT_EQ(script().count("screen for DP-1"), 3u);
}

TEST_F(ScreenGrabberTest, ALostCaptureIsRefreshedUntilItWorksAndAResetChoosesAfresh) {
  setCaptures({{"a", 1}});
  makeGrabber("a", 0);
  {
    std::lock_guard<std::mutex> lock(script().mutex);
    script().lostCaptures = 1;
    script().refreshFailures = 1;
  }
  ASSERT_TRUE(m_grabber->start());
  ASSERT_TRUE(waitForHandovers(1));
  {
    std::lock_guard<std::mutex> lock(script().mutex);
    // The full sequence fixes the order: the name is set before initialisation, a failed refresh
    // leads to another refresh and not to a capture, and the lost capture hands nothing on.
    EXPECT_EQ(script().journal, (std::vector<std::string>{"monitor DP-1", "initialize 0", "capture", "refresh failed",
                                                          "refresh", "capture", "screen for DP-1"}));
  }
  // A reset while the grabber waits for a request ends its thread, drops the last screen and
  // starts a thread that chooses and initialises again and captures at once.
  EXPECT_TRUE(m_grabber->signalScreenReset());
  ASSERT_TRUE(waitForHandovers(2));
  EXPECT_EQ(script().count("initialize 0"), 2u);
  IScreenData* last = m_grabber->getLastScreenData();
  EXPECT_EQ(last, script().handedOver[1]);
  // A failed EXPECT does not end the test, so a null pointer can get this far.
  if (last != nullptr) {
    last->release();
  }
}

TEST_F(ScreenGrabberTest, APacedGrabberCapturesOnAGridThatASlowCaptureDoesNotShift) {
  // 1000000000 ns are the 1000000 us of start. At 30 screens a second the grid step is 1000000 /
  // 30 = 33333 us, truncated.
  zor_common_test::FakeClock clock(1000000000);
  const int64_t start = 1000000;
  {
    std::lock_guard<std::mutex> lock(script().mutex);
    script().clock = &clock;
    // The first capture takes 100 ms.
    script().firstCaptureNanoseconds = 100000000;
  }
  setCaptures({{"a", 1}});
  makeGrabber("a", 30);
  ASSERT_TRUE(m_grabber->start());
  ASSERT_TRUE(waitForHandovers(1));
  // The deadline after the slow capture has passed: the next one is made at once, and the one
  // after it waits for the grid point after it, start + 4 x 33333 us.
  m_grabber->signalScreenCapture();
  // This capture is made at start + 100000. The grid points at 33333, 66666 and 99999 have passed
  // and are not made up for.
  ASSERT_TRUE(waitForHandovers(2));
  m_grabber->signalScreenCapture();
  const int64_t gridPoint = start + 4 * 33333;
  // One microsecond short of the grid point: the clock shows 1133331 us and the deadline is
  // 1133332.
  clock.set((gridPoint - 1) * 1000);
  // Taken after the clock was set, so the reads counted from here see the time just before the
  // deadline.
  const uint64_t reads = clock.reads();
  // Three reads: a turn that captured would have called the capture before its third.
  EXPECT_TRUE(Script::pollFor([&] { return clock.reads() >= reads + 3; }));
  EXPECT_EQ(script().count("capture"), 2u);
  clock.set(gridPoint * 1000);
  EXPECT_TRUE(waitForHandovers(3));
  // The grabber's thread ends before the clock does.
  m_grabber->release();
  m_grabber = nullptr;
  std::lock_guard<std::mutex> lock(script().mutex);
  // The script outlives this test's local clock, so it must not keep the pointer.
  script().clock = nullptr;
  EXPECT_EQ(script().captureTimes, (std::vector<int64_t>{start, start + 100000, gridPoint}));
}

}  // namespace zor_screen_grabber_test
