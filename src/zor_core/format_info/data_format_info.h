// DataFormatInfo, the base of the format descriptions: a format name (a file-format name for
// native formats, a compressor name for compression settings). DataFormatInfoT<I> is that level
// over any interface derived from IDataFormatInfo, so the native format description and the
// compression settings derive from it; DataFormatInfo is the class created for IDataFormatInfo.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/object/i_data_format_info.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct DataFormatInfoLevel {
  ZOR_CLASS_IDENTITY("DataFormatInfo", ZOR_DATA_FORMAT_INFO_CLASS_GUID)

#define ZOR_DATA_FORMAT_INFO_FIELDS(p_row) \
  p_row(String, m_formatName, "formatName", ATTRIBUTE, String(), GET_SET(getFormatName, setFormatName))
  ZOR_RECORD_FIELDS(DataFormatInfoLevel, ZOR_DATA_FORMAT_INFO_FIELDS)
#undef ZOR_DATA_FORMAT_INFO_FIELDS
};

// Built on the level helper's core, whose accessor does not clash with the zip settings' getLevel.
template <typename I>
class DataFormatInfoT : public ObjectLevelCoreT<DataFormatInfoT<I>, ObjectT<I>, DataFormatInfoLevel> {
 public:
  DataFormatInfoReserved* getDataFormatInfoReserved() const override { return this->getLevelReserved(); }
};

class DataFormatInfo : public DataFormatInfoT<IDataFormatInfo> {
 public:
  IObject* clone() const override;
  // Reads into the current fields without clearing them first.
  bool_t readSerialized(IDeserializer* p_deserializer) override { return readSerialized_Backwards(p_deserializer); }
};

// A new object of class T made by copying p_source, as every format class's clone is.
template <typename T>
IObject* zor_cloneFormatInfo(const T* p_source) {
  T* copy = new T();
  copy->copyUnsafe(p_source);
  return copy;
}

}  // namespace zor
