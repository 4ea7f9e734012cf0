// The running page's menus as a person uses them, against a server child whose layout manager is the
// scripted one (two displays, three devices, two adapters): the "Display" menu's picture, a display
// moved next to the primary one (the change and the request for the new layout as the server records
// them, and the menu built again from the layout the server then reports), and the streaming, input
// and help entries by what reaches the server.
// The test framework before Xlib, whose macros (None, Bool) would rename its declarations.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <regex>

#include "apps/vyxviewer/resources/page_layout.h"
#include "e2e/scripted_layout_manager.h"
#include "e2e/viewer_road.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/wrappers/w_server_transport.h"
#include "zor_picture/io/image_libraries.h"

namespace viewer_menu_test {

using namespace viewer_road;

void writePicture(const RgbPicture& p_picture, const std::string& p_path) {
  if (!p_picture.empty()) {
    (void)stbi_write_png(p_path.c_str(), p_picture.width, p_picture.height, 3, p_picture.rgb.data(),
                         p_picture.width * 3);
  }
}

// One line per layout the server sends a viewer, in its file: "layout" and, for each display in the
// layout's order, "name=x,y,width,height", then "primary=name".
class SentLayoutRecorder : public zor::WServerTransport {
 public:
  SentLayoutRecorder(zor::IServerTransport* p_inner, std::string p_path) : m_path(std::move(p_path)) {
    m_interfaceObject = p_inner;
  }
  zor::bool_t sendMessageObject(uint32_t p_stream, zor::IObject* p_object, uint64_t p_payloadSize,
                                const void* p_payload, zor::bool_t p_flush) override {
    if (auto* response = dynamic_cast<zor::ILayoutGetDisplayResponseRemoteMessage*>(p_object)) {
      const zor::DisplayLayout& layout = response->getDisplayLayout();
      std::string line = "layout";
      for (auto it = layout.m_monitorDisplays.beginConst(); it != layout.m_monitorDisplays.endConst(); ++it) {
        const zor::Rect<int32_t>& rect = it->m_second.m_rect;
        line += std::string(" ") + it->m_first.getData() + "=" + std::to_string(rect.x) + "," + std::to_string(rect.y) +
                "," + std::to_string(rect.width) + "," + std::to_string(rect.height);
      }
      line += std::string(" primary=") + layout.m_primaryDisplay.getData();
      std::lock_guard<std::mutex> lock(m_mutex);
      std::ofstream(m_path, std::ios::app) << line << "\n";
    }
    return zor::WServerTransport::sendMessageObject(p_stream, p_object, p_payloadSize, p_payload, p_flush);
  }

 private:
  std::mutex m_mutex;
  std::string m_path;
};

// The class of a record line: its first word.
std::string classOf(const std::string& p_line) { return p_line.substr(0, p_line.find(' ')); }

// The drop-down menus as the running page draws them, in client pixels: a border of 2 inside the
// menu's box, then its rows; the rows of the display menu, which the viewer builds from the layout,
// are 33 high, those of the page's own menus 22, and a separator 8. A row's caption starts 40 in.
constexpr int kDisplayMenuRow = 33;
constexpr int kPageMenuRow = 22;
constexpr int kSeparatorHeight = 8;
constexpr int kMenuBorder = 2;
constexpr int kRowTextX = 40;
// The outer line of every menu's border.
constexpr uint8_t kPopupBorder[3] = {90, 100, 120};

// A row of a menu: its place among the rows, the separators above it and the rows' height.
struct Row {
  int index;
  int separatorsAbove;
  int height;
};

// A box in client pixels: a menu's, its border included, or a widget's of a page.
struct Area {
  int x;
  int y;
  int width;
  int height;
  // At a display scaling of p_scale every length of the menu is p_scale times its own.
  int rowCentre(const Row& p_row, int p_scale = 1) const {
    return y + p_scale * (kMenuBorder + p_row.index * p_row.height + p_row.separatorsAbove * kSeparatorHeight +
                          p_row.height / 2);
  }
};

bool isPopupBorder(const RgbPicture& p_picture, int p_x, int p_y) {
  return std::equal(kPopupBorder, kPopupBorder + 3, p_picture.at(p_x, p_y));
}

// The first menu whose left border lies at or right of column p_fromX of the client area: a row and
// two columns of the border's colour, each at least 40 long, from its top corners. A submenu's left
// border is its parent's right one.
std::optional<Area> findPopup(const RgbPicture& p_client, int p_fromX) {
  constexpr int kShortest = 40;
  for (int x = std::max(p_fromX, 0); x + kShortest < p_client.width; ++x) {
    for (int y = 0; y + kShortest < p_client.height; ++y) {
      if (!isPopupBorder(p_client, x, y)) {
        continue;
      }
      int right = x;
      while (right + 1 < p_client.width && isPopupBorder(p_client, right + 1, y)) {
        ++right;
      }
      if (right - x < kShortest) {
        continue;
      }
      // The shorter of the two side borders: the other may go on as a neighbour's.
      int left = y;
      while (left + 1 < p_client.height && isPopupBorder(p_client, x, left + 1)) {
        ++left;
      }
      int bottom = y;
      while (bottom + 1 < p_client.height && isPopupBorder(p_client, right, bottom + 1)) {
        ++bottom;
      }
      bottom = std::min(left, bottom);
      if (bottom - y >= kShortest) {
        return Area{x, y, right - x + 1, bottom - y + 1};
      }
    }
  }
  return std::nullopt;
}

class ViewerMenu : public ViewerRoad {
 protected:
  void SetUp() override {
    ViewerRoad::SetUp();
    wrapRecorder<SentLayoutRecorder>(sentPath());
    m_options.registerClasses = &zor_road::registerScriptedLayoutManager;
  }

