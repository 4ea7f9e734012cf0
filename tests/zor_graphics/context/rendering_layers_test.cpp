// Recording 2D and 3D layers through the context against the recording fake device: commands go to
// the current layer's buffer in order, a layer recorded again reuses its buffer, a second begin is
// refused, and commands out of place or beyond the device's capabilities record nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/memory/heap_counts.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_graphics/context/context_test_device.h"
#include "zor_graphics/graphics_test_support.h"

namespace {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_graphics_test::ContextTestDevice;
using zor_graphics_test::FakeDeviceRecord;

// Each test drives a context bound to a fake device that logs the name of every call in m_calls
// and its arguments at the same index in m_arguments. A test notes the log's size, issues
// commands, and then compares the tail of the log. A layer is begun, recorded, ended and only then
// drawn between beginFrameRendering and endFrameRendering; while it is current, the context passes
// its command buffer to the device as the first object. FakeDeviceRecord is static state shared
// between tests, so it is reset both before and after each one.
class RenderingLayersTest : public zor_graphics_test::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    FakeDeviceRecord::reset();
    // Must be in place before the context is initialized below. With entry 10 at 0,
    // cmdDraw3DVertexBuffer is refused as unsupported, so the 3D tests rely on the 1 set here.
    FakeDeviceRecord::capabilities(3) = {{10, 1}};
    m_device = new ContextTestDevice();
    m_context = zor_createObject<IGraphicsContext>();
    ASSERT_NE(m_context, nullptr);
    m_context->setDevice(m_device);
    ASSERT_TRUE(m_context->initialize(nullptr, GraphicsDeviceSettings()));
    // The 3D draw commands refuse a null vertex or index buffer, so both exist for every test; the
    // cases that want the refusal pass nullptr themselves.
    m_vertices = m_context->createDeviceVertexBuffer(SortedMap<uint32_t, VertexAttributeInfo>(), 12, nullptr);
    m_indices = m_context->createDeviceIndexBuffer(VariableTypeEnum::ZOR_VARIABLE_UINT32, 12, nullptr);
  }
  void TearDown() override {
    m_vertices->release();
    m_indices->release();
    m_context->release();
    // The fixture's own reference outlives the context's, so a test may release the context and
    // bind a new one to the same device.
    m_device->release();
    FakeDeviceRecord::reset();
    GraphicsTest::TearDown();
  }
  // The calls made since p_from, in order.
  std::vector<std::string> callsSince(size_t p_from) const {
    // Returns a copy, so later device calls do not change it. p_from must not exceed the log's
    // size; when equal to it, the result is empty.
    return std::vector<std::string>(m_device->m_calls.begin() + static_cast<long>(p_from), m_device->m_calls.end());
  }

  ContextTestDevice* m_device = nullptr;
  IGraphicsContext* m_context = nullptr;
  IDeviceVertexBuffer* m_vertices = nullptr;
  IDeviceIndexBuffer* m_indices = nullptr;
  Draw2DEnvironment m_environment2D;
  Draw3DEnvironment m_environment3D;
};

