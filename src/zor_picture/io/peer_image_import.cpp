/*
 * Gates the import registry by format name: the accepted list is walked in place, piece by piece,
 * and only a match passes the bytes, with that same name, to zor_importFromData.
 */
#include "zor_picture/io/peer_image_import.h"

#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_common/text/text_escaping.h"

namespace zor_peer_image_import {

// Whether p_format is one of p_list's names, split as the registries split their lists.
bool isListed(const zor::String& p_format, const zor::String& p_list) {
  const char* cursor = p_list.getData();
  const size_t length = p_format.getLength();
  while (*cursor != 0) {
    const char* comma = strchr(cursor, ',');
    const size_t pieceLength = comma != nullptr ? static_cast<size_t>(comma - cursor) : strlen(cursor);
    // Comparing lengths first keeps "jp" from matching "jpg". The zero check refuses an empty
    // p_format, which would otherwise match the empty piece in "png,,jpg".
    if (length != 0 && pieceLength == length && memcmp(cursor, p_format.getData(), length) == 0) {
      return true;
    }
    if (comma == nullptr) {
      break;
    }
    cursor = comma + 1;
    // Only one blank after the comma is skipped, so "png, jpg" yields "jpg", while in "png ,jpg"
    // the first piece stays "png " and no longer matches "png".
    if (*cursor == ' ') {
      ++cursor;
    }
  }
  return false;
}

}  // namespace zor_peer_image_import

zor::IObject* zor_importPeerImageFromData(const zor::Array<unsigned char>& p_data, const zor::String& p_format,
                                          const zor::String& p_acceptedFormats) {
  if (!zor_peer_image_import::isListed(p_format, p_acceptedFormats)) {
    ZOR_LOG_WARN("Unable to load image in format:%s, the accepted formats are:%s",
                 zor_escapeLogText(p_format).getData(), p_acceptedFormats.getData());
    return nullptr;
  }
  return zor_importFromData(ZOR_IMAGE_CLASS_GUID, zor::VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE, p_data,
                            p_format, nullptr);
}
