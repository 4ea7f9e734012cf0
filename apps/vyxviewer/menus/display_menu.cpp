/*
 * Rebuilds the "Display" menu from scratch out of the viewer's layout copy. asyncUpdateDisplayMenu
 * leads to rebuildDisplayMenu, which first finds the icons, looks and menu item it needs, then
 * empties the old menu and walks the displays and adapters. Each row is described by an Entry
 * value, which MenuBuilder turns into a menu item in two steps, create and append, so that a
 * submenu can be filled between them. Locks are taken in the order GUI, layout, shown monitor, and
 * the first two stay held to the end because the rows read the layout by reference.
 */
#include "apps/vyxviewer/menus/display_menu.h"

#include <cstdint>

#include "apps/vyxviewer/menus/menu_bar.h"
#include "zor_common/base/log.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/sorted_map.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/math/color.h"
#include "zor_common/project/item_boundary.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/resources/i_resource.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace vyx {

using namespace zor;

// The factory picks the class by GUID and the element type by the name "float". An object that
// turns out not to be an IMenuItem<float> is released here, since the caller gets null and could
// not release it.
IMenuItem<float>* createMenuItem() {
  IObject* created = zor_createObjectFromGUIDAndTypeName(ZOR_MENU_ITEM_CLASS_GUID, String("float"));
  IMenuItem<float>* item = created != nullptr ? dynamic_cast<IMenuItem<float>*>(created) : nullptr;
  if (item == nullptr && created != nullptr) {
    created->release();
  }
  return item;
}

namespace {

// What every item is dressed with: the icon atlas and its gray twin, the looks of an item and of a
// separator, and the engine that binds a look reference to its template.
struct MenuResources {
  GUID_t m_icons;
  GUID_t m_grayIcons;
  GUID_t m_itemLook;
  GUID_t m_separatorLook;
  // May stay null: bindLook then only stores the template's GUID in the item and skips the
  // relocation.
  ICompositorEngine* m_compositor = nullptr;
};

// The failed-creation texts, by how deep in the menu the item sits.
const char* const kTopItem = "subMenuItem != NULL";
const char* const kSubItem = "subMenuItem2 != NULL";
const char* const kSubSubItem = "subMenuItem3 != NULL";
// Fourth level: Adapters, one adapter, Remove Virtual Monitor, then the monitor itself.
const char* const kVirtualMonitorItem = "subMenuItem4 != NULL";

// VALUE is for the resolution and refresh rate rows; it differs from ITEM only in its width.
enum class BoundaryKind { ITEM, VALUE, SEPARATOR };

// Sizes by kind, width by height: ITEM 0 x 12, VALUE 24 x 12, SEPARATOR 0 x 8. A separator also
// turns both content flags off and is inset by 32 on the left and 4 on the right; the remaining
// limits are the same for the three kinds.
ItemBoundary<float> boundaryOf(BoundaryKind p_kind) {
  const float width = p_kind == BoundaryKind::VALUE ? 24.0f : 0.0f;
  const float height = p_kind == BoundaryKind::SEPARATOR ? 8.0f : 12.0f;
  const bool_t addContent = p_kind == BoundaryKind::SEPARATOR ? FALSE : TRUE;
  const float marginLeft = p_kind == BoundaryKind::SEPARATOR ? 32.0f : 0.0f;
  const float marginRight = p_kind == BoundaryKind::SEPARATOR ? 4.0f : 0.0f;
  return ItemBoundary<float>(RectSize<float>(width, height), TRUE, FALSE, addContent, addContent,
                             HorizontalPlacementEnum::LEFT, VerticalPlacementEnum::TOP, marginLeft, marginRight, 0.0f,
                             0.0f, 8.0f, 65536.0f, 8.0f, 65536.0f);
}

// One entry before it is finished: what the tables of the menu give for it.
struct Entry {
  // Text handed to the assertion when the item cannot be created, so a failure tells the menu
  // level.
  const char* m_assertion = kSubItem;
  // Key of the display in m_monitorMenuNames. Rows that belong to no display carry 0 too, which is
  // also the first display's key, so an action on such a row must not look a display up by index.
  uint32_t m_index = 0;
  // FALSE leaves the item as it was created; create never passes FALSE on.
  zor::bool_t m_forcedFocus = TRUE;
  String m_name;
  String m_text;
  // Sub-image number in both atlases; 0 means no icon.
  uint32_t m_icon = 0;
  ListItemBehaviorEnum m_behavior = ListItemBehaviorEnum::NORMAL;
  // Left as the item starts unless m_setStatus.
  zor::bool_t m_setStatus = FALSE;
  ListItemStatusEnum m_status = ListItemStatusEnum::NORMAL;
  zor::bool_t m_enabled = TRUE;
  BoundaryKind m_boundary = BoundaryKind::ITEM;
  // The monitor entries carry the atlas references even without an icon.
  zor::bool_t m_iconReferences = FALSE;
  // Borrowed, not copied: the string must live until create has run. Null leaves the shortcut text
  // unset.
  const String* m_shortcut = nullptr;
};

// Sets what nearly every row needs and leaves the other fields at their defaults. withStatus and
// disabled wrap the result, and the few remaining fields are set by hand before the entry is used.
Entry entry(const char* p_assertion, uint32_t p_index, const String& p_name, const String& p_text,
            uint32_t p_icon = 0, ListItemBehaviorEnum p_behavior = ListItemBehaviorEnum::NORMAL) {
  Entry made;
  made.m_assertion = p_assertion;
  made.m_index = p_index;
  made.m_name = p_name;
  made.m_text = p_text;
  made.m_icon = p_icon;
  made.m_behavior = p_behavior;
  return made;
}

// Takes and returns a copy, so calls nest, as in disabled(withStatus(entry(...), FALSE)). An entry
// that never passes through here keeps whatever status a new item has, which is not the same as
// being set to NORMAL.
Entry withStatus(Entry p_entry, zor::bool_t p_checked) {
  p_entry.m_setStatus = TRUE;
  p_entry.m_status = p_checked ? ListItemStatusEnum::CHECK : ListItemStatusEnum::NORMAL;
  return p_entry;
}

Entry disabled(Entry p_entry) {
  p_entry.m_enabled = FALSE;
  return p_entry;
}

// Works in two halves: create gives an item its name, text and state, append gives it size, look
// and icons and links it to its parent. Both must get the same Entry, as append reads the
// behavior, boundary and icon again. The resources are held by reference and must outlive the
// builder.
class MenuBuilder {
 public:
  explicit MenuBuilder(const MenuResources& p_resources) : m_resources(p_resources) {}

