// The menu actions, one table: each case chooses one item of the running page's menu bar (the
// item the rebuilt "Display" menu or the page holds, or, for a name the menu never builds, an item
// made for it), as the GUI engine hands it over, then runs the queued tasks and answers every
// request as the server would. A case reads the layout and the streaming settings the choice
// left, what was sent, the ticks of the streaming entries and what the other folders were handed.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "apps/vyxviewer/menus/menu_actions.h"
#include "apps/vyxviewer/menus/streaming_settings.h"
#include "menu_test_fixture.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/remote/i_main_remote_messages.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace vyx_menus_test {

using namespace zor;

// What the other folders' hooks were handed, in order.
std::mutex s_handedMutex;
// Written by hand and emptied in SetUp. The mutex is needed because the clipboard hook may add its
// line from a thread of its own.
std::vector<std::string> s_handed;
// Recorded in SetUp and compared in noteClipboardChars to tell on which thread that hook ran.
std::thread::id s_mainThread;

// The one way into the record. The hooks below each add a line here instead of doing their work,
// so the order of the lines is the order of the calls.
void hand(const std::string& p_what) {
  std::lock_guard<std::mutex> guard(s_handedMutex);
  s_handed.push_back(p_what);
}
void noteScreenRect(AsyncData*, TaskQueue*) { hand("screenRect"); }
void noteConnectedMonitor(AsyncData*, TaskQueue*) { hand("connectedMonitor"); }
void noteAbout(AsyncData*, TaskQueue*) { hand("about"); }
void noteClipboardChars(AsyncData*, TaskQueue*) {
  // The thread becomes part of the text, so the expected "clipboardChars(own thread)" fails if the
  // work is ever moved to the main thread.
  hand(std::this_thread::get_id() != s_mainThread ? "clipboardChars(own thread)" : "clipboardChars");
}
void notePreResize(vyx::Viewer&, uint32_t p_width, uint32_t p_height) {
  hand("preResize " + std::to_string(p_width) + "x" + std::to_string(p_height));
}

// The fraction is written as stored and not reduced, so 120/2 and 60/1 stay different although
// both are 60 Hz. The rate cases rely on it.
std::string rate(const Rational<int32_t>& p_rate) {
  return std::to_string(p_rate.m_numerator) + "/" + std::to_string(p_rate.m_denominator);
}

// Turns a layout into one line, so that a case can state the entire result and an unwanted change
// to another display shows up as well. Displays and devices follow the order of their maps.
std::string layoutText(const DisplayLayout& p_layout) {
  std::string text = std::string("P=") + p_layout.m_primaryDisplay.getData();
  for (auto it = p_layout.m_monitorDisplays.beginConst(); it != p_layout.m_monitorDisplays.endConst(); ++it) {
    const MonitorDisplay& display = it->m_second;
    text += std::string(" | ") + display.m_name.getData() + (display.m_active ? " on " : " off ") +
            std::to_string(display.m_rect.x) + "," + std::to_string(display.m_rect.y) + " " +
            std::to_string(display.m_rect.width) + "x" + std::to_string(display.m_rect.height) + " " +
            rate(display.m_refreshRate) + " {";
    // These are the devices attached to this display, each with its own copy of the rate. A
    // display without devices prints "{}".
    for (auto device = display.m_monitorDevices.beginConst(); device != display.m_monitorDevices.endConst(); ++device) {
      text += std::string(device == display.m_monitorDevices.beginConst() ? "" : ", ") + device->m_first.getData() +
              " " + rate(device->m_second.m_refreshRate);
    }
    text += "}";
  }
  // The layout holds its devices a second time, outside the displays. An action that changes a
  // device has to keep both places in step: after the choice of 120/2, dev0 must show it inside
  // DISPLAY1 and here.
  text += " | devices";
  for (auto it = p_layout.m_monitorDevices.beginConst(); it != p_layout.m_monitorDevices.endConst(); ++it) {
    text += std::string(" ") + it->m_first.getData() + " " + rate(it->m_second.m_refreshRate);
  }
  text += " | new";
  for (auto it = p_layout.m_newVirtualMonitors.beginConst(); it != p_layout.m_newVirtualMonitors.endConst(); ++it) {
    // Large enough for the longest result: a space, "0x", sixteen hex digits and the closing zero
    // make 20 characters.
    char adapter[32];
    snprintf(adapter, sizeof(adapter), " 0x%llx", static_cast<unsigned long long>(it->m_adapterID));
    text += adapter + std::string(it->m_virtual ? " virtual" : " physical");
  }
  return text;
}

// Prints the four settings the menu can change, the enums as numbers. The quality range reads
// minimum..maximum, as in "q=30..90".
std::string settingsText(const StreamingRemoteSettings& p_settings) {
  return "mode=" + std::to_string(static_cast<int>(p_settings.m_streamingMode)) +
         " qu=" + std::to_string(static_cast<int>(p_settings.m_display.m_qualityUpdateLevel)) +
         " q=" + std::to_string(p_settings.m_display.m_dynamicQualityMin) + ".." +
         std::to_string(p_settings.m_display.m_dynamicQualityMax);
}

