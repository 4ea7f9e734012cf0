// The context's own drawing material and font faces against the recording fake device: the colour
// material built at initialisation, the colour line and rectangle commands drawn with attributes
// over it, the font face cache swept at the end of each frame, text measured with the device's
// metrics, and the one UTF-8 scan that never reads past its text.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_color_rgba_material_node.h"
#include "zor_common/graphics/materials/i_uniform_buffer_descriptor.h"
#include "zor_common/graphics/values/graphics_enum_names.h"
#include "zor_common/records/font_description.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_graphics/context/context_test_device.h"
#include "zor_graphics/context/graphics_context.h"
#include "zor_graphics/graphics_test_support.h"

namespace {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_graphics_test::ContextTestDevice;
using zor_graphics_test::FakeDeviceRecord;

// Drives a graphics context over a fake device that logs every call's name and arguments, then
// reads that log to see what the context asked for. Drawing goes through a current 2D layer and
// leaves entries in the device's shape list; measuring leaves a glyph update followed by a
// measurement call. Font faces live across measurements until a frame ends without their use, so
// tests control the cache by running empty frames between measurements. The last test stands apart
// and feeds raw bytes to the UTF-8 decoder without a device.
class ContextColourAndFontsTest : public zor_graphics_test::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    // A fatal failure inside the helper returns from the helper alone; the wrapper makes SetUp
    // stop too, before a test uses null pointers.
    ASSERT_NO_FATAL_FAILURE(zor_graphics_test::openContextOnTestDevice(m_device, m_context));
  }
  void TearDown() override {
    m_context->release();
    m_device->release();
    // The record is shared between tests, and one of them clears a capability in it, so it must be
    // put back before the next device is created.
    FakeDeviceRecord::reset();
    GraphicsTest::TearDown();
  }
  // The colour material the context handed the device at initialisation.
  IMaterial* colourMaterial() const {
    // Call names and arguments are parallel lists, so the index of the name also finds the
    // arguments. The first match is taken.
    for (size_t i = 0; i < m_device->m_calls.size(); ++i) {
      if (m_device->m_calls[i] == "createDeviceMaterial") {
        // The log keeps untyped const pointers, hence the two casts. The result is borrowed and
        // must not be released by the caller.
        return static_cast<IMaterial*>(const_cast<void*>(m_device->m_arguments[i].m_objects[0]));
      }
    }
    return nullptr;
  }
  // One empty frame. Ending it is what triggers the sweep of unused font faces, so a test calls
  // this to age the cache by one step.
  void frame() {
    ASSERT_TRUE(m_context->beginFrameRendering(ColorRGBA<float>(), 1));
    m_context->endFrameRendering(FALSE);
  }
  // For tests that care about the extents or the device calls; the advance is discarded.
  bool measure(const char* p_text, const FontDescription& p_font, Rect<float>& p_extents) {
    Vector2<float> advance;
    return m_context->calculateTextExtents(String(p_text), p_font, p_extents, advance) != FALSE;
  }

  ContextTestDevice* m_device = nullptr;
  IGraphicsContext* m_context = nullptr;
};