  // A new item made from p_entry, not yet finished; the caller finishes it with append.
  IMenuItem<float>* create(const Entry& p_entry) const {
    IMenuItem<float>* item = createMenuItem();
    if (item == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, p_entry.m_assertion);
    }
    item->setIndex(p_entry.m_index);
    if (p_entry.m_forcedFocus) {
      item->setForcedFocus(TRUE);
    }
    item->setName(p_entry.m_name);
    item->setBehavior(p_entry.m_behavior);
    item->setEnabled(p_entry.m_enabled);
    // A separator has no text, icon, status or shortcut, so it is done after its name, behavior
    // and enabled flag.
    if (p_entry.m_behavior == ListItemBehaviorEnum::SEPARATOR) {
      return item;
    }
    item->setText(p_entry.m_text);
    // The width stays 16 with or without an icon and only the height drops to 0, so rows with and
    // without icons ask for the same icon width.
    item->setIconSize(RectSize<float>(16.0f, p_entry.m_icon != 0 ? 16.0f : 0.0f));
    if (p_entry.m_setStatus) {
      item->setStatus(p_entry.m_status);
    }
    if (p_entry.m_shortcut != nullptr) {
      item->setShortcutText(*p_entry.m_shortcut);
    }
    return item;
  }

  // Dresses p_item after p_entry's kind, appends it to p_parent and lets the creator's reference go.
  void append(IMenuItem<float>* p_parent, IMenuItem<float>* p_item, const Entry& p_entry) const {
    if (p_entry.m_behavior == ListItemBehaviorEnum::SEPARATOR) {
      p_item->setItemBoundary(boundaryOf(BoundaryKind::SEPARATOR));
      bindLook(p_item, m_resources.m_separatorLook);
    } else {
      p_item->setItemBoundary(boundaryOf(p_entry.m_boundary));
      bindLook(p_item, m_resources.m_itemLook);
      p_item->setTextColor(ColorRGBA<float>(0.0f, 0.0f, 0.0f, 1.0f));
      // A monitor row gets here with icon 0: it receives both atlas references and sub-image 0,
      // while create has already given its icon a height of 0.
      if (p_entry.m_icon != 0 || p_entry.m_iconReferences) {
        p_item->setIconImageGUIDRef(m_resources.m_icons);
        p_item->setIconImageSubDataID(p_entry.m_icon);
        p_item->setIconGrayImageGUIDRef(m_resources.m_grayIcons);
        p_item->setIconGrayImageSubDataID(p_entry.m_icon);
      }
    }
    (void)p_parent->pushBack(p_item);
    // Must come after pushBack: until the parent has the item, the creator's reference is what
    // keeps it alive.
    p_item->release();
  }

