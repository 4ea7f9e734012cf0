// The menu box and the menu item: the menu look a new box has and a clear gives back, their keys,
// the widget each kind of item makes, what a dirty item copies into its button, the icons a menu or
// tree item's button shows through its real look, the popup state a box keeps and the submenu flag
// of an item, and a page of drop-down menus read untrusted with every level of its items. Identity,
// copies and the four round trips of filled objects are the module walk's.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_menu_box_widget.h"
#include "zor_common/gui/i_menu_item.h"
#include "zor_common/gui/i_tree_item.h"
#include "zor_common/project/element_classes.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/wrappers/w_button_widget.h"
#include "zor_common/wrappers/w_separator_widget.h"
#include "zor_core/core_test_support.h"
#include "zor_core/every_class_checks.h"
#include "zor_gui/aspect_templates/aspect_templates.h"
#include "zor_gui/lists/menu_box_fill.h"
#include "zor_gui/support/recording_look.h"
#include "zor_gui/widgets/widget_engine_state.h"
#include "zor_gui/widgets/widget_test_support.h"
#include "zor_project/aspects/widget_seeds.h"

namespace zor_menu_box_test {

using namespace zor;

// Checks menu boxes and menu items, from their defaults and saved keys to the widget an item makes
// and what it then copies into that widget. The item tests let the item update a button or
// separator and compare the recorded calls, or read the icon out of a real look. The popup tests
// watch state that sits beside the saved fields and must not travel with a clone. The last tests
// build a page of nested menus, save it and read it back with a list of permitted classes,
// comparing the levels as one line of text.
class MenuBoxTest : public zor_gui_test::GuiTest {};

// Recording versions of the two widgets an item can make. The calls are kept in order, including
// parts the look refuses, which makes an item's fallbacks visible.
template <typename T>
using Button = zor_gui_test::RecordingLook<WButtonWidget<T>>;
template <typename T>
using Separator = zor_gui_test::RecordingLook<WSeparatorWidget<T>>;

using zor_gui_test::load;

// Keeps the names of the calls of one kind, in order and with repeats. The repeats matter: a run
// of "Parent", "ParentClosed", "Parent" shows that the item went back to its first choice.
std::vector<std::string> selectionsOf(const std::vector<zor_gui_test::LookCall>& p_calls, const char* p_kind) {
  std::vector<std::string> out;
  for (const zor_gui_test::LookCall& call : p_calls) {
    if (call.m_kind == p_kind) {
      out.push_back(call.m_name);
    }
  }
  return out;
}

// The inherited fields a menu box sets, as a new box has them and as a clear leaves them.
struct Look {
  // MENU and LIST_VIEW below fill these fields by position, so a field added or moved here has to
  // be moved in both of them.
  ColorRGBA<float> m_background;
  ColorRGBA<float> m_selected;
  ColorRGBA<float> m_mouseOn;
  BackgroundTypeEnum m_outOfFocusType;
  bool_t m_irregular;
  bool_t m_hScroll;
  bool_t m_hScrollAutoHide;
};

// The drop-down flag is not part of Look, because TRUE is expected in all the states compared:
// new, cloned, cleared and read without keys.
template <typename T>
void expectLook(const IMenuBoxWidget<T>* p_box, const Look& p_look) {
  EXPECT_EQ(p_box->getBackgroundColor(), p_look.m_background);
  EXPECT_EQ(p_box->getItemSelectedBackgroundColor(), p_look.m_selected);
  EXPECT_EQ(p_box->getItemMouseOnBackgroundColor(), p_look.m_mouseOn);
  EXPECT_EQ(p_box->getItemOutOfFocusBackgroundType(), p_look.m_outOfFocusType);
  EXPECT_EQ(p_box->isIrregularItems(), p_look.m_irregular);
  EXPECT_EQ(p_box->isHScroll(), p_look.m_hScroll);
  EXPECT_EQ(p_box->isHScrollAutoHide(), p_look.m_hScrollAutoHide);
  EXPECT_TRUE(p_box->isOpenDropDown());
}

const ColorRGBA<float> GREY(0.8784314f, 0.8745098f, 0.8901961f, 1.0f);
const Look MENU = {GREY,
                   GREY,
                   ColorRGBA<float>(0.5686275f, 0.7882353f, 0.96862745f, 1.0f),
                   BackgroundTypeEnum::COLOR,
                   TRUE,
                   FALSE,
                   FALSE};
// This differs from MENU in all seven fields, so a clear that forgets one of them is noticed.
const Look LIST_VIEW = {ColorRGBA<float>(1, 1, 1, 1),
                        ColorRGBA<float>(153.0f / 255.0f, 201.0f / 255.0f, 239.0f / 255.0f, 1.0f),
                        ColorRGBA<float>(1, 1, 1, 1),
                        BackgroundTypeEnum::NONE,
                        FALSE,
                        TRUE,
                        TRUE};

// Follows one box through its life: new and cloned it has the menu look, and after a clear it has
// the list view's. The menu values therefore come from making the box and are not what a reset
// goes back to.
template <typename T>
void expectMenuLookUntilCleared() {
  IMenuBoxWidget<T>* box = zor_createObject<IMenuBoxWidget<T>>();
  ASSERT_NE(box, nullptr);
  {
    SCOPED_TRACE("new");
    expectLook<T>(box, MENU);
  }
  IObject* copy = box->clone();
  {
    SCOPED_TRACE("clone");
    expectLook<T>(dynamic_cast<IMenuBoxWidget<T>*>(copy), MENU);
  }
  copy->release();
  // The flag is moved away from TRUE first; otherwise the check after the clear would pass even if
  // the clear left it alone.
  box->setOpenDropDown(FALSE);
  box->clear();
  {
    SCOPED_TRACE("cleared");
    expectLook<T>(box, LIST_VIEW);
  }
  // A file without the keys reads as the clear leaves a box.
  IObject* read = load("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<fileHeader format=\"xml\" version=\"100\">\n"
                       "    <info> \"\" </info>\n</fileHeader>\n<fileObject className=\"MenuBoxWidget{" +
                           std::string(std::is_same_v<T, float> ? "float" : "double") +
                           "}\" classGUID=\"ce1ebf52-5fb2-43c2-876b-e894d5eddc87\">\n</fileObject>",
                       "xml");
  ASSERT_NE(read, nullptr);
  {
    SCOPED_TRACE("read without keys");
    expectLook<T>(dynamic_cast<IMenuBoxWidget<T>*>(read), LIST_VIEW);
  }
  read->release();
  box->release();
}

TEST_F(MenuBoxTest, ANewBoxHasTheMenuLookAndAClearGivesBackTheListViewsWithOpenDropDown) {
  expectMenuLookUntilCleared<float>();
  expectMenuLookUntilCleared<double>();
}

TEST_F(MenuBoxTest, TheShortcutTextAndOpenDropDownKeysFollowTheirBasesAndRoundTrip) {
  // The setter and the check are stored as functions on the base object, so a float item and a
  // double box can share one loop although their interfaces differ. m_after names the key that
  // must stand before the new one.
  struct Case {
    const char* m_class;
    std::function<void(IObject*)> m_set;
    const char* m_after;
    const char* m_key;
    std::function<bool(IObject*)> m_check;
  };
  const Case cases[] = {
      {"MenuItem{float}",
       [](IObject* p_object) { dynamic_cast<IMenuItem<float>*>(p_object)->setShortcutText(String("Ctrl+Q")); },
       "<status", "<shortcutText> \"Ctrl+Q\" </shortcutText>",
       [](IObject* p_object) {
         return dynamic_cast<IMenuItem<float>*>(p_object)->getShortcutText() == String("Ctrl+Q");
       }},
      {"MenuBoxWidget{double}",
       [](IObject* p_object) { dynamic_cast<IMenuBoxWidget<double>*>(p_object)->setOpenDropDown(FALSE); },
       "<treeBehavior", "<openDropDown> FALSE </openDropDown>",
       [](IObject* p_object) { return !dynamic_cast<IMenuBoxWidget<double>*>(p_object)->isOpenDropDown(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_class);
    IObject* object = zor_createObjectFromName(String(c.m_class));
    ASSERT_NE(object, nullptr);
    c.m_set(object);
    const std::string xml = zor_core_test::xmlOf(object);
    const size_t key = xml.find(c.m_key);
    ASSERT_NE(key, std::string::npos) << xml;
    // The last place of the earlier key is compared, so all its occurrences must come before the
    // new key. If it is missing altogether, rfind gives npos, the largest value, and the check
    // fails.
    EXPECT_LT(xml.rfind(c.m_after), key) << xml;
    // Each format must carry the value by itself, so the object is saved and loaded afresh for
    // every one of them.
    for (const char* format : {"raw", "zbf", "xml", "json"}) {
      SCOPED_TRACE(format);
      Array<unsigned char> bytes;
      ASSERT_TRUE(zor_saveToData(object, bytes, String(format), FALSE, String()));
      IObject* back = zor_loadFromData(bytes, String(format), String());
      ASSERT_NE(back, nullptr);
      EXPECT_TRUE(c.m_check(back));
      back->release();
    }
    object->release();
  }
  // A filled menu box seeds the widget readers' target.
  IMenuBoxWidget<float>* box = zor_createObject<IMenuBoxWidget<float>>();
  zor_gui_test::fillMenuBox<float>(box);
  zor_widget_test::writeWidgetSeeds(box, "menu_box");
  box->release();
}

TEST_F(MenuBoxTest, ASeparatorItemMakesASeparatorAndEveryOtherAButtonNeitherWithALoadEvent) {
  struct Case {
    int m_behavior;
    GUID_t m_class;
  };
  // Only 4 makes a separator. The 9 lies outside the other numbers used here and shows that an
  // unknown behavior still gives a button.
  const Case cases[] = {{0, ZOR_BUTTON_WIDGET_CLASS_GUID}, {1, ZOR_BUTTON_WIDGET_CLASS_GUID},
                        {2, ZOR_BUTTON_WIDGET_CLASS_GUID}, {3, ZOR_BUTTON_WIDGET_CLASS_GUID},
                        {4, ZOR_SEPARATOR_WIDGET_CLASS_GUID}, {9, ZOR_BUTTON_WIDGET_CLASS_GUID}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_behavior);
    IMenuItem<double>* item = zor_createObject<IMenuItem<double>>();
    item->setBehavior(static_cast<ListItemBehaviorEnum>(c.m_behavior));
    IElement2D<double>* element = item->createInstanceElementToMatchItem();
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->getClassGUID(), c.m_class);
    // The size is that of a double, so the element was made in the item's own instance and not in
    // the float one.
    EXPECT_EQ(element->getClassTemplateTypeSize(), 8u);
    auto* companion = zor_gui_test::companionOf<double>(dynamic_cast<IWidget<double>*>(element));
    // The event already counts as raised on the new widget and no aspect update is waiting, so
    // making an element for an item leaves nothing to be fired later.
    EXPECT_TRUE(companion->isLoadEventRaised());
    EXPECT_FALSE(companion->consumeAspectUpdate());
    element->release();
    item->release();
  }
}

// The menu item's "Parent" (else "Normal") comes before the tree item's open or closed feature
// and its own fallbacks; the list item's update ends the refresh.
TEST_F(MenuBoxTest, ADirtyItemGivesItsButtonTheShortcutTextAndAParentItemTheParentFeature) {
  struct Case {
    const char* m_name;
    bool m_child;
    bool m_dirty;
    std::vector<std::string> m_refused;
    std::vector<std::string> m_features;
    const char* m_selected;
  };
  // The menu item's step runs first and the tree item's second. With both parts refused, the first
  // tries "Parent" and settles on "Normal", and the second tries "ParentClosed" and "Parent"
  // before "Normal", five calls in all. Without a child neither step selects a feature.
  const Case cases[] = {
      {"parent", true, true, {}, {"Parent", "ParentClosed"}, "ParentClosed"},
      {"look with Parent only", true, true, {"ParentClosed"}, {"Parent", "ParentClosed", "Parent"}, "Parent"},
      {"look without Parent", true, true, {"Parent", "ParentClosed"},
       {"Parent", "Normal", "ParentClosed", "Parent", "Normal"}, "Normal"},
      {"no children", false, true, {}, {}, "Normal"},
      {"clean item", true, false, {}, {}, "Normal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    IMenuItem<float>* item = zor_createObject<IMenuItem<float>>();
    item->setText(String("Displays"));
    item->setShortcutText(String("Ctrl+D"));
    if (c.m_child) {
      IMenuItem<float>* child = zor_createObject<IMenuItem<float>>();
      EXPECT_TRUE(item->pushBack(child));
      child->release();
    }
    // The flag is set last, after the texts and the child, so the clean case really is clean
    // whatever those calls do to it.
    item->setDirty(c.m_dirty);
    Button<float>* button = new Button<float>();
    for (const std::string& part : c.m_refused) {
      button->refusePart(part);
    }
    (void)button->setSelectedAspectFeature(String("Normal"));
    // The button starts from a known feature, and forgetting that selection keeps it out of the
    // calls compared below.
    button->forget();
    EXPECT_TRUE(item->updateInstanceElementToMatchItem(button));
    EXPECT_EQ(selectionsOf(button->calls(), "Feature"), c.m_features);
    EXPECT_EQ(zor_gui_test::text(button->getSelectedAspectFeature()), c.m_selected);
    // A clean item copies nothing, yet its update still reports success. The empty record covers
    // the texts as well as the features.
    if (c.m_dirty) {
      EXPECT_EQ(button->value<String>("Shortcut_Text_String"), String("Ctrl+D"));
      EXPECT_EQ(button->value<String>("Text_String"), String("Displays"));
      EXPECT_EQ(zor_gui_test::text(button->getShortcutText()), "Ctrl+D");
    } else {
      EXPECT_TRUE(button->calls().empty()) << "the button keeps its own shortcut text";
    }
    button->release();
    item->release();
  }
}

// Two different textures, so that iconOf can tell the normal icon from the gray one by the GUID
// alone.
const GUID_t ICONS = zor_makeGUID("5d6e7f80-91a2-4b3c-8d4e-5f60718293a4");
const GUID_t GRAY_ICONS = zor_makeGUID("6e7f8091-a2b3-4c4d-9e5f-60718293a4b5");

// The texture and cell that the icon place of p_look draws in its aspect p_action-Normal-Normal,
// as "icons/48" or "gray/48"; "-" for a place without them. The aspect is made current first:
// only the current one shows the values written into its variables.
std::string iconOf(IMultiAspectElement2D<float>* p_look, const std::string& p_prefix, const char* p_action) {
  // The three parts are selected one after the other, so in the second round each is set with the
  // other two already in place.
  for (int round = 0; round < 2; ++round) {
    (void)p_look->setSelectedAspectFeature(String("Normal"));
    (void)p_look->setSelectedAspectState(String("Normal"));
    (void)p_look->setSelectedAspectAction(String(p_action));
  }
  // For the menu look and "Gray" this gives "MenuItemAspect_IconRect_Gray-Normal-Normal". The
  // lookup hangs on this pattern, so renaming the nodes in a template shows up as "no node".
  const std::string name = p_prefix + "_IconRect_" + p_action + "-Normal-Normal";
  IElement* node = p_look->findByNameAndIndex(String(name.c_str()), IElement::ANY_INDEX, TRUE);
  if (node == nullptr) {
    return "no node";
  }
  auto* drawing = dynamic_cast<IDrawingAttribute*>(node->getGraphicsAttribute(0));
  // Both slot lists are tested before their first entries are read below. A null attribute ends
  // here too, since the cast of null is null.
  if (drawing == nullptr || drawing->getTextureSlots().getSize() == 0 || drawing->getSubImageIDSlots().getSize() == 0) {
    return "-";
  }
  const GUID_t& texture = drawing->getTextureSlots()[0].getGUID();
  const char* shown = texture == ICONS ? "icons" : texture == GRAY_ICONS ? "gray" : "other";
  return std::string(shown) + "/" + std::to_string(drawing->getSubImageIDSlots()[0]);
}

// A menu entry and a tree entry on the button they make, bound to their real look: the icon and
// its gray twin reach the icon place of the aspects that show them, and a later change of the cell
// alone reaches them too.
TEST_F(MenuBoxTest, AnItemsIconsReachTheIconPlacesOfItsRealLook) {
  // A case joins an item with the template of its button. The menu item is returned as a tree
  // item, which it also is, so the same steps serve both.
  struct Case {
    const char* m_name;
    std::function<ITreeItem<float>*()> m_item;
    std::function<ITemplate2D<float>*(IMaterial*)> m_look;
    std::string m_prefix;
  };
  const Case cases[] = {
      {"menu item", [] { return zor_createObject<IMenuItem<float>>(); },
       [](IMaterial* p_material) {
         return guiCreateMenuItemAspectTemplate(p_material, p_material, p_material, p_material);
       },
       "MenuItemAspect"},
      {"tree item", [] { return zor_createObject<ITreeItem<float>>(); },
       [](IMaterial* p_material) {
         return guiCreateSingleRowTreeItemAspectTemplate(p_material, p_material, p_material, p_material, FALSE);
       },
       "SingleRowTreeViewItemAspect"},
  };
  IMaterial* material = zor_createObject<IMaterial>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    ITemplate2D<float>* look = c.m_look(material);
    ASSERT_NE(look, nullptr);
    ITreeItem<float>* item = c.m_item();
    item->setText(String("Set Single Monitor"));
    item->setIconImageGUIDRef(ICONS);
    item->setIconImageSubDataID(48);
    item->setIconGrayImageGUIDRef(GRAY_ICONS);
    // Both icons use cell 48 at first, so the texture is all that separates them until the normal
    // icon's cell is changed.
    item->setIconGrayImageSubDataID(48);
    IElement2D<float>* made = item->createInstanceElementToMatchItem();
    auto* button = dynamic_cast<IButtonWidget<float>*>(made);
    ASSERT_NE(button, nullptr);
    // The button is bound by hand: first the reference to the template, then its content as the
    // look, then an update that writes the button's values into it. The look to examine is fetched
    // from the button afterwards, because that is the one the button writes to.
    button->getMutableReference().refObject(look, look->getGUID());
    button->getMutableReference().setDirty(FALSE);
    button->setUnfoldedAspect(dynamic_cast<IElement2D<float>*>(look->getContent(FALSE)));
    button->updateUnfoldedAspect();
    auto* shown = dynamic_cast<IMultiAspectElement2D<float>*>(button->getUnfoldedAspect());
    ASSERT_NE(shown, nullptr);

    EXPECT_TRUE(item->updateInstanceElementToMatchItem(button));
    EXPECT_EQ(iconOf(shown, c.m_prefix, "Normal"), "icons/48");
    // This aspect received no icon of its own and must show the normal one instead of an empty
    // place.
    EXPECT_EQ(iconOf(shown, c.m_prefix, "MouseOn"), "icons/48") << "no image of its own";
    EXPECT_EQ(iconOf(shown, c.m_prefix, "Gray"), "gray/48");

    // Only the cell changes and the texture stays, so an update that looked at the texture alone
    // would miss it. The gray icon must keep its 48.
    item->setIconImageSubDataID(49);
    EXPECT_TRUE(item->updateInstanceElementToMatchItem(button));
    EXPECT_EQ(iconOf(shown, c.m_prefix, "Normal"), "icons/49");
    EXPECT_EQ(iconOf(shown, c.m_prefix, "Gray"), "gray/48");
    // The button is the same object under another interface, so this is its one release.
    made->release();
    item->release();
    look->release();
  }
  material->release();
}

TEST_F(MenuBoxTest, OnASeparatorWidgetOnlyTheTreeItemsUpdateRuns) {
  IMenuItem<float>* item = zor_createObject<IMenuItem<float>>();
  item->setBehavior(ListItemBehaviorEnum::SEPARATOR);
  // The shortcut text and the child are what would make a button receive a text and a "Parent"
  // feature, so their absence below shows that the separator skips that part.
  item->setShortcutText(String("Ctrl+D"));
  IMenuItem<float>* child = zor_createObject<IMenuItem<float>>();
  EXPECT_TRUE(item->pushBack(child));
  child->release();
  // The alpha value belongs to the part shared with other items, and finding it on the separator
  // shows that the update did run.
  item->setAlphaValue(0.5f);
  Separator<float>* separator = new Separator<float>();
  separator->forget();
  EXPECT_TRUE(item->updateInstanceElementToMatchItem(separator));
  EXPECT_EQ(separator->writeCount("Shortcut_Text_String"), 0u);
  EXPECT_TRUE(selectionsOf(separator->calls(), "Feature").empty());
  EXPECT_EQ(separator->getAlphaValue(), 0.5f) << "the item base's part still reaches the widget";
  separator->release();
  item->release();
}

// The popup state is the box's alone: a copy starts without it, and a clear and the box's end
// let go of the widget that opened it.
TEST_F(MenuBoxTest, ThePopupStateHoldsItsOwnerUntilAClearAndIsNeverCopied) {
  IMenuBoxWidget<float>* box = zor_createObject<IMenuBoxWidget<float>>();
  // The popup state is reached through the reserved getter and is no part of the box's interface.
  // The test keeps this pointer across the clear, which resets the state in place.
  auto* state = dynamic_cast<MenuBoxPopupState<float>*>(box->getMenuBoxWidgetReserved());
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->getPopupOwner(FALSE), nullptr);
  EXPECT_FALSE(state->isPopupBelow());
  IWidget<float>* owner = GuiTest::widget("MenuBar");
  // Later counts are compared with this one and not with fixed numbers, so references held
  // elsewhere do not disturb them.
  const uint32_t alone = owner->getRefCount();
  state->setPopupOwner(owner);
  state->setPopupBelow(TRUE);
  state->setPopupSize(RectSize<float>(120, 80));
  // Setting the owner takes one reference. Asking for it with FALSE adds none, as the exact count
  // further down confirms.
  EXPECT_EQ(owner->getRefCount(), alone + 1);
  EXPECT_EQ(state->getPopupOwner(FALSE), owner);

