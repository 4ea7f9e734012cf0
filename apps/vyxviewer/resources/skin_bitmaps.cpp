#include "skin_bitmaps.h"

#include <cstdlib>
#include <cstring>

#include "zor_common/picture/i_image.h"
#include "zor_common/picture/pixel_format_enum.h"

namespace vyx_resources {

namespace {

struct Rgba {
  uint8_t r, g, b, a;
};

// Pixel writes into an RGBA image, clipped to it.
class Painter {
 public:
  explicit Painter(zor::IImage* p_image)
      : m_data(p_image->getData()), m_pitch(p_image->getPitch()), m_width(static_cast<int>(p_image->getWidth())),
        m_height(static_cast<int>(p_image->getHeight())) {}

  void set(int p_x, int p_y, Rgba p_colour) {
    if (p_x < 0 || p_y < 0 || p_x >= m_width || p_y >= m_height) {
      return;
    }
    uint8_t* pixel = m_data + static_cast<size_t>(p_y) * m_pitch + static_cast<size_t>(p_x) * 4;
    pixel[0] = p_colour.r;
    pixel[1] = p_colour.g;
    pixel[2] = p_colour.b;
    pixel[3] = p_colour.a;
  }
  void fill(int p_x, int p_y, int p_width, int p_height, Rgba p_colour) {
    for (int y = p_y; y < p_y + p_height; ++y) {
      for (int x = p_x; x < p_x + p_width; ++x) {
        set(x, y, p_colour);
      }
    }
  }
  // A one-pixel outline.
  void frame(int p_x, int p_y, int p_width, int p_height, Rgba p_colour) {
    fill(p_x, p_y, p_width, 1, p_colour);
    fill(p_x, p_y + p_height - 1, p_width, 1, p_colour);
    fill(p_x, p_y, 1, p_height, p_colour);
    fill(p_x + p_width - 1, p_y, 1, p_height, p_colour);
  }
  // A line two pixels thick from (p_x0, p_y0) to (p_x1, p_y1), stepped along its longer axis.
  void line(int p_x0, int p_y0, int p_x1, int p_y1, Rgba p_colour) {
    const int dx = p_x1 - p_x0;
    const int dy = p_y1 - p_y0;
    const int steps = std::abs(dx) > std::abs(dy) ? std::abs(dx) : std::abs(dy);
    for (int i = 0; i <= steps; ++i) {
      const int x = steps == 0 ? p_x0 : p_x0 + (dx * i + (dx >= 0 ? steps / 2 : -steps / 2)) / steps;
      const int y = steps == 0 ? p_y0 : p_y0 + (dy * i + (dy >= 0 ? steps / 2 : -steps / 2)) / steps;
      fill(x, y, 2, 2, p_colour);
    }
  }

