/*
 * Reads windows back from an X server as packed RGB bytes, finds one picture inside another and
 * measures how far the two differ. The path runs from findDemoWindow() to grabDemoWindow(), then
 * to locateDemoPicture(), whose offset demoDifferingShare() takes. Locating compares a small
 * block, so a hit says little about the rest of the picture, which the share then covers. Both
 * window functions expect an X error handler that returns, because a window can vanish between two
 * requests and Xlib's default handler ends the process.
 */
#include "apps/vyxdemo/desktop/desktop_picture.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cstdlib>

#include "zor_picture/io/image_libraries.h"

namespace vyx {

namespace {

// The tolerance is inclusive and holds for each channel: with 8, 15 against 23 passes and 15
// against 24 does not.
bool closeEnough(const uint8_t* p_a, const uint8_t* p_b, int p_tolerance) {
  for (int c = 0; c < 3; ++c) {
    if (std::abs(static_cast<int>(p_a[c]) - static_cast<int>(p_b[c])) > p_tolerance) {
      return false;
    }
  }
  return true;
}

// The block the search matches: three by three cells of 40 x 24 pixels, a quarter of the way
// into the picture, where neither the clock nor the echoed line is drawn.
struct Anchor {
  uint32_t x;
  uint32_t y;
  uint32_t width;
  uint32_t height;
};

// The corner is rounded down to a cell's: 1280 x 720 gives 320,168, as 180 / 24 * 24 = 168. A
// picture of 100 x 50 gives 0,0 and a block cut to 100 x 50. The corner is at most a quarter of
// the way in, so the subtractions cannot wrap.
Anchor anchorOf(const DemoPicture& p_expected) {
  Anchor anchor{p_expected.width / 4 / 40 * 40, p_expected.height / 4 / 24 * 24, 120, 72};
  if (anchor.x + anchor.width > p_expected.width) {
    anchor.width = p_expected.width - anchor.x;
  }
  if (anchor.y + anchor.height > p_expected.height) {
    anchor.height = p_expected.height - anchor.y;
  }
  return anchor;
}

// A full block takes 30 x 18 = 540 samples. at() checks no bounds, so the caller has to make sure
// that the whole expected picture fits at p_x, p_y.
bool anchorMatches(const DemoPicture& p_grab, int p_x, int p_y, const DemoPicture& p_expected, const Anchor& p_anchor) {
  // Every fourth pixel of the block in each direction, its corners included.
  for (uint32_t y = 0; y < p_anchor.height; y += 4) {
    for (uint32_t x = 0; x < p_anchor.width; x += 4) {
      const uint32_t ex = p_anchor.x + x;
      const uint32_t ey = p_anchor.y + y;
      if (!closeEnough(p_grab.at(static_cast<uint32_t>(p_x) + ex, static_cast<uint32_t>(p_y) + ey),
                       p_expected.at(ex, ey), 8)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

bool grabDemoWindow(Display* p_display, Window p_window, DemoPicture& p_picture) {
  XWindowAttributes attributes;
  // XGetImage fails on a window that is not viewable, so that is tested first. p_picture is left
  // as it was whenever the result is false.
  if (XGetWindowAttributes(p_display, p_window, &attributes) == 0 || attributes.map_state != IsViewable ||
      attributes.width <= 0 || attributes.height <= 0) {
    return false;
  }
  XImage* image = XGetImage(p_display, p_window, 0, 0, static_cast<unsigned int>(attributes.width),
                            static_cast<unsigned int>(attributes.height), AllPlanes, ZPixmap);
  // The window may have been unmapped or resized since its attributes were read.
  if (image == nullptr) {
    return false;
  }
  p_picture.width = static_cast<uint32_t>(attributes.width);
  p_picture.height = static_cast<uint32_t>(attributes.height);
  p_picture.rgb.resize(static_cast<size_t>(p_picture.width) * p_picture.height * 3);
  for (uint32_t y = 0; y < p_picture.height; ++y) {
    for (uint32_t x = 0; x < p_picture.width; ++x) {
      // XGetPixel deals with the image's row padding and byte order. The shifts take the pixel as
      // 0xRRGGBB: 0x0f1100 becomes 15, 17, 0.
      const unsigned long pixel = XGetPixel(image, static_cast<int>(x), static_cast<int>(y));
      uint8_t* out = &p_picture.rgb[(static_cast<size_t>(y) * p_picture.width + x) * 3];
      out[0] = static_cast<uint8_t>((pixel >> 16) & 0xff);
      out[1] = static_cast<uint8_t>((pixel >> 8) & 0xff);
      out[2] = static_cast<uint8_t>(pixel & 0xff);
    }
  }
  XDestroyImage(image);
  return true;
}

Window findDemoWindow(Display* p_display, const std::string& p_namePrefix) {
  Window root = DefaultRootWindow(p_display);
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(p_display, root, &root, &parent, &children, &count) == 0) {
    return 0;
  }
  Window found = 0;
  // XQueryTree lists the children from bottom to top, so counting down finds the topmost match
  // first. Windows nested deeper are not searched.
  for (unsigned int i = count; i > 0 && found == 0; --i) {
    char* name = nullptr;
    if (XFetchName(p_display, children[i - 1], &name) != 0 && name != nullptr) {
      XWindowAttributes attributes;
      // rfind from position 0 can match only at the very start of the name.
      if (std::string(name).rfind(p_namePrefix, 0) == 0 &&
          XGetWindowAttributes(p_display, children[i - 1], &attributes) != 0 && attributes.map_state == IsViewable) {
        found = children[i - 1];
      }
      XFree(name);
    }
  }
  if (children != nullptr) {
    XFree(children);
  }
  return found;
}

// Tries offsets row by row from the top left and takes the first match. That order matters: with
// every fourth pixel sampled on flat cells, an offset up to three pixels too far right or down
// matches as well, while one pixel too far left puts the first sample in the neighbouring cell.
bool locateDemoPicture(const DemoPicture& p_grab, const DemoPicture& p_expected, int& p_x, int& p_y) {
  if (p_grab.width < p_expected.width || p_grab.height < p_expected.height || p_expected.width == 0 ||
      p_expected.height == 0) {
    return false;
  }
  const Anchor anchor = anchorOf(p_expected);
  const uint8_t* corner = p_expected.at(anchor.x, anchor.y);
  // A grab of 1300 x 800 and a picture of 1280 x 720 leave 81 rows of 21 offsets to try.
  for (uint32_t y = 0; y + p_expected.height <= p_grab.height; ++y) {
    for (uint32_t x = 0; x + p_expected.width <= p_grab.width; ++x) {
      // One pixel is tested first, which spares the block's samples wherever it already differs.
      if (closeEnough(p_grab.at(x + anchor.x, y + anchor.y), corner, 8) &&
          anchorMatches(p_grab, static_cast<int>(x), static_cast<int>(y), p_expected, anchor)) {
        p_x = static_cast<int>(x);
        p_y = static_cast<int>(y);
        return true;
      }
    }
  }
  return false;
}

// p_skip is in the expected picture's coordinates, not the grab's. A picture that does not fit, or
// of which no pixel is compared, counts as wholly different.
double demoDifferingShare(const DemoPicture& p_grab, int p_x, int p_y, const DemoPicture& p_expected,
                          const DemoRect& p_skip, int p_tolerance) {
  // Summed in 64 bits, so that a large offset cannot wrap around and pass the test.
  if (p_x < 0 || p_y < 0 || static_cast<uint64_t>(p_x) + p_expected.width > p_grab.width ||
      static_cast<uint64_t>(p_y) + p_expected.height > p_grab.height) {
    return 1.0;
  }
  uint64_t compared = 0;
  uint64_t differing = 0;
  for (uint32_t y = 0; y < p_expected.height; ++y) {
    for (uint32_t x = 0; x < p_expected.width; ++x) {
      if (p_skip.contains(static_cast<int>(x), static_cast<int>(y))) {
        continue;
      }
      ++compared;
      if (!closeEnough(p_grab.at(static_cast<uint32_t>(p_x) + x, static_cast<uint32_t>(p_y) + y), p_expected.at(x, y),
                       p_tolerance)) {
        ++differing;
      }
    }
  }
  // 1280 x 720 without a 96 x 24 clock compares 921600 - 2304 = 919296 pixels, of which 4596
  // differing ones give just under 0.005.
  return compared == 0 ? 1.0 : static_cast<double>(differing) / static_cast<double>(compared);
}

bool writeDemoPng(const std::string& p_path, const DemoPicture& p_picture) {
  if (p_picture.width == 0 || p_picture.height == 0) {
    return false;
  }
  // The last argument is the bytes in a row; rows are packed, so 1280 pixels take 3840.
  return stbi_write_png(p_path.c_str(), static_cast<int>(p_picture.width), static_cast<int>(p_picture.height), 3,
                        p_picture.rgb.data(), static_cast<int>(p_picture.width * 3)) != 0;
}

}  // namespace vyx