  IObject* copy = box->clone();
  auto* copied = dynamic_cast<MenuBoxPopupState<float>*>(dynamic_cast<IMenuBoxWidget<float>*>(copy)->getMenuBoxWidgetReserved());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->getPopupOwner(FALSE), nullptr);
  EXPECT_FALSE(copied->isPopupBelow());
  EXPECT_EQ(copied->getPopupSize(), RectSize<float>());
  // Giving the copy the same owner makes the count alone + 2, and the copy's release must bring it
  // back by one without touching the original's hold.
  copied->setPopupOwner(owner);
  EXPECT_EQ(owner->getRefCount(), alone + 2);
  copy->release();
  EXPECT_EQ(owner->getRefCount(), alone + 1) << "a box's end lets go of its owner";

  box->clear();
  EXPECT_EQ(owner->getRefCount(), alone);
  EXPECT_EQ(state->getPopupOwner(FALSE), nullptr);
  EXPECT_EQ(state->getPopupSize(), RectSize<float>());
  // The box has let go of the owner by now, so the reference the test got at the start is the one
  // released next.
  box->release();
  owner->release();
}

TEST_F(MenuBoxTest, TheSubmenuFlagIsTheItemsAloneAndACopyKeepsTheShortcutText) {
  IMenuItem<double>* item = zor_createObject<IMenuItem<double>>();
  auto* state = dynamic_cast<MenuItemPopupState<double>*>(item->getMenuItemReserved());
  ASSERT_NE(state, nullptr);
  EXPECT_FALSE(state->isSubMenuOpen());
  // The flag is raised before the clone, so a copy that took it along would be seen; the shortcut
  // text set next to it must arrive.
  state->setSubMenuOpen(TRUE);
  item->setShortcutText(String("F11"));
  IObject* copy = item->clone();
  auto* copied = dynamic_cast<IMenuItem<double>*>(copy);
  EXPECT_EQ(zor_gui_test::text(copied->getShortcutText()), "F11");
  EXPECT_FALSE(dynamic_cast<MenuItemPopupState<double>*>(copied->getMenuItemReserved())->isSubMenuOpen());
  copy->release();
  // The clear resets both the flag, read through the pointer fetched earlier, and the text.
  item->clear();
  EXPECT_FALSE(state->isSubMenuOpen());
  EXPECT_EQ(zor_gui_test::text(item->getShortcutText()), "");
  item->release();
}