 private:
  uint8_t* m_data;
  uint32_t m_pitch;
  int m_width;
  int m_height;
};

constexpr Rgba kInk{40, 60, 90, 255};
constexpr Rgba kRed{200, 40, 40, 255};
constexpr Rgba kScreenBlue{90, 140, 210, 255};
constexpr Rgba kGold{230, 180, 30, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// A new RGBA image of p_width × p_height, every pixel transparent.
zor::IImage* prepare(zor::IImageTexture2D* p_texture, uint32_t p_width, uint32_t p_height) {
  if (p_texture == nullptr) {
    return nullptr;
  }
  p_texture->initImageData(p_width, p_height, zor::PixelFormatEnum::RGBA_32, zor::PixelFormatEnum::NONE, 0);
  zor::IImage* image = p_texture->getImage();
  if (image == nullptr || image->getData() == nullptr || image->getWidth() != p_width ||
      image->getHeight() != p_height) {
    return nullptr;
  }
  for (uint32_t y = 0; y < p_height; ++y) {
    std::memset(image->getData() + static_cast<size_t>(y) * image->getPitch(), 0, static_cast<size_t>(p_width) * 4);
  }
  return image;
}

// An arrow from the cell's middle towards (p_dx, p_dy), each -1, 0 or 1.
void arrow(Painter& p_painter, int p_cellX, int p_cellY, int p_dx, int p_dy) {
  const int cx = p_cellX + 7;
  const int cy = p_cellY + 7;
  const int tipX = cx + p_dx * 6;
  const int tipY = cy + p_dy * 6;
  p_painter.line(cx - p_dx * 5, cy - p_dy * 5, tipX, tipY, kInk);
  // The head: two strokes back from the tip, a quarter turn either side of the shaft.
  const int backX = -p_dx;
  const int backY = -p_dy;
  const int sideX = -p_dy;
  const int sideY = p_dx;
  const int headLength = (p_dx != 0 && p_dy != 0) ? 3 : 4;
  p_painter.line(tipX, tipY, tipX + (backX + sideX) * headLength, tipY + (backY + sideY) * headLength, kInk);
  p_painter.line(tipX, tipY, tipX + (backX - sideX) * headLength, tipY + (backY - sideY) * headLength, kInk);
}

// A small monitor: a framed screen on a foot.
void monitor(Painter& p_painter, int p_x, int p_y, int p_width) {
  p_painter.fill(p_x, p_y, p_width, 8, kInk);
  p_painter.fill(p_x + 1, p_y + 1, p_width - 2, 6, kScreenBlue);
  p_painter.fill(p_x + p_width / 2 - 1, p_y + 8, 2, 2, kInk);
  p_painter.fill(p_x + p_width / 2 - 3, p_y + 10, 6, 1, kInk);
}

void drawIcon(Painter& p_painter, uint32_t p_cell) {
  const int x = static_cast<int>((p_cell % kIconColumns) * kIconCellSize);
  const int y = static_cast<int>((p_cell / kIconColumns) * kIconCellSize);
  switch (p_cell) {
    case 1: arrow(p_painter, x, y, 0, 1); break;
    case 2: arrow(p_painter, x, y, -1, 1); break;
    case 3: arrow(p_painter, x, y, -1, -1); break;
    case 4: arrow(p_painter, x, y, -1, 0); break;
    case 5: arrow(p_painter, x, y, 1, 1); break;
    case 6: arrow(p_painter, x, y, 1, -1); break;
    case 7: arrow(p_painter, x, y, 1, 0); break;
    case 8: arrow(p_painter, x, y, 0, -1); break;
    case 43:
      // Remove: a red cross.
      p_painter.line(x + 3, y + 3, x + 12, y + 12, kRed);
      p_painter.line(x + 12, y + 3, x + 3, y + 12, kRed);
      break;
    case 48: monitor(p_painter, x + 2, y + 3, 12); break;
    case 49:
      monitor(p_painter, x, y + 3, 8);
      monitor(p_painter, x + 8, y + 3, 8);
      break;
    case 82:
      // Primary: a gold diamond with a dark rim.
      for (int row = 0; row < 13; ++row) {
        const int half = row <= 6 ? row : 12 - row;
        p_painter.fill(x + 7 - half, y + 1 + row, 2 * half + 2, 1, kInk);
        if (half > 0) {
          p_painter.fill(x + 8 - half, y + 1 + row, 2 * half, 1, kGold);
        }
      }
      break;
    case 84:
      // Reset window size: a window with a title bar and an arrow into its corner.
      p_painter.frame(x + 1, y + 2, 14, 12, kInk);
      p_painter.fill(x + 1, y + 2, 14, 3, kInk);
      p_painter.line(x + 4, y + 7, x + 10, y + 11, kInk);
      p_painter.fill(x + 8, y + 11, 4, 2, kInk);
      break;
    default: break;
  }
}

// A bevelled face of p_width × p_height: light top-left, dark bottom-right; pressed inverts it.
void face(Painter& p_painter, int p_x, int p_y, int p_width, int p_height, Rgba p_fill, bool p_pressed) {
  const Rgba light{250, 250, 252, 255};
  const Rgba dark{110, 116, 128, 255};
  const Rgba rim{70, 76, 90, 255};
  p_painter.fill(p_x, p_y, p_width, p_height, p_fill);
  p_painter.frame(p_x, p_y, p_width, p_height, rim);
  const Rgba top = p_pressed ? dark : light;
  const Rgba bottom = p_pressed ? light : dark;
  p_painter.fill(p_x + 1, p_y + 1, p_width - 2, 1, top);
  p_painter.fill(p_x + 1, p_y + 1, 1, p_height - 2, top);
  p_painter.fill(p_x + 1, p_y + p_height - 2, p_width - 2, 1, bottom);
  p_painter.fill(p_x + p_width - 2, p_y + 1, 1, p_height - 2, bottom);
}

// A solid triangle in p_width × p_height at (p_x, p_y), its point towards (p_dx, p_dy): one of
// the four directions.
void triangle(Painter& p_painter, int p_x, int p_y, int p_width, int p_height, int p_dx, int p_dy, Rgba p_colour) {
  if (p_dy != 0) {
    for (int row = 0; row < p_height; ++row) {
      // Row 0 is the point when the triangle points up, the base when it points down.
      const int fromPoint = p_dy < 0 ? row : p_height - 1 - row;
      const int half = fromPoint * (p_width / 2) / (p_height > 1 ? p_height - 1 : 1);
      p_painter.fill(p_x + p_width / 2 - half, p_y + row, 2 * half + 1, 1, p_colour);
    }
    return;
  }
  for (int column = 0; column < p_width; ++column) {
    const int fromPoint = p_dx < 0 ? column : p_width - 1 - column;
    const int half = fromPoint * (p_height / 2) / (p_width > 1 ? p_width - 1 : 1);
    p_painter.fill(p_x + column, p_y + p_height / 2 - half, 1, 2 * half + 1, p_colour);
  }
}

}  // namespace

zor::bool_t drawIconAtlas(zor::IImageTexture2D* p_texture) {
  zor::IImage* image = prepare(p_texture, kIconColumns * kIconCellSize, kIconRows * kIconCellSize);
  if (image == nullptr) {
    return FALSE;
  }
  Painter painter(image);
  for (uint32_t cell : kDrawnIconCells) {
    drawIcon(painter, cell);
  }
  p_texture->buildTextureAtlasRects(kIconColumns, kIconRows);
  return TRUE;
}

zor::bool_t drawGrayCopy(const zor::IImageTexture2D* p_source, zor::IImageTexture2D* p_texture) {
  const zor::IImage* source = p_source != nullptr ? p_source->getImage() : nullptr;
  if (source == nullptr) {
    return FALSE;
  }
  zor::IImage* image = prepare(p_texture, source->getWidth(), source->getHeight());
  if (image == nullptr) {
    return FALSE;
  }
  for (uint32_t y = 0; y < source->getHeight(); ++y) {
    const uint8_t* from = source->getData() + static_cast<size_t>(y) * source->getPitch();
    uint8_t* to = image->getData() + static_cast<size_t>(y) * image->getPitch();
    for (uint32_t x = 0; x < source->getWidth(); ++x, from += 4, to += 4) {
      // Rec. 601 luminance in integers, pulled halfway towards mid grey.
      const uint32_t luminance = (299u * from[0] + 587u * from[1] + 114u * from[2]) / 1000u;
      const uint8_t grey = static_cast<uint8_t>((luminance + 160u) / 2u);
      to[0] = grey;
      to[1] = grey;
      to[2] = grey;
      to[3] = from[3];
    }
  }
  const zor::Array<zor::Rect<int>>* rects = p_source->getTextureAtlasRects();
  if (rects != nullptr) {
    for (size_t i = 0; i < rects->getSize(); ++i) {
      p_texture->pushBackTextureAtlasRect((*rects)[i]);
    }
  }
  return TRUE;
}

zor::bool_t drawButtonSkin(zor::IImageTexture2D* p_texture) {
  zor::IImage* image = prepare(p_texture, 128, 72);
  if (image == nullptr) {
    return FALSE;
  }
  Painter painter(image);
  const int w = static_cast<int>(kButtonCellWidth);
  const int h = static_cast<int>(kButtonCellHeight);
  // Columns by action: resting, under the pointer, pressed, disabled; rows released and checked.
  const Rgba fills[4] = {{220, 224, 232, 255}, {232, 238, 250, 255}, {196, 204, 220, 255}, {214, 214, 214, 255}};
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 4; ++column) {
      // A checked face is pressed and a shade darker, so it differs from a pressed one too.
      const bool pressed = column == 2 || row == 1;
      const uint8_t shade = row == 1 ? 24 : 0;
      const Rgba fill{static_cast<uint8_t>(fills[column].r - shade), static_cast<uint8_t>(fills[column].g - shade),
                      static_cast<uint8_t>(fills[column].b - shade), 255};
      face(painter, column * w, row * h, w, h, fill, pressed);
    }
  }
  // The text field: white with a thin dark rim and a lighter inner line.
  const int fieldX = static_cast<int>(kTextFieldCell.x);
  const int fieldY = static_cast<int>(kTextFieldCell.y);
  painter.fill(fieldX, fieldY, w, h, kWhite);
  painter.frame(fieldX, fieldY, w, h, Rgba{90, 100, 120, 255});
  painter.frame(fieldX + 1, fieldY + 1, w - 2, h - 2, Rgba{200, 206, 216, 255});
  painter.fill(fieldX + 2, fieldY + 2, w - 4, h - 4, kWhite);
  return TRUE;
}

