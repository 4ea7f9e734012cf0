// FormWindowWidget<T>: a dialog window on a page (the certificate-trust dialog, the about box). It
// keeps a title, a background, three window buttons and the move, size and block flags that the
// GUI engine reads, and hands the title, background and buttons to its look as aspect variables;
// moving, sizing, the window states and blocking are the engine's.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/math/color.h"
#include "zor_common/records/font_description.h"
#include "zor_common/records/resource_id.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_widget.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_gui/names/gui_enum_names.h"
#include "zor_gui/widgets/tool_bar_widget.h"

namespace zor {

// The window's own fields, listed once as rows that give type, member, text name, kind and
// default. Rows with GET alone leave the setter to the class, because a change there has to reach
// the look; GET_SET rows such as moveable and status have no look variable and need no handwritten
// setter. A new window is titled "Form", has a 10-point title font and shows all three buttons.
// release_This leaves a default-constructed String in the title, not "Form".
template <typename T>
struct FormWindowWidgetLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("FormWindowWidget", ZOR_FORM_WINDOW_WIDGET_CLASS_GUID, T)

#define ZOR_FORM_WINDOW_WIDGET_FIELDS(p_row)                                                                       \
  p_row(String, m_title, "title", ELEMENT, String("Form"), GET(getTitle))                                          \
  p_row(NestedRecord<ColorRGBA<float>>, m_titleColor, "titleColor", ELEMENT, (ColorRGBA<float>(0, 0, 0, 1)))        \
  p_row(NestedRecord<FontDescription>, m_titleFont, "titleFont", ELEMENT,                                          \
        FontDescription(String("Liberation Sans"), 10.0f, FALSE, FALSE, FALSE, FALSE))                             \
  p_row(NestedRecord<ColorRGBA<float>>, m_backgroundColor, "backgroundColor", ELEMENT,                             \
        (ColorRGBA<float>(224.0f / 255.0f, 223.0f / 255.0f, 227.0f / 255.0f, 1)))                                   \
  p_row(NestedRecord<ResourceID>, m_backgroundImageID, "backgroundImageID", ELEMENT, ResourceID())                 \
  p_row(Enum8<BackgroundTypeEnum>, m_backgroundType, "backgroundType", ELEMENT, BackgroundTypeEnum::COLOR,         \
        GET(getBackgroundType), &zor_convertBackgroundTypeEnum)                                                    \
  p_row(Boolean, m_moveable, "moveable", ELEMENT, TRUE, GET_SET(isMoveable, setMoveable))                          \
  p_row(Boolean, m_sizeable, "sizeable", ELEMENT, TRUE, GET_SET(isSizeable, setSizeable))                          \
  p_row(Boolean, m_blockGuiPage, "blockGuiPage", ELEMENT, FALSE, GET_SET(isBlockGuiPage, setBlockGuiPage))         \
  p_row(Boolean, m_minimizeButton, "minimizeButton", ELEMENT, TRUE, GET(isMinimizeButton))                         \
  p_row(Boolean, m_maximizeButton, "maximizeButton", ELEMENT, TRUE, GET(isMaximizeButton))                         \
  p_row(Boolean, m_exitButton, "exitButton", ELEMENT, TRUE, GET(isExitButton))                                     \
  p_row(Enum8<FormWindowWidgetStatusEnum>, m_status, "status", ELEMENT, FormWindowWidgetStatusEnum::NORMAL,        \
        GET_SET(getStatus, setStatus), &zor_convertFormWindowWidgetStatusEnum)
  ZOR_RECORD_FIELDS(FormWindowWidgetLevel, ZOR_FORM_WINDOW_WIDGET_FIELDS)
#undef ZOR_FORM_WINDOW_WIDGET_FIELDS

  void release_This() { m_title = String(); }
};

// Declared ahead because the base alias below names the class as a template argument before its
// definition.
template <typename T>
class FormWindowWidget;

// Stacks the window's level on the generic widget wrapper. The class is passed to its own base,
// which therefore sees it as an incomplete type while the base is instantiated.
template <typename T>
using FormWindowWidgetBase =
    WrapperLevelT<FormWindowWidget<T>, WWidgetT<T, IFormWindowWidget<T>, IWidget<T>>, FormWindowWidgetLevel<T>>;