  std::string sentPath() const { return m_directory + "/sent.txt"; }
  std::vector<std::string> sentLayouts() const { return linesOf(readWholeFile(sentPath())); }


  // The pointer brought to rest at the client point (p_x, p_y), as a person's hand comes to rest
  // before a click; p_seconds of rest.
  int rest(unsigned long p_window, float p_x, float p_y, double p_seconds = 0.2) {
    return xdotool("mousemove --window " + std::to_string(p_window) + " " +
                   std::to_string(kClientLeft + static_cast<int>(p_x)) + " " +
                   std::to_string(clientTop() + static_cast<int>(p_y)) + " sleep " + std::to_string(p_seconds));
  }
  int click(unsigned long p_window, float p_x, float p_y) {
    const int rested = rest(p_window, p_x, p_y);
    return rested != 0 ? rested : xdotool("click 1");
  }

  // Waits at most p_timeout for the client area's box p_box to match p_reference within 0.5 % of
  // pixels differing by more than 8. Empty when it did; else the share that differed last and where
  // what the box showed is kept (the run's directory, as p_keepName).
  std::string waitForArea(unsigned long p_window, const Area& p_box, const RgbPicture& p_reference,
                          std::chrono::milliseconds p_timeout, const std::string& p_keepName) {
    const auto deadline = std::chrono::steady_clock::now() + p_timeout;
    RgbPicture shown;
    double share = 1.0;
    do {
      shown = grabClient(p_window).crop(p_box.x, p_box.y, p_box.width, p_box.height);
      share = differingShare(shown, p_reference);
      if (share <= 0.005) {
        return std::string();
      }
      std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    const std::string kept = m_directory + "/" + p_keepName;
    writePicture(shown, kept);
    return "a share of " + std::to_string(share) + " differs; shown in " + kept;
  }

  // The record's lines from p_from on.
  std::vector<std::string> recordFrom(size_t p_from) const {
    std::vector<std::string> lines = recordLines();
    return p_from < lines.size() ? std::vector<std::string>(lines.begin() + p_from, lines.end())
                                 : std::vector<std::string>();
  }

  // The window's display scaling, which the viewer's decoration and pages take: every length in
  // client pixels is this many times the page's own.
  virtual int scale() const { return 1; }
  int clientTop() const { return kClientLeft + (kClientTop - kClientLeft) * scale(); }

  // The client area as the window shows it now.
  RgbPicture grabClient(unsigned long p_window) {
    const RgbPicture whole = grabViewer(p_window);
    return whole.crop(kClientLeft, clientTop(), whole.width - kClientLeft - 1, whole.height - clientTop() - 1);
  }

  // Waits at most ten seconds for a drop-down menu at or right of the client column p_fromX.
  std::optional<Area> waitForPopup(unsigned long p_window, int p_fromX) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    do {
      if (std::optional<Area> popup = findPopup(grabClient(p_window), p_fromX)) {
        return popup;
      }
      std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
  }

  // The top menu p_position of the bar, opened.
  std::optional<Area> openTop(unsigned long p_window, unsigned p_position) {
    const vyx_layout::Point centre = vyx_layout::menuBarItemCentre(p_position);
    if (click(p_window, centre.m_x * scale(), centre.m_y * scale()) != 0) {
      return std::nullopt;
    }
    return waitForPopup(p_window, 0);
  }

  // The submenu of p_row of p_menu, opened.
  std::optional<Area> openSubmenu(unsigned long p_window, const Area& p_menu, const Row& p_row) {
    if (choose(p_window, p_menu, p_row) != 0) {
      return std::nullopt;
    }
    return waitForPopup(p_window, p_menu.x + p_menu.width - 1);
  }

  int choose(unsigned long p_window, const Area& p_menu, const Row& p_row) {
    return click(p_window, static_cast<float>(p_menu.x + kRowTextX * scale()),
                 static_cast<float>(p_menu.rowCentre(p_row, scale())));
  }

  // The menu p_path leads to: the top menu p_top, then a row of each menu in turn.
  std::optional<Area> openPath(unsigned long p_window, unsigned p_top, const std::vector<Row>& p_path) {
    std::optional<Area> menu = openTop(p_window, p_top);
    for (const Row& row : p_path) {
      if (!menu.has_value()) {
        break;
      }
      menu = openSubmenu(p_window, *menu, row);
    }
    return menu;
  }

  // Every menu closed, as a person closes them: a click on the bar beside its entries.
  void closeMenus(unsigned long p_window) {
    ASSERT_EQ(click(p_window, (4 * vyx_layout::kMenuBarItemWidth + 200) * scale(),
                    vyx_layout::kMenuBarHeight / 2 * scale()),
              0);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (findPopup(grabClient(p_window), 0).has_value() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(100ms);
    }
    ASSERT_FALSE(findPopup(grabClient(p_window), 0).has_value()) << "a menu stays open";
  }
};

// ---- The display menu ----

// The bar's top menus from the left.
constexpr unsigned kDisplayMenu = 0;
constexpr unsigned kInputMenu = 1;
constexpr unsigned kStreamingMenu = 2;
constexpr unsigned kHelpMenu = 3;

// Rows of the display menu: one per display (the primary first), then the adapters.
constexpr Row kSecondDisplayRow{1, 0, kDisplayMenuRow};
constexpr Row kAdaptersRow{2, 0, kDisplayMenuRow};
// Rows of a display's submenu that is not the primary one: its devices, "Make It Primary", a
// separator, three ways to show it, a separator, two sizes, a separator, then its resolution, rate and
// position.
constexpr Row kDevicesRow{0, 0, kDisplayMenuRow};
constexpr Row kChangePositionRow{9, 3, kDisplayMenuRow};
// The position submenu: "Left", "Right", ...
constexpr Row kLeftRow{0, 0, kDisplayMenuRow};
constexpr Row kRightRow{1, 0, kDisplayMenuRow};

TEST_F(ViewerMenu, TheDisplayMenuShowsTheServersDisplaysDevicesAndAdapters) {
  struct MenuCase {
    const char* reference;
    std::vector<Row> path;
  };
  const std::vector<MenuCase> cases = {
      {"display_menu.png", {}},
      {"display_menu_devices.png", {kSecondDisplayRow, kDevicesRow}},
      {"display_menu_adapters.png", {kAdaptersRow}},
  };
  const unsigned long window = connectShowingPicture();
  ASSERT_NE(window, 0u);
  for (const MenuCase& menuCase : cases) {
    SCOPED_TRACE(menuCase.reference);
    const RgbPicture reference = readViewerPicture(menuCase.reference);
    EXPECT_FALSE(reference.empty()) << "no reference picture";
    const std::optional<Area> menu = openPath(window, kDisplayMenu, menuCase.path);
    ASSERT_TRUE(menu.has_value()) << m_viewer.logText();
    EXPECT_EQ(waitForArea(window, *menu, reference, 10s, menuCase.reference), "");
    closeMenus(window);
  }
}

// A display's rectangle as a layout line gives it.
struct DisplayRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const DisplayRect&) const = default;
};
std::ostream& operator<<(std::ostream& p_out, const DisplayRect& p_rect) {
  return p_out << p_rect.x << "," << p_rect.y << "," << p_rect.width << "x" << p_rect.height;
}