// A page whose menu box holds "File", which drops down "Open" and "Quit"; "Open" drops down
// "Recent", a plain tree item, the one item of its class in the page.
IGuiPage<float>* menuPage() {
  // The caller owns the page and has to release it. The items are built one by one and then joined
  // from the innermost level outwards.
  IGuiPage<float>* page = zor_createObject<IGuiPage<float>>();
  IMenuBoxWidget<float>* box = zor_createObject<IMenuBoxWidget<float>>();
  box->setName(String("Menu"));
  EXPECT_TRUE(page->getMutableRoot(FALSE)->pushBack(box));
  box->release();
  // The parameter is generic so that the helper names menu items and the plain tree item alike and
  // returns the type it was given.
  const auto item = [](const char* p_name, auto* p_item) {
    p_item->setName(String(p_name));
    p_item->setText(String(p_name));
    return p_item;
  };
  IMenuItem<float>* file = item("File", zor_createObject<IMenuItem<float>>());
  IMenuItem<float>* open = item("Open", zor_createObject<IMenuItem<float>>());
  IMenuItem<float>* quit = item("Quit", zor_createObject<IMenuItem<float>>());
  ITreeItem<float>* recent = item("Recent", zor_createObject<ITreeItem<float>>());
  quit->setShortcutText(String("Ctrl+Q"));
  EXPECT_TRUE(open->pushBack(recent));
  EXPECT_TRUE(file->pushBack(open));
  EXPECT_TRUE(file->pushBack(quit));
  // The box was released further up but is still valid here, because the page's root holds it.
  EXPECT_TRUE(box->getMutableListItems(FALSE)->pushBack(file));
  // The parents hold their children now, so the test's own four references can go.
  for (IObject* made : std::initializer_list<IObject*>{file, open, quit, recent}) {
    made->release();
  }
  return page;
}

