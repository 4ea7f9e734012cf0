/*
 * Builds the ready-made widget templates of a GUI skin: each public builder creates one widget
 * through the object factory, gives it a name, boundary and sample content, and returns it wrapped
 * in a new template. Control runs from the builder through beginWidget, then the member's own
 * settings and sample items, to finishTemplate, which hands the widget over. The aspect, item and
 * drop-down templates passed in are recorded by GUID with a null object pointer. Missing templates
 * are checked for before the widget is created, so no half-built widget is held when such an
 * assertion fails. The builder owns one reference to every object it creates and gives it up once
 * the container or template has been handed the object.
 */
#include "zor_gui/skin/widget_templates.h"

#include <cstdint>
#include <random>

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_combo_box_widget.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/gui/i_frame_box_widget.h"
#include "zor_common/gui/i_frame_window_widget.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/gui/i_list_view_widget.h"
#include "zor_common/gui/i_menu_box_widget.h"
#include "zor_common/gui/i_menu_item.h"
#include "zor_common/gui/i_number_box_widget.h"
#include "zor_common/gui/i_picture_box_widget.h"
#include "zor_common/gui/i_scroll_bar_widget.h"
#include "zor_common/gui/i_scroll_client_area_widget.h"
#include "zor_common/gui/i_separator_widget.h"
#include "zor_common/gui/i_tab_page_item.h"
#include "zor_common/gui/i_tab_strip_widget.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/gui/i_tool_bar_widget.h"
#include "zor_common/gui/i_tree_item.h"
#include "zor_common/gui/i_tree_view_widget.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/layout/rect.h"
#include "zor_common/project/item_boundary.h"
#include "zor_common/project/project_enums.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/guid_reference.h"
#include "zor_gui/skin/scheme.h"

