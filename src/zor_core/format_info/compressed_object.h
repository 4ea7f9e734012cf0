// CompressedObject, the record a document holds in place of an object stored compressed: the
// compression settings, held as its own object-level compression settings, and the compressed
// bytes of a complete nested document of the object. The object templates write one for an
// object that carries compression settings and replace one they read by the object decompressed
// from it.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_compressed_object.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct CompressedObjectLevel {
  ZOR_CLASS_IDENTITY("CompressedObject", ZOR_COMPRESSED_OBJECT_CLASS_GUID)

#define ZOR_COMPRESSED_OBJECT_FIELDS(p_row)                                                              \
  p_row(Bytes, m_compressedData, "compressedData", ELEMENT, Array<unsigned char>(), GET(getCompressedData))
  ZOR_RECORD_FIELDS(CompressedObjectLevel, ZOR_COMPRESSED_OBJECT_FIELDS)
#undef ZOR_COMPRESSED_OBJECT_FIELDS

  // "compressionInfo" (the owner's object-level settings) before the rows.
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);

  // The object whose level this is, whose compression settings the level reads and writes; set
  // once by the constructor and kept by clearing and copying.
  IObject* m_owner = nullptr;
};

class CompressedObject : public ObjectLevelT<CompressedObject, ObjectT<ICompressedObject>, CompressedObjectLevel> {
 public:
  CompressedObject() { getLevel().m_owner = this; }

  Array<unsigned char>& getMutableCompressedData() override { return getLevel().m_compressedData; }
  void setCompressedData(const Array<unsigned char>& p_data) override { getLevel().m_compressedData.copy(&p_data); }
  CompressedObjectReserved* getCompressedObjectReserved() const override { return getLevelReserved(); }
  // Reads into the current fields without clearing them first.
  bool_t readSerialized(IDeserializer* p_deserializer) override { return readSerialized_Backwards(p_deserializer); }
};

}  // namespace zor