// The baseline of every case: the layout of two active displays, the settings below, the
// composition image 1600 x 900.
const char* const kLayout =
    "P=DISPLAY1 | DISPLAY1 on 0,0 1920x1080 60/1 {dev0 60/1} | DISPLAY2 on 1920,0 1280x720 60/1 {dev1 60/1} | "
    "devices dev0 60/1 dev1 60/1 dev2 60/1 | new";
// Mode and update level are both 0 here because the test sets them to NONE before each choice.
const char* const kSettings = "mode=0 qu=0 q=30..90";

// One row of the table: the item chosen, the state before it, and all that may be seen after it.
// An empty expectation is a check too, namely that nothing changed, was sent or was logged.
struct ActionCase {
  const char* m_case;
  // The item's full name, with the argument after the colon where there is one. It is used both to
  // find the item and to name one made for the case.
  const char* m_name;
  // The index of the display the item belongs to, or the number of the quality level.
  uint32_t m_index;
  // The status the GUI gave the item before the handler runs.
  ListItemStatusEnum m_status;
  // The item is one the menu or the page holds; else one is made for the name.
  bool m_built;
  // Set-up: DISPLAY2 inactive without devices; the quality minimum.
  bool m_secondInactive;
  // Also decides, with the flag above it, whether the state before the choice is compared with the
  // baseline constants.
  uint8_t m_qualityMin;
  // Expected; an empty layout or settings text is the baseline's.
  const char* m_layout;
  // Written in the form settingsText gives.
  const char* m_settings;
  // The messages sent by the choice, then those the answers to them sent.
  const char* m_sent;
  // The streaming entries ticked after the tasks ran: the GUI's own tick of the chosen item
  // alone while the menu was not updated (an update always ticks one quality level).
  const char* m_ticks;
  // Flags changed and what the other folders were handed.
  const char* m_effects;
  // A line the choice logged.
  const char* m_log;
};

// Short names for the two statuses, so that the rows of the table stay readable.
constexpr ListItemStatusEnum N = ListItemStatusEnum::NORMAL;
constexpr ListItemStatusEnum C = ListItemStatusEnum::CHECK;