// Display p_name's rectangle in a line of the sent layouts ("name=x,y,width,height").
std::optional<DisplayRect> sentRect(const std::string& p_line, const std::string& p_name) {
  DisplayRect rect;
  const std::string value = fieldOf(p_line, p_name);
  if (value.empty() || sscanf(value.c_str(), "%d,%d,%d,%d", &rect.x, &rect.y, &rect.width, &rect.height) != 4) {
    return std::nullopt;
  }
  return rect;
}

// Display p_name's rectangle in the record's line of a layout change: the display's fields come one
// after the other, its name first.
std::optional<DisplayRect> recordedRect(const std::string& p_line, const std::string& p_name) {
  const std::string prefix = "displayLayout.monitorDisplays.item.";
  const size_t named = p_line.find(" " + prefix + "name=\"" + p_name + "\"");
  if (named == std::string::npos) {
    return std::nullopt;
  }
  const std::string rest = p_line.substr(named);
  DisplayRect rect;
  const std::string x = fieldOf(rest, prefix + "rect.x");
  const std::string y = fieldOf(rest, prefix + "rect.y");
  const std::string width = fieldOf(rest, prefix + "rect.width");
  const std::string height = fieldOf(rest, prefix + "rect.height");
  if (x.empty() || y.empty() || width.empty() || height.empty()) {
    return std::nullopt;
  }
  return DisplayRect{std::stoi(x), std::stoi(y), std::stoi(width), std::stoi(height)};
}

