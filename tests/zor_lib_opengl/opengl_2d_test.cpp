// The OpenGL device's 2D command buffers on the software driver: clips counted in the stencil,
// lines, solid and material rectangles, read back from the frame with glReadPixels on the
// device's thread.
#include <algorithm>

#include "lib_modules/zor_lib_opengl/opengl_material.h"
#include "zor_lib_opengl/opengl_2d_fixture.h"

namespace zor_opengl_2d_test {

// The clip starts at 10 and is 50 wide, so its pixels run from 10 to 59 on both axes. The probes
// sit on either side of each edge: 59 is still red, while 9 and 60 keep the black of the cleared
// frame.
TEST_F(OpenGL2D, AClipThenAFullRectangleIsDrawnOnlyInsideTheClip) {
  start(160, 120);
  begin();
  m_device->cmdDraw2DSetClipRect(m_buffer, Rect<float>(10, 10, 50, 50), Matrix3x3<float>());
  fullRect(colour(1, 0, 0));
  drawFrame();
  expectProbes(
               {{10, 10, 255, 0, 0}, {30, 30, 255, 0, 0}, {59, 59, 255, 0, 0}, {9, 30, 0, 0, 0},
                {30, 9, 0, 0, 0}, {60, 30, 0, 0, 0}, {30, 60, 0, 0, 0}, {100, 100, 0, 0, 0}});
  // A clip raises the stencil by one where it covers and leaves the rest at 0. The value is read
  // while the frame is still open.
  EXPECT_EQ(stencilAt(30, 30), 1);
  EXPECT_EQ(stencilAt(100, 100), 0);
  // The execution leaves the stencil test off and the stencil function neutral.
  EXPECT_FALSE(zor_gl().glIsEnabled(GL_STENCIL_TEST));
  // The function is queried as well as the enable bit, because a leftover comparison would take
  // effect again as soon as later code enabled the test.
  GLint function = 0;
  zor_gl().glGetIntegerv(GL_STENCIL_FUNC, &function);
  EXPECT_EQ(function, GL_ALWAYS);
  m_device->endFrameRendering(FALSE);
}

// The outer clip covers 10 to 90 on both axes, the inner one x 50 to 130 and y 50 to 110, so they
// share 50 to 90. Green must end at pixel 89, and (100, 70), which lies in the inner clip alone,
// must stay dark.
TEST_F(OpenGL2D, NestedClipsDrawInTheirIntersectionAndARestoreReturnsToTheOuterClip) {
  start(160, 120);
  begin();
  m_device->cmdDraw2DSetClipRect(m_buffer, Rect<float>(10, 10, 80, 80), Matrix3x3<float>());
  m_device->cmdDraw2DSetClipRect(m_buffer, Rect<float>(50, 50, 80, 60), Matrix3x3<float>());
  fullRect(colour(0, 1, 0));
  // The restore is given the same rectangle and matrix as the clip it undoes, since it has to
  // reach the same pixels to bring them from 2 back to 1.
  m_device->cmdDraw2DRestoreClipRect(m_buffer, Rect<float>(50, 50, 80, 60), Matrix3x3<float>());
  // Blending over the green shows where the second rectangle reached.
  Attribute* blue = colour(0, 0, 1);
  // The blue strip covers y 0 to 40 across the full width, and the green begins at y 50, so each
  // probe belongs to one of the two draws. (20, 50) is inside the outer clip but below the strip
  // and stays dark.
  m_device->cmdDraw2DRect(m_buffer, Rect<float>(0, 0, 0, 0), Rect<float>(0, 0, 160, 40), nullptr, nullptr, blue,
                          nullptr);
  drawFrame();
  // The intersection holds reference 2, the outer clip alone 1, and the restore brought the
  // intersection back to 1.
  EXPECT_EQ(stencilAt(70, 70), 1);
  EXPECT_EQ(stencilAt(20, 20), 1);
  // This point is inside the inner clip but outside the outer one. It reads 0 because the inner
  // clip never raised it, so the restore had nothing to lower there.
  EXPECT_EQ(stencilAt(120, 100), 0);
  expectProbes(
               {// green only where both clips hold
                {70, 70, 0, 255, 0},
                {89, 89, 0, 255, 0},
                {30, 70, 0, 0, 0},
                {100, 70, 0, 0, 0},
                // blue within the outer clip only, after the restore
                {20, 20, 0, 0, 255},
                {5, 20, 0, 0, 0},
                {95, 20, 0, 0, 0},
                {20, 50, 0, 0, 0}});
  m_device->endFrameRendering(FALSE);
}

// These are the clips of the test before, but without a restore, so the stencil still shows the
// full count of 2 once the frame is drawn.
TEST_F(OpenGL2D, NestedClipsTestTheStencilAgainstReferenceTwo) {
  start(160, 120);
  begin();
  m_device->cmdDraw2DSetClipRect(m_buffer, Rect<float>(10, 10, 80, 80), Matrix3x3<float>());
  m_device->cmdDraw2DSetClipRect(m_buffer, Rect<float>(50, 50, 80, 60), Matrix3x3<float>());
  fullRect(colour(0, 1, 0));
  drawFrame();
  EXPECT_EQ(stencilAt(70, 70), 2);
  EXPECT_EQ(stencilAt(20, 20), 1);
  // Where only the second clip lies its shape did not pass the test against level 1.
  EXPECT_EQ(stencilAt(120, 100), 0);
  EXPECT_TRUE(isRGB(at(70, 70), 0, 255, 0));
  // The outer clip alone holds 1 here, and a draw under two clips compares with 2, so the green
  // rectangle is rejected even though the pixel lies within a clip.
  EXPECT_TRUE(isRGB(at(20, 20), 0, 0, 0));
  m_device->endFrameRendering(FALSE);
}

TEST_F(OpenGL2D, ARestoreWithoutAClipChangesNothing) {
  start(160, 120);
  begin();
  // No clip is open at this point. If the call lowered the level or the stencil anyway, the red
  // rectangle or the clip after it would compare with the wrong reference.
  m_device->cmdDraw2DRestoreClipRect(m_buffer, Rect<float>(0, 0, 160, 120), Matrix3x3<float>());
  fullRect(colour(1, 0, 0));
  // The clip that follows still counts from level 0: green lands inside it only.
  m_device->cmdDraw2DSetClipRect(m_buffer, Rect<float>(10, 10, 50, 50), Matrix3x3<float>());
  fullRect(colour(0, 1, 0));
  drawFrame();
  // The two corner pixels show that red filled the whole frame before any clip was set, and (30,
  // 30) that green then replaced it inside 10 to 60.
  expectProbes({{0, 0, 255, 0, 0}, {80, 60, 255, 0, 0}, {159, 119, 255, 0, 0}, {30, 30, 0, 255, 0}});
  EXPECT_EQ(stencilAt(80, 60), 0);
  EXPECT_EQ(stencilAt(30, 30), 1);
  m_device->endFrameRendering(FALSE);
}

// The line runs from (20, 20) to (120, 80), so its middle is (70, 50), a point that is lit in all
// three rows. The other points tell the shapes apart.
TEST_F(OpenGL2D, ALineWithItsShapeFlagClearIsAnElbowAndWithItSetIsStraight) {
  start(160, 120);
  // The dark points of one row lie on the path of another. (45, 35) is on the diagonal, as 20 + 25
  // * 60 / 100 = 35, so an elbow must miss it; (45, 20) is a corner of the elbow with bend 50, so
  // the straight line must miss it.
  const struct {
    bool_t m_shape;
    double m_bend;
    std::vector<std::pair<int, int>> m_lit;
    std::vector<std::pair<int, int>> m_dark;
  } rows[] = {
      // Bend 0: horizontal to the middle x, vertical, horizontal to the end.
      {FALSE, 0, {{40, 20}, {70, 50}, {100, 80}}, {{45, 35}, {95, 65}}},
      // Bend 50 on 100 wide: the middle leg runs from x 45 to x 95.
      {FALSE, 50, {{30, 20}, {70, 50}, {110, 80}}, {{70, 20}, {70, 80}}},
      // Set: the straight diagonal from start to end.
      {TRUE, 0, {{45, 35}, {70, 50}, {95, 65}}, {{45, 20}, {95, 80}}},
  };
  for (const auto& row : rows) {
    // Both traces are printed with a failure, which tells the rows apart: the two rows of bend 0
    // differ in the flag alone.
    SCOPED_TRACE(row.m_bend);
    SCOPED_TRACE(row.m_shape);
    begin();
    m_device->cmdDraw2DLine(m_buffer, Rect<float>(0, 0, 0, 0), Vector2<float>(20, 20), Vector2<float>(120, 80),
                            row.m_bend, row.m_shape, nullptr, nullptr, colour(1, 1, 1));
    drawFrame();
    for (const auto& point : row.m_lit) {
      EXPECT_TRUE(litNear(point.first, point.second)) << point.first << ", " << point.second;
    }
    for (const auto& point : row.m_dark) {
      EXPECT_FALSE(litNear(point.first, point.second)) << point.first << ", " << point.second;
    }
    // The frame is closed after the row's pixels are read, so the next pass can record and open a
    // frame of its own.
    m_device->endFrameRendering(FALSE);
  }
}

TEST_F(OpenGL2D, AFrameUploadedByChangedRectanglesDrawsAsANearestTexturedRectanglePixelForPixel) {
  const int width = 1920;
  const int height = 1080;
  start(width, height);
  IImageTexture2D* resource = zor_createObject<IImageTexture2D>();
  resource->initImageData(width, height, PixelFormatEnum::BGRA_32, PixelFormatEnum::NONE, 0);
  IImage* first = resource->getImage();
  // The pixel is one 32-bit word, alpha in the top byte, then red, green and blue, which lies in
  // memory as B, G, R, A on a little-endian machine. Pixel (1, 0) gives 0xFF070100. One step in x
  // changes red by 7 and one step in y changes blue by 3, so a shifted, blended or channel-swapped
  // copy does not match.
  const auto source = [](int p_x, int p_y) {
    return 0xFF000000u | static_cast<uint32_t>((p_x * 7 + p_y) & 0xFF) << 16 |
           static_cast<uint32_t>((p_x ^ p_y) & 0xFF) << 8 | static_cast<uint32_t>((p_y * 3) & 0xFF);
  };
  // The first frame differs from the source in every changed block: it holds zeros there.
  std::vector<Rect<int>> blocks = {{0, 0, 64, 64}, {640, 320, 128, 64}, {1856, 1016, 64, 64}, {900, 0, 64, 1080}};
  // The right and bottom edges are exclusive. The third block ends exactly at 1920 by 1080 and the
  // fourth runs the full height, so uploads that touch the borders of the texture are covered too.
  const auto changed = [&blocks](int p_x, int p_y) {
    for (const Rect<int>& block : blocks) {
      if (p_x >= block.x && p_x < block.x + block.width && p_y >= block.y && p_y < block.y + block.height) {
        return true;
      }
    }
    return false;
  };
  for (int y = 0; y < height; ++y) {
    // Rows are found through the pitch, not the width, because an image may pad its rows.
    uint32_t* row = reinterpret_cast<uint32_t*>(first->getData() + static_cast<size_t>(y) * first->getPitch());
    for (int x = 0; x < width; ++x) {
      // The changed blocks start out opaque black, so a block that the later update misses or
      // misplaces shows up as mismatches.
      row[x] = changed(x, y) ? 0xFF000000u : source(x, y);
    }
  }
  // The device texture takes its first contents here, before the update, so the blocks really have
  // to be replaced on it.
  IDeviceImageTexture2D* texture = m_device->createDeviceImageTexture2D(resource);
  ASSERT_NE(texture, nullptr);
  IImage* next = zor_createObject<IImage>();
  next->init(width, height, width * 4, PixelFormatEnum::BGRA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  for (int y = 0; y < height; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(next->getData() + static_cast<size_t>(y) * next->getPitch());
    for (int x = 0; x < width; ++x) {
      row[x] = source(x, y);
    }
  }
  Array<Rect<int>> rects;
  for (const Rect<int>& block : blocks) {
    rects.pushBack(block);
  }
  // Outside the blocks the new image equals what the texture already holds, so after the update
  // the whole texture must equal the source pattern.
  ASSERT_TRUE(m_device->updateDeviceTexture2DSubImage(texture, Rect<int>(0, 0, width, height), &rects, 0, 0, next));
  Attribute* pictured = Attribute::picture(m_device, resource, texture, 0);
  m_attributes.push_back(pictured);
  ASSERT_NE(pictured->getDeviceMaterial(FALSE), nullptr);
  begin();
  fullRect(pictured);
  drawFrame();
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  // Rows come back with no padding between them, which the index computed below relies on.
  zor_gl().glPixelStorei(GL_PACK_ALIGNMENT, 1);
  zor_gl().glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  int mismatches = 0;
  // Both loops stop after five mismatches, as a frame that is wrong throughout would otherwise
  // report about two million failures.
  for (int y = 0; y < height && mismatches < 5; ++y) {
    for (int x = 0; x < width && mismatches < 5; ++x) {
      // glReadPixels returns the bottom row first, while the source counts y from the top: y 0 is
      // read from row 1079.
      const uint8_t* pixel = &pixels[(static_cast<size_t>(height - 1 - y) * width + x) * 4];
      const uint32_t expected = source(x, y);
      // The bytes arrive as R, G, B, A and are packed into the word layout of the source. Alpha is
      // set to 0xFF instead of being read, so the comparison covers the colour channels.
      const uint32_t drawn = 0xFF000000u | static_cast<uint32_t>(pixel[0]) << 16 |
                             static_cast<uint32_t>(pixel[1]) << 8 | pixel[2];
      if (drawn != expected) {
        ++mismatches;
        ADD_FAILURE() << "(" << x << ", " << y << ") is " << std::hex << drawn << " not " << expected;
      }
    }
  }
  // The sampling of the material's texture follows its filtering: nearest.
  GLint filter = 0;
  // glGetTexParameteriv answers for the texture bound to the active unit, so the texture is bound
  // before the query.
  zor_gl().glBindTexture(GL_TEXTURE_2D, static_cast<OpenGLImageTexture2D*>(texture)->getTextureName());
  zor_gl().glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
  EXPECT_EQ(filter, GL_NEAREST);
  m_device->endFrameRendering(FALSE);
  next->release();
  texture->release();
  resource->release();
}

// The samplers point at their units from the program's link on, not set again by each draw: two
// pictures side by side each sample their own texture, and a material made again over another
// texture samples that one.
TEST_F(OpenGL2D, PictureMaterialsSampleTheirOwnTexturesFromTheUnitsSetAtLink) {
  start(160, 120);
  // The caller gets two objects, the image resource through the reference and the device texture
  // as the result, and releases both at the end of the test.
  const auto solidTexture = [this](uint32_t p_bgra, IImageTexture2D*& p_resource) {
    p_resource = zor_createObject<IImageTexture2D>();
    p_resource->initImageData(80, 120, PixelFormatEnum::BGRA_32, PixelFormatEnum::NONE, 0);
    IImage* image = p_resource->getImage();
    for (int y = 0; y < 120; ++y) {
      uint32_t* row = reinterpret_cast<uint32_t*>(image->getData() + static_cast<size_t>(y) * image->getPitch());
      // The fill stops at the 80 pixels of the row, so any padding up to the pitch is left alone.
      std::fill(row, row + 80, p_bgra);
    }
    return m_device->createDeviceImageTexture2D(p_resource);
  };
  IImageTexture2D* redResource = nullptr;
  IImageTexture2D* greenResource = nullptr;
  IDeviceImageTexture2D* red = solidTexture(0xFFFF0000u, redResource);
  IDeviceImageTexture2D* green = solidTexture(0xFF00FF00u, greenResource);
  ASSERT_NE(red, nullptr);
  ASSERT_NE(green, nullptr);
  Attribute* left = Attribute::picture(m_device, redResource, red, 0);
  Attribute* right = Attribute::picture(m_device, greenResource, green, 0);
  m_attributes.push_back(left);
  m_attributes.push_back(right);
  OpenGLMaterial* leftMaterial = static_cast<OpenGLMaterial*>(left->getDeviceMaterial(FALSE));
  ASSERT_NE(leftMaterial, nullptr);
  ASSERT_NE(leftMaterial->m_program, 0u);
  // The starting value of -1 survives if the uniform is not found, because the query then writes
  // nothing, and the comparison below fails.
  GLint unit = -1;
  // The sampler is read before anything has been drawn with the material, so its value cannot come
  // from a draw.
  zor_gl().glGetUniformiv(leftMaterial->m_program,
                          zor_gl().glGetUniformLocation(leftMaterial->m_program, "imageTexture1"), &unit);
  EXPECT_EQ(unit, 8);
  // Both rectangles go into one buffer, so the texture has to change between two draws of the same
  // execution. The frame is left open for the probes, and the caller ends it.
  const auto drawPair = [&]() {
    begin();
    m_device->cmdDraw2DRect(m_buffer, Rect<float>(0, 0, 80, 120), Rect<float>(0, 0, 80, 120), nullptr, nullptr, left,
                            nullptr);
    m_device->cmdDraw2DRect(m_buffer, Rect<float>(80, 0, 80, 120), Rect<float>(80, 0, 80, 120), nullptr, nullptr,
                            right, nullptr);
    drawFrame();
  };
  drawPair();
  expectProbes({{5, 5, 255, 0, 0}, {74, 114, 255, 0, 0}, {85, 5, 0, 255, 0}, {154, 114, 0, 255, 0}});
  m_device->endFrameRendering(FALSE);

  IHashMapOfObjects<IObject*>* resources = zor_createObject<IHashMapOfObjects<IObject*>>();
  // The key is the resource that the left material was made from and the value is the texture to
  // use for it, so the material keeps its description but samples green.
  EXPECT_TRUE(resources->pushBack(redResource, green, nullptr));
  ASSERT_TRUE(m_device->updateDeviceMaterial(leftMaterial, leftMaterial->getMaterial(FALSE), resources));
  resources->release();
  drawPair();
  // The left half turns green through the same attribute as before, which shows that the material
  // was changed in place. The right half stays as it was.
  expectProbes({{5, 5, 0, 255, 0}, {74, 114, 0, 255, 0}, {85, 5, 0, 255, 0}});
  m_device->endFrameRendering(FALSE);
  green->release();
  red->release();
  greenResource->release();
  redResource->release();
}

// The order of the two transforms matters: moving by 100 before doubling would put the filled
// rectangle at x 220 to 260, outside the 200 pixel wide frame.
TEST_F(OpenGL2D, ACommandsTransformActsBeforeItsBuffersAndAStrokeOutlinesTheRectangle) {
  start(200, 120);
  Draw2DEnvironment environment;
  environment.m_transform.translate(Vector2<float>(100, 0));
  // The buffer is begun directly because it needs an environment with a transform. It is kept in
  // m_buffer, where drawFrame finds it.
  m_buffer = m_device->beginCommandBuffer2D(nullptr, environment);
  ASSERT_NE(m_buffer, nullptr);
  Matrix3x3<float> doubled;
  doubled.scale(Vector2<float>(2, 2));
  // Filled: (10, 10, 20, 20) doubled, then moved right by 100: x 120 to 160, y 20 to 60.
  m_device->cmdDraw2DRect(m_buffer, Rect<float>(), Rect<float>(10, 10, 20, 20), &doubled, nullptr, colour(1, 0, 0),
                          nullptr);
  // Outlined only: (-90, 80, 40, 30) moved right by 100.
  m_device->cmdDraw2DRect(m_buffer, Rect<float>(), Rect<float>(-90, 80, 40, 30), nullptr, nullptr, nullptr,
                          colour(0, 1, 0));
  drawFrame();
  // (30, 30) would be red if the doubling were applied without the move. (30, 95) is the middle of
  // the outlined rectangle, which must stay empty.
  expectProbes({{121, 21, 255, 0, 0}, {159, 59, 255, 0, 0}, {119, 30, 0, 0, 0}, {161, 30, 0, 0, 0},
                {30, 30, 0, 0, 0}, {30, 95, 0, 0, 0}});
  // The outline covers x 10 to 50 and y 80 to 110, and these four points are the middles of its
  // top, right, bottom and left sides.
  EXPECT_TRUE(litNear(30, 80));
  EXPECT_TRUE(litNear(50, 95));
  EXPECT_TRUE(litNear(30, 110));
  EXPECT_TRUE(litNear(10, 95));
  m_device->endFrameRendering(FALSE);
}

TEST_F(OpenGL2D, ADisabledOrMateriallessFillDrawsNothing) {
  start(160, 120);
  Attribute* disabled = colour(1, 0, 0);
  disabled->m_enabled = FALSE;
  // This attribute is enabled as constructed but has no device material, so it tests a different
  // reason for skipping than the one above.
  Attribute* none = new Attribute(nullptr);
  m_attributes.push_back(none);
  begin();
  fullRect(disabled);
  fullRect(none);
  drawFrame();
  EXPECT_TRUE(isRGB(at(80, 60), 0, 0, 0));
  m_device->endFrameRendering(FALSE);
}

// Seven calls are made and two leave a record. The calls that have something to draw are the clip
// half a pixel wide and the line with a stroke; the others have an empty extent, no attribute to
// paint with or no path.
TEST_F(OpenGL2D, RecordingKeepsOnlyTheCommandsThisDeviceDraws) {
  start(160, 120);
  IDrawingAttribute* red = colour(1, 0, 0);
  begin();
  // Inside a frame recording is still accepted on this device.
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1));
  // A width below one pixel is still not empty, so this clip is recorded, while the zero width of
  // the next one is dropped.
  m_device->cmdDraw2DSetClipRect(m_buffer, Rect<float>(0, 0, 0.5f, 10), Matrix3x3<float>());
  m_device->cmdDraw2DSetClipRect(m_buffer, Rect<float>(0, 0, 0, 10), Matrix3x3<float>());
  m_device->cmdDraw2DRect(m_buffer, Rect<float>(), Rect<float>(0, 0, 10, 10), nullptr, nullptr, nullptr, nullptr);
  m_device->cmdDraw2DRect(m_buffer, Rect<float>(), Rect<float>(0, 0, 10, 0), nullptr, nullptr, red, nullptr);
  m_device->cmdDraw2DLine(m_buffer, Rect<float>(), Vector2<float>(), Vector2<float>(1, 1), 0, FALSE, nullptr, nullptr,
                          nullptr);
  m_device->cmdDraw2DLine(m_buffer, Rect<float>(), Vector2<float>(), Vector2<float>(1, 1), 0, FALSE, nullptr, nullptr,
                          red);
  m_device->cmdDraw2DPathBuffer(m_buffer, nullptr, nullptr, nullptr, red, nullptr);
  m_device->endFrameRendering(FALSE);
  std::vector<uint32_t> kinds;
  const List<DeviceDraw2DCommand*>& commands = m_buffer->getDrawCommands();
  for (List<DeviceDraw2DCommand*>::const_iterator it = commands.beginConst(); it != commands.endConst(); ++it) {
    kinds.push_back((*it)->getCommandKind());
    EXPECT_EQ((*it)->getClassGUID(), ZOR_OPENGL_DRAW_2D_COMMAND_CLASS_GUID);
  }
  EXPECT_EQ(kinds, (std::vector<uint32_t>{1, 3}));
  // A second begin on the buffer empties it; a foreign buffer is refused with its line.
  EXPECT_EQ(begin(), m_buffer);
  // Equal begin and end iterators mean that the list is empty, so the two records from above are
  // gone.
  EXPECT_EQ(m_buffer->getDrawCommands().beginConst(), m_buffer->getDrawCommands().endConst());
  IDeviceCommandBuffer2D* foreign = zor_createObject<IDeviceCommandBuffer2D>();
  ASSERT_NE(foreign, nullptr);
  // The rectangle call returns nothing, so the captured output is where its refusal can be seen;
  // the begin also answers with nullptr.
  const std::string log = captureStdout([&] {
    EXPECT_EQ(m_device->beginCommandBuffer2D(foreign, Draw2DEnvironment()), nullptr);
    m_device->cmdDraw2DRect(foreign, Rect<float>(), Rect<float>(0, 0, 10, 10), nullptr, nullptr, red, nullptr);
  });
  EXPECT_TRUE(contains(log, "is not an OpenGL command buffer 2D")) << log;
  foreign->release();
}

}  // namespace zor_opengl_2d_test