// In the position cases DISPLAY2, 1280x720, is set against DISPLAY1, 1920x1080 at 0,0. Left gives
// x = 0 - 1280 = -1280, Top gives y = 0 - 720 = -720, and RightBottom gives 1920,1080. Right
// leaves the layout as it was, since the display already stands at 1920,0, and yet the request is
// sent. In the quality cases the maximum never falls below the minimum: level 2 gives 30..80,
// level 10 gives 30..30, and level 3 with a minimum of 80 gives 80..80.
const ActionCase kActionCases[] = {
    // The eight positions of the second display beside the primary one (0,0 1920x1080).
    {"Left", "DisplayChangePosition-Left", 1, N, true, false, 30,
     "P=DISPLAY1 | DISPLAY1 on 0,0 1920x1080 60/1 {dev0 60/1} | DISPLAY2 on -1280,0 1280x720 60/1 {dev1 60/1} | "
     "devices dev0 60/1 dev1 60/1 dev2 60/1 | new",
     "", "ChangeLayout ; LayoutGet", "", "", ""},
    {"Right", "DisplayChangePosition-Right", 1, N, true, false, 30, "", "", "ChangeLayout ; LayoutGet", "", "", ""},
    {"Top", "DisplayChangePosition-Top", 1, N, true, false, 30,
     "P=DISPLAY1 | DISPLAY1 on 0,0 1920x1080 60/1 {dev0 60/1} | DISPLAY2 on 0,-720 1280x720 60/1 {dev1 60/1} | "
     "devices dev0 60/1 dev1 60/1 dev2 60/1 | new",
     "", "ChangeLayout ; LayoutGet", "", "", ""},
    {"Bottom", "DisplayChangePosition-Bottom", 1, N, true, false, 30,
     "P=DISPLAY1 | DISPLAY1 on 0,0 1920x1080 60/1 {dev0 60/1} | DISPLAY2 on 0,1080 1280x720 60/1 {dev1 60/1} | "
     "devices dev0 60/1 dev1 60/1 dev2 60/1 | new",
     "", "ChangeLayout ; LayoutGet", "", "", ""},
    {"LeftTop", "DisplayChangePosition-LeftTop", 1, N, true, false, 30,
     "P=DISPLAY1 | DISPLAY1 on 0,0 1920x1080 60/1 {dev0 60/1} | DISPLAY2 on -1280,-720 1280x720 60/1 {dev1 60/1} | "
     "devices dev0 60/1 dev1 60/1 dev2 60/1 | new",
     "", "ChangeLayout ; LayoutGet", "", "", ""},
    {"LeftBottom", "DisplayChangePosition-LeftBottom", 1, N, true, false, 30,
     "P=DISPLAY1 | DISPLAY1 on 0,0 1920x1080 60/1 {dev0 60/1} | DISPLAY2 on -1280,1080 1280x720 60/1 {dev1 60/1} | "
     "devices dev0 60/1 dev1 60/1 dev2 60/1 | new",
     "", "ChangeLayout ; LayoutGet", "", "", ""},
    {"RightTop", "DisplayChangePosition-RightTop", 1, N, true, false, 30,
     "P=DISPLAY1 | DISPLAY1 on 0,0 1920x1080 60/1 {dev0 60/1} | DISPLAY2 on 1920,-720 1280x720 60/1 {dev1 60/1} | "
     "devices dev0 60/1 dev1 60/1 dev2 60/1 | new",
     "", "ChangeLayout ; LayoutGet", "", "", ""},
    {"RightBottom", "DisplayChangePosition-RightBottom", 1, N, true, false, 30,
     "P=DISPLAY1 | DISPLAY1 on 0,0 1920x1080 60/1 {dev0 60/1} | DISPLAY2 on 1920,1080 1280x720 60/1 {dev1 60/1} | "
     "devices dev0 60/1 dev1 60/1 dev2 60/1 | new",
     "", "ChangeLayout ; LayoutGet", "", "", ""},
    // Resolutions: a mode of the display, one past its modes, a text that is no number.
    {"ResolutionInside", "DisplayResolutionItem:0", 0, C, true, false, 30,
     "P=DISPLAY1 | DISPLAY1 on 0,0 1280x720 60/1 {dev0 60/1} | DISPLAY2 on 1920,0 1280x720 60/1 {dev1 60/1} | "
     "devices dev0 60/1 dev1 60/1 dev2 60/1 | new",
     "", "ChangeLayout ; LayoutGet", "", "", ""},
    {"ResolutionOutside", "DisplayResolutionItem:2", 0, C, false, false, 30, "", "", "", "", "", ""},
    {"ResolutionNotANumber", "DisplayResolutionItem:x", 0, C, false, false, 30, "", "", "", "", "",
     "Menu item DisplayResolutionItem:x: its argument is not a number, nothing changed"},
    // Refresh rates: the display and its devices take it; without "/" or with denominator 0,
    // nothing.
    {"RateOfDisplayAndDevices", "DisplayRefreshRateItem:120/2", 0, C, true, false, 30,
     "P=DISPLAY1 | DISPLAY1 on 0,0 1920x1080 120/2 {dev0 120/2} | DISPLAY2 on 1920,0 1280x720 60/1 {dev1 60/1} | "
     "devices dev0 120/2 dev1 60/1 dev2 60/1 | new",
     "", "ChangeLayout ; LayoutGet", "", "", ""},
    {"RateWithoutSlash", "DisplayRefreshRateItem:60", 0, C, false, false, 30, "", "", "", "", "", ""},
    {"RateOverZero", "DisplayRefreshRateItem:60/0", 0, C, false, false, 30, "", "", "", "", "",
     "Menu item DisplayRefreshRateItem:60/0: a refresh rate with denominator 0, nothing changed"},
    // Devices: ticked under the second display, the primary's only device leaves it, which hands
    // the primary role over; unticked, the display goes inactive and keeps no role it had not.
    {"TickMovesTheDevice", "ActivatedMonitorDevice:dev0", 1, C, true, false, 30,
     "P=DISPLAY2 | DISPLAY1 off 0,0 1920x1080 60/1 {} | DISPLAY2 on 1920,0 1280x720 60/1 {dev1 60/1, dev0 60/1} | "
     "devices dev0 60/1 dev1 60/1 dev2 60/1 | new",
     "", "ChangeLayout ; LayoutGet", "", "", ""},
    {"UntickEmptiesTheDisplay", "ActivatedMonitorDevice:dev1", 1, N, true, false, 30,
     "P=DISPLAY1 | DISPLAY1 on 0,0 1920x1080 60/1 {dev0 60/1} | DISPLAY2 off 1920,0 1280x720 60/1 {} | "
     "devices dev0 60/1 dev1 60/1 dev2 60/1 | new",
     "", "ChangeLayout ; LayoutGet", "", "", ""},
    {"UntickTheLastPrimary", "ActivatedMonitorDevice:dev0", 0, N, true, true, 30,
     "P=DISPLAY1 | DISPLAY1 off 0,0 1920x1080 60/1 {} | DISPLAY2 off 1920,0 1280x720 60/1 {} | "
     "devices dev0 60/1 dev1 60/1 dev2 60/1 | new",
     "", "ChangeLayout ; LayoutGet", "", "", ""},
    {"UntickADeviceNotThere", "ActivatedMonitorDevice:dev2", 0, N, true, false, 30, "", "", "", "", "", ""},
    {"MakePrimary", "DisplayMakePrimary", 1, N, true, false, 30,
     "P=DISPLAY2 | DISPLAY1 on 0,0 1920x1080 60/1 {dev0 60/1} | DISPLAY2 on 1920,0 1280x720 60/1 {dev1 60/1} | "
     "devices dev0 60/1 dev1 60/1 dev2 60/1 | new",
     "", "ChangeLayout ; LayoutGet", "", "", ""},
    // Virtual monitors: the adapter ID whole, past 32 bits.
    {"AddVirtualMonitor", "AddVirtualMonitor:21474836487", 0, N, true, false, 30,
     "P=DISPLAY1 | DISPLAY1 on 0,0 1920x1080 60/1 {dev0 60/1} | DISPLAY2 on 1920,0 1280x720 60/1 {dev1 60/1} | "
     "devices dev0 60/1 dev1 60/1 dev2 60/1 | new 0x500000007 virtual",
     "", "ChangeLayout ; LayoutGet", "", "", ""},
    {"AddVirtualMonitorNotANumber", "AddVirtualMonitor:-1", 0, N, false, false, 30, "", "", "", "", "",
     "Menu item AddVirtualMonitor:-1: its argument is not a number, nothing changed"},
    {"RemoveVirtualMonitor", "RemoveVirtualMonitor:dev2", 0, N, true, false, 30,
     "P=DISPLAY1 | DISPLAY1 on 0,0 1920x1080 60/1 {dev0 60/1} | DISPLAY2 on 1920,0 1280x720 60/1 {dev1 60/1} | "
     "devices dev0 60/1 dev1 60/1 | new",
     "", "ChangeLayout ; LayoutGet", "", "", ""},
    {"RemoveAMonitorNotThere", "RemoveVirtualMonitor:gone", 0, N, false, false, 30, "", "",
     "ChangeLayout ; LayoutGet", "", "", ""},
    // Streaming settings: a quality level is sent without the codecs asked for again, the modes and
    // update levels with them; the modes also tick the menu.
    {"QualityLevelAboveTheMinimum", "QualityLevel", 3, C, true, false, 80, "", "mode=0 qu=0 q=80..80",
     "Streaming mode=0 qu=0 q=80..80", "QualityLevel3", "", ""},
    {"QualityLevel2", "QualityLevel", 2, C, true, false, 30, "", "mode=0 qu=0 q=30..80",
     "Streaming mode=0 qu=0 q=30..80", "QualityLevel2", "", ""},
    {"LowestQuality", "QualityLevel", 10, C, true, false, 30, "", "mode=0 qu=0 q=30..30",
     "Streaming mode=0 qu=0 q=30..30", "QualityLevel10", "", ""},
    {"PreferResponsiveness", "PreferResponsiveness", 0, C, true, false, 30, "", "mode=1 qu=2 q=30..90",
     "Streaming mode=1 qu=2 q=30..90 +codecs ; codecs", "PreferResponsiveness LossyQU QualityLevel1", "", ""},
    {"PreferQuality", "PreferQuality", 0, C, true, false, 30, "", "mode=2 qu=3 q=30..90",
     "Streaming mode=2 qu=3 q=30..90 +codecs ; codecs", "PreferQuality LosslessQU QualityLevel1", "", ""},
    {"ForceLossless", "ForceLossless", 0, C, true, false, 30, "", "mode=3 qu=1 q=30..90",
     "Streaming mode=3 qu=1 q=30..90 +codecs ; codecs", "ForceLossless DisableQU QualityLevel1", "", ""},
    {"LosslessQU", "LosslessQU", 0, C, true, false, 30, "", "mode=0 qu=3 q=30..90",
     "Streaming mode=0 qu=3 q=30..90 +codecs ; codecs", "LosslessQU", "", ""},
    {"LossyQU", "LossyQU", 0, C, true, false, 30, "", "mode=0 qu=2 q=30..90",
     "Streaming mode=0 qu=2 q=30..90 +codecs ; codecs", "LossyQU", "", ""},
    {"DisableQU", "DisableQU", 0, C, true, false, 30, "", "mode=0 qu=1 q=30..90",
     "Streaming mode=0 qu=1 q=30..90 +codecs ; codecs", "DisableQU", "", ""},
    // The rest: a keyboard message, the flags, and the other folders' work.
    {"CtrlAltDel", "CtrlAltDel", 0, N, true, false, 30, "", "", "Key CtrlAltDel press special", "", "", ""},
    {"Disconnect", "Disconnect", 0, N, true, false, 30, "", "", "", "", "disconnects=1", ""},
    {"StretchOff", "DisplayStretchResolution", 0, N, true, false, 30, "", "", "", "", "stretch=0 screenRect", ""},
    {"RelativeMouseOn", "RelativeMouse", 0, C, true, false, 30, "", "", "", "", "relative=1 screenRect", ""},
    {"ShowTheSecondDisplay", "DisplayConnectedMainScreen", 1, C, true, false, 30, "", "", "", "",
     "monitor=DISPLAY2 connectedMonitor", ""},
    {"ShowAVanishedDisplay", "DisplayConnectedMainScreen", 5, C, false, false, 30, "", "", "", "", "connectedMonitor",
     ""},
    {"Disconnected", "DisplayDisconnected", 0, C, true, false, 30, "", "", "", "", "menu rebuilt", ""},
    {"ResetWindowSize", "DisplayResetWindowSize", 0, N, true, false, 30, "", "", "", "", "preResize 1600x900", ""},
    {"ClipboardChars", "ClipboardChars", 0, N, true, false, 30, "", "", "", "", "clipboardChars(own thread)", ""},
    {"About", "AboutVYX", 0, N, true, false, 30, "", "", "", "", "about", ""},
    // Names the table does not know do nothing.
    {"NotAnAction", "DisplayServerResolution", 0, C, true, false, 30, "", "", "", "", "", ""},
};

