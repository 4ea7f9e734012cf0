// Finding the remote desktop's picture in a grab of the viewer's window: the probe's pattern has
// cells of unique colours, so two cells far apart and off the pattern's diagonal ramp give the
// picture's place and scale, and a spread of further cells confirms them. Plus the grabs and the
// comparison the tests use (share of pixels differing by more than a tolerance in a channel).
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "e2e/desktop_probe.h"

namespace viewer_road {

// RGB rows from the top.
struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;

  bool empty() const { return rgb.empty(); }
  const uint8_t* at(int p_x, int p_y) const { return &rgb[(static_cast<size_t>(p_y) * width + p_x) * 3]; }
  RgbPicture crop(int p_x, int p_y, int p_width, int p_height) const {
    RgbPicture part;
    if (p_x < 0 || p_y < 0 || p_width <= 0 || p_height <= 0 || p_x + p_width > width || p_y + p_height > height) {
      return part;
    }
    part.width = p_width;
    part.height = p_height;
    part.rgb.reserve(static_cast<size_t>(p_width) * p_height * 3);
    for (int y = 0; y < p_height; ++y) {
      const uint8_t* row = at(p_x, p_y + y);
      part.rgb.insert(part.rgb.end(), row, row + static_cast<size_t>(p_width) * 3);
    }
    return part;
  }
};

// The pixels of p_drawable's rectangle; empty when the server refuses (a window not viewable, a
// rectangle outside it).
inline RgbPicture grabDrawable(Display* p_display, Drawable p_drawable, int p_x, int p_y, int p_width, int p_height) {
  RgbPicture picture;
  XImage* image = XGetImage(p_display, p_drawable, p_x, p_y, static_cast<unsigned>(p_width),
                            static_cast<unsigned>(p_height), AllPlanes, ZPixmap);
  if (image == nullptr) {
    return picture;
  }
  picture.width = p_width;
  picture.height = p_height;
  picture.rgb.reserve(static_cast<size_t>(p_width) * p_height * 3);
  for (int y = 0; y < p_height; ++y) {
    for (int x = 0; x < p_width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      picture.rgb.push_back(static_cast<uint8_t>((pixel & image->red_mask) >> 16));
      picture.rgb.push_back(static_cast<uint8_t>((pixel & image->green_mask) >> 8));
      picture.rgb.push_back(static_cast<uint8_t>(pixel & image->blue_mask));
    }
  }
  XDestroyImage(image);
  return picture;
}

// A whole window (or the root), at its current size.
inline RgbPicture grabWindow(Display* p_display, Window p_window) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(p_display, p_window, &attributes) == 0 || attributes.map_state != IsViewable) {
    return RgbPicture();
  }
  return grabDrawable(p_display, p_window, 0, 0, attributes.width, attributes.height);
}

// The share of p_a's pixels whose colour differs from p_b's by more than p_tolerance in a channel;
// 1 for pictures of different sizes.
inline double differingShare(const RgbPicture& p_a, const RgbPicture& p_b, int p_tolerance = 8) {
  if (p_a.empty() || p_a.width != p_b.width || p_a.height != p_b.height) {
    return 1.0;
  }
  size_t differing = 0;
  for (size_t i = 0; i + 2 < p_a.rgb.size(); i += 3) {
    for (size_t c = 0; c < 3; ++c) {
      if (std::abs(int(p_a.rgb[i + c]) - int(p_b.rgb[i + c])) > p_tolerance) {
        ++differing;
        break;
      }
    }
  }
  return double(differing) / double(p_a.rgb.size() / 3);
}

// Where the remote picture lies in a grab, in the grab's pixels, and its scale against the
// server's screen.
struct PictureLocation {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  double scaleX = 0.0;
  double scaleY = 0.0;
};

namespace locator_detail {

inline bool closeTo(const uint8_t* p_pixel, unsigned long p_rgb, int p_tolerance) {
  return std::abs(int(p_pixel[0]) - int((p_rgb >> 16) & 0xff)) <= p_tolerance &&
         std::abs(int(p_pixel[1]) - int((p_rgb >> 8) & 0xff)) <= p_tolerance &&
         std::abs(int(p_pixel[2]) - int(p_rgb & 0xff)) <= p_tolerance;
}

struct Box {
  int left = INT_MAX;
  int top = INT_MAX;
  int right = -1;
  int bottom = -1;
  size_t count = 0;
};

// The bounding box of the grab's pixels of p_rgb; a cell drawn whole fills most of its box.
inline std::optional<Box> findColor(const RgbPicture& p_grab, unsigned long p_rgb) {
  Box box;
  for (int y = 0; y < p_grab.height; ++y) {
    for (int x = 0; x < p_grab.width; ++x) {
      if (closeTo(p_grab.at(x, y), p_rgb, 2)) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x);
        box.bottom = std::max(box.bottom, y);
        ++box.count;
      }
    }
  }
  if (box.count < 4) {
    return std::nullopt;
  }
  const size_t area = static_cast<size_t>(box.right - box.left + 1) * static_cast<size_t>(box.bottom - box.top + 1);
  if (box.count * 2 < area) {
    // Scattered pixels of that colour: not one cell.
    return std::nullopt;
  }
  return box;
}

}  // namespace locator_detail

