// The graphics context's states against the recording fake device: calls made in the wrong state are
// refused with their message and never reach the device, the frame forwards what it should, the
// device's capabilities become flags, and end-of-frame callbacks run once their frame is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/records/font_description.h"
#include "zor_common/records/text_page.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_graphics/context/context_test_device.h"
#include "zor_graphics/context/graphics_context.h"
#include "zor_graphics/graphics_test_support.h"

namespace {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_graphics_test::ContextTestDevice;
using zor_graphics_test::FakeDeviceRecord;

// Drives a context through its life and checks three things against each other: what it answers,
// what it prints and what the recording device was asked to do. A state is reached by setDevice,
// then initialize, then beginFrameRendering, and the reach helper stops at the one asked for; a
// context with no device at all has a test of its own. The fixture makes a new device and context
// for each test, and the table test rebuilds them between rows, so no state leaks from one case to
// the next. Ownership is checked through getRefCount, which reads 0 while the creator holds the
// sole reference.
enum class State { DEVICE_SET, INITIALIZED, IN_FRAME };

// Holds one reference to the device and one to the context. The context has no device until a test
// calls reach or setDevice.
class GraphicsContextTest : public zor_graphics_test::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    // The fake's record is shared between devices, so it is reset before the new device is made.
    FakeDeviceRecord::reset();
    m_device = new ContextTestDevice();
    m_context = zor_createObject<IGraphicsContext>();
    ASSERT_NE(m_context, nullptr);
  }
  void TearDown() override {
    // The context goes first and drops its own hold on the device while the test's reference still
    // keeps the device alive.
    m_context->release();
    m_device->release();
    GraphicsTest::TearDown();
  }
  // Each state passes through the ones before it, so IN_FRAME also leaves an initialize and a
  // beginFrameRendering in the device's calls.
  void reach(State p_state) {
    m_context->setDevice(m_device);
    if (p_state == State::DEVICE_SET) {
      return;
    }
    // A failed ASSERT returns from this helper and marks the test as failed, but it does not by
    // itself stop the caller.
    ASSERT_TRUE(m_context->initialize(nullptr, m_settings));
    if (p_state == State::IN_FRAME) {
      ASSERT_TRUE(m_context->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1.0f));
    }
  }

  ContextTestDevice* m_device = nullptr;
  IGraphicsContext* m_context = nullptr;
  GraphicsDeviceSettings m_settings;
};

// Data whose destruction a test counts.
struct CountedData : RefCountedData {
  explicit CountedData(int* p_destroyed) : m_destroyed(p_destroyed) {}
  // Writes through the pointer, so the counter must outlive the data. The tests use a local that
  // is still in scope when the context lets the data go.
  ~CountedData() override { ++*m_destroyed; }
  int* m_destroyed;
};