TEST_F(RenderingLayersTest, A2DLayerRecordsIntoItsBufferRunsInTheFrameAndReusesItsBufferWhenRecordedAgain) {
  const Rect<float> clip(0, 0, 10, 10);
  const Matrix3x3<float> identity;
  // A null layer asks the context to make one. The caller owns a reference to the result and must
  // release it after the layer has ended.
  IDraw2DRenderingLayer* layer = m_context->beginDraw2DRenderingLayer(nullptr, m_environment2D);
  ASSERT_NE(layer, nullptr);
  IDeviceCommandBuffer2D* buffer = layer->getDeviceCommandBuffer2D(FALSE);
  ASSERT_NE(buffer, nullptr);
  // Reference counts start at zero: 0 is one holder, 1 is two. The getter called with FALSE adds
  // none, so the test never releases the buffer.
  EXPECT_EQ(buffer->getRefCount(), 0u);  // the layer is its only holder

  // Taken after the begin, so the device call that starts the buffer stays out of the compared
  // slice.
  const size_t from = m_device->m_calls.size();
  m_context->cmdDraw2DSetClipRect(clip, identity);
  m_context->cmdDraw2DRect(clip, clip, nullptr, nullptr, nullptr, nullptr);
  m_context->cmdDraw2DLine(clip, Vector2<float>(0, 0), Vector2<float>(5, 5), 1.5, TRUE, nullptr, nullptr, nullptr);
  m_context->cmdDraw2DRestoreClipRect(clip, identity);
  m_context->endDraw2DRenderingLayer();
  EXPECT_EQ(callsSince(from), (std::vector<std::string>{"cmdDraw2DSetClipRect", "cmdDraw2DRect", "cmdDraw2DLine",
                                                        "cmdDraw2DRestoreClipRect", "endCommandBuffer2D"}));
  // Names alone would not show a command sent to the wrong buffer, so the first object of each of
  // the five calls is checked too, the closing endCommandBuffer2D included.
  for (size_t i = from; i < m_device->m_calls.size(); ++i) {
    EXPECT_EQ(m_device->m_arguments[i].m_objects[0], static_cast<const void*>(buffer)) << m_device->m_calls[i];
  }
  // from + 2 is the third command, the line: its 1.5 and its TRUE, which the log keeps as the
  // number 1.
  EXPECT_EQ(m_device->m_arguments[from + 2].m_values, (std::vector<double>{1.5, 1}));

  // The layer has already ended here: beginning one or recording into it during a frame is
  // refused, and only drawing a finished one belongs inside.
  ASSERT_TRUE(m_context->beginFrameRendering(ColorRGBA<float>(), 1));
  m_context->draw2DRenderingLayer(layer);
  m_context->endFrameRendering(TRUE);
  EXPECT_EQ(m_device->count("execCommandBuffer2D"), 1u);

  // Recorded again: the device is handed the same buffer, which stays the layer's alone.
  EXPECT_EQ(m_context->beginDraw2DRenderingLayer(layer, m_environment2D), layer);
  // back() is the begin's own call only as long as nothing else reaches the device between the two
  // lines.
  EXPECT_EQ(m_device->m_arguments.back().m_objects[0], static_cast<const void*>(buffer));
  EXPECT_EQ(layer->getDeviceCommandBuffer2D(FALSE), buffer);
  EXPECT_EQ(buffer->getRefCount(), 0u);
  EXPECT_EQ(layer->getRefCount(), 1u);  // the caller and the context
  m_context->endDraw2DRenderingLayer();
  // Ending the layer drops the context's reference, leaving the caller's, which the release below
  // gives up.
  EXPECT_EQ(layer->getRefCount(), 0u);
  layer->release();
}