// "Left" then "Right" for the second display: each change as the server records it (the display beside
// the primary one, the whole layout sent), the request for the layout that follows it, the layout the
// server then reports, and the menu built again from that layout: the next choice finds its display
// through the rebuilt menu.
TEST_F(ViewerMenu, MovingTheSecondDisplayChangesTheLayoutAndTheMenuFollows) {
  const unsigned long window = connectShowingPicture();
  ASSERT_NE(window, 0u);
  ASSERT_TRUE(waitUntil([&] { return !sentLayouts().empty(); }, 10s)) << serverLog();
  const std::string reported = sentLayouts().front();
  const std::string primary = fieldOf(reported, "primary");
  const std::optional<DisplayRect> reference = sentRect(reported, primary);
  const std::optional<DisplayRect> second = sentRect(reported, zor_road::scripted::kSecondDisplay);
  ASSERT_TRUE(reference.has_value() && second.has_value()) << reported;

  struct Move {
    const char* name;
    Row row;
    DisplayRect expected;
  };
  const std::vector<Move> moves = {
      {"Left", kLeftRow, {reference->x - second->width, reference->y, second->width, second->height}},
      {"Right", kRightRow, {reference->x + reference->width, reference->y, second->width, second->height}},
  };
  for (const Move& move : moves) {
    SCOPED_TRACE(move.name);
    const size_t from = recordLines().size();
    const size_t sentFrom = sentLayouts().size();
    const size_t taken = countOf(m_viewer.logText(), "Connect to monitor ");
    const std::optional<Area> positions = openPath(window, kDisplayMenu, {kSecondDisplayRow, kChangePositionRow});
    ASSERT_TRUE(positions.has_value()) << m_viewer.logText();
    ASSERT_EQ(choose(window, *positions, move.row), 0);

    // The change, then the request for the layout it made.
    std::vector<std::string> lines;
    size_t change = 0;
    const bool asked = waitUntil(
        [&] {
          lines = recordFrom(from);
          change = lines.size();
          for (size_t i = 0; i < lines.size(); ++i) {
            if (classOf(lines[i]) == "ChangeLayoutDisplayRequestRemoteMessage") {
              change = i;
              break;
            }
          }
          return std::any_of(
              lines.begin() + static_cast<std::ptrdiff_t>(std::min(change, lines.size())), lines.end(),
              [](const std::string& p_line) { return classOf(p_line) == "LayoutGetDisplayRequestRemoteMessage"; });
        },
        10s);
    ASSERT_LT(change, lines.size()) << "no layout change recorded\n" << recordText() << m_viewer.logText();
    EXPECT_TRUE(asked) << "no layout asked for after the change\n" << recordText();
    EXPECT_EQ(recordedRect(lines[change], zor_road::scripted::kSecondDisplay), move.expected) << lines[change];
    EXPECT_EQ(recordedRect(lines[change], primary), reference) << lines[change];

    // The server reports the moved display, and the viewer takes the layout in.
    EXPECT_TRUE(waitUntil(
        [&] {
          const std::vector<std::string> sent = sentLayouts();
          return sent.size() > sentFrom && sentRect(sent.back(), zor_road::scripted::kSecondDisplay) == move.expected;
        },
        10s))
        << readWholeFile(sentPath()) << serverLog();
    EXPECT_TRUE(waitUntil([&] { return countOf(m_viewer.logText(), "Connect to monitor ") > taken; }, 10s))
        << m_viewer.logText();
    closeMenus(window);
  }
  // The menu built from the moved layout looks as the first one did.
  const RgbPicture picture = readViewerPicture("display_menu.png");
  const std::optional<Area> menu = openTop(window, kDisplayMenu);
  ASSERT_TRUE(menu.has_value());
  EXPECT_EQ(waitForArea(window, *menu, picture, 10s, "display_menu_rebuilt.png"), "");
}

// ---- The page's own entries ----

// Rows of the streaming menu: three modes, a separator, three kinds of quality update, a separator,
// then the quality levels from 100 % down.
constexpr Row kPreferQualityRow{1, 0, kPageMenuRow};
constexpr Row kForceLosslessRow{2, 0, kPageMenuRow};
constexpr Row kQualityLevelRow(int p_level) { return Row{6 + p_level, 2, kPageMenuRow}; }
// Rows of the input and help menus.
constexpr Row kCtrlAltDelRow{1, 0, kPageMenuRow};
constexpr Row kDisconnectRow{1, 0, kPageMenuRow};

