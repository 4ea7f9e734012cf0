// The shared 2D command model: recorded sizes per back end, transform order, the execution check
// and the framed rectangle's pieces, followed to the destination pixels they cover.
#include "zor_graphics/backend/draw_2d_command_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/containers/list.h"
#include "zor_common/graphics/device/device_draw_commands.h"
#include "zor_graphics/graphics_test_support.h"
#include "zor_graphics/support/fake_graphics_device.h"

namespace zor_draw_2d_command_model_test {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// Holds no state of its own. The rectangle tests start from ninePart, let the model split it and
// compare the pieces either by their source rectangles or, through landing, by the pixels they
// cover.
class Draw2DCommandModelTest : public zor_graphics_test::GraphicsTest {};

// Where a piece lands: its drawn rectangle's corners through its transform.
Rect<float> landing(const FramedRectPiece& p_piece) {
  // Two opposite corners are enough as long as a transform only scales and moves. A mirrored piece
  // would come out with a negative width or height.
  const Vector2<float> a = p_piece.m_transform.transform(Vector2<float>(p_piece.m_rect.x, p_piece.m_rect.y));
  const Vector2<float> b = p_piece.m_transform.transform(
      Vector2<float>(p_piece.m_rect.x + p_piece.m_rect.width, p_piece.m_rect.y + p_piece.m_rect.height));
  return Rect<float>(a.x, a.y, b.x - a.x, b.y - a.y);
}

// A 30 x 30 border picture whose middle 10 x 10 stretches, drawn 60 x 90 at (100, 50).
FramedRect ninePart() {
  // The borders are 10 on every side, so the middle must fill 60 - 20 = 40 by 90 - 20 = 70, a
  // scale of 4 across and 7 down.
  FramedRect framed;
  framed.m_destination = Rect<float>(0, 0, 60, 90);
  framed.m_cropRect = Rect<float>(0, 0, 30, 30);
  framed.m_overRect = framed.m_cropRect;
  framed.m_outerRect = framed.m_cropRect;
  framed.m_innerRect = Rect<float>(10, 10, 10, 10);
  framed.m_filledRect = framed.m_innerRect;
  // The position is in the transform while the destination starts at 0, 0, so a piece that lost
  // the transform would land 100 and 50 off.
  framed.m_transform.setTranslation(Vector2<float>(100, 50));
  return framed;
}

TEST_F(Draw2DCommandModelTest, NinePartFrameCoversTheDestinationCornersKeepingTheirSize) {
  Array<FramedRectPiece> pieces;
  zor_decomposeFramedRect(DeviceBackEndEnum::CAIRO, ninePart(), TRUE, TRUE, pieces);
  // fill, top left, top, top right, left, right, bottom left, bottom, bottom right
  const std::vector<Rect<float>> expected = {
      Rect<float>(110, 60, 40, 70),  Rect<float>(100, 50, 10, 10), Rect<float>(110, 50, 40, 10),
      Rect<float>(150, 50, 10, 10),  Rect<float>(100, 60, 10, 70), Rect<float>(150, 60, 10, 70),
      Rect<float>(100, 130, 10, 10), Rect<float>(110, 130, 40, 10), Rect<float>(150, 130, 10, 10)};
  // Must stop the test on a mismatch, because the loop indexes expected by the number of pieces.
  ASSERT_EQ(pieces.getSize(), expected.size());
  for (size_t i = 0; i < pieces.getSize(); ++i) {
    // The order counts too. The fill, for one, starts at 100 + 10, 50 + 10 and is 40 x 70, while
    // the corners stay 10 x 10.
    EXPECT_EQ(landing(pieces[i]), expected[i]) << i;
    // The first piece is the middle, painted with the fill; the eight after it belong to the
    // frame.
    EXPECT_EQ(pieces[i].m_fillIsFrame, i > 0) << i;
    EXPECT_FALSE(pieces[i].m_strokeIsFrame);
  }
}

TEST_F(Draw2DCommandModelTest, FramedRectanglesRecordOnlyThePiecesTheirBandsAndAttributesAllow) {
  struct Row {
    const char* m_name;
    DeviceBackEndEnum m_backEnd;
    // Stretch mode gives up the nine parts: the whole crop rectangle is one piece if there is a
    // fill. With a frame alone it records nothing, except on OpenGL, which strokes the outline.
    bool_t m_stretch;
    bool_t m_fill;
    bool_t m_frame;
    float m_innerTop;  // the inner rectangle's top; 0 leaves no top band
    std::vector<Rect<float>> m_rects;
    // Compared for every piece, so it says nothing in the rows that expect no pieces.
    bool_t m_stroked;
  };
  const std::vector<Row> rows = {
      {"no top band", DeviceBackEndEnum::CAIRO, FALSE, TRUE, TRUE, 0,
       {Rect<float>(10, 0, 10, 20), Rect<float>(0, 0, 10, 20), Rect<float>(20, 0, 10, 20), Rect<float>(0, 20, 10, 10),
        Rect<float>(10, 20, 10, 10), Rect<float>(20, 20, 10, 10)},
       FALSE},
      {"fill alone", DeviceBackEndEnum::CAIRO, FALSE, TRUE, FALSE, 10, {Rect<float>(10, 10, 10, 10)}, FALSE},
      {"border alone", DeviceBackEndEnum::VULKAN, FALSE, FALSE, TRUE, 10,
       {Rect<float>(0, 0, 10, 10), Rect<float>(10, 0, 10, 10), Rect<float>(20, 0, 10, 10), Rect<float>(0, 10, 10, 10),
        Rect<float>(20, 10, 10, 10), Rect<float>(0, 20, 10, 10), Rect<float>(10, 20, 10, 10),
        Rect<float>(20, 20, 10, 10)},
       FALSE},
      {"neither", DeviceBackEndEnum::OPENGL, FALSE, FALSE, FALSE, 10, {}, FALSE},
      {"stretch, frame only, software", DeviceBackEndEnum::CAIRO, TRUE, FALSE, TRUE, 10, {}, FALSE},
      {"stretch, frame only, Vulkan", DeviceBackEndEnum::VULKAN, TRUE, FALSE, TRUE, 10, {}, FALSE},
      {"stretch, frame only, OpenGL outlines", DeviceBackEndEnum::OPENGL, TRUE, FALSE, TRUE, 10,
       {Rect<float>(0, 0, 30, 30)}, TRUE},
      {"stretch with fill", DeviceBackEndEnum::CAIRO, TRUE, TRUE, TRUE, 10, {Rect<float>(0, 0, 30, 30)}, FALSE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.m_name);
    FramedRect framed = ninePart();
    framed.m_stretchToBoundary = row.m_stretch;
    // The bottom stays at 20 whatever the top: a top of 10 gives a height of 10, a top of 0 gives
    // 20. In the latter case the three top pieces vanish and left, middle and right become 20
    // high, which leaves six.
    framed.m_innerRect = Rect<float>(10, row.m_innerTop, 10, 20 - row.m_innerTop);
    framed.m_filledRect = framed.m_innerRect;
    Array<FramedRectPiece> pieces;
    zor_decomposeFramedRect(row.m_backEnd, framed, row.m_fill, row.m_frame, pieces);
    // These are source rectangles inside the picture, before any transform, so the same numbers
    // hold for every back end.
    ASSERT_EQ(pieces.getSize(), row.m_rects.size());
    for (size_t i = 0; i < pieces.getSize(); ++i) {
      EXPECT_EQ(pieces[i].m_rect, row.m_rects[i]) << i;
      EXPECT_EQ(pieces[i].m_strokeIsFrame, row.m_stroked) << i;
    }
  }
  // Stretch mode maps the crop rectangle onto the destination.
  FramedRect framed = ninePart();
  framed.m_stretchToBoundary = TRUE;
  Array<FramedRectPiece> pieces;
  zor_decomposeFramedRect(DeviceBackEndEnum::CAIRO, framed, TRUE, FALSE, pieces);
  ASSERT_EQ(pieces.getSize(), 1u);
  // The 30 x 30 crop is scaled by 2 across and 3 down to reach 60 x 90.
  EXPECT_EQ(landing(pieces[0]), Rect<float>(100, 50, 60, 90));
}

TEST_F(Draw2DCommandModelTest, ADestinationNarrowerThanTheBordersIsGuardedOnlyOffVulkan) {
  FramedRect framed = ninePart();
  framed.m_destination.width = 10;  // h = (10 - 20) / 10 = -1
  for (DeviceBackEndEnum backEnd : {DeviceBackEndEnum::VULKAN, DeviceBackEndEnum::OPENGL, DeviceBackEndEnum::CAIRO}) {
    Array<FramedRectPiece> pieces;
    // Without a fill the list starts at the top left corner, so index 1 below is the top band;
    // with a fill it would be the corner.
    zor_decomposeFramedRect(backEnd, framed, FALSE, TRUE, pieces);
    ASSERT_EQ(pieces.getSize(), 8u);
    const float topScale = pieces[1].m_transform.getValue(0);
    // Value 0 of the matrix is the horizontal scale. Vulkan keeps the -1, which mirrors the band,
    // while the other two replace it with a tiny positive scale. All eight pieces are recorded
    // either way.
    EXPECT_EQ(topScale, backEnd == DeviceBackEndEnum::VULKAN ? -1.0f : 0.00001f);
  }
}

TEST_F(Draw2DCommandModelTest, RecordedSizesTransformOrderAndTheExecutionCheck) {
  // The limit differs per back end: Vulkan records even an empty clip, OpenGL needs some width,
  // and Cairo turns down half a pixel that OpenGL accepts.
  EXPECT_TRUE(zor_isClipRectRecorded(DeviceBackEndEnum::VULKAN, Rect<float>(0, 0, 0, 5)));
  EXPECT_TRUE(zor_isClipRectRecorded(DeviceBackEndEnum::OPENGL, Rect<float>(0, 0, 0.5f, 5)));
  EXPECT_FALSE(zor_isClipRectRecorded(DeviceBackEndEnum::OPENGL, Rect<float>(0, 0, 0, 5)));
  EXPECT_FALSE(zor_isClipRectRecorded(DeviceBackEndEnum::CAIRO, Rect<float>(0, 0, 0.5f, 5)));
  EXPECT_TRUE(zor_isDrawnRectRecorded(DeviceBackEndEnum::CAIRO, Rect<float>(0, 0, 1, 1.9f)));

  Matrix3x3<float> buffer;
  buffer.setTranslation(Vector2<float>(10, 0));
  Matrix3x3<float> command;
  command.setScale(Vector2<float>(2, 2));
  // The command's transform applies first and the buffer's second: (1, 1) is scaled to (2, 2),
  // then moved to (12, 2). The other order would give (22, 2).
  EXPECT_EQ(zor_getCommandDrawTransform(buffer, command).transform(Vector2<float>(1, 1)), Vector2<float>(12, 2));

  zor_graphics_test::FakeCairoDevice* device = new zor_graphics_test::FakeCairoDevice();
  IDeviceCommandBuffer2D* commands = device->beginCommandBuffer2D(nullptr, Draw2DEnvironment());
  ASSERT_NE(commands, nullptr);
  DeviceConventions conventions(DeviceBackEndEnum::CAIRO, device);
  // Both state flags are set by hand so that the outcomes below depend on the command buffer
  // alone.
  conventions.getState().m_initialized = TRUE;
  conventions.getState().m_frameRendering = TRUE;
  // Differs from the class of the buffer, so the first call breaks two rules at once and the
  // message shows which is checked first.
  const GUID_t other = zor_makeGUID("00000000-0000-0000-0000-0000000000bb");
  // Emptiness is told before the class.
  std::string out = captureStdout(
      [&] { EXPECT_FALSE(zor_checkCommandBuffer2DExecution(conventions, "f()", commands, other)); });
  EXPECT_TRUE(contains(out, "INFO  lib_cairo f() - The argument commandBuffer is empty. Nothing to do\n")) << out;
  // One command is enough to get past the emptiness check; the same call then fails on the class.
  commands->getMutableDrawCommands().pushBack(new DeviceDraw2DCommand());
  out = captureStdout([&] { EXPECT_FALSE(zor_checkCommandBuffer2DExecution(conventions, "f()", commands, other)); });
  EXPECT_TRUE(contains(out, "is not a Cairo command buffer 2D")) << out;
  EXPECT_TRUE(zor_checkCommandBuffer2DExecution(conventions, "f()", commands, commands->getClassGUID()));
  // The buffer came from the device, so it is released first.
  commands->release();
  device->release();
}

}  // namespace zor_draw_2d_command_model_test
