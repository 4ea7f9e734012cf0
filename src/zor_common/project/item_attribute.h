// The look of one list or tree item: its text colour and font, its background colour, image and
// how the two fill it, and the same three for its icon. Reference counted, as its owners keep it
// by pointer; a copy starts with a count of its own.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/math/color.h"
#include "zor_common/project/project_enums.h"
#include "zor_common/project/project_value_fields.h"
#include "zor_common/records/font_description.h"
#include "zor_common/records/resource_id.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/value_record.h"
#include "zor_common/text/string.h"

namespace zor {

class ItemAttribute : public RefCountedData {
 public:
  // Every key is an element: text formats write nothing in the first pass, and the two types are
  // child entries named by the converter.
#define ZOR_ITEM_ATTRIBUTE_FIELDS(p_row)                                                                           \
  p_row(NestedRecord<ColorRGBA<float>>, m_textColor, "textColor", ELEMENT, ColorRGBA<float>())                     \
  p_row(NestedRecord<FontDescription>, m_textFont, "textFont", ELEMENT, FontDescription())                         \
  p_row(NestedRecord<ColorRGBA<float>>, m_backgroundColor, "backgroundColor", ELEMENT, ColorRGBA<float>())         \
  p_row(NestedRecord<ResourceID>, m_backgroundImageID, "backgroundImageID", ELEMENT, ResourceID())                 \
  p_row(CheckedEnum8<BackgroundTypeEnum>, m_backgroundType, "backgroundType", ELEMENT, BackgroundTypeEnum::NONE,   \
        NONE, &zor_convertBackgroundTypeEnum)                                                                      \
  p_row(NestedRecord<ColorRGBA<float>>, m_iconColor, "iconColor", ELEMENT, ColorRGBA<float>())                     \
  p_row(NestedRecord<ResourceID>, m_iconImageID, "iconImageID", ELEMENT, ResourceID())                             \
  p_row(CheckedEnum8<BackgroundTypeEnum>, m_iconType, "iconType", ELEMENT, BackgroundTypeEnum::NONE, NONE,         \
        &zor_convertBackgroundTypeEnum)
  ZOR_VALUE_RECORD_LEVEL(ItemAttribute, ZOR_ITEM_ATTRIBUTE_FIELDS)
#undef ZOR_ITEM_ATTRIBUTE_FIELDS

  ItemAttribute() = default;
  ItemAttribute(const ItemAttribute& p_other) : RefCountedData() { copy_This(p_other); }
  ItemAttribute& operator=(const ItemAttribute& p_other) {
    if (this != &p_other) {
      clear();
      copy_This(p_other);
    }
    return *this;
  }
  ~ItemAttribute() override {}

  ItemAttribute* clone() const override { return new ItemAttribute(*this); }

  void init_This() { RecordFieldTable::init(*this); }
  void release_This() {}
  void copy_This(const ItemAttribute& p_other) { RecordFieldTable::copy(*this, p_other); }

  virtual void clear() {
    release_This();
    init_This();
  }
  virtual const String& getClassName() const;
  // The colours alone or into a component; the font and the image ids only into a field of
  // theirs; the two types alone, whatever follows. The caller owns the reference.
  virtual VariableReference* getVariableReferenceByPath(const String& p_path);
  // The background image's GUID, then the icon image's, under "Textures"; null GUIDs are left
  // out. The flag is not used.
  virtual void collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_references) const;
  // An item attribute has no GUID of its own.
  virtual void collectGUIDsWhereAvailable(bool_t p_recursive, List<GUID_t>& p_guids) const;
  // The two image GUIDs that p_map holds as keys take its values; the sub-data ids stay.
  virtual void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map);
  virtual bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
    return RecordFieldTable::writeInPasses(*this, p_serializer, p_header, p_flag);
  }

  virtual const ColorRGBA<float>& getTextColor() const { return m_textColor; }
  virtual ColorRGBA<float>& getMutableTextColor() { return m_textColor; }
  virtual void setTextColor(const ColorRGBA<float>& p_color) { m_textColor = p_color; }
  virtual const FontDescription& getTextFont() const { return m_textFont; }
  virtual FontDescription& getMutableTextFont() { return m_textFont; }
  virtual void setTextFont(const FontDescription& p_font) { m_textFont = p_font; }
  virtual const ColorRGBA<float>& getBackgroundColor() const { return m_backgroundColor; }
  virtual ColorRGBA<float>& getMutableBackgroundColor() { return m_backgroundColor; }
  virtual void setBackgroundColor(const ColorRGBA<float>& p_color) { m_backgroundColor = p_color; }
  virtual const GUID_t& getBackgroundImageGUID() const { return m_backgroundImageID.m_guid; }
  virtual void setBackgroundImageGUID(const GUID_t& p_guid) { m_backgroundImageID.m_guid = p_guid; }
  virtual uint32_t getBackgroundSubImageID() const { return m_backgroundImageID.m_subDataID; }
  virtual void setBackgroundSubImageID(uint32_t p_id) { m_backgroundImageID.m_subDataID = p_id; }
  virtual BackgroundTypeEnum getBackgroundType() const { return m_backgroundType; }
  virtual void setBackgroundType(BackgroundTypeEnum p_type) { m_backgroundType = p_type; }
  virtual const ColorRGBA<float>& getIconColor() const { return m_iconColor; }
  virtual ColorRGBA<float>& getMutableIconColor() { return m_iconColor; }
  virtual void setIconColor(const ColorRGBA<float>& p_color) { m_iconColor = p_color; }
  virtual const GUID_t& getIconImageGUID() const { return m_iconImageID.m_guid; }
  virtual void setIconImageGUID(const GUID_t& p_guid) { m_iconImageID.m_guid = p_guid; }
  virtual uint32_t getIconSubImageID() const { return m_iconImageID.m_subDataID; }
  virtual void setIconSubImageID(uint32_t p_id) { m_iconImageID.m_subDataID = p_id; }
  virtual BackgroundTypeEnum getIconType() const { return m_iconType; }
  virtual void setIconType(BackgroundTypeEnum p_type) { m_iconType = p_type; }
};

}  // namespace zor

ZOR_DEFINE_VALUE_RECORD_TYPE_NAME(ItemAttribute)
