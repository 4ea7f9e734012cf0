// PictureBoxWidget<T>: a box that shows a flat colour, an image or both inside a border, and
// nothing else of its own. It writes its background into its look's "Background_..." variables,
// with the image's two anchors (its own size when locked, the widget's right or bottom edge when
// not) and its stretch flag, and selects the border's feature.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_picture_box_widget.h"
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
#include "zor_gui/widgets/outer_interface.h"

namespace zor {

template <typename T>
struct PictureBoxWidgetLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("PictureBoxWidget", ZOR_PICTURE_BOX_WIDGET_CLASS_GUID, T)

  // A file without "backgroundType" or "border" reads NONE (the byte starts at 0); any other
  // absent key keeps the value clear gave it. An enumeration byte outside its enumeration is kept
  // and written back as its number.
#define ZOR_PICTURE_BOX_WIDGET_FIELDS(p_row)                                                                    \
  p_row(NestedRecord<ColorRGBA<float>>, m_backgroundColor, "backgroundColor", ELEMENT,                         \
        (ColorRGBA<float>(224.0f / 255.0f, 223.0f / 255.0f, 227.0f / 255.0f, 1.0f)), GET(getBackgroundColor)) \
  p_row(NestedRecord<ResourceID>, m_backgroundImageID, "backgroundImageID", ELEMENT, ResourceID())             \
  p_row(Enum8<BackgroundTypeEnum>, m_backgroundType, "backgroundType", ELEMENT, BackgroundTypeEnum::COLOR,     \
        GET(getBackgroundType), &zor_convertBackgroundTypeEnum)                                                \
  p_row(Enum8<BorderTypeEnum>, m_border, "border", ELEMENT, BorderTypeEnum::NORMAL, GET(getBorder),            \
        &zor_convertBorderTypeEnum)                                                                            \
  p_row(Boolean, m_imageWidthLock, "imageWidthLock", ELEMENT, TRUE, GET(isImageWidthLock))                     \
  p_row(Boolean, m_imageHeightLock, "imageHeightLock", ELEMENT, TRUE, GET(isImageHeightLock))                  \
  p_row(Boolean, m_imageStretch, "imageStretch", ELEMENT, FALSE, GET(isImageStretch))
  ZOR_RECORD_FIELDS(PictureBoxWidgetLevel, ZOR_PICTURE_BOX_WIDGET_FIELDS)
#undef ZOR_PICTURE_BOX_WIDGET_FIELDS

  void release_This() { m_backgroundImageID = ResourceID(); }
};

template <typename T>
class PictureBoxWidget;

template <typename T>
using PictureBoxWidgetBase =
    WrapperLevelT<PictureBoxWidget<T>, WWidgetT<T, IPictureBoxWidget<T>, IWidget<T>>, PictureBoxWidgetLevel<T>>;

template <typename T>
class PictureBoxWidget final : public PictureBoxWidgetBase<T> {
  typedef PictureBoxWidgetBase<T> Helper;
  typedef PictureBoxWidgetLevel<T> Level;

 public:
  // Each setter stores the value, then writes the variables it drives unless the value equals the
  // stored one while unchanged values are skipped, or the look's update is locked. The colour and
  // the image are written whatever the background type; the mutable form writes nothing.
  ColorRGBA<float>& getMutableBackgroundColor() override { return this->getOwnLevel().m_backgroundColor; }
  void setBackgroundColor(const ColorRGBA<float>& p_value) override;
  const GUID_t& getBackgroundImageGUIDRef() const override { return this->getOwnLevel().m_backgroundImageID.m_guid; }
  void setBackgroundImageGUIDRef(const GUID_t& p_guid) override;
  uint32_t getBackgroundImageSubDataID() const override { return this->getOwnLevel().m_backgroundImageID.m_subDataID; }
  void setBackgroundImageSubDataID(uint32_t p_subDataID) override;
  // The two hidden flags only.
  void setBackgroundType(BackgroundTypeEnum p_value) override;
  // Selects the border's feature.
  void setBorder(BorderTypeEnum p_value) override;
  // "Background_Image_WidthAnchor": CONTENT_WIDTH (21) when locked, RIGHT (8) when not.
  void setImageWidthLock(bool_t p_value) override;
  // "Background_Image_HeightAnchor": CONTENT_HEIGHT (21) when locked, BOTTOM (8) when not.
  void setImageHeightLock(bool_t p_value) override;
  // "Background_Image_Stretch".
  void setImageStretch(bool_t p_value) override;
  PictureBoxWidgetReserved<T>* getPictureBoxWidgetReserved() const override { return this->getLevelReserved(); }

  // The widget's update, then the border's feature (even while locked) and, unless locked, the
  // background (what its type hides is not written), the two anchors and the stretch flag.
  void updateUnfoldedAspect() override;
  // The widget's variables and the 8 of this level are pushed into the look, never stored.
  bool_t setFeedbackValue(const String& p_name) override;
  // TRUE for the 8 names of this level, exactly as spelled.
  static bool_t isWidgetAspectVariable(const String& p_name);

  // The widget's, then the background image under "Textures".
  void collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const override;
  // The widget's, then the background image when p_map holds it; the look gets the new GUID at the
  // next update.
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override;

 private:
  IPictureBoxWidget<T>* top() const { return zor_getOuterInterface<IPictureBoxWidget<T>>(this); }
  // The setter convention over one field: p_write runs on the top-level object.
  template <typename V, typename W>
  void assign(V& p_stored, const V& p_value, W p_write);
};

extern template class PictureBoxWidget<float>;
extern template class PictureBoxWidget<double>;

}  // namespace zor