  // For rows without children. A row with a submenu goes through addParent, or through create and
  // append directly.
  void add(IMenuItem<float>* p_parent, const Entry& p_entry) const { append(p_parent, create(p_entry), p_entry); }

  // "MenuSeparator" is not among the action keys, so a separator leads to no action.
  void separator(IMenuItem<float>* p_parent, const char* p_assertion, uint32_t p_index) const {
    add(p_parent, entry(p_assertion, p_index, String("MenuSeparator"), String(), 0, ListItemBehaviorEnum::SEPARATOR));
  }

 private:
  // The reference starts as a bare GUID with a null template pointer. The compositor is then given
  // the item's own stored reference, not the temporary one, so that the relocation takes effect in
  // the item.
  void bindLook(IMenuItem<float>* p_item, const GUID_t& p_look) const {
    p_item->setAspectTemplate(GUIDReference<ITemplate>(nullptr, p_look));
    if (m_resources.m_compositor != nullptr) {
      (void)m_resources.m_compositor->relocateTemplateReference(p_item->getMutableAspectTemplate());
    }
  }

  const MenuResources& m_resources;
};

// The denominator must not be 0; addRefreshRates checks both the listed rates and the display's
// own rate before calling. For example, 60000/1001 gives about 59.94.
double rateValue(const Rational<int32_t>& p_rate) {
  return static_cast<double>(p_rate.m_numerator) / static_cast<double>(p_rate.m_denominator);
}

// Both sides are widened to 64 bits so that values are compared, not bit patterns: a rect width of
// -1 cannot match a mode width of 4294967295.
zor::bool_t sameSize(const MonitorMode& p_mode, const Rect<int32_t>& p_rect) {
  return static_cast<int64_t>(p_mode.m_width) == static_cast<int64_t>(p_rect.width) &&
                 static_cast<int64_t>(p_mode.m_height) == static_cast<int64_t>(p_rect.height)
             ? TRUE
             : FALSE;
}

// The mode of the display's own size, scanning from the last; null when none has it.
const MonitorMode* currentMode(const MonitorDisplay& p_display) {
  // Counts from the size down to 1 and reads i - 1, so the unsigned index never passes below 0 and
  // an empty list falls straight through to null. The pointer returned points into the display's
  // own list and is good only while the layout stays locked and unchanged.
  for (size_t i = p_display.m_modes.getSize(); i > 0; --i) {
    if (sameSize(p_display.m_modes[i - 1], p_display.m_rect)) {
      return &p_display.m_modes[i - 1];
    }
  }
  return nullptr;
}

// Null stands for a display whose size matches none of its modes. It offers nothing, so in that
// case every rate in the menu gets the " (*)" mark.
zor::bool_t offers(const MonitorMode* p_mode, const Rational<int32_t>& p_rate) {
  if (p_mode == nullptr) {
    return FALSE;
  }
  for (size_t i = 0; i < p_mode->m_refreshRates.getSize(); ++i) {
    if (p_mode->m_refreshRates[i] == p_rate) {
      return TRUE;
    }
  }
  return FALSE;
}

