/*
 * Reads and writes an object's compression settings as a nested object, followed by the fields of
 * its record table. The settings pass through the owner's getter and setter. In both directions
 * they come first, and a failure there ends the step before the table is touched.
 */
#include "zor_core/format_info/compressed_object.h"

#include "zor_common/object/i_compression_info.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_core/format_info/data_format_info.h"
#include "zor_core/format_info/native_format_info.h"

namespace zor {

namespace {

const String& getCompressionInfoKey() {
  // Built on the first call and shared by reader and writer, so the two cannot disagree on the
  // field name.
  static const String s_key("compressionInfo");
  return s_key;
}

}  // namespace

bool_t CompressedObjectLevel::readSerialized_This(IDeserializer* p_deserializer) {
  bool_t found = FALSE;
  ICompressionInfo* settings = nullptr;
  const bool_t read = p_deserializer->readSingleObject<ICompressionInfo>(getCompressionInfoKey(), found, &settings,
                                                                         String());
  // A null stored object leaves the settings as they were; the read reference is handed over.
  if (settings != nullptr) {
    // An object can arrive even from a failed read; it is then released without reaching the
    // owner.
    if (read) {
      m_owner->setCompressionInfo(settings);
    }
    settings->release();
  }
  return read && RecordFieldTable::read(*this, p_deserializer);
}

bool_t CompressedObjectLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                   bool_t p_structurePass, bool_t& p_flag) {
  ICompressionInfo* settings = m_owner->getCompressionInfo(FALSE);
  // The settings get a header in the structure pass, nothing in the attribute pass and their
  // content otherwise. The table runs in each of these passes.
  if (p_structurePass) {
    p_flag = TRUE;
    if (!p_serializer->writeHeaderSingleObject<ICompressionInfo>(getCompressionInfoKey(), settings, p_flag)) {
      return FALSE;
    }
  } else if (!p_attributePass &&
             !p_serializer->writeSingleObject<ICompressionInfo>(getCompressionInfoKey(), settings)) {
    return FALSE;
  }
  return RecordFieldTable::write(*this, p_serializer, p_attributePass, p_structurePass, p_flag);
}

}  // namespace zor