// The names of p_items' entries, each followed by its children's in brackets, and its class
// when it is no menu item.
std::string outline(const IListOfObjects* p_items) {
  std::string out;
  if (p_items == nullptr) {
    return out;
  }
  for (auto it = p_items->beginConst(); it != p_items->endConst(); ++it) {
    const IViewItem<float>* entry = dynamic_cast<const IViewItem<float>*>(*it);
    // An entry that is no view item is marked instead of left out, so it cannot vanish from the
    // comparison.
    if (entry == nullptr) {
      out += "? ";
      continue;
    }
    out += zor_gui_test::text(entry->getName());
    if (!(*it)->findClassGUID(ZOR_MENU_ITEM_CLASS_GUID)) {
      out += ":" + zor_gui_test::text((*it)->getClassName());
    }
    if (entry->getNodes() != nullptr && entry->getNodes()->getSize() != 0) {
      out += "[" + outline(entry->getNodes()) + "]";
    }
    out += " ";
  }
  return out;
}

// Returns the saved bytes with their length, so zero bytes inside a format do not cut the string
// short.
std::string saved(IObject* p_object, const char* p_format) {
  Array<unsigned char> data;
  EXPECT_TRUE(zor_saveToData(p_object, data, String(p_format), FALSE, String())) << p_format;
  return std::string(reinterpret_cast<const char*>(data.getData()), data.getSize());
}