// Lists every device of the layout, not just this display's own, and ticks those attached to this
// display. Ticking or clearing a row is how a device moves, and activateDevice finds it by the id
// after the colon in the name. An unnamed physical device that comes first reads "1: Internal
// Display (Physical)".
void addDevices(const MenuBuilder& p_builder, IMenuItem<float>* p_parent, const DisplayLayout& p_layout,
                const MonitorDisplay& p_display, uint32_t p_index) {
  uint32_t counter = 1;
  for (auto it = p_layout.m_monitorDevices.beginConst(); it != p_layout.m_monitorDevices.endConst(); ++it) {
    const MonitorDevice& device = it->m_second;
    // Shows which adapter the device hangs on, in the shortcut column. The entry only points at
    // this string, so it has to stay in scope until add returns.
    const String shortcut = String::newFormatted("0x%llx", static_cast<unsigned long long>(device.m_adapterID));
    Entry made = entry(kSubSubItem, p_index, String("ActivatedMonitorDevice:") + device.m_id,
                       String::newFormatted("%u: %s (%s)", counter,
                                            device.m_name.getLength() != 0 ? device.m_name.getData() : "Internal Display",
                                            device.m_virtual ? "Virtual" : "Physical"),
                       0, ListItemBehaviorEnum::CHECK);
    made = withStatus(made, p_display.m_monitorDevices.count(device.m_id) != 0 ? TRUE : FALSE);
    made.m_shortcut = &shortcut;
    p_builder.add(p_parent, made);
    ++counter;
  }
}

// Runs from the last mode to the first, but the name keeps the mode's true place in m_modes,
// because changeResolution uses that number as an index. Three modes give rows named with 2, 1 and
// 0, in that order.
void addResolutions(const MenuBuilder& p_builder, IMenuItem<float>* p_parent, const MonitorDisplay& p_display,
                    uint32_t p_index) {
  for (size_t i = p_display.m_modes.getSize(); i > 0; --i) {
    const MonitorMode& mode = p_display.m_modes[i - 1];
    Entry made = withStatus(entry(kSubSubItem, p_index,
                                  String::newFormatted("DisplayResolutionItem:%u", static_cast<uint32_t>(i - 1)),
                                  String::newFormatted("%ux%u", mode.m_width, mode.m_height), 0,
                                  ListItemBehaviorEnum::OPTION),
                            sameSize(mode, p_display.m_rect));
    made.m_forcedFocus = FALSE;
    made.m_boundary = BoundaryKind::VALUE;
    p_builder.add(p_parent, made);
  }
}

// One entry per distinct rate value, highest first; a rate of a later mode (scanning from the
// last) or later in its mode replaces an equal one. A rate with denominator 0 has no value: it is
// left out, with one line for the display.
void addRefreshRates(const MenuBuilder& p_builder, IMenuItem<float>* p_parent, const MonitorDisplay& p_display,
                     uint32_t p_index) {
  // Keyed by 100000 minus the rate so that ascending key order gives descending rates: 144 Hz is
  // filed under 99856 and 60 Hz under 99940, so 144 is listed first.
  SortedMap<double, Rational<int32_t>> rates;
  uint32_t withoutValue = 0;
  for (size_t i = p_display.m_modes.getSize(); i > 0; --i) {
    const Array<Rational<int32_t>>& modeRates = p_display.m_modes[i - 1].m_refreshRates;
    for (size_t j = 0; j < modeRates.getSize(); ++j) {
      // Skipped before rateValue can divide by 0; only the count is kept, so that a display with
      // many such rates logs a single line.
      if (modeRates[j].m_denominator == 0) {
        ++withoutValue;
        continue;
      }
      rates.insert(100000.0 - rateValue(modeRates[j]), modeRates[j]);
    }
  }
  if (withoutValue != 0) {
    ZOR_LOG_WARN("Display %s: %u refresh rates with denominator 0 left out of the menu",
                 zor_escapeLogText(p_display.m_name).getData(), withoutValue);
  }
  // Used only for the " (*)" mark, which flags rates that the mode of the display's present size
  // does not list.
  const MonitorMode* current = currentMode(p_display);
  const zor::bool_t displayHasValue = p_display.m_refreshRate.m_denominator != 0 ? TRUE : FALSE;
  for (auto it = rates.beginConst(); it != rates.endConst(); ++it) {
    const Rational<int32_t>& rate = it->m_value;
    const double value = rateValue(rate);
    // Compares the computed values, not the terms, so a display at 120/2 ticks the row for 60/1.
    // The check on the denominator comes first and keeps rateValue from dividing by 0.
    const zor::bool_t ticked = displayHasValue && value == rateValue(p_display.m_refreshRate) ? TRUE : FALSE;
    // The name carries the exact terms and the text a rounded value: 60000/1001 is named
    // "DisplayRefreshRateItem:60000/1001" and reads "59.9401 Hz". Casting the terms to unsigned
    // writes -1 as 4294967295, which keeps the argument free of a minus sign; changeRefreshRate
    // casts it back.
    Entry made = withStatus(
        entry(kSubSubItem, p_index,
              String::newFormatted("DisplayRefreshRateItem:%u/%u", static_cast<uint32_t>(rate.m_numerator),
                                   static_cast<uint32_t>(rate.m_denominator)),
              String::newFormatted("%g Hz%s", value, offers(current, rate) ? "" : " (*)"), 0,
              ListItemBehaviorEnum::OPTION),
        ticked);
    made.m_forcedFocus = FALSE;
    made.m_boundary = BoundaryKind::VALUE;
    p_builder.add(p_parent, made);
  }
}

