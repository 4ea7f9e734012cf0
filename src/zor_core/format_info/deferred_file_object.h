// DeferredFileObject, the record a document holds in place of an object that lives in a file of
// its own: the path of that file and whether it is only read. The object templates write one for
// an object whose deferred-file path is set, and replace one they read by the object loaded from
// the file. Its own deferred-file fields (the root level's) are normally empty.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/object/i_deferred_file_object.h"
#include "zor_common/runtime/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct DeferredFileObjectLevel {
  ZOR_CLASS_IDENTITY("DeferredFileObject", ZOR_DEFERRED_FILE_OBJECT_CLASS_GUID)

  void init_This() { m_readOnly = FALSE; }
  void release_This() { m_filePath = String(); }
  void copy_This(const DeferredFileObjectLevel& p_src) {
    m_filePath = p_src.m_filePath;
    m_readOnly = p_src.m_readOnly;
  }
  // "filePath", "readOnly".
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);

  String m_filePath;
  bool_t m_readOnly = FALSE;
};

class DeferredFileObject
    : public ObjectLevelT<DeferredFileObject, ObjectT<IDeferredFileObject>, DeferredFileObjectLevel> {
 public:
  const String& getFilePath() const override { return getLevel().m_filePath; }
  void setFilePath(const String& p_path) override { getLevel().m_filePath = p_path; }
  bool_t isReadOnly() const override { return getLevel().m_readOnly; }
  void setReadOnly(bool_t p_readOnly) override { getLevel().m_readOnly = p_readOnly; }
  DeferredFileObjectReserved* getDeferredFileObjectReserved() const override { return getLevelReserved(); }
  // Reads into the current fields without clearing them first.
  bool_t readSerialized(IDeserializer* p_deserializer) override { return readSerialized_Backwards(p_deserializer); }
};

}  // namespace zor