// Each row names a state, a call that is wrong in it, the message expected and the device
// operation that must stay untouched. A new refusal is covered by adding a row.
TEST_F(GraphicsContextTest, EveryCallInTheWrongStateLogsItsMessageAndNeverReachesTheDevice) {
  struct Case {
    State m_state;
    const char* m_operation;  // the device operation that must not be called ("" for none)
    // Also checks the call's own answer where it has one, so a row can fail inside the lambda as
    // well as in the loop.
    std::function<void(IGraphicsContext*)> m_call;
    const char* m_message;
  };
  // The lambdas capture these by reference, so they must stay in scope until the loop has
  // finished.
  const Rect<int> rect(0, 0, 4, 4);
  const ColorRGBA<float> colour(1, 0, 0, 1);
  const Case cases[] = {
      {State::DEVICE_SET, "beginFrameRendering", [&](IGraphicsContext* c) { EXPECT_FALSE(c->beginFrameRendering(colour, 1)); },
       "This graphics context has not been initialized yet"},
      {State::DEVICE_SET, "setViewport", [&](IGraphicsContext* c) { c->setViewport(rect); },
       "This graphics context has not been initialized yet"},
      {State::DEVICE_SET, "createDeviceStorageBuffer",
       [&](IGraphicsContext* c) { EXPECT_EQ(c->createDeviceStorageBuffer(4, nullptr), nullptr); },
       "This graphics context has not been initialized yet"},
      {State::DEVICE_SET, "", [&](IGraphicsContext* c) { EXPECT_FALSE(c->setFramebuffer(nullptr, nullptr, nullptr)); },
       "This graphics context has not been initialized yet"},
      {State::DEVICE_SET, "", [&](IGraphicsContext* c) { EXPECT_FALSE(c->deinitialize()); },
       "This graphics context has not been initialized before, cannot deinitialize"},
      {State::INITIALIZED, "initialize", [&](IGraphicsContext* c) { EXPECT_FALSE(c->initialize(nullptr, m_settings)); },
       "This graphics context has been already initialized"},
      {State::INITIALIZED, "getCapabilities", [&](IGraphicsContext* c) { c->setDevice(m_device); },
       "The context has been initialized, unable to change device"},
      {State::INITIALIZED, "endFrameRendering", [&](IGraphicsContext* c) { c->endFrameRendering(TRUE); },
       "The rendering didn't started at all, unable to end"},
      {State::INITIALIZED, "clearColor", [&](IGraphicsContext* c) { c->clearColor(colour); },
       "Unable to draw if the rendering is not started before"},
      {State::INITIALIZED, "clearDepth", [&](IGraphicsContext* c) { c->clearDepth(0.5f); },
       "Unable to draw if the rendering is not started before"},
      {State::INITIALIZED, "drawFilterColorMask", [&](IGraphicsContext* c) { c->drawFilterColorMask(colour); },
       "Unable to draw if the rendering is not started before"},
      {State::INITIALIZED, "drawFilterGaussianBlur", [&](IGraphicsContext* c) { c->drawFilterGaussianBlur(2); },
       "Unable to draw if the rendering is not started before"},
      {State::INITIALIZED, "execCommandBuffer2D", [&](IGraphicsContext* c) { c->draw2DRenderingLayer(nullptr); },
       "Unable to draw if the rendering hasn't been started before"},
      {State::INITIALIZED, "execCommandBuffer3D", [&](IGraphicsContext* c) { c->draw3DRenderingLayer(nullptr); },
       "Unable to draw if the rendering hasn't been started before"},
      {State::IN_FRAME, "beginFrameRendering", [&](IGraphicsContext* c) { EXPECT_FALSE(c->beginFrameRendering(colour, 1)); },
       "This function cannot be called if the rendering already started"},
      {State::IN_FRAME, "setViewport", [&](IGraphicsContext* c) { c->setViewport(rect); },
       "Unable to change the viewport during frame rendering"},
      {State::IN_FRAME, "setScissor", [&](IGraphicsContext* c) { c->setScissor(rect); },
       "Unable to change the scissor during frame rendering"},
      {State::IN_FRAME, "setDisplayScaling", [&](IGraphicsContext* c) { c->setDisplayScaling(2); },
       "Unable to change display scaling during frame rendering"},
      {State::IN_FRAME, "drawFilterImageMask", [&](IGraphicsContext* c) { c->drawFilterImageMask(nullptr, 1); },
       "The filter image texture is NULL"},
      {State::IN_FRAME, "execCommandBuffer2D", [&](IGraphicsContext* c) { c->draw2DRenderingLayer(nullptr); },
       "Rendering layer is NULL"},
      {State::IN_FRAME, "", [&](IGraphicsContext* c) {
         RectSize<float> size;
         // Starts as TRUE so that the check for FALSE proves the refused call wrote to it, rather
         // than left it alone.
         bool_t found = TRUE;
         EXPECT_FALSE(c->calculateImageExtents(nullptr, size, found, nullptr));
         EXPECT_FALSE(found);
       },
       "Unable to calculate image extents during frame rendering"},
      {State::DEVICE_SET, "calculateTextExtentsBitmapRendering",
       [&](IGraphicsContext* c) {
         Rect<float> extents;
         Vector2<float> advance;
         EXPECT_FALSE(c->calculateTextExtents(String("a"), FontDescription(), extents, advance));
       },
       "This graphics context has not been initialized yet"},
      {State::IN_FRAME, "createDeviceFontFace",
       [&](IGraphicsContext* c) {
         // The operation watched here is the creation of a font face, so the refusal has to come
         // before the context begins to look up the font.
         Rect<float> extents;
         Vector2<float> advance;
         EXPECT_FALSE(c->calculateTextExtents(String("a"), FontDescription(), extents, advance));
       },
       "Unable to calculate text extents during frame rendering"},
      {State::DEVICE_SET, "cmdDraw2DLine",
       [&](IGraphicsContext* c) {
         c->cmdDraw2DLineColor(Vector2<float>(), Vector2<float>(), 100.0, FALSE, nullptr, nullptr, colour, 1, FALSE);
       },
       "This graphics context has not been initialized yet"},
      {State::IN_FRAME, "cmdDraw2DRect",
       [&](IGraphicsContext* c) {
         // The fill is passed by address, so a local copy has to live through the call; the stroke
         // is null.
         ColorRGBA<float> fill = colour;
         c->cmdDraw2DRectColor(Rect<float>(), nullptr, nullptr, &fill, nullptr, 1, FALSE);
       },
       "This operation cannot be performed during the rendering but only during the draw 2D rendering layer"},
      {State::IN_FRAME, "cmdDraw2DText",
       [&](IGraphicsContext* c) {
         // A frame is running but no 2D layer is being drawn, and that alone is enough for a
         // refusal. Outside a frame the same kind of call gets a different message, as the next
         // row shows.
         c->cmdDraw2DText(String("a"), TextIndentationEnum::LEFT, FontDescription(), TextPage(), Rect<float>(), 1,
                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, String(), nullptr);
       },
       "This operation cannot be performed during the rendering but only during the draw 2D rendering layer"},
      {State::INITIALIZED, "cmdDraw2DText",
       [&](IGraphicsContext* c) {
         // The by-reference variant takes the address of the text, so it needs a named String and
         // not a temporary.
         String text("a");
         c->cmdDraw2DTextByRef(&text, TextIndentationEnum::LEFT, FontDescription(), TextPage(), Rect<float>(), 1,
                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, String(),
                               nullptr);
       },
       "There is no current draw 2D rendering layer, beginDraw2DRenderingLayer has not been called or failed before"},
  };
  // One test body serves all rows, and SCOPED_TRACE adds the row's message to a failure so that
  // the row can be found.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_message);
    // The test framework has already run SetUp once, so a row first releases the existing pair and
    // then makes its own. The last pair is left for the framework's TearDown, which keeps the
    // calls balanced.
    TearDown();
    SetUp();
    reach(c.m_state);
    // Taken after reach, because getting to the state may use the same operation. In the row that
    // begins a frame twice the count is already 1 here and must still be 1 after the refusal.
    const size_t before = c.m_operation[0] == '\0' ? 0 : m_device->count(c.m_operation);
    // Captures the output of the tested call alone, so a message printed on the way to the state
    // cannot satisfy the checks.
    const std::string log = captureStdout([&] { c.m_call(m_context); });
    EXPECT_TRUE(contains(log, "WARN")) << log;
    EXPECT_TRUE(contains(log, c.m_message)) << log;
    if (c.m_operation[0] != '\0') {
      EXPECT_EQ(m_device->count(c.m_operation), before) << c.m_operation;
    }
  }
}

