// FrameBoxWidget<T>: a titled frame that groups the widgets placed inside it, a caption with its
// own text, colour and font over a background of a colour, an image or both, inside a normal, thin
// or absent border. It writes these into its look's "Title_..." and "Background_..." variables and
// selects the border's feature; it has no input or behaviour of its own.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_frame_box_widget.h"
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
#include "zor_gui/widgets/outer_interface.h"

namespace zor {

template <typename T>
struct FrameBoxWidgetLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("FrameBoxWidget", ZOR_FRAME_BOX_WIDGET_CLASS_GUID, T)

  // A file without "backgroundType" or "border" reads NONE (the byte starts at 0); any other
  // absent key keeps the value clear gave it. An enumeration byte outside its enumeration is kept
  // and written back as its number.
#define ZOR_FRAME_BOX_WIDGET_FIELDS(p_row)                                                                      \
  p_row(String, m_title, "title", ELEMENT, String("Frame"), GET(getTitle))                                     \
  p_row(NestedRecord<ColorRGBA<float>>, m_titleColor, "titleColor", ELEMENT, (ColorRGBA<float>(0, 0, 0, 1)),   \
        GET(getTitleColor))                                                                                    \
  p_row(NestedRecord<FontDescription>, m_titleFont, "titleFont", ELEMENT,                                      \
        (FontDescription(String("Liberation Sans"), 10.0f, FALSE, FALSE, FALSE, FALSE)), GET(getTitleFont))   \
  p_row(NestedRecord<ColorRGBA<float>>, m_backgroundColor, "backgroundColor", ELEMENT,                         \
        (ColorRGBA<float>(224.0f / 255.0f, 223.0f / 255.0f, 227.0f / 255.0f, 1.0f)), GET(getBackgroundColor)) \
  p_row(NestedRecord<ResourceID>, m_backgroundImageID, "backgroundImageID", ELEMENT, ResourceID())             \
  p_row(Enum8<BackgroundTypeEnum>, m_backgroundType, "backgroundType", ELEMENT, BackgroundTypeEnum::COLOR,     \
        GET(getBackgroundType), &zor_convertBackgroundTypeEnum)                                                \
  p_row(Enum8<BorderTypeEnum>, m_border, "border", ELEMENT, BorderTypeEnum::NORMAL, GET(getBorder),            \
        &zor_convertBorderTypeEnum)
  ZOR_RECORD_FIELDS(FrameBoxWidgetLevel, ZOR_FRAME_BOX_WIDGET_FIELDS)
#undef ZOR_FRAME_BOX_WIDGET_FIELDS

  void release_This() {
    m_title = String();
    m_backgroundImageID = ResourceID();
  }
};

template <typename T>
class FrameBoxWidget;

template <typename T>
using FrameBoxWidgetBase =
    WrapperLevelT<FrameBoxWidget<T>, WWidgetT<T, IFrameBoxWidget<T>, IWidget<T>>, FrameBoxWidgetLevel<T>>;

template <typename T>
class FrameBoxWidget final : public FrameBoxWidgetBase<T> {
  typedef FrameBoxWidgetBase<T> Helper;
  typedef FrameBoxWidgetLevel<T> Level;

 public:
  // Each setter stores the value, then writes the variables it drives unless the value equals the
  // stored one while unchanged values are skipped, or the look's update is locked. The mutable
  // forms write nothing.
  void setTitle(const String& p_value) override;
  ColorRGBA<float>& getMutableTitleColor() override { return this->getOwnLevel().m_titleColor; }
  // "Title_Color" takes the red, green and blue only.
  void setTitleColor(const ColorRGBA<float>& p_value) override;
  FontDescription& getMutableTitleFont() override { return this->getOwnLevel().m_titleFont; }
  // The eight "Title_Font_..." variables, "Title_Font_HalfSize" being half the size plus one, the
  // top of the framed rectangle in the middle of the caption.
  void setTitleFont(const FontDescription& p_value) override;
  ColorRGBA<float>& getMutableBackgroundColor() override { return this->getOwnLevel().m_backgroundColor; }
  void setBackgroundColor(const ColorRGBA<float>& p_value) override;
  const GUID_t& getBackgroundImageGUIDRef() const override { return this->getOwnLevel().m_backgroundImageID.m_guid; }
  void setBackgroundImageGUIDRef(const GUID_t& p_guid) override;
  uint32_t getBackgroundImageSubDataID() const override { return this->getOwnLevel().m_backgroundImageID.m_subDataID; }
  void setBackgroundImageSubDataID(uint32_t p_subDataID) override;
  // The two hidden flags only: the colour and the image reach the look through their own setters
  // or the next update.
  void setBackgroundType(BackgroundTypeEnum p_value) override;
  // Stored like any other value; the border's feature is then selected unless the look's update
  // is locked.
  void setBorder(BorderTypeEnum p_value) override;
  FrameBoxWidgetReserved<T>* getFrameBoxWidgetReserved() const override { return this->getLevelReserved(); }

  // The widget's update, then the border's feature (even while locked) and, unless locked, the
  // title, its colour and font, and the background: what the background type hides is not written.
  void updateUnfoldedAspect() override;
  // The widget's variables and the 15 of this level are pushed into the look, never stored.
  bool_t setFeedbackValue(const String& p_name) override;
  // TRUE for the 15 names of this level, exactly as spelled.
  static bool_t isWidgetAspectVariable(const String& p_name);

  // The widget's, then the background image under "Textures".
  void collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const override;
  // The widget's, then the background image when p_map holds it; the look gets the new GUID at the
  // next update.
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override;

 private:
  IFrameBoxWidget<T>* top() const { return zor_getOuterInterface<IFrameBoxWidget<T>>(this); }
  // The setter convention over one field: p_write runs on the top-level object.
  template <typename V, typename W>
  void assign(V& p_stored, const V& p_value, W p_write);
  static void writeTitleFont(IFrameBoxWidget<T>* p_self, const FontDescription& p_font);
};

extern template class FrameBoxWidget<float>;
extern template class FrameBoxWidget<double>;

}  // namespace zor