// Adds to the menu fixture what a choice needs: hooks that record instead of act, a composition
// image of known size, and helpers that answer requests and put the outcome into text.
class MenuChoiceTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // A fatal failure in the base set-up only leaves that function. Without this return the lines
    // below would use a viewer that may not have been made.
    if (HasFatalFailure()) {
      return;
    }
    s_mainThread = std::this_thread::get_id();
    // The record is static and outlives each test, so it must be emptied or the hooks of an
    // earlier case would count for this one.
    s_handed.clear();
    vyx::Viewer::MenuHooks& hooks = m_viewer->m_menuHooks;
    // Each hook is replaced, so no window is opened and no screen or clipboard is touched. What
    // the table expects is the fact and the order of the calls.
    hooks.m_updateConnectedMonitor = &noteConnectedMonitor;
    hooks.m_updateScreenRect = &noteScreenRect;
    hooks.m_openAboutFormWindow = &noteAbout;
    hooks.m_sendClipboardChars = &noteClipboardChars;
    hooks.m_preResizeScreen = &notePreResize;
    m_texture = zor_createObject<IImageTexture2D>();
    // This size comes back in the "preResize 1600x900" effect of the ResetWindowSize case, so the
    // two have to be changed together.
    m_texture->initImageData(1600, 900, PixelFormatEnum::RGBA_32, PixelFormatEnum::NONE, 0);
    m_viewer->m_compositionImageTexture = m_texture;
  }
  void TearDown() override {
    // The viewer may be missing when the set-up failed, and the tear-down runs even then.
    if (m_viewer != nullptr) {
      m_viewer->m_compositionImageTexture = nullptr;
    }
    // The viewer lets go of the image first, the base then takes the viewer down, and only after
    // that is this fixture's reference to the texture released.
    MenuTest::TearDown();
    if (m_texture != nullptr) {
      m_texture->release();
    }
  }

  // Every request sent so far answered as the server would, once.
  void answerRequests() {
    // The requests are gathered before any is answered, because a callback may send another
    // request. One sent during the answers, such as LayoutGet after ChangeLayout, is not answered
    // in the same call.
    std::vector<IRemoteMessage*> requests;
    for (IRequestRemoteMessage* request : m_connection->sentOf<IRequestRemoteMessage>()) {
      // Requests are told apart by address, so a second call would skip those already answered.
      if (std::find(m_answered.begin(), m_answered.end(), request) == m_answered.end()) {
        requests.push_back(request);
      }
    }
    for (IRemoteMessage* message : requests) {
      // Noted before the callback is looked at, so a request that wants no answer is not
      // considered again either.
      m_answered.push_back(message);
      IRequestRemoteMessage* request = dynamic_cast<IRequestRemoteMessage*>(message);
      RemoteResponseCallback_FUNC callback = request->getRequestRemoteMessageReserved()->getResponseCallback();
      // A request sent without a callback expects nothing back. The quality level cases are of
      // this kind.
      if (callback == nullptr) {
        continue;
      }
      // Only two kinds of answer are known here: a change of layout gets its own, and any other
      // request with a callback gets the streaming one. A new action that sends another kind of
      // request needs its own branch.
      const GUID_t& kind = request->findClassGUID(ZOR_CHANGE_LAYOUT_DISPLAY_REQUEST_REMOTE_MESSAGE_CLASS_GUID)
                               ? ZOR_CHANGE_LAYOUT_DISPLAY_RESPONSE_REMOTE_MESSAGE_CLASS_GUID
                               : ZOR_STREAMING_SETTINGS_MAIN_RESPONSE_REMOTE_MESSAGE_CLASS_GUID;
      IResponseRemoteMessage* response = zor_createObjectAs<IResponseRemoteMessage>(kind);
      ASSERT_NE(response, nullptr);
      // The callback runs as it would when the server's response arrives, and must report success.
      // The response made above belongs to this function and is released after the call.
      EXPECT_TRUE(callback(m_connection, request, response));
      response->release();
    }
  }

  // The messages sent after the first p_from, "ChangeLayout" carrying a copy of the viewer's layout.
  std::string sentText(size_t p_from) {
    // Joins the messages from position p_from on into one line, in the order they were sent.
    // Called with 0 it gives everything, and with an earlier count only what came later.
    std::string text;
    std::vector<IRemoteMessage*> sent = m_connection->sentOf<IRemoteMessage>();
    for (size_t i = p_from; i < sent.size(); ++i) {
      IRemoteMessage* message = sent[i];
      // The class name is the fallback for a message of no known kind, so an unexpected message
      // appears in the text and fails the comparison instead of being passed over.
      std::string one = message->getClassName().getData();
      if (auto* change = dynamic_cast<IChangeLayoutDisplayRequestRemoteMessage*>(message)) {
        one = "ChangeLayout";
        // The viewer's layout is read under its mutex, as it is shared with the viewer's other
        // work.
        zor::LockGuard<zor::RecursiveMutex> lock(m_viewer->m_displayLayoutMutex);
        // Checks while printing: the request must carry the layout as it stands in the viewer at
        // this moment. The case's expected text then has to hold only the word "ChangeLayout".
        EXPECT_EQ(layoutText(change->getDisplayLayout()), layoutText(m_viewer->m_displayLayout));
      } else if (dynamic_cast<ILayoutGetDisplayRequestRemoteMessage*>(message) != nullptr) {
        one = "LayoutGet";
      } else if (auto* streaming = dynamic_cast<IStreamingSettingsMainRequestRemoteMessage*>(message)) {
        // "+codecs" is read from the presence of a response callback, not from a field of the
        // message. It marks the changes that wait for the server's answer.
        one = "Streaming " + settingsText(streaming->getSettings()) +
              (streaming->getRequestRemoteMessageReserved()->getResponseCallback() != nullptr ? " +codecs" : "");
      } else if (auto* key = dynamic_cast<IKeyboardEventInputRemoteMessage*>(message)) {
        // A release or an ordinary key would lack the words "press" or "special", so the text also
        // pins the two flags down.
        one = std::string("Key ") + key->getCharacter().getData() + (key->isKeyPress() ? " press" : "") +
              (key->isSpecial() ? " special" : "");
      }
      text += (text.empty() ? "" : " ") + one;
    }
    return text;
  }

  // Lists the ticked streaming entries in a fixed order, the modes and update levels first and
  // then the quality levels, whatever the order in which they were ticked.
  std::string ticksText() {
    std::string text;
    for (const char* name : {"PreferResponsiveness", "PreferQuality", "ForceLossless", "LosslessQU", "LossyQU",
                             "DisableQU"}) {
      if (vyx::findMenuBarItem(m_bar, name, 0)->getStatus() == ListItemStatusEnum::CHECK) {
        text += (text.empty() ? "" : " ") + std::string(name);
      }
    }
    // Levels 0 to 10 share one name and differ only in the index, so each is looked up by both.
    for (uint32_t i = 0; i <= 10; ++i) {
      if (vyx::findMenuBarItem(m_bar, "QualityLevel", i)->getStatus() == ListItemStatusEnum::CHECK) {
        text += (text.empty() ? "" : " ") + std::string("QualityLevel") + std::to_string(i);
      }
    }
    return text;
  }

  // Owned by the fixture, which releases it in TearDown. The viewer is given the bare pointer.
  IImageTexture2D* m_texture = nullptr;
  // Kept only to compare addresses, without holding a reference.
  std::vector<IRemoteMessage*> m_answered;
};