TEST_F(GraphicsContextTest, WithoutADeviceTheDrawableOperationsAndInitializeRefuseWithTheirOwnMessages) {
  struct Case {
    // Returns true for a refusal, which brings FALSE answers and null pointers to one form.
    std::function<bool(IGraphicsContext*)> m_refused;
    const char* m_message;
  };
  // With neither a window nor a device, createWindowDrawable is expected to name the window, so
  // its argument check takes precedence over the device check.
  const Case cases[] = {
      {[&](IGraphicsContext* c) { return !c->initialize(nullptr, m_settings); }, "Unable to initialize without a device"},
      {[](IGraphicsContext* c) { return c->createWindowDrawable(nullptr) == nullptr; },
       "Unable to create window drawable from NULL window"},
      {[](IGraphicsContext* c) { return c->createOffscreenDrawable(4, 4, PixelFormatEnum::RGBA_32) == nullptr; },
       "Unable to create offscreen drawable without a device"},
      {[](IGraphicsContext* c) { return !c->setDrawableForRendering(nullptr); },
       "Unable to set drawable for rendering without a device"},
      {[](IGraphicsContext* c) { return !c->prepareForRendering(); }, "Unable to prepare for rendering without a device"},
      {[](IGraphicsContext* c) { return c->captureFramebufferToImage(nullptr) == nullptr; },
       "Unable to capture the framebuffer without a device"},
  };
  // All rows share one context, which works because a refused call leaves it without a device.
  for (const Case& c : cases) {
    // Starts false, so the case fails if the call is never made.
    bool refused = false;
    const std::string log = captureStdout([&] { refused = c.m_refused(m_context); });
    EXPECT_TRUE(refused) << c.m_message;
    EXPECT_TRUE(contains(log, c.m_message)) << log;
  }
  EXPECT_EQ(m_context->getDevice(FALSE), nullptr);
}

