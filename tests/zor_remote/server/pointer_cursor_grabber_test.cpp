// The pointer cursor grabber against a fake system display and a fake display handler: when two
// captured cursors count as the same, and that its polling thread reports a cursor or a position
// only when it changed, once more after a reset, and again after a desktop switch.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/application/object_factory_slots_system.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/remote/i_remote_server_components.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_common/system/i_system_display.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/recording_operations.h"
#include "zor_remote/remote_module.h"
#include "zor_remote/server/pointer_cursor_grabber.h"

namespace zor_pointer_cursor_grabber_test {

using namespace zor;
using namespace zor_core_test;

// A 4 x 4 BGRA image of one byte value, or none for a negative value.
IImage* makeImage(int p_value) {
  // Null is how a shape says that a cursor lacks this image, and makeCursor then skips the setter.
  if (p_value < 0) {
    return nullptr;
  }
  IImage* image = zor_createObject<IImage>();
  image->init(4, 4, 0, PixelFormatEnum::BGRA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  // Fills whole rows by the pitch, any padding included, so two images made from the same value
  // agree in every byte of their four rows.
  std::memset(image->getData(), p_value, static_cast<size_t>(image->getPitch()) * 4);
  return image;
}

// The tests fill this by position, so the order of the fields matters: {TYPE_COLOR, 3, 4, 7} is
// hot spot (3, 4) with colour bytes of 7 and no masks. An image value of -1 means no image, while
// 0 is an image of zero bytes.
struct CursorShape {
  PointerCursorTypeEnum type = PointerCursorTypeEnum::TYPE_COLOR;
  int hotX = 0;
  int hotY = 0;
  int color = -1;
  int andMask = -1;
  int xorMask = -1;
};

IPointerCursorData* makeCursor(const CursorShape& p_shape) {
  IPointerCursorData* cursor = zor_createObjectAs<IPointerCursorData>(String("PointerCursorData"));
  PointerCursorDataReserved* reserved = cursor->getPointerCursorDataReserved();
  reserved->setType(p_shape.type);
  reserved->setHotSpot(Vector2<int>(p_shape.hotX, p_shape.hotY));
  // The order here has to match the setters chosen by index in the loop: colour, AND mask, XOR
  // mask.
  const int values[3] = {p_shape.color, p_shape.andMask, p_shape.xorMask};
  for (int i = 0; i < 3; ++i) {
    IImage* image = makeImage(values[i]);
    if (image == nullptr) {
      continue;
    }
    if (i == 0) {
      reserved->setColorImage(image);
    } else if (i == 1) {
      reserved->setANDMaskImage(image);
    } else {
      reserved->setXORMaskImage(image);
    }
    // The cursor keeps the image from here on, so the reference makeImage returned is given up.
    image->release();
  }
  return cursor;
}

// The display's pointer and what the handler was told, shared by the polling thread and the
// test under the mutex.
struct Pointer {
  std::mutex mutex;
  // Notified at each poll and at each report, so a waiting test looks again whenever something it
  // may be counting has changed.
  std::condition_variable changed;
  // No cursor is captured while absent.
  bool present = true;
  CursorShape shape;
  Vector2<double> position{10.0, 20.0};
  // Real time of each poll.
  std::vector<std::chrono::steady_clock::time_point> polls;
  std::vector<PointerCursorTypeEnum> cursorsReported;
  std::vector<Vector2<double>> positionsReported;

  // The condition runs with the mutex held. It must read the fields directly: calling cursors() or
  // positions() from it would lock the same non-recursive mutex twice. The result is FALSE if the
  // condition still does not hold after 10 seconds, so a silent thread fails the test instead of
  // hanging it.
  bool waitFor(const std::function<bool()>& p_done) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(10), p_done);
  }
  // Waits for p_more polls after the present ones.
  bool waitForPolls(size_t p_more) {
    size_t target = 0;
    {
      // Held only while the target is worked out, because waitFor takes the same mutex.
      std::lock_guard<std::mutex> lock(mutex);
      target = polls.size() + p_more;
    }
    return waitFor([&] { return polls.size() >= target; });
  }
  size_t cursors() {
    std::lock_guard<std::mutex> lock(mutex);
    return cursorsReported.size();
  }
  size_t positions() {
    std::lock_guard<std::mutex> lock(mutex);
    return positionsReported.size();
  }
};


