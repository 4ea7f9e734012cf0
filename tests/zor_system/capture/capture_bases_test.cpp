// The capture bases as their back ends and the plug-ins use them: the frame's read-back of GPU
// memory and its retain rule, the pointer record's size and defaults, the capture's initialisation
// states and defaults, the audio capture's answers, and the system wrappers around them.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_audio_capture.h"
#include "zor_common/wrappers/w_clipboard_manager.h"
#include "zor_common/wrappers/w_screen_capture.h"
#include "zor_common/wrappers/w_screen_data.h"
#include "zor_picture/frame/shared_texture.h"
#include "zor_system/capture/audio_capture.h"
#include "zor_system/capture/pointer_cursor_data.h"
#include "zor_system/capture/screen_capture.h"
#include "zor_system/capture/screen_data.h"
#include "zor_system/display/system_display.h"
#include "zor_system/system_test_support.h"

namespace zor_capture_bases_test {

using namespace zor;
using zor_system_test::captureStdout;
using zor_system_test::contains;

// Drives capture objects through their public and reserved interfaces, then checks their answers,
// log lines and reference counts. A new object has one owner and a count of 0, so a count of n
// means n + 1 owners, and the tests give back by hand the references they hold. Refusals are
// checked by the text that captureStdout collects while the call runs. A wrapper needs
// initObjectInterface before use, since that attaches the registered base object it forwards to.
class CaptureBases : public zor_system_test::InitializedSystem {};

// The caller owns the new image and must release it or hand its reference on.
IImage* makeImage(uint32_t p_width, uint32_t p_height) {
  IImage* image = zor_createObject<IImage>();
  image->init(p_width, p_height, 0, PixelFormatEnum::BGRA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  return image;
}

// A texture whose read-back gives a new 4 x 2 image, or nothing; it counts the read-backs.
class CountingTexture : public SharedTexture {
 public:
  IImage* copyToSystemMemory(IImage*) const override {
    ++m_copies;
    return m_fails ? nullptr : makeImage(4, 2);
  }
  // Mutable because the read-back is const. It is a plain int, so the two-thread test depends on
  // the frame never running two read-backs at once.
  mutable int m_copies = 0;
  bool m_fails = false;
};

TEST_F(CaptureBases, AFrameReadsItsTextureBackOnceAndKeepsTheCopy) {
  ScreenData* frame = new ScreenData();
  CountingTexture* texture = new CountingTexture();
  frame->getScreenDataReserved()->assignGPUMemory(texture);
  // The first flag permits a read-back and the second adds a reference for the caller. With both
  // FALSE and no system copy held yet, the answer is null, with no copy made and nothing logged.
  std::string log = captureStdout([&] { EXPECT_EQ(frame->getSystemMemory(FALSE, FALSE), nullptr); });
  EXPECT_EQ(log, "");
  EXPECT_EQ(texture->m_copies, 0);

  IImage* image = frame->getSystemMemory(TRUE, TRUE);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getWidth(), 4u);
  // One reference for the caller, one kept by the frame.
  EXPECT_EQ(image->getRefCount(), 1u);
  // The held copy is returned even though a read-back is not permitted. This second retain lifts
  // the count to 2, and the release below brings it back to 1.
  EXPECT_EQ(frame->getSystemMemory(FALSE, TRUE), image);
  EXPECT_EQ(texture->m_copies, 1);
  image->release();

  // Storing the held image again keeps it alive.
  frame->getScreenDataReserved()->assignSystemMemory(image);
  // The frame took over the test's remaining reference and dropped its older one, so two owners
  // became one. The test must not release the image again.
  EXPECT_EQ(image->getRefCount(), 0u);
  EXPECT_EQ(frame->getSystemMemory(FALSE, FALSE)->getWidth(), 4u);
  frame->release();

  ScreenData* failing = new ScreenData();
  CountingTexture* empty = new CountingTexture();
  empty->m_fails = true;
  failing->getScreenDataReserved()->assignGPUMemory(empty);
  // A read-back that yields nothing is logged and answered with null, so there is no reference to
  // give back.
  log = captureStdout([&] { EXPECT_EQ(failing->getSystemMemory(TRUE, TRUE), nullptr); });
  EXPECT_TRUE(contains(log, "Unable to get system memory from GPU memory")) << log;
  failing->release();
  empty->release();
  texture->release();
}

TEST_F(CaptureBases, TwoThreadsAskingForSystemMemoryMakeOneReadBack) {
  ScreenData* frame = new ScreenData();
  CountingTexture* texture = new CountingTexture();
  frame->getScreenDataReserved()->assignGPUMemory(texture);
  IImage* images[2] = {nullptr, nullptr};
  // Each thread writes its own slot and the slots are read only after both joins, so the test
  // itself adds no race. Both calls retain, hence the two releases of one image.
  std::thread first([&] { images[0] = frame->getSystemMemory(TRUE, TRUE); });
  std::thread second([&] { images[1] = frame->getSystemMemory(TRUE, TRUE); });
  first.join();
  second.join();
  ASSERT_NE(images[0], nullptr);
  EXPECT_EQ(images[0], images[1]);
  EXPECT_EQ(texture->m_copies, 1);
  images[0]->release();
  images[1]->release();
  frame->release();
  texture->release();
}

TEST_F(CaptureBases, APointerRecordTakesItsSizeFromTheFirstImageItHolds) {
  PointerCursorData* pointer = new PointerCursorData();
  EXPECT_EQ(pointer->getType(), PointerCursorTypeEnum::TYPE_COLOR);
  EXPECT_EQ(pointer->getWidth(), 0u);
  IImage* xorMask = makeImage(5, 6);
  pointer->getPointerCursorDataReserved()->setXORMaskImage(xorMask);
  EXPECT_EQ(pointer->getWidth(), 5u);
  EXPECT_EQ(pointer->getHeight(), 6u);
  IImage* color = makeImage(7, 8);
  pointer->getPointerCursorDataReserved()->setColorImage(color);
  // The colour image decides the size even though the XOR mask was set first: the order is that of
  // the record's slots, not of the setter calls.
  EXPECT_EQ(pointer->getWidth(), 7u);
  EXPECT_EQ(pointer->getXORMaskImage(TRUE), xorMask);
  // Three owners: the test, the record and the getter's retain. The two releases that follow leave
  // only the test's own reference.
  EXPECT_EQ(xorMask->getRefCount(), 2u);
  xorMask->release();
  pointer->release();
  EXPECT_EQ(xorMask->getRefCount(), 0u);
  xorMask->release();
  color->release();
}

TEST_F(CaptureBases, ACaptureInitialisesOnceWithADisplayAndDeinitialisesOnce) {
  ScreenCapture* capture = new ScreenCapture();
  std::string log = captureStdout([&] { EXPECT_FALSE(capture->initialize()); });
  EXPECT_TRUE(contains(log, "Cannot initialize screen capture with NULL system display")) << log;
  log = captureStdout([&] { EXPECT_FALSE(capture->deinitialize()); });
  EXPECT_TRUE(contains(log, "Screen capture is not initialized")) << log;

  SystemDisplay* display = new SystemDisplay();
  capture->setSystemDisplay(display);
  // The capture holds its own reference to the display and gives it back when it is released,
  // which the count of 0 near the end confirms.
  EXPECT_EQ(display->getRefCount(), 1u);
  EXPECT_TRUE(capture->initialize());
  log = captureStdout([&] { EXPECT_FALSE(capture->initialize()); });
  EXPECT_TRUE(contains(log, "WARN  system") && contains(log, "Screen capture is already initialized")) << log;
  EXPECT_TRUE(capture->deinitialize());

  // The fields start with values other than the defaults, so the checks prove that getAdapter
  // overwrites them and does not merely leave them alone.
  MonitorAdapter adapter;
  adapter.m_id = 9;
  adapter.m_vendorID = 3;
  adapter.m_gpuSupport = TRUE;
  capture->getAdapter(adapter);
  EXPECT_EQ(adapter.m_name, String("Unspecified"));
  EXPECT_EQ(adapter.m_id, 0u);
  EXPECT_EQ(adapter.m_vendorID, 0u);
  EXPECT_EQ(adapter.m_gpuSupport, FALSE);

  bool_t needsRefresh = TRUE;
  bool_t polled = TRUE;
  // Both flags start TRUE and must be cleared even though there is no frame. The next call shows
  // that either pointer may be null.
  EXPECT_EQ(capture->captureScreenData(&needsRefresh, &polled), nullptr);
  EXPECT_EQ(needsRefresh, FALSE);
  EXPECT_EQ(polled, FALSE);
  EXPECT_EQ(capture->captureScreenData(nullptr, nullptr), nullptr);
  EXPECT_EQ(capture->getPriority(), INT32_MIN);
  capture->release();
  EXPECT_EQ(display->getRefCount(), 0u);
  display->release();
}

TEST_F(CaptureBases, TheAudioCaptureAnswersNothingAndLeavesItsFlag) {
  AudioCapture* capture = new AudioCapture();
  bool_t flag = TRUE;
  EXPECT_EQ(capture->captureAudioTrack(1000, &flag), nullptr);
  // The base audio capture does not write the flag, unlike the screen capture, which clears its
  // flags. A caller cannot read success or failure from it here.
  EXPECT_EQ(flag, TRUE);
  EXPECT_FALSE(capture->initialize(0));
  EXPECT_EQ(capture->getSamplesPerSec(), 0u);
  capture->release();
}

// A plug-in capture: it overrides one operation and reaches the base class for the others.
class PluginCapture : public WScreenCapture {
 public:
  PluginCapture() { initObjectInterface(); }
  int32_t getPriority() const override { return 100; }
};

TEST_F(CaptureBases, AWrapperForwardsToTheRegisteredBaseAndCreatesItOnce) {
  PluginCapture* capture = new PluginCapture();
  // The constructor has already made this call; repeating it must be harmless, because factories
  // and plug-ins may both do it.
  capture->initObjectInterface();
  EXPECT_EQ(capture->getPriority(), 100);
  EXPECT_EQ(capture->getClassName(), String("ScreenCapture"));
  std::string log = captureStdout([&] { EXPECT_FALSE(capture->initialize()); });
  EXPECT_TRUE(contains(log, "Cannot initialize screen capture with NULL system display")) << log;
  // The name is stored and read back through the wrapper, so both calls have to reach the same
  // inner object.
  capture->setMonitorName(String("DP-1"));
  EXPECT_EQ(capture->getMonitorName(), String("DP-1"));
  capture->release();

  WScreenData* frame = new WScreenData();
  frame->initObjectInterface();
  EXPECT_EQ(frame->getSystemMemory(TRUE, TRUE), nullptr);
  frame->release();
}

TEST_F(CaptureBases, AClipboardManagerWrapperAloneCannotCreateItsInnerObject) {
  // The death test matches only what the child writes to standard error, while the log goes to
  // standard output. The dup2 joins the two so that the assertion text can be matched before the
  // abort.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        WClipboardManager* manager = new WClipboardManager();
        manager->initObjectInterface();
      },
      testing::KilledBySignal(SIGABRT), "ERROR common .* - assert\\(interfaceClipboardManager != NULL\\)");
}

}  // namespace zor_capture_bases_test
