// The pictures drawn in code: the icon atlas holds exactly the menus' cells, each arrow pointing
// where its menu entry moves the monitor, its grey copy keeps every pixel's coverage, and the skin
// grids give every state a face of its own.
#include "apps/vyxviewer/resources/skin_bitmaps.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_gui/gui_module.h"

namespace vyx_skin_bitmaps_test {

using namespace zor;

class SkinBitmapsTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(guiInitialize(m_appData));
  }
  void TearDown() override {
    for (IImageTexture2D* texture : m_textures) {
      texture->release();
    }
    InstalledApplicationData::TearDown();
  }
  IImageTexture2D* texture() {
    IImageTexture2D* made = zor_createObject<IImageTexture2D>();
    EXPECT_NE(made, nullptr);
    m_textures.push_back(made);
    return made;
  }
  static const uint8_t* pixel(const IImageTexture2D* p_texture, uint32_t p_x, uint32_t p_y) {
    const IImage* image = p_texture->getImage();
    return image->getData() + static_cast<size_t>(p_y) * image->getPitch() + static_cast<size_t>(p_x) * 4;
  }

  std::vector<IImageTexture2D*> m_textures;
};

TEST_F(SkinBitmapsTest, TheIconAtlasDrawsTheMenuCellsOnlyAndEachArrowPointsItsWay) {
  IImageTexture2D* atlas = texture();
  ASSERT_TRUE(vyx_resources::drawIconAtlas(atlas));
  ASSERT_EQ(atlas->getWidth(), 256u);
  ASSERT_EQ(atlas->getHeight(), 96u);
  const Array<Rect<int>>* rects = atlas->getTextureAtlasRects();
  ASSERT_NE(rects, nullptr);
  ASSERT_EQ(rects->getSize(), 96u);
  EXPECT_EQ((*rects)[43], Rect<int>(11 * 16, 2 * 16, 16, 16));

  // Where the arrow's ink lies against the cell's middle: its head is the heavier end.
  struct Direction {
    int m_dx;
    int m_dy;
  };
  const std::map<uint32_t, Direction> arrows = {{1, {0, 1}},  {2, {-1, 1}}, {3, {-1, -1}}, {4, {-1, 0}},
                                                {5, {1, 1}},  {6, {1, -1}}, {7, {1, 0}},   {8, {0, -1}}};
  const std::set<uint32_t> drawn(std::begin(vyx_resources::kDrawnIconCells), std::end(vyx_resources::kDrawnIconCells));
  for (uint32_t cell = 0; cell < 96; ++cell) {
    SCOPED_TRACE(cell);
    const Rect<int>& rect = (*rects)[cell];
    long count = 0;
    long sumX = 0;
    long sumY = 0;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        if (pixel(atlas, static_cast<uint32_t>(rect.x + x), static_cast<uint32_t>(rect.y + y))[3] != 0) {
          ++count;
          sumX += 2 * x - 15;
          sumY += 2 * y - 15;
        }
      }
    }
    EXPECT_EQ(count > 0, drawn.count(cell) == 1);
    const auto arrow = arrows.find(cell);
    if (arrow == arrows.end() || count == 0) {
      continue;
    }
    const auto sign = [count](long p_value) { return p_value > count ? 1 : p_value < -count ? -1 : 0; };
    EXPECT_EQ(sign(sumX), arrow->second.m_dx);
    EXPECT_EQ(sign(sumY), arrow->second.m_dy);
  }
}

TEST_F(SkinBitmapsTest, TheGreyCopyIsGreyWithTheSameCoverageAndCells) {
  IImageTexture2D* atlas = texture();
  IImageTexture2D* grey = texture();
  ASSERT_TRUE(vyx_resources::drawIconAtlas(atlas));
  ASSERT_TRUE(vyx_resources::drawGrayCopy(atlas, grey));
  ASSERT_EQ(grey->getWidth(), atlas->getWidth());
  ASSERT_EQ(grey->getHeight(), atlas->getHeight());
  ASSERT_NE(grey->getTextureAtlasRects(), nullptr);
  EXPECT_EQ(grey->getTextureAtlasRects()->getSize(), atlas->getTextureAtlasRects()->getSize());
  long coloured = 0;
  for (uint32_t y = 0; y < atlas->getHeight(); ++y) {
    for (uint32_t x = 0; x < atlas->getWidth(); ++x) {
      const uint8_t* from = pixel(atlas, x, y);
      const uint8_t* to = pixel(grey, x, y);
      ASSERT_EQ(to[3], from[3]) << x << "," << y;
      ASSERT_TRUE(to[0] == to[1] && to[1] == to[2]) << x << "," << y;
      coloured += from[3] != 0 && !(from[0] == from[1] && from[1] == from[2]) ? 1 : 0;
    }
  }
  EXPECT_GT(coloured, 0);
}

// Every cell of a look's grid is opaque and differs from every other, so no state shows another's
// face; the text field below the buttons is white inside.
TEST_F(SkinBitmapsTest, EverySkinCellIsOpaqueAndOfItsOwn) {
  const struct {
    const char* m_name;
    bool_t (*m_draw)(IImageTexture2D*);
    Rect<float> m_first;
  } cases[] = {{"buttons", &vyx_resources::drawButtonSkin, vyx_resources::kButtonFirstCell},
               {"check marks", &vyx_resources::drawCheckMarkSkin, vyx_resources::kCheckFirstCell}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    IImageTexture2D* skin = texture();
    ASSERT_TRUE(c.m_draw(skin));
    const uint32_t width = static_cast<uint32_t>(c.m_first.width);
    const uint32_t height = static_cast<uint32_t>(c.m_first.height);
    std::set<std::string> faces;
    for (uint32_t row = 0; row < 2; ++row) {
      for (uint32_t column = 0; column < 4; ++column) {
        std::string face;
        // The check boxes leave a transparent edge round each box: their inside counts.
        const uint32_t margin = width == 16 ? 1 : 0;
        for (uint32_t y = margin; y < height - margin; ++y) {
          for (uint32_t x = margin; x < width - margin; ++x) {
            const uint8_t* at = pixel(skin, column * width + x, row * height + y);
            ASSERT_EQ(at[3], 255) << column << "," << row;
            face.append(reinterpret_cast<const char*>(at), 4);
          }
        }
        faces.insert(face);
      }
    }
    EXPECT_EQ(faces.size(), 8u);
  }
  IImageTexture2D* buttons = texture();
  ASSERT_TRUE(vyx_resources::drawButtonSkin(buttons));
  const Rect<float>& field = vyx_resources::kTextFieldCell;
  const uint8_t* inside = pixel(buttons, static_cast<uint32_t>(field.x + field.width / 2),
                                static_cast<uint32_t>(field.y + field.height / 2));
  EXPECT_EQ(std::memcmp(inside, "\xff\xff\xff\xff", 4), 0);
}

}  // namespace vyx_skin_bitmaps_test