// The remote picture of a p_screenWidth x p_screenHeight server screen showing the pattern, in
// p_grab; nothing when the pattern is not there. Cells changed on the server since (a drawn
// rectangle, a pointer) are tolerated as long as nine in ten of the sampled cells still show.
inline std::optional<PictureLocation> locateRemotePicture(const RgbPicture& p_grab, int p_screenWidth,
                                                          int p_screenHeight) {
  using locator_detail::closeTo;
  const int columns = p_screenWidth / static_cast<int>(kPatternCellWidth);
  const int rows = p_screenHeight / static_cast<int>(kPatternCellHeight);
  if (p_grab.empty() || columns < 4 || rows < 4) {
    return std::nullopt;
  }
  const int cw = static_cast<int>(kPatternCellWidth);
  const int ch = static_cast<int>(kPatternCellHeight);
  // The top-right and bottom-left cells but one: far apart, and away from the diagonal ramp.
  const int rightColumn = columns - 2;
  const int bottomRow = rows - 2;
  const auto topRight = locator_detail::findColor(
      p_grab, patternCellColor(uint32_t(rightColumn * cw), uint32_t(ch), uint32_t(p_screenWidth), uint32_t(p_screenHeight)));
  const auto bottomLeft = locator_detail::findColor(
      p_grab, patternCellColor(uint32_t(cw), uint32_t(bottomRow * ch), uint32_t(p_screenWidth), uint32_t(p_screenHeight)));
  if (!topRight || !bottomLeft) {
    return std::nullopt;
  }
  PictureLocation location;
  location.scaleX = double(topRight->left - bottomLeft->left) / double((rightColumn - 1) * cw);
  location.scaleY = double(bottomLeft->top - topRight->top) / double((bottomRow - 1) * ch);
  if (location.scaleX <= 0.0 || location.scaleY <= 0.0) {
    return std::nullopt;
  }
  const double originX = bottomLeft->left - cw * location.scaleX;
  const double originY = topRight->top - ch * location.scaleY;
  location.x = static_cast<int>(std::lround(originX));
  location.y = static_cast<int>(std::lround(originY));
  location.width = static_cast<int>(std::lround(p_screenWidth * location.scaleX));
  location.height = static_cast<int>(std::lround(p_screenHeight * location.scaleY));

  // The centres of a spread of cells off the ramp must show their colours.
  size_t sampled = 0;
  size_t matching = 0;
  for (int row = 0; row < rows; row += 3) {
    for (int column = 0; column < columns; column += 3) {
      const double cellX = column * cw + cw / 2.0;
      const double cellY = row * ch + ch / 2.0;
      const double rampX = cellY * p_screenWidth / p_screenHeight;
      if (std::abs(rampX - cellX) < 2.0 * cw) {
        continue;
      }
      const int x = static_cast<int>(std::lround(originX + cellX * location.scaleX));
      const int y = static_cast<int>(std::lround(originY + cellY * location.scaleY));
      ++sampled;
      if (x >= 0 && y >= 0 && x < p_grab.width && y < p_grab.height &&
          closeTo(p_grab.at(x, y),
                  patternCellColor(uint32_t(column * cw), uint32_t(row * ch), uint32_t(p_screenWidth),
                                   uint32_t(p_screenHeight)),
                  12)) {
        ++matching;
      }
    }
  }
  if (sampled == 0 || matching * 10 < sampled * 9) {
    return std::nullopt;
  }
  return location;
}

// The resolutions the viewer's display is tested at: 96 dpi (scale factor 1), 100, 120, 144 and
// 192 (factor 2), and 0 for Xvfb's own default without -dpi.
inline const std::vector<int>& viewerDpis() {
  static const std::vector<int> s_dpis = {96, 100, 120, 144, 192, 0};
  return s_dpis;
}

// The bounding box of p_grab's pixels of p_rgb (white: the boxes of the connection pages' widgets
// and of a form's text box), as x, y, width, height; nothing when there are none.
inline std::optional<PictureLocation> colorBox(const RgbPicture& p_grab, unsigned long p_rgb) {
  const auto box = [&]() -> std::optional<locator_detail::Box> {
    locator_detail::Box found;
    for (int y = 0; y < p_grab.height; ++y) {
      for (int x = 0; x < p_grab.width; ++x) {
        if (locator_detail::closeTo(p_grab.at(x, y), p_rgb, 2)) {
          found.left = std::min(found.left, x);
          found.top = std::min(found.top, y);
          found.right = std::max(found.right, x);
          found.bottom = std::max(found.bottom, y);
          ++found.count;
        }
      }
    }
    return found.count > 0 ? std::optional<locator_detail::Box>(found) : std::nullopt;
  }();
  if (!box) {
    return std::nullopt;
  }
  PictureLocation location;
  location.x = box->left;
  location.y = box->top;
  location.width = box->right - box->left + 1;
  location.height = box->bottom - box->top + 1;
  return location;
}

