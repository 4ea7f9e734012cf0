// The placeholder pictures of the looks' textures: each documented cell flat in a colour no other
// cell has, nothing painted outside the cells, the button grid where the button templates cut
// their faces, and the picture the same once written to a file and read back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <set>
#include <string>

#include "zor_common/memory/heap.h"
#include "zor_common/project/i_framed_rect_element_2d.h"
#include "zor_gui/skin/skin_test_support.h"
#include "zor_gui/skin/templates.h"
#include "zor_gui/support/placeholder_atlas.h"
#include "zor_picture/io/image_libraries.h"

namespace zor_placeholder_atlas_test {

using namespace zor;
using zor_gui_test::AtlasCell;
using zor_gui_test::PlaceholderAtlas;

// Packs red into the highest byte and a full alpha into the lowest, the layout in which pixel() is
// compared. A cell of 10, 20, 30 becomes 0x0A141EFF.
uint32_t opaque(const AtlasCell& p_cell) {
  return (static_cast<uint32_t>(p_cell.m_rgb[0]) << 24) | (static_cast<uint32_t>(p_cell.m_rgb[1]) << 16) |
         (static_cast<uint32_t>(p_cell.m_rgb[2]) << 8) | 0xFFu;
}

// The left and top edges belong to the rectangle, the right and bottom ones do not. A cell at x
// 110 with width 10 holds columns 110 to 119, so a neighbour starting at 120 shares no pixel with
// it.
bool inside(const Rect<float>& p_rect, int p_x, int p_y) {
  return p_x >= p_rect.x && p_x < p_rect.x + p_rect.width && p_y >= p_rect.y && p_y < p_rect.y + p_rect.height;
}

// Used by the button test alone, which needs materials. The plain tests go under the separate
// suite name PlaceholderAtlas, because GoogleTest does not allow TEST and TEST_F in one suite.
class PlaceholderAtlasTest : public zor_skin_test::SkinTest {};

// Checks each atlas twice: the list of cells for distinct colours, then the whole picture pixel by
// pixel against that list.
TEST(PlaceholderAtlas, EveryPixelIsItsCellsOwnColourOrTransparent) {
  struct Case {
    const char* m_label;
    PlaceholderAtlas m_atlas;
    size_t m_cells;
  };
  const Case cases[] = {
      {"button", zor_gui_test::buttonAtlas(Rect<float>(0, 0, 32, 24)), 8},
      {"scroll bar", zor_gui_test::scrollBarAtlas(), 19},
      {"menu", zor_gui_test::menuAtlas(), 2},
      {"expander", zor_gui_test::expanderAtlas(), 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_label);
    const PlaceholderAtlas& atlas = c.m_atlas;
    ASSERT_EQ(atlas.m_cells.size(), c.m_cells);
    std::set<uint32_t> colours;
    for (const AtlasCell& cell : atlas.m_cells) {
      // insert() reports false for a colour already in the set, which exposes two cells that could
      // not be told apart on screen.
      EXPECT_TRUE(colours.insert(opaque(cell)).second) << cell.m_name << " shares its colour";
      // Opaque white, and opaque black on the next line, are ruled out as cell colours.
      EXPECT_NE(opaque(cell), 0xFFFFFFFFu) << cell.m_name;
      EXPECT_NE(opaque(cell), 0x000000FFu) << cell.m_name;
    }
    // Each pixel belongs to at most one cell and shows that cell's colour, or nothing.
    for (int y = 0; y < atlas.m_height; ++y) {
      for (int x = 0; x < atlas.m_width; ++x) {
        const AtlasCell* owner = nullptr;
        for (const AtlasCell& cell : atlas.m_cells) {
          if (inside(cell.m_rect, x, y)) {
            // Stops at the first overlap; otherwise the later cell would silently replace the
            // owner and the colour check would depend on the order of the cells.
            ASSERT_EQ(owner, nullptr) << cell.m_name << " overlaps " << owner->m_name << " at " << x << "," << y;
            owner = &cell;
          }
        }
        // A pixel without an owner must be 0, which means its alpha is zero as well as its colour.
        ASSERT_EQ(atlas.pixel(x, y), owner != nullptr ? opaque(*owner) : 0u) << x << "," << y;
      }
    }
  }
  // The cells the looks name, where they name them.
  EXPECT_EQ(zor_gui_test::menuAtlas().find("check")->m_rect, Rect<float>(110, 0, 10, 10));
  EXPECT_EQ(zor_gui_test::expanderAtlas().find("style2-open-mouseon")->m_rect, Rect<float>(100, 0, 10, 10));
  EXPECT_EQ(zor_gui_test::scrollBarAtlas().find("kind3-click")->m_rect, Rect<float>(48, 51, 17, 17));
}

// Ties the picture to the code that uses it: the crop rectangle of each face in the real template
// must equal the atlas cell named after the same state.
TEST_F(PlaceholderAtlasTest, TheButtonGridIsWhereTheButtonTemplateCutsEachStatesFace) {
  // The first cell starts away from the origin, so a grid that ignored the offset would be
  // noticed.
  const Rect<float> first(8, 4, 32, 24);
  const PlaceholderAtlas atlas = zor_gui_test::buttonAtlas(first);
  ITemplate2D<float>* made = guiCreateRegularButtonAspectTemplate(first, Rect<float>(3, 3, 26, 18),
                                                                  Rect<float>(0, 0, 32, 24), material(0), nullptr,
                                                                  nullptr);
  IElement* content = made->getContent(FALSE);
  size_t faces = 0;
  for (IListOfObjects::iterator it = content->getNodes()->begin(); it != content->getNodes()->end(); ++it) {
    for (IListOfObjects::iterator node = dynamic_cast<IElement*>(*it)->getNodes()->begin();
         node != dynamic_cast<IElement*>(*it)->getNodes()->end(); ++node) {
      // The state trees hold other nodes too; only framed rectangles are faces cut from the
      // picture.
      IFramedRectElement2D<float>* face = dynamic_cast<IFramedRectElement2D<float>*>(*node);
      if (face == nullptr) {
        continue;
      }
      // "RegularButtonAspect_FramedRect_Click-Check-Normal" is cut from the cell "Click-Check".
      const std::string name = face->getName().getData();
      const std::string aspect = name.substr(name.rfind('_') + 1);
      const AtlasCell* cell = atlas.find(aspect.substr(0, aspect.rfind('-')));
      ASSERT_NE(cell, nullptr) << name;
      EXPECT_EQ(face->getCropRect(), cell->m_rect) << name;
      ++faces;
    }
  }
  // Makes sure the loops really compared eight faces, as they would also pass without finding any.
  EXPECT_EQ(faces, 8u);
  made->release();
}

TEST(PlaceholderAtlas, AWrittenPictureReadsBackPixelForPixel) {
  const PlaceholderAtlas atlas = zor_gui_test::scrollBarAtlas();
  // mkdtemp() writes the final name over the X characters, so this has to be a writable array and
  // not a pointer to a literal.
  char directory[] = "/tmp/zor_atlas_XXXXXX";
  ASSERT_NE(mkdtemp(directory), nullptr);
  const std::string path = std::string(directory) + "/scroll_bar.png";
  ASSERT_TRUE(atlas.save(path));
  int width = 0;
  int height = 0;
  int channels = 0;
  // The last argument asks for four channels whatever the file holds, which matches the four bytes
  // per pixel of m_rgba.
  unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(width, atlas.m_width);
  EXPECT_EQ(height, atlas.m_height);
  EXPECT_TRUE(std::equal(atlas.m_rgba.begin(), atlas.m_rgba.end(), pixels));
  zor_free(pixels);
  // The picture has to go first, since rmdir() removes only an empty directory.
  unlink(path.c_str());
  rmdir(directory);
}

}  // namespace zor_placeholder_atlas_test