// A streaming entry sends the settings it makes; the mode entries then ask for the codecs again, a
// quality level does not. Ctrl+Alt+Del goes as one keyboard event; "Disconnect" ends the connection
// and gives the host page.
TEST_F(ViewerMenu, TheStreamingInputAndHelpEntriesReachTheServer) {
  const unsigned long window = connectShowingPicture();
  ASSERT_NE(window, 0u);

  struct StreamingCase {
    const char* name;
    Row row;
    const char* mode;
    const char* qualityUpdate;
    const char* qualityMax;
    bool codecsAgain;
  };
  // The viewer starts preferring quality with lossless updates, its quality between 30 and 90.
  const std::vector<StreamingCase> cases = {
      {"Quality 70%", kQualityLevelRow(3), "PREFER_QUALITY", "LOSSLESS", "70", false},
      {"Force Lossless", kForceLosslessRow, "FORCE_LOSSLESS", "DISABLED", "70", true},
      {"Prefer Quality", kPreferQualityRow, "PREFER_QUALITY", "LOSSLESS", "70", true},
  };
  for (const StreamingCase& streamingCase : cases) {
    SCOPED_TRACE(streamingCase.name);
    const size_t from = recordLines().size();
    const std::optional<Area> menu = openTop(window, kStreamingMenu);
    ASSERT_TRUE(menu.has_value()) << m_viewer.logText();
    ASSERT_EQ(choose(window, *menu, streamingCase.row), 0);
    std::vector<std::string> lines;
    auto settingsAt = [&] {
      for (size_t i = 0; i < lines.size(); ++i) {
        if (classOf(lines[i]) == "StreamingSettingsMainRequestRemoteMessage") {
          return i;
        }
      }
      return lines.size();
    };
    auto codecsAfter = [&](size_t p_at) {
      return std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(p_at), lines.end(), [](const std::string& p_line) {
        return classOf(p_line) == "FrameCodecsDisplayRequestRemoteMessage";
      });
    };
    (void)waitUntil(
        [&] {
          lines = recordFrom(from);
          return settingsAt() < lines.size() && (!streamingCase.codecsAgain || codecsAfter(settingsAt()));
        },
        10s);
    const size_t at = settingsAt();
    ASSERT_LT(at, lines.size()) << "no streaming settings sent\n" << recordText();
    EXPECT_EQ(fieldOf(lines[at], "settings.streamingMode"), streamingCase.mode) << lines[at];
    EXPECT_EQ(fieldOf(lines[at], "settings.display.qualityUpdateLevel"), streamingCase.qualityUpdate) << lines[at];
    EXPECT_EQ(fieldOf(lines[at], "settings.display.dynamicQualityMax"), streamingCase.qualityMax) << lines[at];
    if (!streamingCase.codecsAgain) {
      // The settings' answer has long come back when a codec request would follow it.
      std::this_thread::sleep_for(3s);
      lines = recordFrom(from);
    }
    EXPECT_EQ(codecsAfter(at), streamingCase.codecsAgain) << recordText();
  }

  // Ctrl+Alt+Del: one keyboard event that names it, with both its flags set.
  {
    const size_t from = recordLines().size();
    const std::optional<Area> menu = openTop(window, kInputMenu);
    ASSERT_TRUE(menu.has_value()) << m_viewer.logText();
    ASSERT_EQ(choose(window, *menu, kCtrlAltDelRow), 0);
    auto events = [&] {
      size_t count = 0;
      for (const std::string& line : recordFrom(from)) {
        count +=
            fieldOf(line, "@1") == "\"CtrlAltDel\"" && fieldOf(line, "@10") == "TRUE" && fieldOf(line, "@30") == "TRUE"
                ? 1
                : 0;
      }
      return count;
    };
    EXPECT_TRUE(waitUntil([&] { return events() > 0; }, 10s)) << recordText();
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(events(), 1u) << recordText();
  }

  // Disconnect: the host page.
  const std::optional<Area> menu = openTop(window, kHelpMenu);
  ASSERT_TRUE(menu.has_value()) << m_viewer.logText();
  ASSERT_EQ(choose(window, *menu, kDisconnectRow), 0);
  // The page lays out for the design's size: the window is given it.
  XResizeWindow(m_viewerDesktop.connection(), window, kPageWidth + kDecorationWidth, kPageHeight + kDecorationHeight);
  XSync(m_viewerDesktop.connection(), False);
  const vyx_layout::Box& title = vyx_layout::kHostTitle;
  const RgbPicture design = readViewerPicture("connect_host_fresh.png")
                                .crop(static_cast<int>(title.m_x), static_cast<int>(title.m_y),
                                      static_cast<int>(title.m_width), static_cast<int>(title.m_height));
  ASSERT_FALSE(design.empty());
  const Area titleArea{static_cast<int>(title.m_x), static_cast<int>(title.m_y), design.width, design.height};
  EXPECT_EQ(waitForArea(window, titleArea, design, 20s, "host_page.png"), "") << m_viewer.logText();
}

// ---- Menus taller than the room below them ----

// A window where the menus find less room than their rows want: Xvfb's default resolution, where
// the viewer's display scaling rounds up to 2, in the window the viewer fits to the remote
// desktop; and 96 dpi, a scaling of 1, in a window 400 high. On the viewer's own choice of device
// and on OpenGL.
struct RoomCase {
  WindowDevice m_device;
  int m_dpi;
};