TEST_F(GraphicsContextTest, AFrameForwardsItsClearsAndFiltersAndABlurOfNoRadiusDoesNothing) {
  reach(State::INITIALIZED);
  const ColorRGBA<float> colour(0.25f, 0.5f, 0.75f, 1);
  // The viewport is set before the frame begins, since the context refuses to change it during
  // one.
  m_context->setViewport(Rect<int>(1, 2, 3, 4));
  ASSERT_TRUE(m_context->beginFrameRendering(colour, 0.5f));
  m_context->clearColor(colour);
  m_context->clearDepth(0.25f);
  // A radius of 0 and one of -1 must not reach the device, so of the three blurs just the one with
  // radius 3 is recorded.
  m_context->drawFilterGaussianBlur(0);
  m_context->drawFilterGaussianBlur(-1);
  m_context->drawFilterGaussianBlur(3);
  m_context->endFrameRendering(TRUE);
  // Takes the last six calls, which leaves out those made by initialisation. If a blur without a
  // radius got through, the window would shift and "setViewport" would fall out of it.
  const std::vector<std::string> frame(m_device->m_calls.end() - 6, m_device->m_calls.end());
  EXPECT_EQ(frame, (std::vector<std::string>{"setViewport", "beginFrameRendering", "clearColor", "clearDepth",
                                             "drawFilterGaussianBlur", "endFrameRendering"}));
  const auto& arguments = m_device->m_arguments;
  // Counted from the end, the third last entry is clearDepth with 0.25, the second last is the
  // blur with 3 and the last is endFrameRendering, whose TRUE is recorded as 1.
  EXPECT_EQ(arguments[arguments.size() - 3].m_values, std::vector<double>{0.25});
  EXPECT_EQ(arguments[arguments.size() - 2].m_values, std::vector<double>{3});
  EXPECT_EQ(arguments.back().m_values, std::vector<double>{1});
  // Out of frame again: the viewport may change, the clears may not.
  m_context->setViewport(Rect<int>(0, 0, 1, 1));
  // The context forwards the viewport again, so endFrameRendering has really taken it out of the
  // frame.
  EXPECT_EQ(m_device->m_calls.back(), "setViewport");
}

TEST_F(GraphicsContextTest, AFailedBeginOrInitializeLeavesTheContextWhereItWas) {
  m_context->setDevice(m_device);
  m_device->m_initializeAnswer = FALSE;
  std::string log = captureStdout([&] { EXPECT_FALSE(m_context->initialize(nullptr, m_settings)); });
  EXPECT_TRUE(contains(log, "Unable to initialize graphics device")) << log;
  // After the failed initialisation the context still counts as not initialised, although the
  // device was asked.
  log = captureStdout([&] { m_context->setViewport(Rect<int>()); });
  EXPECT_TRUE(contains(log, "This graphics context has not been initialized yet")) << log;

  m_device->m_initializeAnswer = TRUE;
  // The same context and device can try again; a failure does not use them up.
  ASSERT_TRUE(m_context->initialize(nullptr, m_settings));
  m_device->m_beginAnswer = FALSE;
  EXPECT_FALSE(m_context->beginFrameRendering(ColorRGBA<float>(), 1));
  // A begin that the device refused must not leave the context in a frame, so ending is refused
  // and the device never sees endFrameRendering.
  log = captureStdout([&] { m_context->endFrameRendering(FALSE); });
  EXPECT_TRUE(contains(log, "The rendering didn't started at all, unable to end")) << log;
  EXPECT_EQ(m_device->count("endFrameRendering"), 0u);

  // The context is still initialised after the failed begin, so it can be closed and then opened
  // once more.
  EXPECT_TRUE(m_context->deinitialize());
  EXPECT_TRUE(m_context->initialize(nullptr, m_settings));
}