// Adds the table row as the parameter. The fixture below it is also used without one, by the test
// at the end.
class MenuActionTest : public MenuChoiceTest, public testing::WithParamInterface<ActionCase> {};

// Runs one row from start to end: set the state, choose the item, run the tasks, answer the
// requests, then compare the layout, settings, messages, ticks, effects and log, one after the
// other.
TEST_P(MenuActionTest, AChoiceChangesWhatItsActionSaysAndSendsIt) {
  const ActionCase& one = GetParam();
  DisplayLayout layout = twoDisplays(!one.m_secondInactive);
  useLayout(layout);
  // A reference into the viewer's state, so the comparison at the end reads what the choice left
  // there and not a copy from before it.
  StreamingRemoteSettings& settings = m_viewer->m_vyxViewerState->getLevel().m_streamingSettings;
  // Mode and update level start as NONE, so no streaming mode or update level is ticked before the
  // choice, and a tick found later comes from the choice.
  settings.m_streamingMode = StreamingModeEnum::NONE;
  settings.m_display.m_qualityUpdateLevel = QualityUpdateLevelEnum::NONE;
  settings.m_display.m_dynamicQualityMin = one.m_qualityMin;
  ASSERT_EQ(rebuild(), "");
  // The texts from before the choice stand in wherever a row leaves its expected layout or
  // settings empty.
  const std::string layoutBefore = layoutText(m_viewer->m_displayLayout);
  const std::string settingsBefore = settingsText(settings);
  // Rows with a changed set-up have another starting point. For the rest this confirms that the
  // constants the table was written against still describe the fixture.
  if (!one.m_secondInactive && one.m_qualityMin == 30) {
    ASSERT_EQ(layoutBefore, kLayout);
    ASSERT_EQ(settingsBefore, kSettings);
  }

  IMenuItem<float>* item = vyx::findMenuBarItem(m_bar, one.m_name, one.m_index);
  // Also a check of the table itself: a row that claims its item is in the menu fails if the menu
  // no longer builds it, and the reverse.
  ASSERT_EQ(item != nullptr, one.m_built) << one.m_name << " #" << one.m_index;
  if (item != nullptr) {
    // The menu is emptied below, which would drop the menu's hold on the item. With this reference
    // both branches leave the test with one of its own to release.
    item->addRef();
  } else {
    item = vyx::createMenuItem();
    item->setName(String(one.m_name));
    item->setIndex(one.m_index);
  }
  // In the program the GUI sets the new status before the handler runs, and the handler reads the
  // wish from it: CHECK on a device item attaches the device, NORMAL takes it away.
  item->setStatus(one.m_status);
  // Emptied, so that a rebuild shows.
  displayMenu()->clearNodes();
  IListOfObjects* chosen = zor_createObject<IListOfObjects>();
  ASSERT_TRUE(chosen->pushBack(item));
  // From here on the list keeps the item alive until it is released after the choice.
  item->release();
  // The log's memory of its last line is cleared, so that what is captured below depends on this
  // choice alone.
  m_appData->m_logLastLine = "";
  m_appData->m_logRepeatCount = 0;
  // Only the handler itself is captured. A warning a row expects must therefore be logged during
  // the choice and not by a task that runs afterwards.
  const std::string log = zor_core_test::captureStdout([&] { vyx::widgetEventSelectedItems(m_bar, chosen); });
  chosen->release();
  runTasks();
  // Own-thread tasks are waited for.
  m_viewer->m_taskQueue.clear();
  // Taken after the tasks and before the answers, so it parts the messages of the choice from
  // those the answers cause.
  const size_t sentByChoice = m_connection->sentOf<IRemoteMessage>().size();
  // Read before the answers too, because sentText compares the request's layout with the viewer's
  // current one.
  std::string sent = sentText(0);
  answerRequests();
  const std::string answered = sentText(sentByChoice);
  // Looked at after the answers, so an update that a streaming answer sets off is included. More
  // than one for a single choice is an error.
  if (m_connection->m_channel->m_codecUpdates != 0) {
    sent += " ; codecs";
    EXPECT_EQ(m_connection->m_channel->m_codecUpdates, 1);
  }
  // Gives the form used in the table: "ChangeLayout ; LayoutGet" is one message from the choice
  // and one from its answer.
  if (!answered.empty()) {
    sent += " ; " + answered;
  }

  // An empty string in the row is told by its first character being zero, and then the text from
  // before the choice is expected.
  EXPECT_EQ(layoutText(m_viewer->m_displayLayout), *one.m_layout != 0 ? one.m_layout : layoutBefore.c_str());
  EXPECT_EQ(settingsText(settings), *one.m_settings != 0 ? one.m_settings : settingsBefore.c_str());
  EXPECT_EQ(sent, one.m_sent);
  EXPECT_EQ(ticksText(), one.m_ticks);
  // The flags come first in a fixed order and the hook records follow in the order of their calls,
  // so "stretch=0 screenRect" does not say which of the two happened first.
  std::string effects;
  const auto add = [&](const std::string& p_effect) { effects += (effects.empty() ? "" : " ") + p_effect; };
  if (m_connection->m_disconnects != 0) {
    add("disconnects=" + std::to_string(m_connection->m_disconnects));
  }
  // Stretching is on to begin with, so only its being off is an effect. The relative mouse below
  // is the other way round.
  if (!m_viewer->m_stretchScreen) {
    add("stretch=0");
  }
  if (m_viewer->m_relativeMouse) {
    add("relative=1");
  }
  if (m_viewer->m_remoteMonitorName.getLength() != 0) {
    add(std::string("monitor=") + m_viewer->m_remoteMonitorName.getData());
  }
  // The menu was emptied before the choice, so any entry in it now can only come from a rebuild.
  if (displayMenu()->getNodes() != nullptr && !displayMenu()->getNodes()->isEmpty()) {
    add("menu rebuilt");
  }
  for (const std::string& handed : s_handed) {
    add(handed);
  }
  EXPECT_EQ(effects, one.m_effects);
  // A row with a log line must find it in a warning. A row without one must have logged nothing
  // whatever, so a stray message fails the case.
  if (*one.m_log != 0) {
    EXPECT_NE(log.find(" WARN "), std::string::npos) << log;
    EXPECT_NE(log.find(one.m_log), std::string::npos) << log;
  } else {
    EXPECT_EQ(log, "");
  }
}