class FakeSystemDisplay : public RecordingFake<ISystemDisplay> {
 public:
  explicit FakeSystemDisplay(Pointer& p_pointer) : m_pointer(p_pointer) {}
  // A new cursor object each time, as a display captures it afresh.
  IPointerCursorData* capturePointerCursor() override {
    std::lock_guard<std::mutex> lock(m_pointer.mutex);
    m_pointer.polls.push_back(std::chrono::steady_clock::now());
    m_pointer.changed.notify_all();
    // Since the object is new at each poll, the grabber cannot tell a still cursor by its pointer
    // and has to compare contents. The fake keeps no reference, so the cursor is the caller's to
    // release.
    return m_pointer.present ? makeCursor(m_pointer.shape) : nullptr;
  }
  bool_t getPointerPosition(Vector2<double>& p_position) override {
    std::lock_guard<std::mutex> lock(m_pointer.mutex);
    p_position = m_pointer.position;
    return TRUE;
  }
  Pointer& m_pointer;
};

// Stands at both ends of the grabber: it supplies the display to poll and records what comes back.
// The updates arrive on the polling thread, hence the lock around each record.
class FakeDisplayHandler : public RecordingFake<IDisplayHandler> {
 public:
  explicit FakeDisplayHandler(Pointer& p_pointer) : m_pointer(p_pointer) {}
  ISystemDisplay* getSystemDisplay() const override { return m_display; }
  void updatePointerCursorData(const String& p_monitor, IPointerCursorData* p_data) override {
    EXPECT_EQ(p_monitor.getLength(), 0u);
    std::lock_guard<std::mutex> lock(m_pointer.mutex);
    // Only the kind is kept, so no reference to the cursor has to be held after the call.
    m_pointer.cursorsReported.push_back(p_data->getType());
    m_pointer.changed.notify_all();
  }
  void updatePointerPosition(const Vector2<double>& p_position) override {
    std::lock_guard<std::mutex> lock(m_pointer.mutex);
    m_pointer.positionsReported.push_back(p_position);
    m_pointer.changed.notify_all();
  }
  Pointer& m_pointer;
  ISystemDisplay* m_display = nullptr;
};

class PointerCursorGrabberTest : public InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    // Has to be set before remoteInitialize is called on the application data below, which is what
    // runs it.
    m_appData->m_remoteInitializeFunction = &remoteInitialize;
    ASSERT_TRUE(m_appData->coreInitialize());
    captureStdout([&] { ASSERT_TRUE(m_appData->remoteInitialize()); });
    m_display = new FakeSystemDisplay(m_pointer);
    m_handler = new FakeDisplayHandler(m_pointer);
    // The grabber is given only the handler and reaches the display through it, so this link must
    // be in place before a grabber starts.
    m_handler->m_display = m_display;
  }
  void TearDown() override {
    // The grabber goes first because its thread is still polling when a test ends, and it uses the
    // handler, the display and m_pointer.
    if (m_grabber != nullptr) {
      m_grabber->release();
    }
    m_handler->release();
    m_display->release();
    InstalledApplicationData::TearDown();
  }
  // Tests set the shape before calling this, because polling begins at once and the default shape
  // would otherwise be reported first. The handler must be set before start for the same reason.
  void startGrabber() {
    m_grabber = zor_createObjectAs<IPointerCursorGrabber>(String("PointerCursorGrabber"));
    ASSERT_NE(m_grabber, nullptr);
    m_grabber->setDisplayHandler(m_handler);
    ASSERT_TRUE(m_grabber->start());
  }
  // Applies a change under the mutex, so that the polling thread never reads a half-written shape
  // or position.
  template <typename F>
  void changePointer(F p_change) {
    std::lock_guard<std::mutex> lock(m_pointer.mutex);
    p_change(m_pointer);
  }

  Pointer m_pointer;
  FakeSystemDisplay* m_display = nullptr;
  FakeDisplayHandler* m_handler = nullptr;
  IPointerCursorGrabber* m_grabber = nullptr;
};