// Reads the bytes with the set of classes a page file may hold and collects what is printed
// meanwhile in p_log. The result is null when the read is refused; otherwise the caller has to
// release it.
IObject* loadedAsPeerPage(const std::string& p_bytes, const char* p_format, std::string& p_log) {
  Array<unsigned char> data;
  data.pushBackRange(reinterpret_cast<const unsigned char*>(p_bytes.data()), p_bytes.size());
  IObject* object = nullptr;
  p_log = zor_core_test::captureStdout(
      [&] { object = zor_loadFromPeerData(data, String(p_format), zor_getGuiPageFileClasses()); });
  return object;
}

std::string replacedAll(std::string p_text, const std::string& p_from, const std::string& p_to) {
  // A text that does not occur is reported, because the caller would otherwise test an unchanged
  // document without noticing.
  EXPECT_NE(p_text.find(p_from), std::string::npos) << p_from;
  // The search goes on behind the inserted text, so it ends even when the replacement contains the
  // text being replaced.
  for (size_t at = p_text.find(p_from); at != std::string::npos; at = p_text.find(p_from, at + p_to.size())) {
    p_text.replace(at, p_from.size(), p_to);
  }
  return p_text;
}

TEST_F(MenuBoxTest, APageOfDropDownMenusReadsBackUntrustedWithEveryLevelOfItsItems) {
  IGuiPage<float>* page = menuPage();
  const std::string expected = "File[Open[Recent:TreeItem{float} ] Quit ] ";
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    const std::string bytes = saved(page, format);
    std::string log;
    IObject* object = loadedAsPeerPage(bytes, format, log);
    IGuiPage<float>* back = dynamic_cast<IGuiPage<float>*>(object);
    ASSERT_NE(back, nullptr) << log;
    const IListOfObjects* widgets = back->getRoot()->getNodes();
    // The widget count is asserted first, since the next line takes the first entry without
    // looking.
    ASSERT_TRUE(widgets != nullptr && widgets->getSize() == 1) << log;
    IMenuBoxWidget<float>* menu = dynamic_cast<IMenuBoxWidget<float>*>(*widgets->beginConst());
    ASSERT_NE(menu, nullptr) << log;
    EXPECT_EQ(outline(menu->getListItems()), expected) << log;
    // Saving the loaded page again must give the same bytes, which covers the fields that the
    // outline does not show, such as the shortcut text of "Quit".
    EXPECT_EQ(saved(back, format), bytes);
    object->release();
  }
  page->release();
}