TEST_F(GraphicsContextTest, TheDrawableIsHeldOnlyOnceTheDeviceAcceptedIt) {
  m_context->setDevice(m_device);
  // Drawables need a device but not an initialised context, so this works straight after
  // setDevice.
  IDeviceDrawable* drawable = m_context->createOffscreenDrawable(8, 4, PixelFormatEnum::RGBA_32);
  ASSERT_NE(drawable, nullptr);
  m_device->m_drawableAnswer = FALSE;
  const std::string log = captureStdout([&] { EXPECT_FALSE(m_context->setDrawableForRendering(drawable)); });
  EXPECT_TRUE(contains(log, "Unable to set drawable for rendering in graphics device")) << log;
  // The count is 0 while the test holds the sole reference, so a refused drawable was not kept.
  EXPECT_EQ(drawable->getRefCount(), 0u);
  m_device->m_drawableAnswer = TRUE;
  EXPECT_TRUE(m_context->setDrawableForRendering(drawable));
  // The accepted drawable has one reference besides the test's own, and this one belongs to the
  // context.
  EXPECT_EQ(drawable->getRefCount(), 1u);
  // Null is accepted and makes the context drop the drawable it held, which brings the count back
  // to 0.
  EXPECT_TRUE(m_context->setDrawableForRendering(nullptr));
  EXPECT_EQ(drawable->getRefCount(), 0u);
  EXPECT_TRUE(m_context->setDrawableForRendering(drawable));
  drawable->release();  // the context's reference keeps it until the context goes
}

// Separate from the fixture above because its test makes two devices and a context itself and
// would have no use for a ready-made pair.
class GraphicsContextCapabilitiesTest : public zor_graphics_test::GraphicsTest {};

TEST_F(GraphicsContextCapabilitiesTest, OnesBecomeFlagsUnknownIdsWarnAndMissingIdsKeepTheirFlag) {
  FakeDeviceRecord::reset();
  // Made as the concrete class, on which the test calls hasCapability.
  GraphicsContext* context = new GraphicsContext();
  ContextTestDevice* first = new ContextTestDevice();
  // Pairs of id and value. Ids 0 and 11 are reported as 1 but must be warned about, 7 and 10
  // become flags, 8 is reported as 0, and 5 has the value 2, which must not count as a 1.
  FakeDeviceRecord::capabilities(3) = {{0, 1}, {7, 1}, {8, 0}, {10, 1}, {11, 1}, {5, 2}};
  const std::string log = captureStdout([&] { context->setDevice(first); });
  EXPECT_TRUE(contains(log, "Unsupported graphics device capability:0")) << log;
  EXPECT_TRUE(contains(log, "Unsupported graphics device capability:11")) << log;
  // Goes over ids 0 to 11, including those the device never reported, so a flag set under the
  // wrong id shows up too.
  for (uint32_t id = 0; id <= 11; ++id) {
    EXPECT_EQ(context->hasCapability(id), (id == 7 || id == 10) ? TRUE : FALSE) << id;
  }
  // The next device reports only id 7 as 0: id 10 keeps the flag of the first device.
  ContextTestDevice* second = new ContextTestDevice();
  // Replaced before the second setDevice, which reads the list anew. An id missing from the new
  // list is left as it was, not cleared.
  FakeDeviceRecord::capabilities(3) = {{7, 0}};
  context->setDevice(second);
  EXPECT_FALSE(context->hasCapability(7));
  EXPECT_TRUE(context->hasCapability(10));
  EXPECT_EQ(context->getDevice(FALSE), second);
  // Changing the device released the context's reference to the first one, leaving the test's own.
  EXPECT_EQ(first->getRefCount(), 0u);

  // Taking the device away is allowed here because this context was never initialised.
  context->setDevice(nullptr);
  EXPECT_EQ(context->getDevice(FALSE), nullptr);
  EXPECT_EQ(second->getRefCount(), 0u);
  first->release();
  second->release();
  context->release();
}

TEST_F(GraphicsContextTest, CallbacksRunInOrderAtTheEndOfTheirFrameAndOnesQueuedByACallbackWaitForTheNext) {
  reach(State::INITIALIZED);
  // The callbacks are lambdas without captures, so they reach the order list and the context
  // through statics.
  static std::vector<int> s_order;
  static IGraphicsContext* s_context = nullptr;
  // Statics outlive the test body, so they are set afresh for a repeated run in the same process.
  s_order.clear();
  s_context = m_context;
  int destroyed = 0;
  // Queues a further callback while the context is running the current ones, which is the case
  // that must not lengthen the round in progress.
  auto first = [](RefCountedData*) {
    s_order.push_back(1);
    (void)s_context->pushBackEndFrameCallback([](RefCountedData*) { s_order.push_back(3); }, nullptr);
  };
  // The test gives up its reference to the data and never releases it; the context has to do so
  // once the callback has run.
  EXPECT_TRUE(m_context->pushBackEndFrameCallback(first, new CountedData(&destroyed)));
  // A null callback is accepted and skipped when its turn comes, but its data must still be
  // released.
  EXPECT_TRUE(m_context->pushBackEndFrameCallback(nullptr, new CountedData(&destroyed)));
  EXPECT_TRUE(m_context->pushBackEndFrameCallback([](RefCountedData*) { s_order.push_back(2); }, nullptr));

  ASSERT_TRUE(m_context->beginFrameRendering(ColorRGBA<float>(), 1));
  EXPECT_TRUE(s_order.empty());
  m_context->endFrameRendering(TRUE);
  // The 3 queued by the first callback is missing here, so it was held back for the next frame.
  EXPECT_EQ(s_order, (std::vector<int>{1, 2}));
  // One is the data of the first callback, the other belongs to the entry without a callback.
  EXPECT_EQ(destroyed, 2);

  ASSERT_TRUE(m_context->beginFrameRendering(ColorRGBA<float>(), 1));
  m_context->endFrameRendering(TRUE);
  // The second frame adds just the 3, which also shows that 1 and 2 were taken off the queue after
  // their single run.
  EXPECT_EQ(s_order, (std::vector<int>{1, 2, 3}));
}

