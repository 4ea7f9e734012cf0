// ToolBarWidget<T>: the strip that carries tool bar buttons as its children. It adds the look of
// the strip: a background colour, a background image, which of the two is shown, and the border,
// selected as the look's aspect feature. The helpers below are the background and border steps
// that every widget with such a background shares (the text box, the form window, the tool bar).
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_tool_bar_widget.h"
#include "zor_common/math/color.h"
#include "zor_common/records/resource_id.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_widget.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_gui/names/gui_enum_names.h"
#include "zor_gui/widgets/image_guid_steps.h"
#include "zor_gui/widgets/outer_interface.h"
#include "zor_gui/widgets/widget_look_steps.h"

namespace zor {

// The variable names of a widget background.
struct WidgetBackgroundKeys {
  String m_colorHidden{"Background_Color_Hidden"};
  String m_color{"Background_Color"};
  String m_imageHidden{"Background_Image_Hidden"};
  String m_image{"Background_Image"};
  String m_subImage{"Background_Image_SubImageID"};
  String m_noBorder{"NoBorder"};
  String m_normal{"Normal"};
  String m_thinBorder{"ThinBorder"};
  static const WidgetBackgroundKeys& get() {
    static const WidgetBackgroundKeys* const s_keys = new WidgetBackgroundKeys();
    return *s_keys;
  }
};

// NONE hides both layers, COLOR the image, IMAGE the colour; any other value shows both.
inline void zor_getHiddenBackgroundLayers(BackgroundTypeEnum p_type, bool_t& p_colorHidden, bool_t& p_imageHidden) {
  p_colorHidden = p_type == BackgroundTypeEnum::NONE || p_type == BackgroundTypeEnum::IMAGE ? TRUE : FALSE;
  p_imageHidden = p_type == BackgroundTypeEnum::NONE || p_type == BackgroundTypeEnum::COLOR ? TRUE : FALSE;
}

// The two hidden flags of p_type.
template <typename I>
void zor_pushBackgroundLayers(I* p_self, BackgroundTypeEnum p_type) {
  const WidgetBackgroundKeys& keys = WidgetBackgroundKeys::get();
  bool_t colorHidden = FALSE;
  bool_t imageHidden = FALSE;
  zor_getHiddenBackgroundLayers(p_type, colorHidden, imageHidden);
  (void)p_self->setAspectVariableValueBool(keys.m_colorHidden, colorHidden);
  (void)p_self->setAspectVariableValueBool(keys.m_imageHidden, imageHidden);
}

// The whole background; the values of a hidden layer are not written.
template <typename I>
void zor_pushBackground(I* p_self, BackgroundTypeEnum p_type, const ColorRGBA<float>& p_color, const ResourceID& p_image) {
  const WidgetBackgroundKeys& keys = WidgetBackgroundKeys::get();
  bool_t colorHidden = FALSE;
  bool_t imageHidden = FALSE;
  zor_getHiddenBackgroundLayers(p_type, colorHidden, imageHidden);
  (void)p_self->setAspectVariableValueBool(keys.m_colorHidden, colorHidden);
  if (!colorHidden) {
    (void)p_self->setAspectVariableValueColorRGBAFloat(keys.m_color, p_color);
  }
  (void)p_self->setAspectVariableValueBool(keys.m_imageHidden, imageHidden);
  if (!imageHidden) {
    (void)p_self->setAspectVariableValueGUID(keys.m_image, p_image.m_guid);
    (void)p_self->setAspectVariableValueUInt32(keys.m_subImage, p_image.m_subDataID);
  }
}

// The border as the look's aspect feature; a look without "NoBorder" or "ThinBorder" shows
// "Normal".
template <typename I>
void zor_selectBorder(I* p_self, BorderTypeEnum p_border) {
  const WidgetBackgroundKeys& keys = WidgetBackgroundKeys::get();
  const String* feature = p_border == BorderTypeEnum::NONE   ? &keys.m_noBorder
                          : p_border == BorderTypeEnum::THIN ? &keys.m_thinBorder
                                                             : nullptr;
  if (feature == nullptr || !p_self->setSelectedAspectFeature(*feature)) {
    (void)p_self->setSelectedAspectFeature(keys.m_normal);
  }
}

template <typename T>
struct ToolBarWidgetLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("ToolBarWidget", ZOR_TOOL_BAR_WIDGET_CLASS_GUID, T)

#define ZOR_TOOL_BAR_WIDGET_FIELDS(p_row)                                                                          \
  p_row(NestedRecord<ColorRGBA<float>>, m_backgroundColor, "backgroundColor", ELEMENT,                             \
        (ColorRGBA<float>(224.0f / 255.0f, 223.0f / 255.0f, 227.0f / 255.0f, 1)))                                   \
  p_row(NestedRecord<ResourceID>, m_backgroundImageID, "backgroundImageID", ELEMENT, ResourceID())                 \
  p_row(Enum8<BackgroundTypeEnum>, m_backgroundType, "backgroundType", ELEMENT, BackgroundTypeEnum::COLOR,         \
        GET(getBackgroundType), &zor_convertBackgroundTypeEnum)                                                    \
  p_row(Enum8<BorderTypeEnum>, m_border, "border", ELEMENT, BorderTypeEnum::NORMAL, GET(getBorder),                \
        &zor_convertBorderTypeEnum)
  ZOR_RECORD_FIELDS(ToolBarWidgetLevel, ZOR_TOOL_BAR_WIDGET_FIELDS)
#undef ZOR_TOOL_BAR_WIDGET_FIELDS

  void release_This() {}
};

template <typename T>
class ToolBarWidget;

template <typename T>
using ToolBarWidgetBase =
    WrapperLevelT<ToolBarWidget<T>, WWidgetT<T, IToolBarWidget<T>, IWidget<T>>, ToolBarWidgetLevel<T>>;

template <typename T>
class ToolBarWidget : public ToolBarWidgetBase<T> {
  typedef ToolBarWidgetBase<T> Helper;

 public:
  // The base's, then the background image under "Textures" when there is one.
  void collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const override;
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override;
  // The base's names, then the five background variables.
  bool_t setFeedbackValue(const String& p_name) override;
  // The base's update, then the border, always, and the background unless locked.
  void updateUnfoldedAspect() override;

  const ColorRGBA<float>& getBackgroundColor() const override { return this->getLevel().m_backgroundColor; }
  ColorRGBA<float>& getMutableBackgroundColor() override { return this->getLevel().m_backgroundColor; }
  void setBackgroundColor(const ColorRGBA<float>& p_value) override;
  const GUID_t& getBackgroundImageGUIDRef() const override { return this->getLevel().m_backgroundImageID.m_guid; }
  void setBackgroundImageGUIDRef(const GUID_t& p_guid) override;
  uint32_t getBackgroundImageSubDataID() const override { return this->getLevel().m_backgroundImageID.m_subDataID; }
  void setBackgroundImageSubDataID(uint32_t p_subDataID) override;
  void setBackgroundType(BackgroundTypeEnum p_value) override;
  void setBorder(BorderTypeEnum p_value) override;

  ToolBarWidgetReserved<T>* getToolBarWidgetReserved() const override { return this->getLevelReserved(); }

 private:
  IToolBarWidget<T>* top() const { return zor_getOuterInterface<IToolBarWidget<T>>(this); }
  template <typename V, typename P>
  void store(V& p_field, const V& p_value, P p_push) {
    zor_storeWidgetValue(top(), p_field, p_value, p_push);
  }
};

extern template class ToolBarWidget<float>;
extern template class ToolBarWidget<double>;

}  // namespace zor