// Follows the colour from stage to uniform: the stage's input names the node by GUID, the node's
// value says it comes from uniform buffer entry 0, and entry 0 of the descriptor is the one called
// "color".
TEST_F(ContextColourAndFontsTest, InitialisationBuildsTheColourMaterialFedByItsUniformBuffer) {
  EXPECT_EQ(m_device->count("createDeviceMaterial"), 1u);
  IMaterial* material = colourMaterial();
  ASSERT_NE(material, nullptr);
  const IBaseColorMaterialStage* stage = material->getBaseColorStage();
  ASSERT_NE(stage, nullptr);
  EXPECT_TRUE(stage->isEnabled());
  ASSERT_NE(material->getNodes(), nullptr);
  // With exactly one node, the first map entry below must be the colour node, whatever its key.
  ASSERT_EQ(material->getNodes()->getSize(), 1u);
  IObject* nodeObject = material->getNodes()->beginConst()->m_second;
  // The map stores plain objects, so the cast also proves the node's kind; a different kind gives
  // null and stops the test.
  IColorRGBAMaterialNode* node = dynamic_cast<IColorRGBAMaterialNode*>(nodeObject);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(stage->getInput().getGUID(), node->getGUID());
  EXPECT_EQ(stage->getInput().getInputIndex(), 0u);
  EXPECT_EQ(node->getValue().inputType, MaterialInputTypeEnum::UNIFORM_BUFFER);
  EXPECT_EQ(node->getValue().inputIndex, 0u);
  const IUniformBufferDescriptor* descriptor = material->getUniformBufferDescriptor();
  ASSERT_NE(descriptor, nullptr);
  EXPECT_EQ(descriptor->getName(), String("material"));
  EXPECT_EQ(descriptor->getTypeName(), String("materialUBO"));
  ASSERT_NE(descriptor->getDescriptor(0), nullptr);
  EXPECT_EQ(descriptor->getDescriptor(0)->getName(), String("color"));
  // Asking past the last entry gives null, which also shows that the buffer declares one variable
  // and no more.
  EXPECT_EQ(descriptor->getDescriptor(1), nullptr);
}

// Three commands, three shapes: a line with a stroke, a rectangle with fill and stroke, and a
// rectangle with neither. The colours travel as device uniforms while the material stays shared.
TEST_F(ContextColourAndFontsTest, TheColourCommandsDrawWithTemporaryAttributesOverTheColourMaterial) {
  IMaterial* material = colourMaterial();
  ASSERT_NE(material, nullptr);
  IDraw2DRenderingLayer* layer = m_context->beginDraw2DRenderingLayer(nullptr, Draw2DEnvironment());
  ASSERT_NE(layer, nullptr);
  const ColorRGBA<float> red(1, 0, 0, 1);
  ColorRGBA<float> green(0, 1, 0, 1);
  ColorRGBA<float> blue(0, 0, 1, 0.5f);
  m_context->cmdDraw2DLineColor(Vector2<float>(1, 2), Vector2<float>(3, 4), 100.0, FALSE, nullptr, nullptr, red, 2.0f,
                                TRUE);
  m_context->cmdDraw2DRectColor(Rect<float>(5, 6, 7, 8), nullptr, nullptr, &green, &blue, 3.0f, FALSE);
  // Null colours mean no fill and no stroke, yet the command still reaches the device as a shape
  // with neither attribute given.
  m_context->cmdDraw2DRectColor(Rect<float>(1, 1, 2, 2), nullptr, nullptr, nullptr, nullptr, 1.0f, FALSE);
  m_context->endDraw2DRenderingLayer();
  // Fatal, because the checks below index the first three shapes.
  ASSERT_EQ(m_device->m_shapes.size(), 3u);

  const ContextTestDevice::ShapeSeen& line = m_device->m_shapes[0];
  // The bounds are not derived from the end points (1, 2) and (3, 4).
  EXPECT_EQ(line.m_bounds, Rect<float>(0, 0, 100, 100));
  EXPECT_TRUE(line.m_stroke.m_given);
  EXPECT_TRUE(line.m_stroke.m_enabled);
  EXPECT_EQ(line.m_stroke.m_thickness, 2.0f);
  EXPECT_TRUE(line.m_stroke.m_thicknessDS);
  EXPECT_EQ(line.m_stroke.m_color, red);
  // The temporary attribute refers to the context's own colour material rather than to a new one.
  EXPECT_EQ(line.m_stroke.m_material, material->getGUID());
  EXPECT_NE(line.m_stroke.m_deviceMaterial, nullptr);
  EXPECT_TRUE(line.m_stroke.m_deviceUniforms);

  const ContextTestDevice::ShapeSeen& rect = m_device->m_shapes[1];
  EXPECT_EQ(rect.m_bounds, Rect<float>(5, 6, 7, 8));
  EXPECT_EQ(rect.m_rect, Rect<float>(5, 6, 7, 8));
  EXPECT_EQ(rect.m_fill.m_color, green);
  EXPECT_EQ(rect.m_fill.m_thickness, 1.0f);  // a fill keeps the default thickness
  EXPECT_EQ(rect.m_stroke.m_color, blue);
  EXPECT_EQ(rect.m_stroke.m_thickness, 3.0f);
  // Red line and green rectangle use the same device material, so a change of colour costs no
  // material creation.
  EXPECT_EQ(rect.m_fill.m_deviceMaterial, line.m_stroke.m_deviceMaterial);

  EXPECT_FALSE(m_device->m_shapes[2].m_fill.m_given);
  EXPECT_FALSE(m_device->m_shapes[2].m_stroke.m_given);
  // The layer returned by beginDraw2DRenderingLayer belongs to the caller, and ending it does not
  // replace this release.
  layer->release();

  // Without a current layer nothing is drawn.
  const std::string log = captureStdout([&] {
    m_context->cmdDraw2DLineColor(Vector2<float>(), Vector2<float>(), 100.0, FALSE, nullptr, nullptr, red, 1, FALSE);
  });
  EXPECT_TRUE(contains(log, "There is no current draw 2D rendering layer")) << log;
  EXPECT_EQ(m_device->m_shapes.size(), 3u);
}