// A sub-item that is no item (here an element, which a page does hold elsewhere) fails the read
// with a WARN naming its class GUID, before it is made.
TEST_F(MenuBoxTest, ASubItemOfAForeignClassFailsTheUntrustedRead) {
  IGuiPage<float>* page = menuPage();
  // A saved object names its class twice, by name and by GUID, so both are exchanged to make a
  // consistent element out of "Recent".
  const std::string treeItem = zor_gui_test::text(String::newFromGUID(ZOR_TREE_ITEM_CLASS_GUID));
  const std::string element = zor_gui_test::text(String::newFromGUID(ZOR_ELEMENT_2D_CLASS_GUID));
  // The exchange works on readable text, so the two text formats are used here.
  for (const char* format : {"xml", "json"}) {
    SCOPED_TRACE(format);
    const std::string bytes =
        replacedAll(replacedAll(saved(page, format), "TreeItem{float}", "Element2D{float}"), treeItem, element);
    std::string log;
    IObject* object = loadedAsPeerPage(bytes, format, log);
    EXPECT_EQ(object, nullptr);
    // The message must name the element's GUID, which shows that the read failed because of this
    // entry and not over some other damage from the edit.
    EXPECT_NE(log.find("class GUID " + element + " is not allowed here"), std::string::npos) << log;
    if (object != nullptr) {
      object->release();
    }
  }
  page->release();
}

}  // namespace zor_menu_box_test