TEST_F(RenderingLayersTest, ASecondBeginWhileALayerIsCurrentIsRefusedAndTheCurrentLayerStays) {
  IDraw2DRenderingLayer* first = m_context->beginDraw2DRenderingLayer(nullptr, m_environment2D);
  ASSERT_NE(first, nullptr);
  IDraw2DRenderingLayer* second = zor_createObject<IDraw2DRenderingLayer>();
  // Starts as a non-null pointer, so the null seen afterwards can only come from the refused
  // begin.
  IDraw2DRenderingLayer* refused = first;
  std::string log = captureStdout([&] { refused = m_context->beginDraw2DRenderingLayer(second, m_environment2D); });
  EXPECT_EQ(refused, nullptr);
  EXPECT_TRUE(contains(log, "A draw 2D rendering layer is already current")) << log;
  // The refusal comes before the passed layer is touched: made by the factory, it has no buffer,
  // and it still has none.
  EXPECT_EQ(second->getDeviceCommandBuffer2D(FALSE), nullptr);
  // The empty rectangles do not matter; the command is sent only to see which buffer receives it,
  // and that must be the first layer's.
  m_context->cmdDraw2DRect(Rect<float>(), Rect<float>(), nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(m_device->m_arguments.back().m_objects[0], static_cast<const void*>(first->getDeviceCommandBuffer2D(FALSE)));
  m_context->endDraw2DRenderingLayer();

  IDraw3DRenderingLayer* layer3D = m_context->beginDraw3DRenderingLayer(nullptr, m_environment3D);
  ASSERT_NE(layer3D, nullptr);
  // The refused begin returns null, so there is no layer to release from inside the lambda.
  log = captureStdout([&] { EXPECT_EQ(m_context->beginDraw3DRenderingLayer(nullptr, m_environment3D), nullptr); });
  EXPECT_TRUE(contains(log, "A draw 3D rendering layer is already current")) << log;
  m_context->endDraw3DRenderingLayer();
  layer3D->release();
  second->release();
  first->release();
}

TEST_F(RenderingLayersTest, A3DLayerRecordsDrawClearDrawInOrder) {
  IDraw3DRenderingLayer* layer = m_context->beginDraw3DRenderingLayer(nullptr, m_environment3D);
  ASSERT_NE(layer, nullptr);
  IDeviceCommandBuffer3D* buffer = layer->getDeviceCommandBuffer3D(FALSE);
  const size_t from = m_device->m_calls.size();
  m_context->cmdDraw3DVertexBuffer(m_vertices, m_indices, 0, 3, nullptr, nullptr, nullptr, nullptr);
  m_context->cmdDraw3DClearDepthBuffer(Rect<float>(0, 0, 4, 4), 1.0f);
  m_context->cmdDraw3DVertexBuffer(m_vertices, m_indices, 3, 6, nullptr, nullptr, nullptr, nullptr);
  m_context->endDraw3DRenderingLayer();
  EXPECT_EQ(callsSince(from), (std::vector<std::string>{"cmdDraw3DVertexBuffer", "cmdDraw3DClearDepthBuffer",
                                                        "cmdDraw3DVertexBuffer", "endCommandBuffer3D"}));
  EXPECT_EQ(m_device->m_arguments[from].m_objects[0], static_cast<const void*>(buffer));
  // Both draws have the same name in the log, so they are given different values: {0, 3} at from
  // and {3, 6} at from + 2. Swapped draws would pass the name check but fail here.
  EXPECT_EQ(m_device->m_arguments[from].m_values, (std::vector<double>{0, 3}));
  EXPECT_EQ(m_device->m_arguments[from + 2].m_values, (std::vector<double>{3, 6}));
  ASSERT_TRUE(m_context->beginFrameRendering(ColorRGBA<float>(), 1));
  m_context->draw3DRenderingLayer(layer);
  m_context->endFrameRendering(TRUE);
  // Counts back from the end of the log: the buffer is expected in the last call but one. A device
  // call added at the end of a frame would shift this index.
  EXPECT_EQ(m_device->m_arguments[m_device->m_calls.size() - 2].m_objects[0], static_cast<const void*>(buffer));
  layer->release();
}

TEST_F(RenderingLayersTest, LayerCommandsOutOfPlaceLogTheirMessageAndRecordNothing) {
  // One row is one misplaced command. m_operation names the device call that must not appear in
  // the log, and m_message the text the context must log instead. No row sets both m_inFrame and
  // m_layers.
  struct Case {
    bool m_inFrame;
    bool m_layers;  // 2D and 3D layers current
    bool m_capability10;
    const char* m_operation;
    std::function<void(IGraphicsContext*)> m_call;
    const char* m_message;
  };
  // The lambdas that use fixture members reach them through this, so they read m_vertices and
  // m_indices when called. That matters because the loop replaces both buffers before each call;
  // pointers copied into the table would be stale.
  const Case cases[] = {
      {true, false, true, "beginCommandBuffer2D",
       [&](IGraphicsContext* c) { EXPECT_EQ(c->beginDraw2DRenderingLayer(nullptr, m_environment2D), nullptr); },
       "This operation cannot be performed during the rendering but only during the draw 2D rendering layer"},
      {true, false, true, "cmdDraw2DRect",
       [](IGraphicsContext* c) { c->cmdDraw2DRect(Rect<float>(), Rect<float>(), nullptr, nullptr, nullptr, nullptr); },
       "This operation cannot be performed during the rendering but only during the draw 2D rendering layer"},
      {false, false, true, "cmdDraw2DPathBuffer",
       [](IGraphicsContext* c) { c->cmdDraw2DPathBuffer(nullptr, nullptr, nullptr, nullptr, nullptr); },
       "There is no current draw 2D rendering layer, beginDraw2DRenderingLayer has not been called or failed before"},
      {false, false, true, "endCommandBuffer2D", [](IGraphicsContext* c) { c->endDraw2DRenderingLayer(); },
       "There is no current draw 2D rendering layer, beginDraw2DRenderingLayer has not been called or failed before"},
      {true, false, true, "beginCommandBuffer3D",
       [&](IGraphicsContext* c) { EXPECT_EQ(c->beginDraw3DRenderingLayer(nullptr, m_environment3D), nullptr); },
       "This operation cannot be performed during the rendering but only during the draw 3D rendering layer"},
      {false, false, true, "endCommandBuffer3D", [](IGraphicsContext* c) { c->endDraw3DRenderingLayer(); },
       "There is no current draw 3D rendering layer, beginDraw3DRenderingLayer has not been called or failed before"},
      {false, false, true, "cmdDraw3DClearDepthBuffer",
       [](IGraphicsContext* c) { c->cmdDraw3DClearDepthBuffer(Rect<float>(), 1); },
       "There is no current draw 3D rendering layer, beginDraw3DRenderingLayer has not been called or failed before"},
      {false, true, false, "cmdDraw3DVertexBuffer",
       [&](IGraphicsContext* c) { c->cmdDraw3DVertexBuffer(m_vertices, m_indices, 0, 3, nullptr, nullptr, nullptr, nullptr); },
       "Draw3DVertexBuffer is not supported at device level"},
      {false, true, true, "cmdDraw3DVertexBuffer",
       [&](IGraphicsContext* c) { c->cmdDraw3DVertexBuffer(nullptr, m_indices, 0, 3, nullptr, nullptr, nullptr, nullptr); },
       "Vertex buffer is NULL"},
      {false, true, true, "cmdDraw3DVertexBuffer",
       [&](IGraphicsContext* c) { c->cmdDraw3DVertexBuffer(m_vertices, nullptr, 0, 3, nullptr, nullptr, nullptr, nullptr); },
       "Index buffer is NULL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_message);
    // Gives each row a new device, context and log. The calls stay paired with the framework's
    // own: the first TearDown closes the framework's SetUp, and the framework's TearDown closes
    // the last row's.
    TearDown();
    SetUp();
    // SetUp has already initialized a context with the capability at 1, so the changed value needs
    // a newly initialized one. The vertex and index buffers from the released context stay in use,
    // held by the fixture's references.
    if (!c.m_capability10) {
      FakeDeviceRecord::capabilities(3) = {{10, 0}};
      m_context->release();
      m_context = zor_createObject<IGraphicsContext>();
      m_context->setDevice(m_device);
      ASSERT_TRUE(m_context->initialize(nullptr, GraphicsDeviceSettings()));
    }
    IDraw2DRenderingLayer* layer2D = nullptr;
    IDraw3DRenderingLayer* layer3D = nullptr;
    // A 2D and a 3D layer can be current together: each begin is refused only by a current layer
    // of its own kind.
    if (c.m_layers) {
      layer2D = m_context->beginDraw2DRenderingLayer(nullptr, m_environment2D);
      layer3D = m_context->beginDraw3DRenderingLayer(nullptr, m_environment3D);
    }
    if (c.m_inFrame) {
      ASSERT_TRUE(m_context->beginFrameRendering(ColorRGBA<float>(), 1));
    }
    // Counted after the preparation, so device calls made by beginning layers or the frame cannot
    // be mistaken for the tested command's.
    const size_t before = m_device->count(c.m_operation);
    const std::string log = captureStdout([&] { c.m_call(m_context); });
    EXPECT_TRUE(contains(log, "WARN")) << log;
    EXPECT_TRUE(contains(log, c.m_message)) << log;
    EXPECT_EQ(m_device->count(c.m_operation), before);
    // The frame is closed before the next row's TearDown releases the context.
    if (c.m_inFrame) {
      m_context->endFrameRendering(TRUE);
    }
    // Ending comes first, so the context lets go of both layers before the caller's references are
    // released.
    if (c.m_layers) {
      m_context->endDraw2DRenderingLayer();
      m_context->endDraw3DRenderingLayer();
      layer2D->release();
      layer3D->release();
    }
  }
}

TEST_F(RenderingLayersTest, LayersHaveClassGUIDsOfTheirOwnAndNeverCarryTheirBufferIntoACopy) {
  IDraw2DRenderingLayer* layer = m_context->beginDraw2DRenderingLayer(nullptr, m_environment2D);
  m_context->endDraw2DRenderingLayer();
  // The object factory picks a class by its GUID, so the two layer kinds and the context must
  // differ; the three comparisons below cover each pair.
  EXPECT_EQ(layer->getClassGUID(), ZOR_DRAW_2D_RENDERING_LAYER_CLASS_GUID);
  EXPECT_NE(ZOR_DRAW_2D_RENDERING_LAYER_CLASS_GUID, ZOR_GRAPHICS_CONTEXT_CLASS_GUID);
  EXPECT_NE(ZOR_DRAW_3D_RENDERING_LAYER_CLASS_GUID, ZOR_GRAPHICS_CONTEXT_CLASS_GUID);
  EXPECT_NE(ZOR_DRAW_2D_RENDERING_LAYER_CLASS_GUID, ZOR_DRAW_3D_RENDERING_LAYER_CLASS_GUID);
  IObject* copy = layer->clone();
  ASSERT_NE(copy, nullptr);
  // With a shared buffer, recording into the copy would overwrite the commands of the original.
  EXPECT_EQ(dynamic_cast<IDraw2DRenderingLayer*>(copy)->getDeviceCommandBuffer2D(FALSE), nullptr);
  copy->release();
  // The list belongs to the layer and is not released here. Once deleteComposedDrawCommands has
  // run, the pointer must not be used again.
  IListOfObjects* commands = layer->getMutableComposedDrawCommands(FALSE);
  EXPECT_NE(commands, nullptr);
  EXPECT_EQ(layer->getComposedDrawCommands(), commands);
  layer->deleteComposedDrawCommands();
  EXPECT_EQ(layer->getComposedDrawCommands(), nullptr);
  layer->release();
}

// Once a layer's buffer has grown, recording through the context costs no allocation beyond the
// device's own: the same commands handed to the device directly allocate as much.
TEST_F(RenderingLayersTest, RecordingThroughTheContextAllocatesNothingOfItsOwn) {
  const Rect<float> rect(0, 0, 10, 10);
  IDraw2DRenderingLayer* layer = m_context->beginDraw2DRenderingLayer(nullptr, m_environment2D);
  ASSERT_NE(layer, nullptr);
  IDeviceCommandBuffer2D* buffer = layer->getDeviceCommandBuffer2D(FALSE);
  // The test logs 10 + 200 + 200 = 410 commands, well within the 1000 extra places. Without them a
  // vector could grow in one measured loop and not in the other, and the counts would differ for
  // no fault of the context.
  m_device->m_calls.reserve(m_device->m_calls.size() + 1000);
  m_device->m_arguments.reserve(m_device->m_arguments.size() + 1000);
  m_device->m_shapes.reserve(1000);
  // Draws made before measuring, so that first-use allocations fall outside both counts.
  for (int i = 0; i < 10; ++i) {
    m_context->cmdDraw2DRect(rect, rect, nullptr, nullptr, nullptr, nullptr);
  }
  // The counter is per thread, so allocations on other threads do not disturb the comparison.
  const uint64_t beforeContext = zor_getThreadAllocationCount();
  for (int i = 0; i < 100; ++i) {
    m_context->cmdDraw2DRect(rect, rect, nullptr, nullptr, nullptr, nullptr);
    m_context->cmdDraw2DSetClipRect(rect, Matrix3x3<float>());
  }
  const uint64_t throughContext = zor_getThreadAllocationCount() - beforeContext;
  const uint64_t beforeDevice = zor_getThreadAllocationCount();
  // The same 200 commands, with the buffer named by hand instead of found through the current
  // layer.
  for (int i = 0; i < 100; ++i) {
    m_device->cmdDraw2DRect(buffer, rect, rect, nullptr, nullptr, nullptr, nullptr);
    m_device->cmdDraw2DSetClipRect(buffer, rect, Matrix3x3<float>());
  }
  const uint64_t direct = zor_getThreadAllocationCount() - beforeDevice;
  // Compared with the device's count rather than with zero, as the device may allocate while
  // logging. One allocation per command in the context would make the first count 200 higher.
  EXPECT_EQ(throughContext, direct);
  // Ended only after both measurements: the direct calls still need the buffer open, and the end's
  // own work must not be counted.
  m_context->endDraw2DRenderingLayer();
  layer->release();
}

}  // namespace