namespace zor {

namespace {

// Upper limit for both width and height, shared by memberBoundary and itemBoundary, so a change
// here reaches the widgets and their items alike.
constexpr float kMaxSize = 65536.0f;

// What the tables give every member: the widget's class, its instance name and minimum size, and
// the conditions a failed creation of the widget and of the template is reported with.
struct Member {
  // Points at a class constant, as the two texts below point at literals. A Member owns nothing,
  // so it can be copied freely or passed as a temporary straight from ZOR_MEMBER.
  const GUID_t* m_classGUID;
  const char* m_name;
  float m_minWidth;
  float m_minHeight;
  // ZOR_MEMBER forms both conditions by joining adjacent literals, so its prefix has to be a
  // string literal. "checkBox", for instance, gives "checkBoxTemplateContent != NULL" here and
  // "checkBoxTemplate != NULL" below.
  const char* m_contentCondition;
  const char* m_templateCondition;
};

// A member's row: its class constant, name, minimum size and assertion prefix.
#define ZOR_MEMBER(p_class, p_name, p_minWidth, p_minHeight, p_prefix)                                 \
  Member{&ZOR_##p_class##_CLASS_GUID, p_name, p_minWidth, p_minHeight, p_prefix "TemplateContent != NULL", \
         p_prefix "Template != NULL"}

// The menu highlight, (145, 201, 247) in 8-bit steps.
ColorRGBA<float> menuHighlight() { return ColorRGBA<float>(145.0f / 255.0f, 201.0f / 255.0f, 247.0f / 255.0f, 1.0f); }

// A new object of the class p_classGUID for float, seen as I, or the failed assertion p_condition.
template <typename I>
I* createOfClass(const GUID_t& p_classGUID, const char* p_function, const char* p_condition) {
  IObject* object = zor_createObjectFromGUIDAndTypeName(p_classGUID, zor_getNameAssociatedToType<float>());
  // A dynamic_cast of a null pointer yields null, so the single test below covers both a factory
  // that made nothing and an object that does not implement I.
  I* made = dynamic_cast<I*>(object);
  if (made == nullptr) {
    // An object of the wrong type still carries the reference the factory gave out. It is released
    // before the assertion is raised, because control may not come back from there.
    if (object != nullptr) {
      object->release();
    }
    zor_failAssertion(ZOR_MODULE_NAME, p_function, p_condition);
  }
  // Callers use the result without a null test of their own and rely on the failed assertion above
  // to stop them.
  return made;
}

// The GUID a given template is referred to by. The builders take the program's own templates, and
// a missing one ends the build naming the argument rather than reading through null.
const GUID_t& guidOf(const ITemplate2D<float>* p_template, const char* p_function, const char* p_condition) {
  // The condition text is written by the caller and names the caller's parameter, such as
  // "p_popupTemplate != NULL", so renaming a builder's parameter means changing that text as well.
  if (p_template == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, p_function, p_condition);
  }
  return p_template->getGUID();
}

// The boundary of every member but the menu box: p_rect, LEFT, TOP, WIDTH, HEIGHT, the member's
// minimum size, maximum 65536 × 65536 and the default origin.
ExtRect<float> memberBoundary(const Member& p_member, const Rect<float>& p_rect = Rect<float>(),
                              SizeWidthAnchorEnum p_widthAnchor = SizeWidthAnchorEnum::WIDTH,
                              SizeHeightAnchorEnum p_heightAnchor = SizeHeightAnchorEnum::HEIGHT) {
  // The limits are passed in the order minimum width, maximum width, minimum height, maximum
  // height. The form window, with 100 and 40, therefore passes 100, 65536, 40, 65536. The anchors
  // are scoped enums and do not convert by themselves, hence the casts.
  return ExtRect<float>(p_rect, static_cast<unsigned char>(PositionXAnchorEnum::LEFT),
                        static_cast<unsigned char>(PositionYAnchorEnum::TOP), static_cast<unsigned char>(p_widthAnchor),
                        static_cast<unsigned char>(p_heightAnchor), p_member.m_minWidth, kMaxSize,
                        p_member.m_minHeight, kMaxSize, ExtVector2<float>());
}

// The steps every member takes before its own settings: the widget of its class, named, at index
// 0 unless p_indexed is false (the menu boxes), bounded, not stretched, and showing p_aspect by GUID
// alone.
template <typename I>
I* beginWidget(const Member& p_member, const ITemplate2D<float>* p_aspect, const char* p_function,
               const ExtRect<float>& p_boundary, bool p_indexed = true) {
  // The aspect is checked before the widget is made, so a missing one is reported while there is
  // no new object to release.
  const GUID_t& aspectGUID = guidOf(p_aspect, p_function, "p_aspectTemplate != NULL");
  I* widget = createOfClass<I>(*p_member.m_classGUID, p_function, p_member.m_contentCondition);
  widget->setName(String(p_member.m_name));
  // Two builders pass false, guiCreateMenuBoxWidgetTemplate and
  // guiCreateIconsMenuBoxWidgetTemplate. The menu bar is created from the same widget class but
  // goes through the short overload and does get index 0.
  if (p_indexed) {
    widget->setIndex(0);
  }
  widget->setBoundary(p_boundary);
  widget->setStretchToBoundary(FALSE);
  // The object argument is null, so the widget is told which aspect it shows without being handed
  // the aspect's pointer.
  widget->getMutableReference().refObject(nullptr, aspectGUID);
  return widget;
}

// Short form for members with the standard boundary. It is an overload because a default argument
// cannot be computed from another parameter, here p_member. The longer form needs at least four
// arguments, so a call with three is not ambiguous.
template <typename I>
I* beginWidget(const Member& p_member, const ITemplate2D<float>* p_aspect, const char* p_function) {
  return beginWidget<I>(p_member, p_aspect, p_function, memberBoundary(p_member));
}

// The template that holds p_widget, which takes over the builder's reference to it.
ITemplate2D<float>* finishTemplate(IWidget<float>* p_widget, const Member& p_member, const char* p_function) {
  // The condition used here is the member's second one, so a report tells whether the widget or
  // the template around it could not be made.
  ITemplate2D<float>* made = skin::createChecked<ITemplate2D<float>>(p_function, p_member.m_templateCondition);
  made->setContent(p_widget);
  // The release has to follow setContent: before it, the builder's reference may be the last one,
  // and dropping it would destroy the widget. Callers must not touch p_widget after this call. The
  // new template is returned without a release, so its reference passes on to the builder's
  // caller.
  p_widget->release();
  return made;
}

// A member without settings of its own.
template <typename I>
ITemplate2D<float>* plainMember(const Member& p_member, const ITemplate2D<float>* p_aspect, const char* p_function) {
  return finishTemplate(beginWidget<I>(p_member, p_aspect, p_function), p_member, p_function);
}

// The captioned buttons: the member's name as black text, and p_behavior unless the class default
// is kept.
ITemplate2D<float>* captionedButton(const Member& p_member, const ITemplate2D<float>* p_aspect,
                                    const ButtonWidgetBehaviorEnum* p_behavior, const char* p_function) {
  IButtonWidget<float>* button = beginWidget<IButtonWidget<float>>(p_member, p_aspect, p_function);
  // The instance name doubles as the visible caption, so changing a name in a builder's row also
  // changes the text the button shows.
  button->setText(String(p_member.m_name));
  button->setTextColor(skin::black());
  // The behaviour comes as a pointer so that null can mean "do not call the setter". The regular
  // button relies on this to keep what its class starts with.
  if (p_behavior != nullptr) {
    button->setBehavior(*p_behavior);
  }
  return finishTemplate(button, p_member, p_function);
}

// These are named objects because the button helpers take the behaviour by address, and an
// enumerator has none. At namespace scope they outlive every call that points at them.
const ButtonWidgetBehaviorEnum kOption = ButtonWidgetBehaviorEnum::OPTION;
const ButtonWidgetBehaviorEnum kCheck = ButtonWidgetBehaviorEnum::CHECK;

// The tool bar buttons: no caption, an icon of p_iconSize whose images are set only when given.
ITemplate2D<float>* toolBarButton(const Member& p_member, const ITemplate2D<float>* p_aspect,
                                  const RectSize<float>& p_iconSize, const GUID_t& p_image, const GUID_t& p_grayImage,
                                  uint32_t p_subImageID, const ButtonWidgetBehaviorEnum* p_behavior,
                                  const char* p_function) {
  IButtonWidget<float>* button = beginWidget<IButtonWidget<float>>(p_member, p_aspect, p_function);
  button->setText(String());
  button->setTextColor(skin::black());
  button->setIconSize(p_iconSize);
  // The two images are independent: a null GUID skips that image together with its sub-image
  // number. When both are given they share p_subImageID, so the normal and the gray picture must
  // sit at the same position in their images.
  if (!p_image.isNull()) {
    button->setIconImageGUIDRef(p_image);
    button->setIconImageSubDataID(p_subImageID);
  }
  if (!p_grayImage.isNull()) {
    button->setIconGrayImageGUIDRef(p_grayImage);
    button->setIconGrayImageSubDataID(p_subImageID);
  }
  if (p_behavior != nullptr) {
    button->setBehavior(*p_behavior);
  }
  return finishTemplate(button, p_member, p_function);
}

// How the items of one member are made and sized.
struct ItemKind {
  // Builders fill this struct by position in braces, so the order of the fields must match those
  // lists. A reordered pair of the same type, such as the name and the condition, would still
  // compile.
  const GUID_t* m_classGUID;
  // Instance name shared by all items of one kind. What tells the items apart is the index and
  // text passed to createItem.
  const char* m_name;
  const char* m_condition;
  ItemBoundary<float> m_boundary;
  RectSize<float> m_iconSize;
  // Applied by createItem as its last step, after any status or opened flag from ItemExtras.
  ListItemBehaviorEnum m_behavior;
};

// An item boundary with the placements LEFT and TOP, margins 0 but the top one, and maximum
// 65536 × 65536.
ItemBoundary<float> itemBoundary(float p_width, float p_height, bool_t p_fitColumnWidth, bool_t p_fitRowHeight,
                                 bool_t p_addContentWidth, bool_t p_addContentHeight, float p_marginTop,
                                 float p_minWidth, float p_minHeight) {
  // The four flags arrive side by side with the same type, so a swapped pair compiles without
  // complaint; check calls against the parameter order. Of the four margins only the third, the
  // top one, comes from the caller: the menu bar passes 2 there and the other kinds pass 0.
  return ItemBoundary<float>(RectSize<float>(p_width, p_height), p_fitColumnWidth, p_fitRowHeight, p_addContentWidth,
                             p_addContentHeight, HorizontalPlacementEnum::LEFT, VerticalPlacementEnum::TOP, 0.0f, 0.0f,
                             p_marginTop, 0.0f, p_minWidth, kMaxSize, p_minHeight, kMaxSize);
}

// What an item sets beyond the common steps, each where its member says so.
struct ItemExtras {
  // A null pointer in this struct means that the matching setter is not called. The struct borrows
  // what it points at: createItem reads the values while it runs, so they have to live at least
  // until it returns.
  const ColorRGBA<float>* m_iconColor = nullptr;
  const GUID_t* m_image = nullptr;
  const GUID_t* m_grayImage = nullptr;
  // Serves both the image and the gray image, and has no effect when neither pointer is set.
  uint32_t m_subImageID = 0;
  const ListItemStatusEnum* m_status = nullptr;
  bool m_opened = false;
};

// One item, filled in the order every item takes: name, index and enabled; its boundary; its
// template by GUID alone; text in black, icon size, the icon's colour or images; the forced focus;
// status or opened; behaviour. The caller places it and releases the builder's reference.
template <typename I>
I* createItem(const ItemKind& p_kind, uint32_t p_index, const String& p_text, const GUID_t& p_itemTemplate,
              const ItemExtras& p_extras, const char* p_function) {
  // What the items of a member have in common comes from p_kind, and what differs between them
  // from the index, the text and p_extras. The item template arrives as a GUID, so the builders
  // check and resolve it once before their loops.
  I* item = createOfClass<I>(*p_kind.m_classGUID, p_function, p_kind.m_condition);
  item->setName(String(p_kind.m_name));
  item->setIndex(p_index);
  item->setEnabled(TRUE);
  item->setItemBoundary(p_kind.m_boundary);
  item->setAspectTemplate(GUIDReference<ITemplate>(nullptr, p_itemTemplate));
  item->setText(p_text);
  item->setTextColor(skin::black());
  item->setIconSize(p_kind.m_iconSize);
  // Colour and images are tested separately and do not exclude each other here. In the builders
  // below, the colour combo box sets the first and the icon view the second.
  if (p_extras.m_iconColor != nullptr) {
    item->setIconColor(*p_extras.m_iconColor);
  }
  if (p_extras.m_image != nullptr) {
    item->setIconImageGUIDRef(*p_extras.m_image);
    item->setIconImageSubDataID(p_extras.m_subImageID);
  }
  if (p_extras.m_grayImage != nullptr) {
    item->setIconGrayImageGUIDRef(*p_extras.m_grayImage);
    item->setIconGrayImageSubDataID(p_extras.m_subImageID);
  }
  item->setForcedFocus(TRUE);
  if (p_extras.m_status != nullptr) {
    item->setStatus(*p_extras.m_status);
  }
  // Items that are not to be opened are left as created; FALSE is not written explicitly.
  if (p_extras.m_opened) {
    item->setOpened(TRUE);
  }
  item->setBehavior(p_kind.m_behavior);
  return item;
}

// p_list takes the item and its own reference; the builder's is released.
void appendItem(IListOfObjects* p_list, IObject* p_item) {
  (void)p_list->pushBack(p_item);
  // The release follows the insertion so that the list can take its reference first. It happens
  // whatever pushBack returned, so a caller must finish configuring the item before passing it in
  // and must not use the pointer afterwards.
  p_item->release();
}

// The rows of the list and tree views: as wide as the column, as high as their content.
ItemBoundary<float> rowBoundary() { return itemBoundary(0, 0, TRUE, FALSE, FALSE, TRUE, 0, 8, 24); }

// The combo boxes' drop-down items.
ItemBoundary<float> dropDownBoundary() { return itemBoundary(8, 8, TRUE, FALSE, TRUE, TRUE, 0, 8, 8); }

// The seed of the icon view's sample pictures; any fixed value gives the same icons on every run.
constexpr std::minstd_rand::result_type kIconSeed = 90;
// A sample icon shows one of the image's first 247 pictures.
constexpr uint32_t kIconPictureCount = 247;

// The combo boxes: p_settings sets the shown item, then come the five drop-down items, then the
// drop-down's template by GUID alone.
template <typename Settings, typename Text>
ITemplate2D<float>* comboBox(const Member& p_member, const ItemKind& p_kind, const ITemplate2D<float>* p_aspect,
                             const ITemplate2D<float>* p_itemTemplate, const ITemplate2D<float>* p_dropDownTemplate,
                             Settings p_settings, Text p_itemText, const char* p_function) {
  // Both of these GUIDs are fetched before beginWidget, which checks the aspect in turn. If
  // several templates are missing, the item template is therefore the one reported first.
  const GUID_t& itemGUID = guidOf(p_itemTemplate, p_function, "p_itemTemplate != NULL");
  const GUID_t& dropDownGUID = guidOf(p_dropDownTemplate, p_function, "p_dropDownTemplate != NULL");
  IComboBoxWidget<float>* combo = beginWidget<IComboBoxWidget<float>>(p_member, p_aspect, p_function);
  // p_settings is a callable that receives the new combo box. The shown item is set apart from the
  // drop-down items and is not derived from them, so its text and icon have to be kept in step
  // with them by hand.
  p_settings(combo);
  // The count of five is fixed here for both combo boxes. p_itemText is called with the indexes 0
  // to 4 and must have an answer for each.
  for (uint32_t index = 0; index < 5; ++index) {
    // A fresh object per round keeps one item's extras from carrying over to the next. p_itemText
    // gets it by reference, so it returns the text and can fill in an icon colour in the same
    // call.
    ItemExtras extras;
    const String text = p_itemText(index, extras);
    appendItem(combo->getMutableDropDownMenuItems(FALSE),
               createItem<IMenuItem<float>>(p_kind, index, text, itemGUID, extras, p_function));
  }
  combo->getMutablePopupMenuBoxTemplateReference().refObject(nullptr, dropDownGUID);
  return finishTemplate(combo, p_member, p_function);
}

}  // namespace