// A face survives a frame's end if it was used since the previous one. The creation count goes 2
// after the first three measurements, stays 2 while the plain face is reused, and reaches 3 when
// the swept bold face is wanted again.
TEST_F(ContextColourAndFontsTest, AFaceUsedInEveryFrameIsMadeOnceAndOneUnusedForAFrameIsGoneAfterIt) {
  const FontDescription sans(String("Sans"), 10, FALSE, FALSE, FALSE, FALSE);
  const FontDescription bold(String("Sans"), 10, TRUE, FALSE, FALSE, FALSE);
  Rect<float> extents;
  ASSERT_TRUE(measure("a", sans, extents));
  ASSERT_TRUE(measure("b", bold, extents));
  ASSERT_TRUE(measure("c", sans, extents));
  EXPECT_EQ(m_device->count("createDeviceFontFace"), 2u);  // the bold flag is part of the key
  // Both faces were used before this end, so both survive it.
  frame();
  ASSERT_TRUE(measure("a", sans, extents));
  frame();  // bold was not used in this frame: it goes
  ASSERT_TRUE(measure("a", sans, extents));
  EXPECT_EQ(m_device->count("createDeviceFontFace"), 2u);
  ASSERT_TRUE(measure("b", bold, extents));
  EXPECT_EQ(m_device->count("createDeviceFontFace"), 3u);
}