zor::bool_t drawCheckMarkSkin(zor::IImageTexture2D* p_texture) {
  zor::IImage* image = prepare(p_texture, 64, 32);
  if (image == nullptr) {
    return FALSE;
  }
  Painter painter(image);
  const Rgba fills[4] = {kWhite, {236, 242, 255, 255}, {210, 218, 235, 255}, {224, 224, 224, 255}};
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 4; ++column) {
      const int x = column * 16;
      const int y = row * 16;
      painter.fill(x + 1, y + 1, 14, 14, fills[column]);
      painter.frame(x + 1, y + 1, 14, 14, Rgba{70, 76, 90, 255});
      if (row == 1) {
        const Rgba tick = column == 3 ? Rgba{140, 140, 140, 255} : kInk;
        painter.line(x + 4, y + 8, x + 6, y + 11, tick);
        painter.line(x + 6, y + 11, x + 11, y + 4, tick);
      }
    }
  }
  return TRUE;
}

}  // namespace vyx_resources

namespace vyx_resources {

zor::bool_t drawScrollBarSkin(zor::IImageTexture2D* p_texture) {
  zor::IImage* image = prepare(p_texture, kScrollBarSkinWidth, kScrollBarSkinHeight);
  if (image == nullptr) {
    return FALSE;
  }
  Painter painter(image);
  const Rgba fills[3] = {{220, 224, 232, 255}, {232, 238, 250, 255}, {196, 204, 220, 255}};
  // The arrows (vertical, then horizontal) and the track, each resting, under the pointer, pressed.
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rgba fill{static_cast<uint8_t>(fills[column].r - row * 6), static_cast<uint8_t>(fills[column].g - row * 6),
                      fills[column].b, 255};
      face(painter, column * 16, row * 16, 16, 16, fill, column == 2);
    }
  }
  // The slide, vertical and horizontal, resting and then pressed.
  // Each carries three grip lines across the way it moves.
  for (int row = 0; row < 4; ++row) {
    const int y = row * 17;
    face(painter, 48, y, 17, 17, fills[row < 2 ? 0 : 2], row >= 2);
    const bool vertical = row % 2 == 0;
    for (int line = 0; line < 3; ++line) {
      if (vertical) {
        painter.fill(52, y + 6 + 2 * line, 9, 1, kInk);
      } else {
        painter.fill(54 + 2 * line, y + 4, 1, 9, kInk);
      }
    }
  }
  // The pictures on the arrow faces, each pointing the way its button scrolls: up and left at the
  // bar's start (the buttons there cut them at (65, 0) and (65, 17)), down and right at its end
  // (cut from the cells at (14, 49) and (0, 49)). The track's cells, (24, 49) and (7, 49), stay
  // clear: the track shows no picture.
  triangle(painter, 65, 0, 7, 8, 0, -1, kInk);
  triangle(painter, 65, 17, 8, 7, -1, 0, kInk);
  triangle(painter, 14, 49, 7, 8, 0, 1, kInk);
  triangle(painter, 0, 50, 6, 7, 1, 0, kInk);
  return TRUE;
}