constexpr unsigned long kWidgetWhite = 0xffffff;
// The connection pages' error labels.
constexpr unsigned long kErrorPink = 0xffdbdb;
// The client area of a form window.
constexpr unsigned long kFormGrey = 0xe0dfe3;

// What is wrong with the widgets of colour p_rgb in a window grab p_grab, whose bounding box is
// p_width x p_height page units in the design: empty when they lie wholly inside the window, off
// its edges, at least at their design's size and in its proportions (a box cut by an edge changes
// them).
inline std::string boxInside(const RgbPicture& p_grab, const std::optional<PictureLocation>& box, double p_width,
                             double p_height) {
  if (!box) {
    return "no widget shows";
  }
  const std::string where = " (" + std::to_string(box->x) + ", " + std::to_string(box->y) + ") " +
                            std::to_string(box->width) + "x" + std::to_string(box->height) + " in " +
                            std::to_string(p_grab.width) + "x" + std::to_string(p_grab.height);
  if (box->x <= 1 || box->y <= 1 || box->x + box->width >= p_grab.width - 1 ||
      box->y + box->height >= p_grab.height - 1) {
    return "the widgets reach the window's edge:" + where;
  }
  if (box->width + 2 < p_width || box->height + 2 < p_height) {
    return "the widgets are smaller than designed:" + where;
  }
  const double ratio = double(box->width) / double(box->height);
  if (std::abs(ratio - p_width / p_height) > 0.05 * p_width / p_height) {
    return "the widgets are not in their design's proportions:" + where;
  }
  return std::string();
}

inline std::string widgetsInside(const RgbPicture& p_grab, unsigned long p_rgb, double p_width, double p_height) {
  return boxInside(p_grab, colorBox(p_grab, p_rgb), p_width, p_height);
}

// The window's own title bar, which the viewer draws at the top of its X window on every device: a
// white bar below the frame border's row, with the caption at its left and the three buttons at its
// right.
constexpr unsigned long kTitleBarWhite = 0xffffff;

// The first row of p_grab, a whole window's, below its title bar: down the middle column, which
// neither the caption nor a button reaches, past the frame border's row and the bar's white rows; 0
// when the grab does not begin with a bar.
inline int titleBarBottom(const RgbPicture& p_grab) {
  const int column = p_grab.width / 2;
  int y = 1;
  while (y < p_grab.height && locator_detail::closeTo(p_grab.at(column, y), kTitleBarWhite, 2)) {
    ++y;
  }
  return y > 1 ? y : 0;
}

// p_grab without its title bar: the client area with the frame border beside and below it, where
// a page's white widgets are looked for apart from the bar.
inline RgbPicture belowTitleBar(const RgbPicture& p_grab) {
  const int top = titleBarBottom(p_grab);
  return p_grab.crop(0, top, p_grab.width, p_grab.height - top);
}

// The bounding box of the pixels of p_rgb joined to the first one down the grab's middle column
// from row p_fromY; one widget's box of that colour, apart from others of the same colour that its
// frame or the background separate from it.
inline std::optional<PictureLocation> middleColorBox(const RgbPicture& p_grab, unsigned long p_rgb, int p_fromY = 0) {
  const int column = p_grab.width / 2;
  int seed = -1;
  for (int y = std::max(p_fromY, 0); y < p_grab.height && seed < 0; ++y) {
    seed = locator_detail::closeTo(p_grab.at(column, y), p_rgb, 2) ? y : -1;
  }
  if (seed < 0) {
    return std::nullopt;
  }
  std::vector<uint8_t> seen(static_cast<size_t>(p_grab.width) * p_grab.height, 0);
  std::vector<std::pair<int, int>> todo = {{column, seed}};
  seen[static_cast<size_t>(seed) * p_grab.width + column] = 1;
  locator_detail::Box box;
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    box.left = std::min(box.left, x);
    box.top = std::min(box.top, y);
    box.right = std::max(box.right, x);
    box.bottom = std::max(box.bottom, y);
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& step : steps) {
      const int nx = x + step[0];
      const int ny = y + step[1];
      if (nx < 0 || ny < 0 || nx >= p_grab.width || ny >= p_grab.height) {
        continue;
      }
      uint8_t& mark = seen[static_cast<size_t>(ny) * p_grab.width + nx];
      if (mark == 0 && locator_detail::closeTo(p_grab.at(nx, ny), p_rgb, 2)) {
        mark = 1;
        todo.emplace_back(nx, ny);
      }
    }
  }
  PictureLocation location;
  location.x = box.left;
  location.y = box.top;
  location.width = box.right - box.left + 1;
  location.height = box.bottom - box.top + 1;
  return location;
}

}  // namespace viewer_road