inline void PrintTo(const RoomCase& p_case, std::ostream* p_out) {
  *p_out << p_case.m_device.m_name << " at " << p_case.m_dpi << " dpi";
}

constexpr int kShortWindowHeight = 400;

class ViewerMenuRoom : public ViewerMenu, public testing::WithParamInterface<RoomCase> {
 protected:
  int viewerDpi() const override { return GetParam().m_dpi; }
  int scale() const override { return GetParam().m_dpi == 96 ? 1 : 2; }
  // The references' names end in the scaling they are drawn at and, for OpenGL, whose glyphs
  // make a menu two pixels wider, in its name.
  std::string referenceName(const std::string& p_menu, const char* p_part) const {
    const bool openGL = std::string(GetParam().m_device.m_name) == "OpenGLOnLlvmpipe";
    return p_menu + "_room_scale" + std::to_string(scale()) + p_part + (openGL ? "_opengl" : "") + ".png";
  }

  // The viewer on the case's device, connected, its window as the case wants it: 0 with the
  // failure added, or with a skip for a device this machine cannot give.
  unsigned long startInRoom() {
    const WindowDevice& device = GetParam().m_device;
    const unsigned long window = startViewerOnDevice(device);
    if (window == 0) {
      return 0;
    }
    // The window is fitted to the remote desktop once its picture first shows, 1:1 then.
    std::optional<PictureLocation> location;
    const bool fitted = waitUntil(
        [&] {
          location = waitForRemotePicture(window, 1s);
          return location.has_value() && location->scaleX == 1.0 && location->scaleY == 1.0;
        },
        30s, 100ms);
    if (deviceRefused(device, m_viewer.logMessages())) {
      return 0;
    }
    const std::string problem = deviceChoiceProblem(device, m_viewer.logMessages());
    if (!problem.empty() || !fitted) {
      ADD_FAILURE() << (fitted ? problem : "no remote picture at 1:1") << "\n" << m_viewer.logText() << serverLog();
      return 0;
    }
    if (scale() == 2) {
      return window;
    }
    // The window manager may take a moment over the size: it is asked for again until it holds.
    int width = 0;
    int height = 0;
    const bool shortened = waitUntil(
        [&] {
          if (windowSize(window, width, height) && height == kShortWindowHeight) {
            return true;
          }
          XResizeWindow(m_viewerDesktop.connection(), window, static_cast<unsigned>(width > 0 ? width : 1282),
                        kShortWindowHeight);
          XSync(m_viewerDesktop.connection(), False);
          return false;
        },
        20s, 200ms);
    if (!shortened) {
      ADD_FAILURE() << "the window stays " << width << "x" << height;
      return 0;
    }
    return window;
  }

  // Whether the menu p_menu of p_client ends in its bottom border inside the client area: the row
  // above its lower edge of the border's colour nearly across.
  static bool endsInsideTheClientArea(const RgbPicture& p_client, const Area& p_menu) {
    const int bottom = p_menu.y + p_menu.height - 1;
    if (bottom >= p_client.height) {
      return false;
    }
    int border = 0;
    for (int x = p_menu.x; x < p_menu.x + p_menu.width; ++x) {
      border += isPopupBorder(p_client, x, bottom) ? 1 : 0;
    }
    return border * 10 >= p_menu.width * 9;
  }

  // How many pixels of the submenu sign's ink the row p_row of p_menu shows in the 40 units left of
  // the menu's scroll bar, which is 16 units wide inside the menu's one-pixel right border.
  int signInkLeftOfTheBar(const RgbPicture& p_client, const Area& p_menu, const Row& p_row) const {
    constexpr int kSignInk[3] = {40, 60, 90};
    const int barLeft = p_menu.x + p_menu.width - 1 - 16 * scale();
    const int centre = p_menu.rowCentre(p_row, scale());
    int ink = 0;
    for (int y = centre - 6 * scale(); y <= centre + 6 * scale(); ++y) {
      for (int x = std::max(barLeft - 40 * scale(), 0); x < barLeft && x < p_client.width; ++x) {
        if (y < 0 || y >= p_client.height) {
          continue;
        }
        const uint8_t* rgb = p_client.at(x, y);
        ink += std::abs(rgb[0] - kSignInk[0]) + std::abs(rgb[1] - kSignInk[1]) + std::abs(rgb[2] - kSignInk[2]) <= 45
                   ? 1
                   : 0;
      }
    }
    return ink;
  }