struct SameCase {
  const char* name;
  CursorShape last;
  CursorShape next;
  bool same;
};

TEST_F(PointerCursorGrabberTest, TwoCursorsAreTheSameWhenTheirKindHotSpotAndImagesAgree) {
  using T = PointerCursorTypeEnum;
  // Each row compares two cursors that differ in at most one respect. {T::MONOCHROME, 0, 0, -1, 1,
  // 2} is hot spot (0, 0), no colour image, AND mask bytes of 1 and XOR mask bytes of 2. In the
  // last row the AND mask of 0 is still an image, so it is the bytes that differ and not its
  // presence.
  const SameCase cases[] = {
      {"invisible, same hot spot", {T::INVISIBLE, 1, 1}, {T::INVISIBLE, 1, 1}, true},
      {"invisible, other hot spot", {T::INVISIBLE, 1, 1}, {T::INVISIBLE, 2, 1}, false},
      {"none", {T::NONE}, {T::NONE}, true},
      {"colour, equal pixels", {T::TYPE_COLOR, 3, 4, 7}, {T::TYPE_COLOR, 3, 4, 7}, true},
      {"colour, other pixels", {T::TYPE_COLOR, 3, 4, 7}, {T::TYPE_COLOR, 3, 4, 8}, false},
      {"colour moved to another hot spot", {T::TYPE_COLOR, 3, 4, 7}, {T::TYPE_COLOR, 4, 4, 7}, false},
      {"colour image gone", {T::TYPE_COLOR, 0, 0, 7}, {T::TYPE_COLOR, 0, 0, -1}, false},
      {"other kind", {T::TYPE_COLOR, 0, 0, 7}, {T::MASKED_COLOR, 0, 0, 7}, false},
      {"masked colour, other mask", {T::MASKED_COLOR, 0, 0, 7, 1}, {T::MASKED_COLOR, 0, 0, 7, 2}, false},
      {"masked colour, equal", {T::MASKED_COLOR, 0, 0, 7, 1}, {T::MASKED_COLOR, 0, 0, 7, 1}, true},
      {"monochrome, equal masks", {T::MONOCHROME, 0, 0, -1, 1, 2}, {T::MONOCHROME, 0, 0, -1, 1, 2}, true},
      {"monochrome, other XOR mask", {T::MONOCHROME, 0, 0, -1, 1, 2}, {T::MONOCHROME, 0, 0, -1, 1, 3}, false},
      {"monochrome, other AND mask", {T::MONOCHROME, 0, 0, -1, 1, 2}, {T::MONOCHROME, 0, 0, -1, 0, 2}, false},
  };
  for (const SameCase& sameCase : cases) {
    SCOPED_TRACE(sameCase.name);
    IPointerCursorData* last = makeCursor(sameCase.last);
    IPointerCursorData* next = makeCursor(sameCase.next);
    // The two cursors and their images are separate objects even when built from equal shapes, so
    // TRUE can only come from comparing what they hold.
    EXPECT_EQ(zor_isSamePointerCursor(last, next), sameCase.same ? TRUE : FALSE);
    last->release();
    next->release();
  }
}