// m_name must match an action key in menu_actions.cpp exactly; m_text is what the user sees.
struct Position {
  const char* m_name;
  const char* m_text;
  uint32_t m_icon;
};

// The order here is only the order of the rows. The side is worked out from the name, so rows may
// be moved without changing what they do.
const Position kPositions[] = {
    {"DisplayChangePosition-Left", "Left", 4},
    {"DisplayChangePosition-Right", "Right", 7},
    {"DisplayChangePosition-Top", "Top", 8},
    {"DisplayChangePosition-Bottom", "Bottom", 1},
    {"DisplayChangePosition-LeftTop", "Left-Top", 3},
    {"DisplayChangePosition-LeftBottom", "Left-Bottom", 2},
    {"DisplayChangePosition-RightTop", "Right-Top", 6},
    {"DisplayChangePosition-RightBottom", "Right-Bottom", 5},
};

// A submenu entry with the children p_fill gives it.
template <typename F>
void addParent(const MenuBuilder& p_builder, IMenuItem<float>* p_parent, const Entry& p_entry, F p_fill) {
  // The children go in while the item is still on its own, so the parent receives a complete
  // submenu. p_fill runs at once, before this returns, which is why the callers' lambdas may
  // capture locals by reference.
  IMenuItem<float>* item = p_builder.create(p_entry);
  p_fill(item);
  p_builder.append(p_parent, item, p_entry);
}

// The submenu of one display: its devices; for an active display, the primary role (unless it has
// it), how it is shown, its resolution, rate and position, and the window entries.
void addDisplaySubmenu(const MenuBuilder& p_builder, IMenuItem<float>* p_monitor, const DisplayLayout& p_layout,
                       const MonitorDisplay& p_display, uint32_t p_index, zor::bool_t p_primary,
                       zor::bool_t p_shown) {
  addParent(p_builder, p_monitor,
            entry(kSubItem, p_index, String("MonitorDevicesActivated"), String("Monitor Devices")),
            [&](IMenuItem<float>* p_item) { addDevices(p_builder, p_item, p_layout, p_display, p_index); });
  // An inactive display offers only its device list, which is also the way back: ticking a device
  // there makes the display active.
  if (!p_display.m_active) {
    return;
  }
  if (!p_primary) {
    p_builder.add(p_monitor, entry(kSubItem, p_index, String("DisplayMakePrimary"), String("Make It Primary"), 82));
  }
  const ListItemBehaviorEnum option = ListItemBehaviorEnum::OPTION;
  const ListItemBehaviorEnum check = ListItemBehaviorEnum::CHECK;
  p_builder.separator(p_monitor, kSubItem, p_index);
  // This row and the next are the two sides of p_shown, so exactly one of them is ticked.
  p_builder.add(p_monitor, withStatus(entry(kSubItem, p_index, String("DisplayDisconnected"), String("Disconnected"), 0,
                                            option),
                                      p_shown ? FALSE : TRUE));
  p_builder.add(p_monitor, withStatus(entry(kSubItem, p_index, String("DisplayConnectedMainScreen"),
                                            String("Connected in Main Screen"), 0, option),
                                      p_shown));
  p_builder.add(p_monitor, disabled(withStatus(entry(kSubItem, p_index, String("DisplayConnectedNewWindow"),
                                                     String("Connected in New Window"), 0, option),
                                               FALSE)));
  p_builder.separator(p_monitor, kSubItem, p_index);
  p_builder.add(p_monitor, disabled(withStatus(entry(kSubItem, p_index, String("DisplayWindowSize"),
                                                     String("Match Window's Size"), 0, option),
                                               FALSE)));
  p_builder.add(p_monitor, withStatus(entry(kSubItem, p_index, String("DisplayServerResolution"),
                                            String("Keep Server Resolution"), 0, option),
                                      TRUE));
  p_builder.separator(p_monitor, kSubItem, p_index);
  // The three submenus below pass p_index on to their rows, as the handler needs it to know which
  // display a size, rate or side is meant for.
  addParent(p_builder, p_monitor, entry(kSubItem, p_index, String("DisplayResolution"), String("Resolution")),
            [&](IMenuItem<float>* p_item) { addResolutions(p_builder, p_item, p_display, p_index); });
  addParent(p_builder, p_monitor, entry(kSubItem, p_index, String("DisplayRefreshRate"), String("Refresh Rate")),
            [&](IMenuItem<float>* p_item) { addRefreshRates(p_builder, p_item, p_display, p_index); });
  addParent(p_builder, p_monitor,
            entry(kSubItem, p_index, String("DisplayChangePosition"), String("Change Position")),
            [&](IMenuItem<float>* p_item) {
              for (const Position& position : kPositions) {
                p_builder.add(p_item, entry(kSubSubItem, p_index, String(position.m_name), String(position.m_text),
                                            position.m_icon));
              }
            });
  p_builder.separator(p_monitor, kSubItem, p_index);
  p_builder.add(p_monitor, disabled(withStatus(entry(kSubItem, p_index, String("DisplayFullScreen"),
                                                     String("Full Screen"), 0, check),
                                               FALSE)));
  p_builder.add(p_monitor, withStatus(entry(kSubItem, p_index, String("DisplayStretchResolution"),
                                            String("Stretch Resolution"), 0, check),
                                      TRUE));
  p_builder.add(p_monitor,
                entry(kSubItem, p_index, String("DisplayResetWindowSize"), String("Reset Window Size"), 84));
}