// More descriptions than the context remembers by value, each differing from the first in one
// field: every one keeps its own face, asked again in another order, whichever were looked up last.
TEST_F(ContextColourAndFontsTest, EachDescriptionFindsItsOwnFaceAgainWhateverWasLookedUpBetween) {
  const String sans("Sans");
  // The 10.5 entry would share a face with the first if the size were cut to a whole number in the
  // key. Each of the four flags is also set alone, so swapping two of them in the key would show.
  const std::vector<FontDescription> fonts = {
      FontDescription(sans, 10, FALSE, FALSE, FALSE, FALSE),
      FontDescription(String("Serif"), 10, FALSE, FALSE, FALSE, FALSE),
      FontDescription(sans, 11, FALSE, FALSE, FALSE, FALSE),
      FontDescription(sans, 10.5f, FALSE, FALSE, FALSE, FALSE),
      FontDescription(sans, 10, TRUE, FALSE, FALSE, FALSE),
      FontDescription(sans, 10, FALSE, TRUE, FALSE, FALSE),
      FontDescription(sans, 10, FALSE, FALSE, TRUE, FALSE),
      FontDescription(sans, 10, FALSE, FALSE, FALSE, TRUE),
      FontDescription(sans, 12, TRUE, TRUE, FALSE, FALSE),
      FontDescription(String("Mono"), 9, FALSE, FALSE, FALSE, FALSE),
  };
  // Measuring updates the used glyphs even when the face is already cached, so the latest such
  // call names the face just used. The log is searched from the end because older measurements
  // left the same call. The check inside is non-fatal since a fatal one cannot be used in a lambda
  // that returns a value.
  auto faceFor = [&](const FontDescription& p_font) -> const void* {
    Rect<float> extents;
    EXPECT_TRUE(measure("a", p_font, extents));
    for (size_t i = m_device->m_calls.size(); i > 0; --i) {
      if (m_device->m_calls[i - 1] == "updateDeviceFontFaceUsedGlyphs") {
        return m_device->m_arguments[i - 1].m_objects[0];
      }
    }
    return nullptr;
  };
  std::vector<const void*> faces;
  for (const FontDescription& font : fonts) {
    faces.push_back(faceFor(font));
  }
  EXPECT_EQ(m_device->count("createDeviceFontFace"), fonts.size());
  // The creation count alone would not show that two descriptions were handed the same face, so
  // all 45 pairs are compared.
  for (size_t i = 0; i < faces.size(); ++i) {
    for (size_t j = i + 1; j < faces.size(); ++j) {
      EXPECT_NE(faces[i], faces[j]) << "fonts " << i << " and " << j;
    }
  }
  for (size_t i = fonts.size(); i > 0; --i) {
    // A copy has another address, so finding the old face proves that the lookup compares
    // contents.
    FontDescription copy = fonts[i - 1];
    EXPECT_EQ(faceFor(copy), faces[i - 1]) << "font " << i - 1;
  }
  // No frame ended in between, so nothing was swept and the second round must have created
  // nothing.
  EXPECT_EQ(m_device->count("createDeviceFontFace"), fonts.size());
}

// The count is of distinct code points, with space and full stop added: "aa" gives a plus those
// two, 3, and " ." adds nothing to 2. The last text is five bytes but two characters, so it gives
// 4, not 7.
TEST_F(ContextColourAndFontsTest, TheGlyphSetAlwaysHoldsSpaceAndFullStop) {
  const FontDescription font;
  struct Case {
    const char* m_text;
    double m_glyphs;
  };
  const Case cases[] = {{"", 2}, {"aa", 3}, {" .", 2}, {"\xc3\xa9\xe2\x82\xac", 4}};
  for (const Case& c : cases) {
    Rect<float> extents;
    ASSERT_TRUE(measure(c.m_text, font, extents)) << c.m_text;
    EXPECT_EQ(m_device->m_calls.back(), "calculateTextExtentsBitmapRendering");
    // The glyph update comes directly before the measurement, so the device has the glyphs by the
    // time it measures; it is therefore the last call but one.
    size_t update = m_device->m_calls.size() - 2;
    ASSERT_EQ(m_device->m_calls[update], "updateDeviceFontFaceUsedGlyphs");
    EXPECT_EQ(m_device->m_arguments[update].m_values[0], c.m_glyphs) << c.m_text;
  }
}