template <typename T>
class FormWindowWidget : public FormWindowWidgetBase<T> {
  // Calls written as Helper:: run the base's version directly; an unqualified call from an
  // override would come back to the override itself.
  typedef FormWindowWidgetBase<T> Helper;
  typedef FormWindowWidgetLevel<T> Level;

 public:
  // The base's, then the background image under "Textures" when there is one.
  void collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const override;
  // Runs the base's replacement, then looks up the background image's GUID in p_map. Only the
  // stored GUID is handed over and no variable is written, so the look needs an update afterwards
  // to show a replaced image.
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override;
  // The base's names, then the window's 21 variable names.
  bool_t setFeedbackValue(const String& p_name) override;
  // The base's update, then the title, the background and the buttons.
  void updateUnfoldedAspect() override;

  void setTitle(const String& p_value) override;
  const ColorRGBA<float>& getTitleColor() const override { return this->getLevel().m_titleColor; }
  // Gives direct access to the stored colour. A change through this reference skips store() and
  // writes nothing to the look until a later push, such as an unlocked updateUnfoldedAspect.
  ColorRGBA<float>& getMutableTitleColor() override { return this->getLevel().m_titleColor; }
  void setTitleColor(const ColorRGBA<float>& p_value) override;
  const FontDescription& getTitleFont() const override { return this->getLevel().m_titleFont; }
  // As with the title colour, editing the font in place pushes nothing; the family, size, style
  // and derived height variables keep their old values until the font is pushed again.
  FontDescription& getMutableTitleFont() override { return this->getLevel().m_titleFont; }
  void setTitleFont(const FontDescription& p_value) override;
  const ColorRGBA<float>& getBackgroundColor() const override { return this->getLevel().m_backgroundColor; }
  ColorRGBA<float>& getMutableBackgroundColor() override { return this->getLevel().m_backgroundColor; }
  void setBackgroundColor(const ColorRGBA<float>& p_value) override;
  // The GUID and the sub-data number are two parts of one ResourceID, read and set separately, so
  // changing the image leaves the number as it was.
  const GUID_t& getBackgroundImageGUIDRef() const override { return this->getLevel().m_backgroundImageID.m_guid; }
  void setBackgroundImageGUIDRef(const GUID_t& p_guid) override;
  uint32_t getBackgroundImageSubDataID() const override { return this->getLevel().m_backgroundImageID.m_subDataID; }
  void setBackgroundImageSubDataID(uint32_t p_subDataID) override;
  void setBackgroundType(BackgroundTypeEnum p_value) override;
  void setMinimizeButton(bool_t p_value) override;
  void setMaximizeButton(bool_t p_value) override;
  void setExitButton(bool_t p_value) override;

  FormWindowWidgetReserved<T>* getFormWindowWidgetReserved() const override { return this->getLevelReserved(); }

 private:
  // Setters and pushes call through this interface instead of this, so the calls go to the outer
  // object that zor_getOuterInterface finds.
  IFormWindowWidget<T>* top() const { return zor_getOuterInterface<IFormWindowWidget<T>>(this); }
  // Common route for the setters: p_field must be the member in the level, since that is where the
  // push helpers read, and p_push is called with the interface and writes the matching variables.
  template <typename V, typename P>
  void store(V& p_field, const V& p_value, P p_push) {
    zor_storeWidgetValue(top(), p_field, p_value, p_push);
  }
  // The push helpers don't test the update lock themselves. updateUnfoldedAspect tests it before
  // calling them, and a new direct caller has to do the same.
  void pushTitleColor();
  void pushTitleFont();
  // The three button helpers each write an Enabled and a Hidden variable. Hidden also depends on
  // the buttons to the left, so maximize reads two flags and exit reads three.
  void pushMinimize();
  void pushMaximize();
  void pushExit();
};

// Stops other sources from instantiating these two versions themselves; they link to the ones in
// the matching source file.
extern template class FormWindowWidget<float>;
extern template class FormWindowWidget<double>;

}  // namespace zor