zor::bool_t drawWindowButtonSkin(zor::IImageTexture2D* p_texture) {
  const int size = static_cast<int>(kWindowButtonSize);
  zor::IImage* image = prepare(p_texture, kWindowButtonColumns * kWindowButtonSize, kWindowButtonRows * kWindowButtonSize);
  if (image == nullptr) {
    return FALSE;
  }
  Painter painter(image);
  // Resting, under the pointer, pressed, disabled, out of focus.
  const Rgba fills[kWindowButtonRows] = {
      {220, 224, 232, 255}, {232, 238, 250, 255}, {196, 204, 220, 255}, {214, 214, 214, 255}, {206, 208, 212, 255}};
  const Rgba marks[kWindowButtonRows] = {kInk, kInk, kInk, {150, 150, 150, 255}, {110, 114, 120, 255}};
  for (int row = 0; row < static_cast<int>(kWindowButtonRows); ++row) {
    for (int column = 0; column < static_cast<int>(kWindowButtonColumns); ++column) {
      const int x = column * size;
      const int y = row * size;
      face(painter, x, y, size, size, fills[row], row == 2);
      const Rgba mark = marks[row];
      switch (column) {
        case 0: painter.fill(x + 4, y + 10, 8, 2, mark); break;
        case 1:
          painter.frame(x + 4, y + 4, 8, 8, mark);
          painter.fill(x + 4, y + 5, 8, 1, mark);
          break;
        case 2:
          painter.frame(x + 6, y + 3, 7, 7, mark);
          painter.fill(x + 3, y + 6, 7, 7, fills[row]);
          painter.frame(x + 3, y + 6, 7, 7, mark);
          break;
        default:
          painter.line(x + 4, y + 4, x + 10, y + 10, mark);
          painter.line(x + 10, y + 4, x + 4, y + 10, mark);
          break;
      }
    }
  }
  p_texture->buildTextureAtlasRects(kWindowButtonColumns, kWindowButtonRows);
  return TRUE;
}

