// DeferredFileObject, the record a document holds in place of an object that lives in a file of
// its own: the path of that file and whether it is only read. The object templates write one for
// an object whose deferred-file path is set, and replace one they read by the object loaded from
// the file. Its own deferred-file fields (the root level's) are normally empty.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/object/i_deferred_file_object.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct DeferredFileObjectLevel {
  ZOR_CLASS_IDENTITY("DeferredFileObject", ZOR_DEFERRED_FILE_OBJECT_CLASS_GUID)

#define ZOR_DEFERRED_FILE_OBJECT_FIELDS(p_row)                                  \
  p_row(String, m_filePath, "filePath", ATTRIBUTE, String(), GET_SET(getFilePath, setFilePath)) \
  p_row(Boolean, m_readOnly, "readOnly", ATTRIBUTE, FALSE, GET_SET(isReadOnly, setReadOnly))
  ZOR_RECORD_FIELDS(DeferredFileObjectLevel, ZOR_DEFERRED_FILE_OBJECT_FIELDS)
#undef ZOR_DEFERRED_FILE_OBJECT_FIELDS
};

class DeferredFileObject
    : public ObjectLevelT<DeferredFileObject, ObjectT<IDeferredFileObject>, DeferredFileObjectLevel> {
 public:
  DeferredFileObjectReserved* getDeferredFileObjectReserved() const override { return getLevelReserved(); }
  // Reads into the current fields without clearing them first.
  bool_t readSerialized(IDeserializer* p_deserializer) override { return readSerialized_Backwards(p_deserializer); }
};

}  // namespace zor