// The adapter's id appears twice on purpose: in decimal in the item names, because the handler's
// number reader accepts decimal digits only, and in hexadecimal in the text. Adapter 255 is named
// "Adapter:255" and reads "0xff: " followed by its name.
void addAdapters(const MenuBuilder& p_builder, IMenuItem<float>* p_parent, const DisplayLayout& p_layout) {
  for (auto it = p_layout.m_monitorAdapters.beginConst(); it != p_layout.m_monitorAdapters.endConst(); ++it) {
    const MonitorAdapter& adapter = it->m_second;
    const String id = String::newFormatted("%llu", static_cast<unsigned long long>(adapter.m_id));
    addParent(p_builder, p_parent,
              entry(kSubItem, 0, String("Adapter:") + id,
                    String::newFormatted("0x%llx: %s", static_cast<unsigned long long>(adapter.m_id),
                                         adapter.m_name.getData())),
              [&](IMenuItem<float>* p_adapter) {
                p_builder.add(p_adapter, entry(kSubSubItem, 0, String("AddVirtualMonitor:") + id,
                                               String("Add Virtual Monitor")));
                // Made with create and append instead of addParent, since whether it is enabled is
                // known only after its children have been gathered. "RemoveVirtualMonitorMenu" is
                // a different name from the action key "RemoveVirtualMonitor" that its children
                // use.
                Entry remove = entry(kSubSubItem, 0, String("RemoveVirtualMonitorMenu"), String("Remove Virtual Monitor"));
                IMenuItem<float>* removeItem = p_builder.create(remove);
                uint32_t counter = 0;
                zor::bool_t any = FALSE;
                for (auto device = p_layout.m_monitorDevices.beginConst(); device != p_layout.m_monitorDevices.endConst();
                     ++device) {
                  // Counted before the filter, so a monitor has the same number here as in the
                  // Monitor Devices lists. If the first device is physical and the second virtual,
                  // the only row here starts with "2:".
                  ++counter;
                  const MonitorDevice& monitor = device->m_second;
                  // Keeps only virtual monitors that belong to this adapter.
                  if (!monitor.m_virtual || monitor.m_adapterID != adapter.m_id) {
                    continue;
                  }
                  p_builder.add(removeItem,
                                entry(kVirtualMonitorItem, 0, String("RemoveVirtualMonitor:") + monitor.m_id,
                                      String::newFormatted("%u: %s", counter,
                                                           monitor.m_name.getLength() != 0 ? monitor.m_name.getData()
                                                                                            : "Virtual Monitor"),
                                      43));
                  any = TRUE;
                }
                remove.m_enabled = any;
                // create has already applied the enabled flag, so the item itself must be updated
                // too; append does not look at m_enabled. With nothing to remove, the submenu
                // stays visible but disabled.
                removeItem->setEnabled(any);
                p_builder.append(p_adapter, removeItem, remove);
              });
  }
}