  // The menu p_menu, opened, as a person first sees it and then turns the wheel over it: it ends
  // inside the window and shows its scroll bar at once, as its reference p_name has it, its rows
  // beside the bar: the sign of each of p_signRows that the box shows whole is drawn left of it;
  // the wheel, the pointer over its second row, scrolls it down to its last p_lastRows rows of
  // p_rowHeight, drawn at its bottom as the reference of its end has them.
  void checkMenuInRoom(unsigned long p_window, const std::optional<Area>& p_menu, const std::string& p_name,
                       int p_rowHeight, int p_lastRows, const std::vector<Row>& p_signRows = {}) {
    ASSERT_TRUE(p_menu.has_value()) << m_viewer.logText();
    const Area& menu = *p_menu;
    const RgbPicture firstLook = grabClient(p_window);
    EXPECT_TRUE(endsInsideTheClientArea(firstLook, menu))
        << "the menu at (" << menu.x << ", " << menu.y << ") " << menu.width << "x" << menu.height
        << " runs past the window's lower edge";
    int signsSeen = 0;
    for (const Row& row : p_signRows) {
      if (menu.rowCentre(row, scale()) + 6 * scale() >= menu.y + menu.height - kMenuBorder * scale()) {
        continue;
      }
      ++signsSeen;
      EXPECT_GE(signInkLeftOfTheBar(firstLook, menu, row), 6 * scale() * scale())
          << "the sign of row " << row.index << " is not drawn left of the bar";
    }
    EXPECT_EQ(signsSeen == 0, p_signRows.empty()) << "no row with a sign shows whole";
    const RgbPicture first = readViewerPicture(referenceName(p_name, ""));
    EXPECT_FALSE(first.empty()) << "no reference picture";
    EXPECT_EQ(waitForArea(p_window, menu, first, 10s, referenceName(p_name, "")), "");

    const RgbPicture last = readViewerPicture(referenceName(p_name, "_end"));
    EXPECT_FALSE(last.empty()) << "no reference picture";
    const int lastHeight = scale() * (p_lastRows * p_rowHeight + kMenuBorder);
    const Area end{menu.x, menu.y + menu.height - lastHeight, menu.width, lastHeight};
    ASSERT_EQ(rest(p_window, static_cast<float>(menu.x + kRowTextX * scale()),
                   static_cast<float>(menu.rowCentre(Row{1, 0, p_rowHeight}, scale()))),
              0);
    // A turn of the wheel scrolls three rows; the menu stops at its last row.
    std::string shown;
    const bool reached = waitUntil(
        [&] {
          shown = waitForArea(p_window, end, last, 0s, referenceName(p_name, "_end"));
          if (shown.empty()) {
            return true;
          }
          (void)xdotool("click 5");
          return false;
        },
        30s, 300ms);
    EXPECT_TRUE(reached) << "the wheel does not bring up the last rows: " << shown;
    // The bar's end button with its arrow, pointing down, in the box's corner: a wrong arrow is too
    // small a part of the rows' picture to tell there.
    const int corner = 20 * scale();
    const Area arrow{menu.x + menu.width - corner, menu.y + menu.height - corner, corner, corner};
    EXPECT_EQ(waitForArea(p_window, arrow, last.crop(last.width - corner, last.height - corner, corner, corner), 5s,
                          referenceName(p_name, "_arrow")),
              "");
    closeMenus(p_window);
  }
};

// The streaming menu from the bar, and the second display's submenu from the display menu.
TEST_P(ViewerMenuRoom, AMenuTallerThanTheRoomFitsTheWindowWithItsScrollBarAndTheWheelReachesItsLastRow) {
  const unsigned long window = startInRoom();
  if (deviceRefused(GetParam().m_device, m_viewer.logMessages())) {
    GTEST_SKIP() << "Vulkan on lavapipe does not start: the viewer's own choice refuses it";
  }
  ASSERT_NE(window, 0u);
  {
    SCOPED_TRACE("streaming menu");
    checkMenuInRoom(window, openTop(window, kStreamingMenu), "streaming_menu", kPageMenuRow, 3);
  }
  {
    SCOPED_TRACE("display submenu");
    // "Change Position", a separator, "Full Screen", "Stretch Resolution", "Reset Window Size";
    // the devices, the resolution and the rate open submenus.
    checkMenuInRoom(window, openPath(window, kDisplayMenu, {kSecondDisplayRow}), "display_submenu",
                    kDisplayMenuRow, 3, {kDevicesRow, Row{7, 3, kDisplayMenuRow}, Row{8, 3, kDisplayMenuRow}});
  }
}