zor::bool_t drawFormWindowSkin(zor::IImageTexture2D* p_texture) {
  zor::IImage* image = prepare(p_texture, kFormWindowSkinWidth, kFormWindowSkinHeight);
  if (image == nullptr) {
    return FALSE;
  }
  Painter painter(image);
  // The active window's title is blue, the grey one's grey; the bodies are alike.
  const Rgba titles[2] = {{56, 92, 160, 255}, {150, 154, 162, 255}};
  const Rgba rim{50, 56, 70, 255};
  const Rgba body{236, 238, 242, 255};
  for (int cell = 0; cell < 2; ++cell) {
    const int y = cell * 132;
    painter.fill(6, y + 7, 193, 115, body);
    painter.fill(6, y + 7, 193, 30, titles[cell]);
    painter.frame(6, y + 7, 193, 115, rim);
    painter.frame(7, y + 8, 191, 113, Rgba{250, 250, 252, 255});
    painter.fill(7, y + 37, 191, 1, rim);
  }
  return TRUE;
}

zor::bool_t drawMenuSignSkin(zor::IImageTexture2D* p_texture) {
  zor::IImage* image = prepare(p_texture, kMenuSignSkinWidth, kMenuSignSkinHeight);
  if (image == nullptr) {
    return FALSE;
  }
  Painter painter(image);
  triangle(painter, 2, 1, 6, 8, 1, 0, kInk);
  painter.line(111, 5, 113, 7, kInk);
  painter.line(113, 7, 117, 2, kInk);
  return TRUE;
}

}  // namespace vyx_resources