// The entries after the displays: the adapters, then the display modes and the two layout entries,
// which do nothing yet and are shown disabled.
void addLayoutEntries(const MenuBuilder& p_builder, IMenuItem<float>* p_display, const DisplayLayout& p_layout) {
  // Enabled only when there is at least one adapter to open; the entry is shown either way.
  Entry adapters = entry(kTopItem, 0, String("Adapters"), String("Adapters"));
  adapters.m_enabled = p_layout.m_monitorAdapters.isEmpty() ? FALSE : TRUE;
  addParent(p_builder, p_display, adapters,
            [&](IMenuItem<float>* p_item) { addAdapters(p_builder, p_item, p_layout); });
  p_builder.separator(p_display, kTopItem, 0);
  addParent(p_builder, p_display,
            disabled(entry(kTopItem, 0, String("DisplayAutomaticMode"), String("Automatic Mode"))),
            [&](IMenuItem<float>* p_item) {
              const ListItemBehaviorEnum option = ListItemBehaviorEnum::OPTION;
              p_builder.add(p_item, withStatus(entry(kSubItem, 0, String("DisplayPhysicalMode"), String("Physical Mode"),
                                                     0, option),
                                               TRUE));
              p_builder.add(p_item, withStatus(entry(kSubItem, 0, String("DisplayHeadlessMode"), String("Headless Mode"),
                                                     0, option),
                                               FALSE));
              p_builder.add(p_item, withStatus(entry(kSubItem, 0, String("DisplayHybridMode"), String("Hybrid Mode"), 0,
                                                     option),
                                               FALSE));
            });
  p_builder.add(p_display, disabled(entry(kTopItem, 0, String("SetSingleMonitor"), String("Set Single Monitor"), 48)));
  p_builder.add(p_display, disabled(entry(kTopItem, 0, String("MatchClientLayout"), String("Match Client Layout"), 49)));
}

// The GUID of resource p_name of p_category, or FALSE after p_missing's WARN.
zor::bool_t findResource(IResourcesCategory* p_category, const char* p_name, const char* p_missing, GUID_t& p_guid) {
  IResource* resource = p_category->getResourceByName(FALSE, String(p_name));
  // On failure p_guid keeps its old value, so the caller must rely on the result and not on the
  // GUID.
  if (resource == nullptr) {
    ZOR_LOG_WARN("%s", p_missing);
    return FALSE;
  }
  p_guid = resource->getGUID();
  return TRUE;
}

// Fills p_resources or returns FALSE after one WARN, possibly with some GUIDs already set; the
// caller then drops the whole struct. The resources handler must not be null, which
// rebuildDisplayMenu checks beforehand.
zor::bool_t findMenuResources(Viewer& p_viewer, MenuResources& p_resources) {
  IListOfObjects* resourcesPacks = p_viewer.m_resourcesHandler->getResourcesPacks();
  ZOR_ASSERT(resourcesPacks != NULL);
  // Only the first pack is searched, and having no pack at all is an assertion failure, not a
  // WARN.
  auto it = resourcesPacks->beginConst();
  ZOR_ASSERT(it != resourcesPacks->endConst());
  IResourcesPack* resourcesPack = dynamic_cast<IResourcesPack*>(*it);
  ZOR_ASSERT(resourcesPack != NULL);
  IResourcesCategory* textures = resourcesPack->getCategory(FALSE, String("Textures"));
  if (textures == nullptr) {
    ZOR_LOG_WARN("Unable to find textures category in resources");
    return FALSE;
  }
  // The || stops at the first missing texture, so the second lookup neither runs nor logs after a
  // failure.
  if (!findResource(textures, "GenericIcons16x16Texture", "Unable to find generic icons 16x16 texture",
                    p_resources.m_icons) ||
      !findResource(textures, "GenericIcons16x16GrayTexture", "Unable to find generic icons 16x16 gray texture",
                    p_resources.m_grayIcons)) {
    return FALSE;
  }
  IResourcesCategory* templates = resourcesPack->getCategory(FALSE, String("Templates"));
  if (templates == nullptr) {
    ZOR_LOG_WARN("Unable to find templates category in resources");
    return FALSE;
  }
  if (!findResource(templates, "MenuItemAspectTemplate", "Unable to find menu item aspect template",
                    p_resources.m_itemLook) ||
      !findResource(templates, "HSeparatorAspectTemplate", "Unable to find hseparator aspect template",
                    p_resources.m_separatorLook)) {
    return FALSE;
  }
  p_resources.m_compositor = p_viewer.m_compositorEngine;
  return TRUE;
}

}  // namespace