// ZOR_FUNCTION is passed down from the public builder here and in its siblings, so a failure
// inside a shared helper is reported with the value taken in the builder that was called.
ITemplate2D<float>* guiCreateRegularButtonWidgetTemplate(ITemplate2D<float>* p_aspectTemplate) {
  return captionedButton(ZOR_MEMBER(BUTTON_WIDGET, "ButtonGeneric", 4, 4, "regularButton"), p_aspectTemplate, nullptr,
                         ZOR_FUNCTION);
}

// Takes the same path and the same OPTION behaviour as guiCreateOptionButtonWidgetTemplate. The
// two differ in name and assertion prefix, and otherwise in the aspect the caller supplies.
ITemplate2D<float>* guiCreateOptionRadioWidgetTemplate(ITemplate2D<float>* p_aspectTemplate) {
  return captionedButton(ZOR_MEMBER(BUTTON_WIDGET, "OptionRadioGeneric", 4, 4, "optionRadio"), p_aspectTemplate,
                         &kOption, ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateCheckBoxWidgetTemplate(ITemplate2D<float>* p_aspectTemplate) {
  return captionedButton(ZOR_MEMBER(BUTTON_WIDGET, "CheckBoxGeneric", 4, 4, "checkBox"), p_aspectTemplate, &kCheck,
                         ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateOptionButtonWidgetTemplate(ITemplate2D<float>* p_aspectTemplate) {
  return captionedButton(ZOR_MEMBER(BUTTON_WIDGET, "OptionButtonGeneric", 4, 4, "optionButton"), p_aspectTemplate,
                         &kOption, ZOR_FUNCTION);
}

// The counterpart of the check box: both set CHECK, so a change to kCheck reaches these two and
// the tool bar's check button.
ITemplate2D<float>* guiCreateCheckButtonWidgetTemplate(ITemplate2D<float>* p_aspectTemplate) {
  return captionedButton(ZOR_MEMBER(BUTTON_WIDGET, "CheckButtonGeneric", 4, 4, "checkButton"), p_aspectTemplate,
                         &kCheck, ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateFormWindowWidgetTemplate(ITemplate2D<float>* p_aspectTemplate) {
  // The row is kept in a local because it is needed three times: to create the widget, to supply
  // its title and to report a failed template.
  const Member member = ZOR_MEMBER(FORM_WINDOW_WIDGET, "FormWindowGeneric", 100, 40, "formWindow");
  IFormWindowWidget<float>* window = beginWidget<IFormWindowWidget<float>>(member, p_aspectTemplate, ZOR_FUNCTION);
  window->setTitle(String(member.m_name));
  return finishTemplate(window, member, ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateFrameWindowWidgetTemplate(ITemplate2D<float>* p_aspectTemplate) {
  // Same steps as the form window, but with a smaller minimum, 56 × 32 against 100 × 40.
  const Member member = ZOR_MEMBER(FRAME_WINDOW_WIDGET, "FrameWindowGeneric", 56, 32, "frameWindow");
  IFrameWindowWidget<float>* window = beginWidget<IFrameWindowWidget<float>>(member, p_aspectTemplate, ZOR_FUNCTION);
  window->setTitle(String(member.m_name));
  return finishTemplate(window, member, ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateToolBarWidgetTemplate(ITemplate2D<float>* p_aspectTemplate) {
  return plainMember<IToolBarWidget<float>>(ZOR_MEMBER(TOOL_BAR_WIDGET, "ToolBarGeneric", 4, 4, "toolBar"),
                                            p_aspectTemplate, ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateToolBarRegularButtonWidgetTemplate(ITemplate2D<float>* p_aspectTemplate,
                                                                const RectSize<float>& p_iconSize,
                                                                const GUID_t& p_image, const GUID_t& p_grayImage,
                                                                uint32_t p_subImageID) {
  // The three tool bar buttons share the prefix "toolBarButton", so their assertion texts are
  // identical and the function passed along is what tells them apart.
  return toolBarButton(ZOR_MEMBER(BUTTON_WIDGET, "ToolBarRegularButtonGeneric", 4, 4, "toolBarButton"),
                       p_aspectTemplate, p_iconSize, p_image, p_grayImage, p_subImageID, nullptr, ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateToolBarOptionButtonWidgetTemplate(ITemplate2D<float>* p_aspectTemplate,
                                                               const RectSize<float>& p_iconSize,
                                                               const GUID_t& p_image, const GUID_t& p_grayImage,
                                                               uint32_t p_subImageID) {
  return toolBarButton(ZOR_MEMBER(BUTTON_WIDGET, "ToolBarOptionButtonGeneric", 4, 4, "toolBarButton"),
                       p_aspectTemplate, p_iconSize, p_image, p_grayImage, p_subImageID, &kOption, ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateToolBarCheckButtonWidgetTemplate(ITemplate2D<float>* p_aspectTemplate,
                                                              const RectSize<float>& p_iconSize,
                                                              const GUID_t& p_image, const GUID_t& p_grayImage,
                                                              uint32_t p_subImageID) {
  return toolBarButton(ZOR_MEMBER(BUTTON_WIDGET, "ToolBarCheckButtonGeneric", 4, 4, "toolBarButton"),
                       p_aspectTemplate, p_iconSize, p_image, p_grayImage, p_subImageID, &kCheck, ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateFrameBoxWidgetTemplate(ITemplate2D<float>* p_aspectTemplate) {
  return plainMember<IFrameBoxWidget<float>>(ZOR_MEMBER(FRAME_BOX_WIDGET, "FrameBoxGeneric", 4, 4, "frameBox"),
                                             p_aspectTemplate, ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateTextBoxWidgetTemplate(ITemplate2D<float>* p_aspectTemplate) {
  const Member member = ZOR_MEMBER(TEXT_BOX_WIDGET, "TextBoxGeneric", 4, 4, "textBox");
  ITextBoxWidget<float>* box = beginWidget<ITextBoxWidget<float>>(member, p_aspectTemplate, ZOR_FUNCTION);
  box->setText(String(member.m_name));
  return finishTemplate(box, member, ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateNumberBoxWidgetTemplate(ITemplate2D<float>* p_aspectTemplate) {
  const Member member = ZOR_MEMBER(NUMBER_BOX_WIDGET, "NumberBoxGeneric", 4, 4, "numberBox");
  INumberBoxWidget<float>* box = beginWidget<INumberBoxWidget<float>>(member, p_aspectTemplate, ZOR_FUNCTION);
  // A plain number is used as the sample, where the text box shows its instance name.
  box->setText(String("0"));
  return finishTemplate(box, member, ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreatePictureBoxWidgetTemplate(ITemplate2D<float>* p_aspectTemplate) {
  return plainMember<IPictureBoxWidget<float>>(
      ZOR_MEMBER(PICTURE_BOX_WIDGET, "PictureBoxGeneric", 4, 4, "pictureBox"), p_aspectTemplate, ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateHScrollBarWidgetTemplate(ITemplate2D<float>* p_aspectTemplate) {
  // Nothing here tells the widget its orientation. The horizontal and vertical bars are the same
  // class and differ in name, prefix, the swapped minimum of 48 × 8 against 8 × 48, and the aspect
  // passed in. Giving a builder the other one's aspect would not be caught.
  return plainMember<IScrollBarWidget<float>>(
      ZOR_MEMBER(SCROLL_BAR_WIDGET, "HScrollBarGeneric", 48, 8, "hScrollBar"), p_aspectTemplate, ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateVScrollBarWidgetTemplate(ITemplate2D<float>* p_aspectTemplate) {
  return plainMember<IScrollBarWidget<float>>(
      ZOR_MEMBER(SCROLL_BAR_WIDGET, "VScrollBarGeneric", 8, 48, "vScrollBar"), p_aspectTemplate, ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateHStepBarWidgetTemplate(ITemplate2D<float>* p_aspectTemplate) {
  // Step bars are scroll bar widgets as well, with a shorter minimum along their length: 16
  // instead of 48, and still 8 across.
  return plainMember<IScrollBarWidget<float>>(ZOR_MEMBER(SCROLL_BAR_WIDGET, "HStepBarGeneric", 16, 8, "hStepBar"),
                                              p_aspectTemplate, ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateVStepBarWidgetTemplate(ITemplate2D<float>* p_aspectTemplate) {
  return plainMember<IScrollBarWidget<float>>(ZOR_MEMBER(SCROLL_BAR_WIDGET, "VStepBarGeneric", 8, 16, "vStepBar"),
                                              p_aspectTemplate, ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateHSeparatorWidgetTemplate(ITemplate2D<float>* p_aspectTemplate) {
  // Both separators have the same class and the same 4 × 4 minimum, so here too the direction has
  // to come from the aspect.
  return plainMember<ISeparatorWidget<float>>(
      ZOR_MEMBER(SEPARATOR_WIDGET, "HSeparatorGeneric", 4, 4, "hSeparator"), p_aspectTemplate, ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateVSeparatorWidgetTemplate(ITemplate2D<float>* p_aspectTemplate) {
  return plainMember<ISeparatorWidget<float>>(
      ZOR_MEMBER(SEPARATOR_WIDGET, "VSeparatorGeneric", 4, 4, "vSeparator"), p_aspectTemplate, ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateScrollClientAreaWidgetTemplate(ITemplate2D<float>* p_aspectTemplate) {
  const Member member = ZOR_MEMBER(SCROLL_CLIENT_AREA_WIDGET, "ScrollClientAreaGeneric", 4, 4, "scrollClientArea");
  IScrollClientAreaWidget<float>* area =
      beginWidget<IScrollClientAreaWidget<float>>(member, p_aspectTemplate, ZOR_FUNCTION);
  area->setBorder(BorderTypeEnum::NORMAL);
  return finishTemplate(area, member, ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateIconViewWidgetTemplate(ITemplate2D<float>* p_aspectTemplate,
                                                    ITemplate2D<float>* p_itemTemplate, const GUID_t& p_image,
                                                    const GUID_t& p_grayImage) {
  const Member member = ZOR_MEMBER(LIST_VIEW_WIDGET, "IconViewGeneric", 48, 48, "iconView");
  // The four FALSE flags switch off fitting to the column or row and adding the content, which
  // leaves the cell at its base size of 80 × 100 around a 48 × 48 icon.
  const ItemKind kind = {&ZOR_LIST_ITEM_CLASS_GUID,
                         "IconItem",
                         "iconItem != NULL",
                         itemBoundary(80, 100, FALSE, FALSE, FALSE, FALSE, 0, 8, 24),
                         RectSize<float>(48, 48),
                         ListItemBehaviorEnum::SELECTION};
  const GUID_t& itemGUID = guidOf(p_itemTemplate, ZOR_FUNCTION, "p_itemTemplate != NULL");
  IListViewWidget<float>* view = beginWidget<IListViewWidget<float>>(member, p_aspectTemplate, ZOR_FUNCTION);
  view->setBackgroundColor(skin::white());
  // The widget is an ordinary list view; this setting and the item kind above are what make it an
  // icon view. guiCreateListViewWidgetTemplate leaves the behaviour untouched.
  view->setBehavior(ListViewWidgetBehaviorEnum::ICONS);
  view->setMarginNewline(TRUE);
  // A generator of the builder's own: the process's rand() is shared and unsynchronised, and any
  // other caller would change which pictures the samples show.
  std::minstd_rand pictures(kIconSeed);
  for (uint32_t index = 0; index < 16; ++index) {
    ItemExtras extras;
    // Both addresses are of the caller's GUIDs, which outlive the loop. They are set without an
    // isNull test, so a null GUID is handed on to the item's setters, whereas toolBarButton skips
    // it.
    extras.m_image = &p_image;
    extras.m_grayImage = &p_grayImage;
    // One number is drawn per item, so the order of draws decides the pictures, and an extra draw
    // would shift the ones after it. The standard fixes this generator's sequence: seed 90 gives
    // 90 × 48271 = 4344390 first, and 4344390 % 247 = 154, so "Item 1" shows picture 154 and "Item
    // 2" picture 170.
    extras.m_subImageID = static_cast<uint32_t>(pictures() % kIconPictureCount);
    appendItem(view->getMutableListItems(FALSE),
               createItem<IListItem<float>>(kind, index, String::newFormatted("Item %u", index + 1), itemGUID, extras,
                                            ZOR_FUNCTION));
  }
  return finishTemplate(view, member, ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateListViewWidgetTemplate(ITemplate2D<float>* p_aspectTemplate,
                                                    ITemplate2D<float>* p_itemTemplate) {
  const Member member = ZOR_MEMBER(LIST_VIEW_WIDGET, "ListViewGeneric", 48, 48, "listView");
  const ItemKind kind = {&ZOR_LIST_ITEM_CLASS_GUID, "ListItem", "listItem != NULL", rowBoundary(),
                         RectSize<float>(0, 0), ListItemBehaviorEnum::SELECTION};
  const GUID_t& itemGUID = guidOf(p_itemTemplate, ZOR_FUNCTION, "p_itemTemplate != NULL");
  IListViewWidget<float>* view = beginWidget<IListViewWidget<float>>(member, p_aspectTemplate, ZOR_FUNCTION);
  view->setBackgroundColor(skin::white());
  // The items need no extras, so an empty ItemExtras is passed and createItem skips its optional
  // steps. The indexes 0 to 4 appear as "ListItem1" to "ListItem5".
  for (uint32_t index = 0; index < 5; ++index) {
    appendItem(view->getMutableListItems(FALSE),
               createItem<IListItem<float>>(kind, index, String::newFormatted("ListItem%u", index + 1), itemGUID,
                                            ItemExtras(), ZOR_FUNCTION));
  }
  return finishTemplate(view, member, ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateTreeViewWidgetTemplate(ITemplate2D<float>* p_aspectTemplate,
                                                    ITemplate2D<float>* p_itemTemplate) {
  const Member member = ZOR_MEMBER(TREE_VIEW_WIDGET, "TreeViewGeneric", 48, 48, "treeView");
  const ItemKind parentKind = {&ZOR_TREE_ITEM_CLASS_GUID, "TreeItem", "treeItem != NULL", rowBoundary(),
                               RectSize<float>(0, 0), ListItemBehaviorEnum::SELECTION};
  // Children are the same kind as their parents except for the condition text, which lets a report
  // say at which level the creation failed.
  ItemKind childKind = parentKind;
  childKind.m_condition = "subTreeItem != NULL";
  const GUID_t& itemGUID = guidOf(p_itemTemplate, ZOR_FUNCTION, "p_itemTemplate != NULL");
  ITreeViewWidget<float>* view = beginWidget<ITreeViewWidget<float>>(member, p_aspectTemplate, ZOR_FUNCTION);
  view->setBackgroundColor(skin::white());
  // One object serves parents and children alike, so the children are marked as opened too,
  // although they are given no items of their own.
  ItemExtras opened;
  opened.m_opened = true;
  // Each parent takes the index before its three children; the numbers shown are the indexes + 1.
  for (uint32_t counter = 0; counter < 8; counter += 4) {
    ITreeItem<float>* parent = createItem<ITreeItem<float>>(
        parentKind, counter, String::newFormatted("TreeItem%u", counter + 1), itemGUID, opened, ZOR_FUNCTION);
    for (uint32_t index = counter + 1; index <= counter + 3; ++index) {
      ITreeItem<float>* child = createItem<ITreeItem<float>>(
          childKind, index, String::newFormatted("TreeItem%u", index + 1), itemGUID, opened, ZOR_FUNCTION);
      (void)parent->pushBack(child);
      // Same rule as in appendItem: the parent is handed the child first, then the builder lets go
      // of it.
      child->release();
    }
    // The parent goes into the view once its children are attached, because this call gives up the
    // builder's reference and the pointer is not to be used after it.
    appendItem(view->getMutableListItems(FALSE), parent);
  }
  return finishTemplate(view, member, ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateComboBoxWidgetTemplate(ITemplate2D<float>* p_aspectTemplate,
                                                    ITemplate2D<float>* p_itemTemplate,
                                                    ITemplate2D<float>* p_dropDownTemplate) {
  // Drop-down entries are menu items, not list items, and their behaviour is NORMAL where the list
  // and tree views use SELECTION.
  const ItemKind kind = {&ZOR_MENU_ITEM_CLASS_GUID, "ComboBoxItem", "comboBoxItem != NULL", dropDownBoundary(),
                         RectSize<float>(0, 0), ListItemBehaviorEnum::NORMAL};
  return comboBox(
      ZOR_MEMBER(COMBO_BOX_WIDGET, "ComboBoxGeneric", 32, 8, "comboBox"), kind, p_aspectTemplate, p_itemTemplate,
      p_dropDownTemplate,
      [](IComboBoxWidget<float>* p_combo) {
        // Repeats by hand the text the second callable produces for index 0, so the box appears to
        // have its first entry chosen. Change both together.
        p_combo->setSelectedItemText(String("ComboBoxItem1"));
        p_combo->setSelectedItemTextColor(skin::black());
        p_combo->setSelectedItemIconSize(RectSize<float>(0, 0));
      },
      [](uint32_t p_index, ItemExtras&) { return String::newFormatted("ComboBoxItem%u", p_index + 1); }, ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateColorComboBoxWidgetTemplate(ITemplate2D<float>* p_aspectTemplate,
                                                         ITemplate2D<float>* p_itemTemplate,
                                                         ITemplate2D<float>* p_dropDownTemplate) {
  // The icon area of 16 × 16 is what shows the colour; the plain combo box sets 0 × 0 here.
  const ItemKind kind = {&ZOR_MENU_ITEM_CLASS_GUID, "ColorComboBoxItem", "comboBoxItem != NULL", dropDownBoundary(),
                         RectSize<float>(16, 16), ListItemBehaviorEnum::NORMAL};
  struct Colour {
    const char* m_name;
    ColorRGBA<float> m_value;
  };
  // Static storage is needed twice over: the lambda below has no captures yet may name the table,
  // and the colour addresses it hands out stay valid after it returns. The five entries match the
  // five rounds of the loop in comboBox, so a different number of colours means changing both.
  static const Colour kColours[5] = {{"Black", ColorRGBA<float>(0, 0, 0, 1)},
                                     {"White", ColorRGBA<float>(1, 1, 1, 1)},
                                     {"Red", ColorRGBA<float>(1, 0, 0, 1)},
                                     {"Green", ColorRGBA<float>(0, 1, 0, 1)},
                                     {"Blue", ColorRGBA<float>(0, 0, 1, 1)}};
  return comboBox(
      ZOR_MEMBER(COMBO_BOX_WIDGET, "ColorComboBoxGeneric", 32, 8, "comboBox"), kind, p_aspectTemplate, p_itemTemplate,
      p_dropDownTemplate,
      [](IComboBoxWidget<float>* p_combo) {
        // Shows the entry at index 1 of the table. Text and colour are written out again here, so
        // an edit to the "White" row has to be repeated.
        p_combo->setSelectedItemText(String("White"));
        p_combo->setSelectedItemTextColor(skin::black());
        p_combo->setSelectedItemIconSize(RectSize<float>(16, 16));
        p_combo->setSelectedItemIconColor(skin::white());
        // The background type is set explicitly for the shown item, while createItem gives the
        // drop-down items just a colour.
        p_combo->setSelectedItemIconType(BackgroundTypeEnum::COLOR);
      },
      [](uint32_t p_index, ItemExtras& p_extras) {
        p_extras.m_iconColor = &kColours[p_index].m_value;
        return String(kColours[p_index].m_name);
      },
      ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateTabStripWidgetTemplate(ITemplate2D<float>* p_aspectTemplate,
                                                    ITemplate2D<float>* p_itemTemplate) {
  const Member member = ZOR_MEMBER(TAB_STRIP_WIDGET, "TabStripGeneric", 4, 4, "tabStrip");
  // Base width 36 and base height 0, with the content added to both and a minimum of 16 × 16, so
  // tabs with longer captions come out wider.
  const ItemKind kind = {&ZOR_TAB_PAGE_ITEM_CLASS_GUID,
                         "TabPageItem",
                         "tabPageItem != NULL",
                         itemBoundary(36, 0, FALSE, FALSE, TRUE, TRUE, 0, 16, 16),
                         RectSize<float>(0, 0),
                         ListItemBehaviorEnum::SELECTION};
  const GUID_t& itemGUID = guidOf(p_itemTemplate, ZOR_FUNCTION, "p_itemTemplate != NULL");
  ITabStripWidget<float>* strip = beginWidget<ITabStripWidget<float>>(member, p_aspectTemplate, ZOR_FUNCTION);
  strip->setBackgroundColor(skin::white());
  strip->setIrregularItems(TRUE);
  strip->setBehavior(ListViewWidgetBehaviorEnum::ICONS);
  // The two values are locals because ItemExtras holds an address. They are declared outside the
  // loop and outlive each round's extras.
  const ListItemStatusEnum checked = ListItemStatusEnum::CHECK;
  const ListItemStatusEnum normal = ListItemStatusEnum::NORMAL;
  for (uint32_t index = 0; index < 3; ++index) {
    ItemExtras extras;
    // The first page is the checked one, in agreement with setCurrentClientPage(0) after the loop.
    // To start on another page, change both places.
    extras.m_status = index == 0 ? &checked : &normal;
    ITabPageItem<float>* page = createItem<ITabPageItem<float>>(
        kind, index, String::newFormatted("Page%u", index + 1), itemGUID, extras, ZOR_FUNCTION);
    // Set before appendItem, which gives up the builder's reference. It equals the item's index,
    // so tab and page numbers both start at 0 while the caption starts at "Page1".
    page->setPageIndex(index);
    appendItem(strip->getMutableListItems(FALSE), page);
  }
  strip->setCurrentClientPage(0);
  return finishTemplate(strip, member, ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateMenuBoxWidgetTemplate(ITemplate2D<float>* p_aspectTemplate,
                                                   const ColorRGBA<float>& p_backgroundColor,
                                                   uint32_t p_maxHeightInRows) {
  const Member member = ZOR_MEMBER(MENU_BOX_WIDGET, "MenuBoxGeneric", 32, 32, "menuBox");
  // As large as its items, from a height of 4.
  IMenuBoxWidget<float>* menu = beginWidget<IMenuBoxWidget<float>>(
      member, p_aspectTemplate, ZOR_FUNCTION,
      memberBoundary(member, Rect<float>(0, 0, 0, 4), SizeWidthAnchorEnum::CONTENT_WIDTH,
                     SizeHeightAnchorEnum::CONTENT_HEIGHT),
      false);
  menu->setMarginLeft(9.0f);
  menu->setMarginRight(21.0f);
  menu->setHScroll(FALSE);
  menu->setVScroll(TRUE);
  menu->setOpenDropDown(FALSE);
  // The limit is passed on unchanged, zero included; no range is checked here.
  menu->setMaxHeightInRows(p_maxHeightInRows);
  menu->setIrregularItems(TRUE);
  menu->setItemMouseOnBackgroundType(BackgroundTypeEnum::COLOR);
  // The same highlight is used by the menu bar and the icons menu, so changing menuHighlight keeps
  // the three in step.
  menu->setItemMouseOnBackgroundColor(menuHighlight());
  menu->setBackgroundColor(p_backgroundColor);
  return finishTemplate(menu, member, ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateMenuBarWidgetTemplate(ITemplate2D<float>* p_aspectTemplate,
                                                   ITemplate2D<float>* p_itemTemplate, ITemplate2D<float>*,
                                                   ITemplate2D<float>* p_popupTemplate) {
  const Member member = ZOR_MEMBER(MENU_BOX_WIDGET, "MenuBarGeneric", 32, 8, "menuBar");
  // Entries start from a base width of 22 with the content added. They are the one kind here with
  // a top margin, 2, and their minimum is 16 × 16.
  const ItemKind kind = {&ZOR_MENU_ITEM_CLASS_GUID,
                         "MenuItem",
                         "menuItem != NULL",
                         itemBoundary(22, 0, FALSE, FALSE, TRUE, TRUE, 2, 16, 16),
                         RectSize<float>(0, 0),
                         ListItemBehaviorEnum::NORMAL};
  const GUID_t& itemGUID = guidOf(p_itemTemplate, ZOR_FUNCTION, "p_itemTemplate != NULL");
  const GUID_t& popupGUID = guidOf(p_popupTemplate, ZOR_FUNCTION, "p_popupTemplate != NULL");
  // The bar is a menu box widget too. What separates it from the drop-down menu is the ICONS
  // behaviour, scrolling switched off in both directions, and drop-downs opened from its items.
  IMenuBoxWidget<float>* bar = beginWidget<IMenuBoxWidget<float>>(member, p_aspectTemplate, ZOR_FUNCTION);
  bar->setIrregularItems(TRUE);
  bar->setHScroll(FALSE);
  bar->setVScroll(FALSE);
  // The two menu box builders pass FALSE here; the bar passes TRUE and accordingly names a popup
  // template after its loop.
  bar->setOpenDropDown(TRUE);
  bar->setBehavior(ListViewWidgetBehaviorEnum::ICONS);
  bar->setItemMouseOnBackgroundType(BackgroundTypeEnum::COLOR);
  bar->setItemMouseOnBackgroundColor(menuHighlight());
  const ListItemStatusEnum normal = ListItemStatusEnum::NORMAL;
  for (uint32_t index = 0; index < 3; ++index) {
    ItemExtras extras;
    // The status is written out for each entry; none starts checked, unlike the first page of the
    // tab strip.
    extras.m_status = &normal;
    appendItem(bar->getMutableListItems(FALSE),
               createItem<IMenuItem<float>>(kind, index, String::newFormatted("MenuItem%u", index + 1), itemGUID,
                                            extras, ZOR_FUNCTION));
  }
  // One popup template is recorded for the bar as a whole, not one per entry.
  bar->getMutablePopupMenuBoxTemplateReference().refObject(nullptr, popupGUID);
  return finishTemplate(bar, member, ZOR_FUNCTION);
}

ITemplate2D<float>* guiCreateIconsMenuBoxWidgetTemplate(ITemplate2D<float>* p_aspectTemplate,
                                                        const ColorRGBA<float>& p_backgroundColor, uint32_t p_width,
                                                        uint32_t p_height) {
  // Name and prefix are the same as in guiCreateMenuBoxWidgetTemplate, so neither the widget's
  // name nor the assertion text distinguishes the two; the function passed along does.
  const Member member = ZOR_MEMBER(MENU_BOX_WIDGET, "MenuBoxGeneric", 32, 32, "menuBox");
  // The size comes from the caller and keeps the standard WIDTH and HEIGHT anchors, where the
  // other menu box follows its content. A call with 200 and 100 gives the rectangle 0, 0, 200,
  // 100, within limits of 32 to 65536 each way. The casts to float are exact far beyond that
  // maximum.
  IMenuBoxWidget<float>* menu = beginWidget<IMenuBoxWidget<float>>(
      member, p_aspectTemplate, ZOR_FUNCTION,
      memberBoundary(member, Rect<float>(0, 0, static_cast<float>(p_width), static_cast<float>(p_height))), false);
  menu->setHScroll(FALSE);
  menu->setVScroll(TRUE);
  menu->setOpenDropDown(FALSE);
  // The opposite of the plain menu box, which allows irregular items. Together with the new-line
  // margin and the ICONS behaviour this repeats the icon view's arrangement inside a menu.
  menu->setIrregularItems(FALSE);
  menu->setMarginNewline(TRUE);
  menu->setBehavior(ListViewWidgetBehaviorEnum::ICONS);
  menu->setItemMouseOnBackgroundType(BackgroundTypeEnum::COLOR);
  menu->setItemMouseOnBackgroundColor(menuHighlight());
  menu->setBackgroundColor(p_backgroundColor);
  return finishTemplate(menu, member, ZOR_FUNCTION);
}

#undef ZOR_MEMBER

}  // namespace zor