TEST_F(GraphicsContextTest, PendingCallbacksAreDroppedUncalledWhenTheContextGoes) {
  reach(State::INITIALIZED);
  static int s_called = 0;
  // Reset by hand, because the initialiser of a static runs once per process.
  s_called = 0;
  int destroyed = 0;
  (void)m_context->pushBackEndFrameCallback([](RefCountedData*) { ++s_called; }, new CountedData(&destroyed));
  // The fixture holds the context's one reference, so this destroys it with the callback still
  // queued.
  m_context->release();
  // TearDown releases m_context without a null check, so the fixture needs a new context here.
  m_context = zor_createObject<IGraphicsContext>();
  EXPECT_EQ(s_called, 0);
  // The callback was never called, yet its data was released along with the queue.
  EXPECT_EQ(destroyed, 1);
}

// Registered under a key of its own, the context never replaces another class's allocator.
TEST_F(GraphicsContextTest, TheContextHasAClassGUIDOfItsOwnThatNoOtherRowShares) {
  EXPECT_EQ(m_context->getClassGUID(), ZOR_GRAPHICS_CONTEXT_CLASS_GUID);
  // The name may have no factory entry, in which case the comparison is skipped.
  IObject* object = zor_createObjectFromName(String("Object"));
  if (object != nullptr) {
    EXPECT_NE(object->getClassGUID(), ZOR_GRAPHICS_CONTEXT_CLASS_GUID);
    object->release();
  }
  // Collects the GUIDs of the table's rows. A count of exactly 1 then says two things: the class
  // has a row, and no other collected row uses its GUID.
  std::vector<GUID_t> guids;
// The first argument of a row is pasted onto the macro name, so the row's kind picks one of the
// four handlers below. A new kind in the table needs a handler here or the test will not compile.
#define CONTEXT_TEST_ROW(p_kind, p_class, p_constant, p_text) CONTEXT_TEST_ROW_##p_kind(p_constant)
// Builds the constant's name from the row, so GRAPHICS_CONTEXT becomes
// ZOR_GRAPHICS_CONTEXT_CLASS_GUID, and adds it to the local vector.
#define CONTEXT_TEST_ROW_CLASS(p_constant) guids.push_back(ZOR_##p_constant##_CLASS_GUID);
#define CONTEXT_TEST_ROW_GUID_ONLY(p_constant) CONTEXT_TEST_ROW_CLASS(p_constant)
// Rows of this kind and of the FUNCTION kind expand to nothing and so play no part in the counts.
#define CONTEXT_TEST_ROW_INTERFACE_ONLY(p_constant)
#define CONTEXT_TEST_ROW_FUNCTION(p_constant)
  // Expands in place to one push_back for each row of the two collected kinds, so it has to stand
  // inside this function, after guids.
  ZOR_CLASS_GUID_ROWS_GRAPHICS(CONTEXT_TEST_ROW)
  EXPECT_EQ(std::count(guids.begin(), guids.end(), ZOR_GRAPHICS_CONTEXT_CLASS_GUID), 1);
  // The composed commands' rows carry GUIDs of their own too.
  EXPECT_EQ(std::count(guids.begin(), guids.end(), ZOR_COMPOSED_DRAW_2D_COMMAND_CLASS_GUID), 1);
  EXPECT_EQ(std::count(guids.begin(), guids.end(), ZOR_COMPOSED_DRAW_2D_TEXT_COMMAND_CLASS_GUID), 1);
}

}  // namespace