void rebuildDisplayMenu(Viewer& p_viewer) {
  if (p_viewer.m_guiPages[3] == nullptr || p_viewer.m_resourcesHandler == nullptr) {
    return;
  }
  // Held for the whole rebuild, from finding the menu bar to the last appended row, so that code
  // taking the same mutex never meets a half-built menu.
  LockGuard<RecursiveMutex> guiLock(p_viewer.m_guiMutex);
  MenuResources resources;
  if (!findMenuResources(p_viewer, resources)) {
    return;
  }
  IMenuBoxWidget<float>* bar = findMenuBar(p_viewer);
  if (bar == nullptr) {
    ZOR_LOG_WARN("Unable to find menu bar widget");
    return;
  }
  IMenuItem<float>* display = findMenuBarItem(bar, "Display", 0);
  if (display == nullptr) {
    ZOR_LOG_WARN("Unable to find menu item for display");
    return;
  }
  // Comes after every lookup that can fail. An early return above therefore leaves the previous
  // menu and its m_monitorMenuNames together and still matching.
  display->clearNodes();
  // Keeps a reference to the local resources, which therefore have to be declared before it.
  const MenuBuilder builder(resources);
  // Guards both the layout and m_monitorMenuNames; the action handlers take the same mutex before
  // they turn an index into a display.
  LockGuard<RecursiveMutex> layoutLock(p_viewer.m_displayLayoutMutex);
  // A rebuild lists every display once, so the names it files replace those of the last one.
  p_viewer.m_monitorMenuNames.clear();
  // The shown monitor's name is copied out so that its mutex is held only for the copy and not
  // while the menu is built.
  String shownName;
  zor::bool_t anyShown = FALSE;
  {
    LockGuard<RecursiveMutex> shownLock(p_viewer.m_connectedMonitorMutex);
    if (p_viewer.m_connectedMonitor != nullptr) {
      shownName = p_viewer.m_connectedMonitor->m_name;
      anyShown = TRUE;
    }
  }
  const DisplayLayout& layout = p_viewer.m_displayLayout;
  uint32_t index = 0;
  // Each display gets the next index, from 0, and the same number goes into m_monitorMenuNames and
  // into the items of its submenu. The two must stay in step, or a choice would act on another
  // display.
  for (auto it = layout.m_monitorDisplays.beginConst(); it != layout.m_monitorDisplays.endConst(); ++it) {
    const MonitorDisplay& monitor = it->m_second;
    (void)p_viewer.m_monitorMenuNames.pushBack(index, monitor.m_name, nullptr);
    const zor::bool_t primary = monitor.m_name == layout.m_primaryDisplay ? TRUE : FALSE;
    Entry made = entry(kTopItem, index, String("Monitor"), monitor.m_name + (primary ? " (Primary)" : ""));
    made.m_iconReferences = TRUE;
    addParent(builder, display, made, [&](IMenuItem<float>* p_item) {
      // With no connected monitor anyShown is FALSE and every active display has "Disconnected"
      // ticked.
      addDisplaySubmenu(builder, p_item, layout, monitor, index, primary,
                        anyShown && monitor.m_name == shownName ? TRUE : FALSE);
    });
    ++index;
  }
  addLayoutEntries(builder, display, layout);
}

// Does nothing when there is no current viewer, as may be the case by the time a queued task runs.
void asyncUpdateDisplayMenu(AsyncData*, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_taskQueue != NULL);
  Viewer* viewer = Viewer::current();
  if (viewer != nullptr) {
    rebuildDisplayMenu(*viewer);
  }
}

}  // namespace vyx