// Each row of the table becomes a test of its own, so adding a row is all a new case needs.
INSTANTIATE_TEST_SUITE_P(Actions, MenuActionTest, testing::ValuesIn(kActionCases),
                         [](const testing::TestParamInfo<ActionCase>& p_info) {
                           // Names the test after the row. The test library accepts only letters,
                           // digits and underscores here, and no name twice.
                           return std::string(p_info.param.m_case);
                         });

// Pins the positions of some keys, since the index found is what selects the action: with 30 keys
// they run from 0 to 29, and "Disconnect" is the last.
TEST(MenuActionTable, ThirtyKeysInTheirOrderAndTheArgumentAfterTheFirstColon) {
  EXPECT_EQ(vyx::findMenuAction(String("DisplayStretchResolution")), 0u);
  EXPECT_EQ(vyx::findMenuAction(String("DisplayChangePosition-Left")), 8u);
  EXPECT_EQ(vyx::findMenuAction(String("QualityLevel")), 27u);
  EXPECT_EQ(vyx::findMenuAction(String("Disconnect")), 29u);
  // The part before a "." is the key.
  EXPECT_EQ(vyx::findMenuAction(String("CtrlAltDel.extra")), 19u);
  // A name that is in the menu but has no action gives the reserved value rather than an index.
  EXPECT_EQ(vyx::findMenuAction(String("Monitor")), vyx::kNoMenuAction);
  // Each key must lead back to its own position. A key listed twice would return the same index
  // for both places and fail for one of them.
  for (uint32_t i = 0; i < vyx::kMenuActionCount; ++i) {
    EXPECT_EQ(vyx::findMenuAction(String(vyx::kMenuActionKeys[i])), i) << vyx::kMenuActionKeys[i];
  }
  String key;
  String argument;
  // Only the first colon parts the name, so an ID with a colon in it, like "a:b", arrives whole as
  // the argument.
  vyx::splitMenuItemName(String("ActivatedMonitorDevice:a:b"), key, argument);
  EXPECT_EQ(std::string(key.getData()) + "|" + argument.getData(), "ActivatedMonitorDevice|a:b");
  // The strings still hold the result of the call above, so this also shows that an argument is
  // emptied when the name has none.
  vyx::splitMenuItemName(String("Disconnect"), key, argument);
  EXPECT_EQ(std::string(key.getData()) + "|" + argument.getData(), "Disconnect|");
  // A colon at the very start gives an empty key and keeps the argument.
  vyx::splitMenuItemName(String(":x"), key, argument);
  EXPECT_EQ(std::string(key.getData()) + "|" + argument.getData(), "|x");
}