// The second display's submenu, cut by the room below it, turned with the wheel over a greyed row
// ("Match Window's Size") and over an enabled one ("Disconnected"): it comes down to its last row
// and up to its first again; its slide, at either end of its track only where that end's row
// shows, is read beside the rows it belongs to, in the same picture.
TEST_P(ViewerMenuRoom, TheWheelOverAGreyedOrAnEnabledRowScrollsTheDisplaySubmenuToBothEnds) {
  const unsigned long window = startInRoom();
  if (deviceRefused(GetParam().m_device, m_viewer.logMessages())) {
    GTEST_SKIP() << "Vulkan on lavapipe does not start: the viewer's own choice refuses it";
  }
  ASSERT_NE(window, 0u);
  const RgbPicture first = readViewerPicture(referenceName("display_submenu", ""));
  const RgbPicture last = readViewerPicture(referenceName("display_submenu", "_end"));
  ASSERT_FALSE(first.empty() || last.empty()) << "no reference picture";
  const int bar = 17 * scale();
  // An end of the box: its part (its first two rows, or its last three) and its reference, and
  // the wheel's button that goes there.
  struct End {
    const char* m_name;
    const RgbPicture* m_reference;
    int m_top;
    int m_height;
    int m_wheel;
  };
  const int firstHeight = scale() * (kMenuBorder + 2 * kDisplayMenuRow);
  const int lastHeight = scale() * (kMenuBorder + 3 * kDisplayMenuRow);
  const struct {
    const char* m_name;
    Row m_row;
  } pointers[] = {{"greyed row", Row{5, 2, kDisplayMenuRow}}, {"enabled row", Row{2, 1, kDisplayMenuRow}}};
  const std::optional<Area> opened = openPath(window, kDisplayMenu, {kSecondDisplayRow});
  ASSERT_TRUE(opened.has_value()) << m_viewer.logText();
  const Area menu = *opened;
  ASSERT_EQ(menu.height, first.height) << "the submenu is not cut as its reference";
  const End ends[] = {{"last", &last, menu.height - lastHeight, lastHeight, 5},
                      {"first", &first, 0, firstHeight, 4}};
  for (const auto& pointer : pointers) {
    SCOPED_TRACE(pointer.m_name);
    ASSERT_EQ(rest(window, static_cast<float>(menu.x + kRowTextX * scale()),
                   static_cast<float>(menu.rowCentre(pointer.m_row, scale()))),
              0);
    for (const End& end : ends) {
      SCOPED_TRACE(end.m_name);
      const RgbPicture& reference = *end.m_reference;
      // The first look's reference is the whole box, the end's is its last rows only: both start
      // with the end's part.
      const RgbPicture rowsWanted = reference.crop(0, 0, reference.width - bar, end.m_height);
      const RgbPicture barWanted = reference.crop(reference.width - bar, 0, bar, end.m_height);
      // Which of the end's row and slide a picture of the client area shows.
      auto shows = [&](const RgbPicture& p_client, bool& p_rows, bool& p_slide) {
        const RgbPicture box = p_client.crop(menu.x, menu.y + end.m_top, menu.width, end.m_height);
        p_rows = differingShare(box.crop(0, 0, box.width - bar, box.height), rowsWanted) <= 0.005;
        p_slide = differingShare(box.crop(box.width - bar, 0, bar, box.height), barWanted) <= 0.005;
      };
      bool rows = false;
      bool slide = false;
      bool apart = false;
      RgbPicture client;
      const bool reached = waitUntil(
          [&] {
            client = grabClient(window);
            shows(client, rows, slide);
            if (rows != slide) {
              // A frame may come between the rows and the slide: a state that lasts is a fault.
              std::this_thread::sleep_for(500ms);
              client = grabClient(window);
              shows(client, rows, slide);
              if (rows != slide && !apart) {
                apart = true;
                writePicture(client, m_directory + "/apart_" + end.m_name + ".png");
                ADD_FAILURE() << "the slide " << (slide ? "stands" : "does not stand") << " at the " << end.m_name
                              << " end while the " << end.m_name << " row " << (rows ? "shows" : "does not show");
              }
            }
            if (rows && slide) {
              return true;
            }
            (void)xdotool("click " + std::to_string(end.m_wheel));
            return false;
          },
          30s, 300ms);
      if (!reached) {
        writePicture(client, m_directory + "/unreached_" + end.m_name + ".png");
      }
      EXPECT_TRUE(reached) << "the wheel does not bring the " << end.m_name << " row: rows " << rows << ", slide "
                           << slide << "; shown in " << m_directory;
    }
  }
  closeMenus(window);
}

INSTANTIATE_TEST_SUITE_P(Windows, ViewerMenuRoom,
                         testing::ValuesIn([] {
                           std::vector<RoomCase> cases;
                           for (const int dpi : {0, 96}) {
                             for (const WindowDevice& device : windowDevices()) {
                               const std::string name = device.m_name;
                               if (name == "OwnChoice" || name == "OpenGLOnLlvmpipe") {
                                 cases.push_back({device, dpi});
                               }
                             }
                           }
                           return cases;
                         }()),
                         [](const testing::TestParamInfo<RoomCase>& p_info) {
                           return std::string(p_info.param.m_device.m_name) +
                                  (p_info.param.m_dpi == 96 ? "AtScaling1InAShortWindow" : "AtScaling2Fitted");
                         });

}  // namespace viewer_menu_test