TEST_F(ContextColourAndFontsTest, MeasuringGivesTheDeviceWidthAndATruncatedLineHeight) {
  const FontDescription font;
  Rect<float> extents;
  Vector2<float> advance;
  ASSERT_TRUE(m_context->calculateTextExtents(String("abcd"), font, extents, advance));
  // Six pixels a byte; (2 x 2 + 8) x 1.15 = 13.8.
  EXPECT_EQ(extents, Rect<float>(0, -8, 24, 13));
  EXPECT_EQ(advance, Vector2<float>(24, 0));
  // The whole text: no maximum width.
  EXPECT_EQ(m_device->m_arguments.back().m_values[1], 0.0);

  // Measuring is refused while a frame is open. The frame is closed again below so that teardown
  // does not release the context in the middle of one.
  ASSERT_TRUE(m_context->beginFrameRendering(ColorRGBA<float>(), 1));
  std::string log = captureStdout([&] { EXPECT_FALSE(m_context->calculateTextExtents(String("a"), font, extents, advance)); });
  EXPECT_TRUE(contains(log, "Unable to calculate text extents during frame rendering")) << log;
  m_context->endFrameRendering(FALSE);
}

TEST_F(ContextColourAndFontsTest, ADeviceWithoutTextCapabilitiesCannotMeasure) {
  // SetUp's context was initialised with text support, so both objects are replaced, the context
  // first as in TearDown. The capability is cleared before the new device exists, and TearDown
  // later releases the replacements.
  m_context->release();
  m_device->release();
  FakeDeviceRecord::capabilities(3) = {};
  m_device = new ContextTestDevice();
  m_context = zor_createObject<IGraphicsContext>();
  m_context->setDevice(m_device);
  ASSERT_TRUE(m_context->initialize(nullptr, GraphicsDeviceSettings()));
  Rect<float> extents;
  const std::string log = captureStdout([&] { EXPECT_FALSE(measure("a", FontDescription(), extents)); });
  EXPECT_TRUE(contains(log, "Text not supported. Unable to calculate text extents")) << log;
}

TEST(ContextUTF8Scan, TruncatedOrMalformedSequencesStopTheScanWithoutReadingPastTheText) {
  struct Case {
    const char* m_bytes;
    size_t m_length;
    std::vector<uint32_t> m_decoded;  // before the scan stops
    bool m_complete;
  };
  // Lengths are given explicitly because a literal's hidden terminator would otherwise blur where
  // the text ends. A worked decoding: C3 A9 keeps the low five bits 3 and the low six bits 29 hex,
  // and 3 x 64 + 29 hex gives E9 hex.
  const Case cases[] = {
      {"a\xc3\xa9", 3, {'a', 0xE9}, true},
      {"\xe2\x82\xac", 3, {0x20AC}, true},
      {"\xf0\x9f\x98\x80", 4, {0x1F600}, true},
      {"a\xc3", 2, {'a'}, false},              // cut by the end
      {"\xe2\x82", 2, {}, false},              // cut by the end
      {"\xf0\x9f\x98", 3, {}, false},          // cut by the end
      {"\xc3\x41", 2, {}, false},              // a continuation that is not 10xxxxxx
      {"\xe2\x82\x22", 3, {}, false},          // the quote hides behind the lead byte
      {"\x80z", 2, {}, false},                 // a lone continuation byte
      {"\xf8\x80\x80\x80\x80", 5, {}, false},  // no such lead byte
  };
  for (const Case& c : cases) {
    // Exactly the text's bytes on the heap, so a read past them is caught.
    std::unique_ptr<char[]> bytes(new char[c.m_length]);
    std::memcpy(bytes.get(), c.m_bytes, c.m_length);
    std::vector<uint32_t> decoded;
    size_t position = 0;
    bool complete = true;
    while (position < c.m_length) {
      uint32_t codePoint = 0;
      // The decoder moves the position itself on success, which is what ends the loop. On failure
      // the scan gives up without trying to find the next valid lead byte.
      if (!zor_decodeUTF8(bytes.get(), c.m_length, position, codePoint)) {
        complete = false;
        break;
      }
      decoded.push_back(codePoint);
    }
    // Characters decoded before the bad sequence are kept: "a" followed by a lone C3 gives one
    // character and an incomplete scan.
    EXPECT_EQ(decoded, c.m_decoded) << c.m_length;
    EXPECT_EQ(complete, c.m_complete) << c.m_length;
  }
}

}  // namespace
