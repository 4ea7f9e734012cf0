// The pictures drawn in code: the icon atlas holds exactly the menus' cells, each arrow pointing
// where its menu entry moves the monitor, its grey copy keeps every pixel's coverage, and the skin
// grids give every state a face of its own where its look cuts it.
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

// The cells of a grid of p_columns × p_rows cells of p_width × p_height from p_x, p_y.
std::vector<Rect<float>> grid(float p_x, float p_y, float p_width, float p_height, int p_columns, int p_rows) {
  std::vector<Rect<float>> cells;
  for (int row = 0; row < p_rows; ++row) {
    for (int column = 0; column < p_columns; ++column) {
      cells.emplace_back(p_x + static_cast<float>(column) * p_width, p_y + static_cast<float>(row) * p_height, p_width,
                         p_height);
    }
  }
  return cells;
}

// Every cell a look cuts from a skin is opaque and differs from every other, so no state shows
// another's face.
TEST_F(SkinBitmapsTest, EverySkinCellIsOpaqueAndOfItsOwn) {
  std::vector<Rect<float>> scrollBar = grid(0, 0, 16, 16, 3, 3);
  const std::vector<Rect<float>> slides = grid(48, 0, 17, 17, 1, 4);
  scrollBar.insert(scrollBar.end(), slides.begin(), slides.end());
  const struct {
    const char* m_name;
    bool_t (*m_draw)(IImageTexture2D*);
    std::vector<Rect<float>> m_cells;
    // The check boxes leave a transparent edge round each box: their inside counts.
    uint32_t m_margin;
  } cases[] = {
      {"buttons", &vyx_resources::drawButtonSkin, grid(0, 0, 32, 24, 4, 2), 0},
      {"check marks", &vyx_resources::drawCheckMarkSkin, grid(0, 0, 16, 16, 4, 2), 1},
      {"scroll bar", &vyx_resources::drawScrollBarSkin, scrollBar, 0},
      {"window buttons", &vyx_resources::drawWindowButtonSkin, grid(0, 0, 16, 16, 4, 5), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    IImageTexture2D* skin = texture();
    ASSERT_TRUE(c.m_draw(skin));
    std::set<std::string> faces;
    for (const Rect<float>& cell : c.m_cells) {
      SCOPED_TRACE(std::to_string(cell.x) + "," + std::to_string(cell.y));
      std::string face;
      for (uint32_t y = c.m_margin; y < static_cast<uint32_t>(cell.height) - c.m_margin; ++y) {
        for (uint32_t x = c.m_margin; x < static_cast<uint32_t>(cell.width) - c.m_margin; ++x) {
          const uint8_t* at = pixel(skin, static_cast<uint32_t>(cell.x) + x, static_cast<uint32_t>(cell.y) + y);
          ASSERT_EQ(at[3], 255);
          face.append(reinterpret_cast<const char*>(at), 4);
        }
      }
      faces.insert(face);
    }
    EXPECT_EQ(faces.size(), c.m_cells.size());
  }
}

// The text field below the buttons is white inside; the scroll-bar arrows lie in the cells the
// look cuts them from, each pointing the way its button scrolls (its base, the widest part, on the
// far side from its point), and the track's cells are clear; the window buttons are filed as one
// atlas cell each.
TEST_F(SkinBitmapsTest, TheTextFieldThePicturesOnTheFacesAndTheWindowButtonCellsAreWhereTheLooksCutThem) {
  IImageTexture2D* buttons = texture();
  ASSERT_TRUE(vyx_resources::drawButtonSkin(buttons));
  const Rect<float>& field = vyx_resources::kTextFieldCell;
  const uint8_t* inside = pixel(buttons, static_cast<uint32_t>(field.x + field.width / 2),
                                static_cast<uint32_t>(field.y + field.height / 2));
  EXPECT_EQ(std::memcmp(inside, "\xff\xff\xff\xff", 4), 0);

  IImageTexture2D* scrollBar = texture();
  ASSERT_TRUE(vyx_resources::drawScrollBarSkin(scrollBar));
  auto inked = [&](const Rect<int>& p_area) {
    int count = 0;
    for (int y = 0; y < p_area.height; ++y) {
      for (int x = 0; x < p_area.width; ++x) {
        count += pixel(scrollBar, static_cast<uint32_t>(p_area.x + x), static_cast<uint32_t>(p_area.y + y))[3] != 0;
      }
    }
    return count;
  };
  // The cells of the vertical bar's up and down buttons and the horizontal bar's left and right
  // ones, and the way each arrow points.
  const struct {
    const char* m_name;
    Rect<int> m_cell;
    int m_dx;
    int m_dy;
  } arrows[] = {
      {"up", {65, 0, 7, 8}, 0, -1},
      {"left", {65, 17, 8, 7}, -1, 0},
      {"down", {14, 49, 9, 9}, 0, 1},
      {"right", {0, 49, 6, 9}, 1, 0},
  };
  for (const auto& arrow : arrows) {
    SCOPED_TRACE(arrow.m_name);
    const Rect<int>& cell = arrow.m_cell;
    EXPECT_GT(inked(cell), cell.width * cell.height / 4);
    // The half the arrow points into holds its tip, the other half its base.
    const Rect<int> first = arrow.m_dy != 0 ? Rect<int>(cell.x, cell.y, cell.width, cell.height / 2)
                                            : Rect<int>(cell.x, cell.y, cell.width / 2, cell.height);
    const Rect<int> second = arrow.m_dy != 0
                                 ? Rect<int>(cell.x, cell.y + (cell.height + 1) / 2, cell.width, cell.height / 2)
                                 : Rect<int>(cell.x + (cell.width + 1) / 2, cell.y, cell.width / 2, cell.height);
    if (arrow.m_dx + arrow.m_dy > 0) {
      EXPECT_GT(inked(first), inked(second));
    } else {
      EXPECT_LT(inked(first), inked(second));
    }
  }
  for (const Rect<int>& track : {Rect<int>(24, 49, 9, 9), Rect<int>(7, 49, 6, 9)}) {
    EXPECT_EQ(inked(track), 0) << "a picture in the track's cell at " << track.x << "," << track.y;
  }

  IImageTexture2D* windowButtons = texture();
  ASSERT_TRUE(vyx_resources::drawWindowButtonSkin(windowButtons));
  const Array<Rect<int>>* rects = windowButtons->getTextureAtlasRects();
  ASSERT_NE(rects, nullptr);
  ASSERT_EQ(rects->getSize(), 20u);
  EXPECT_EQ((*rects)[6], Rect<int>(32, 16, 16, 16));
}

}  // namespace vyx_skin_bitmaps_test