TEST_F(PointerCursorGrabberTest, AStillPointerIsReportedOnceAndOnceMoreAfterAReset) {
  changePointer([](Pointer& p) { p.shape = CursorShape{PointerCursorTypeEnum::INVISIBLE, 2, 2}; });
  startGrabber();
  // A second start is refused with a message and leaves the running thread alone, as the polls
  // awaited next show.
  const std::string again = captureStdout([&] { EXPECT_FALSE(m_grabber->start()); });
  EXPECT_TRUE(contains(again, "Pointer cursor capture has been already started before")) << again;
  // Six polls of an unchanged pointer, of which only the first may lead to a report.
  ASSERT_TRUE(m_pointer.waitForPolls(6));
  EXPECT_EQ(m_pointer.cursors(), 1u);
  EXPECT_EQ(m_pointer.positions(), 1u);
  IPointerCursorData* last = m_grabber->getLastPointerCursorData();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->getType(), PointerCursorTypeEnum::INVISIBLE);
  last->release();
  {
    std::lock_guard<std::mutex> lock(m_pointer.mutex);
    // The polls are at least the interval apart (a loaded machine only makes them later).
    for (size_t i = 1; i < m_pointer.polls.size(); ++i) {
      // 16666 microseconds is a sixtieth of a second, cut to whole microseconds. Only the lower
      // bound is checked.
      EXPECT_GE(std::chrono::duration_cast<std::chrono::microseconds>(m_pointer.polls[i] - m_pointer.polls[i - 1])
                    .count(),
                16666);
    }
  }

  // Forgets the position alone: the same (10, 20) is reported a second time, while the count of
  // cursors stays at 1.
  m_grabber->resetLastPointerPosition();
  ASSERT_TRUE(m_pointer.waitForPolls(4));
  EXPECT_EQ(m_pointer.cursors(), 1u);
  ASSERT_EQ(m_pointer.positions(), 2u);
  EXPECT_TRUE(m_pointer.positionsReported[1] == Vector2<double>(10.0, 20.0));

  // No cursor captured: the last one stays, and a move is still reported.
  changePointer([](Pointer& p) {
    p.present = false;
    p.position = Vector2<double>(11.0, 20.0);
  });
  // Reads the vector directly because waitFor already holds the mutex. The third report is the
  // move from x = 10 to 11.
  ASSERT_TRUE(m_pointer.waitFor([&] { return m_pointer.positionsReported.size() == 3; }));
  ASSERT_TRUE(m_pointer.waitForPolls(3));
  EXPECT_EQ(m_pointer.cursors(), 1u);
  EXPECT_EQ(m_pointer.positions(), 3u);
  // Captures that returned null did not replace the stored cursor. The getter hands out a
  // reference, which the caller has to release.
  last = m_grabber->getLastPointerCursorData();
  EXPECT_NE(last, nullptr);
  if (last != nullptr) {
    last->release();
  }
}

TEST_F(PointerCursorGrabberTest, AChangedShapeIsReportedAndADesktopSwitchReportsTheCursorAgain) {
  changePointer([](Pointer& p) { p.shape = CursorShape{PointerCursorTypeEnum::TYPE_COLOR, 1, 1, 5}; });
  startGrabber();
  // Waiting for the first report before changing the shape matters: a change made earlier could
  // replace the colour cursor before any poll had seen it.
  ASSERT_TRUE(m_pointer.waitFor([&] { return m_pointer.cursorsReported.size() == 1; }));
  // The hot spot stays at (1, 1), while the kind and the images change.
  changePointer([](Pointer& p) { p.shape = CursorShape{PointerCursorTypeEnum::MONOCHROME, 1, 1, -1, 3, 4}; });
  ASSERT_TRUE(m_pointer.waitFor([&] { return m_pointer.cursorsReported.size() == 2; }));
  ASSERT_TRUE(m_pointer.waitForPolls(3));
  EXPECT_EQ(m_pointer.cursors(), 2u);
  EXPECT_EQ(m_pointer.cursorsReported[1], PointerCursorTypeEnum::MONOCHROME);

  // The switch drops the last cursor and restarts the thread, which reports the same one anew;
  // the position was not reset, so it is not.
  m_grabber->signalDesktopSwitch();
  // The third report is the monochrome cursor again, following the colour one and its own first
  // report.
  ASSERT_TRUE(m_pointer.waitFor([&] { return m_pointer.cursorsReported.size() == 3; }));
  // Further polls after the restart, to show that the cursor is reported once by the new thread
  // and not at each poll.
  ASSERT_TRUE(m_pointer.waitForPolls(3));
  EXPECT_EQ(m_pointer.cursors(), 3u);
  EXPECT_EQ(m_pointer.positions(), 1u);
}

}  // namespace zor_pointer_cursor_grabber_test