// Choices are ignored without a connection and for any widget but the menu bar.
TEST_F(MenuChoiceTest, ChoicesWithoutAConnectionOrOutsideTheMenuBarDoNothing) {
  useLayout(twoDisplays(true));
  rebuild();
  IListOfObjects* chosen = zor_createObject<IListOfObjects>();
  // The two items are picked because each leaves a clear trace: one changes the primary display,
  // the other sends a key message.
  ASSERT_TRUE(chosen->pushBack(vyx::findMenuBarItem(m_bar, "DisplayMakePrimary", 1)));
  ASSERT_TRUE(chosen->pushBack(vyx::findMenuBarItem(m_bar, "CtrlAltDel", 0)));
  const String name = m_bar->getName();
  // The handler knows the menu bar by its name, so renaming it makes the same widget count as
  // another one.
  m_bar->setName(String("OtherBar"));
  vyx::widgetEventSelectedItems(m_bar, chosen);
  m_bar->setName(name);
  // The second refusal: the name is right again, but there is no connection to send through.
  m_viewer->setConnection(nullptr);
  vyx::widgetEventSelectedItems(m_bar, chosen);
  runTasks();
  // Checked after the tasks have run, so a choice that was only put off would be noticed as well.
  EXPECT_TRUE(m_connection->sentOf<IRemoteMessage>().empty());
  EXPECT_EQ(std::string(m_viewer->m_displayLayout.m_primaryDisplay.getData()), "DISPLAY1");
  // With the connection back, both items of one event act, in order.
  m_connection->addRef();
  m_viewer->setConnection(m_connection);
  // The same list and the same bar as in the two ignored calls, so the connection and the name
  // alone made the difference.
  vyx::widgetEventSelectedItems(m_bar, chosen);
  runTasks();
  EXPECT_EQ(std::string(m_viewer->m_displayLayout.m_primaryDisplay.getData()), "DISPLAY2");
  // The key message comes first although its item was chosen second: the order in which messages
  // go out need not be that of the items. LayoutGet is missing because no request is answered in
  // this test.
  EXPECT_EQ(sentText(0), "Key CtrlAltDel press special ChangeLayout");
  chosen->release();
}

}  // namespace vyx_menus_test
