/*
 * Holds, copies and serializes one encoded frame together with its optional, reference-counted
 * diffmap. The frame owns one reference to its map: setDiffmap exchanges it, for a copy and a read
 * as well, and release_This gives it back. Reading and writing go through the variables in one
 * fixed order, which a binary stream depends on: size, frame number, bytes, map, uncompressed
 * size. A map that was read is compared with the frame size before the read goes on.
 */
#include "zor_picture/frame/packed_frame_data.h"

#include "zor_common/base/log.h"
#include "zor_core/format_info/native_format_info.h"
#include "zor_picture/diffmap/diffmap.h"

namespace zor {

namespace {

// Each key is a function-local static, built once at first use with thread-safe initialisation, so
// the returned reference stays valid between calls.
const String& getWidthKey() {
  static const String s_key("width");
  return s_key;
}

const String& getHeightKey() {
  static const String s_key("height");
  return s_key;
}

const String& getVideoFrameIDKey() {
  static const String s_key("videoFrameID");
  return s_key;
}

const String& getPackedDataKey() {
  static const String s_key("packedData");
  return s_key;
}

const String& getDiffmapKey() {
  static const String s_key("diffmap");
  return s_key;
}

const String& getUncompressedSizeKey() {
  static const String s_key("uncompressedSize");
  return s_key;
}

}  // namespace

bool_t zor_isDiffmapOfFrameSize(const IDiffmap* p_diffmap, uint32_t p_width, uint32_t p_height) {
  // A frame without a map passes. The comparison is in image pixels, not blocks, so the block size
  // is free to vary.
  if (p_diffmap == nullptr || (p_diffmap->getImageWidth() == p_width && p_diffmap->getImageHeight() == p_height)) {
    return TRUE;
  }
  ZOR_LOG_WARN("Diffmap image size %ux%u is different than frame size %ux%u", p_diffmap->getImageWidth(),
               p_diffmap->getImageHeight(), p_width, p_height);
  return FALSE;
}

// The map pointer is overwritten without a release, so a level that holds a map has to go through
// release_This first. The byte array is not touched here.
void PackedFrameDataLevel::init_This() {
  m_width = 0;
  m_height = 0;
  m_videoFrameID = 0;
  m_diffmap = nullptr;
  m_uncompressedSize = 0;
}

void PackedFrameDataLevel::release_This() {
  m_packedData.clear();
  if (m_diffmap != nullptr) {
    m_diffmap->release();
  }
}

void PackedFrameDataLevel::copy_This(const PackedFrameDataLevel& p_src) {
  m_width = p_src.m_width;
  m_height = p_src.m_height;
  m_packedData.copy(&p_src.m_packedData);
  if (p_src.m_diffmap != nullptr) {
    // The map is cloned, not shared, so drawing into one frame's map does not change the other's.
    IObject* copy = p_src.m_diffmap->clone();
    IDiffmap* map = copy != nullptr ? dynamic_cast<IDiffmap*>(copy) : nullptr;
    ZOR_ASSERT(map != NULL);
    setDiffmap(map);
    // setDiffmap took the frame's own reference.
    map->release();
  }
  m_uncompressedSize = p_src.m_uncompressedSize;
}

// The new reference is taken before the old one is dropped. Setting the map already held, with a
// count of 1, goes to 2 and back to 1; the other order would reach 0 and could destroy the map
// before it is stored.
void PackedFrameDataLevel::setDiffmap(IDiffmap* p_diffmap) {
  if (p_diffmap != nullptr) {
    p_diffmap->addRef();
  }
  if (m_diffmap != nullptr) {
    m_diffmap->release();
  }
  m_diffmap = p_diffmap;
}

bool_t PackedFrameDataLevel::readSerialized_This(IDeserializer* p_deserializer) {
  bool_t found = FALSE;
  // The chain stops at the first failed read. The found flag is not looked at, so success rests on
  // the return values alone.
  if (!p_deserializer->readSingleUInt32Variable(getWidthKey(), found, m_width, nullptr) ||
      !p_deserializer->readSingleUInt32Variable(getHeightKey(), found, m_height, nullptr) ||
      !p_deserializer->readSingleUInt64Variable(getVideoFrameIDKey(), found, m_videoFrameID, nullptr) ||
      !p_deserializer->readMultipleUInt8Variables(getPackedDataKey(), found, m_packedData, nullptr)) {
    return FALSE;
  }
  IDiffmap* map = nullptr;
  const bool_t read = p_deserializer->readSingleObject<IDiffmap>(getDiffmapKey(), found, &map, String());
  // The read reference is handed over to the frame only when the map was read whole.
  if (map != nullptr) {
    if (read) {
      // setDiffmap adds the frame's own reference, and the release that follows drops the one from
      // reading. After a failed read that same release is the only step taken.
      setDiffmap(map);
    }
    map->release();
  }
  // The width and height were read earlier, which this comparison needs.
  if (!read || !zor_isDiffmapOfFrameSize(m_diffmap, m_width, m_height)) {
    return FALSE;
  }
  return p_deserializer->readSingleUInt32Variable(getUncompressedSizeKey(), found, m_uncompressedSize, nullptr);
}

bool_t PackedFrameDataLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                  bool_t p_structurePass, bool_t& p_flag) {
  const uint32_t count = static_cast<uint32_t>(m_packedData.getSize());
  // The structure pass writes headers only, in the same order as the values, and returns before
  // any value is written.
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleUInt32Variable(getWidthKey(), m_width, p_flag) &&
           p_serializer->writeHeaderSingleUInt32Variable(getHeightKey(), m_height, p_flag) &&
           p_serializer->writeHeaderSingleUInt64Variable(getVideoFrameIDKey(), m_videoFrameID, p_flag) &&
           p_serializer->writeHeaderMultipleUInt8Variables(getPackedDataKey(), count, m_packedData.getData(),
                                                           p_flag) &&
           p_serializer->writeHeaderSingleObject<IDiffmap>(getDiffmapKey(), m_diffmap, p_flag) &&
           p_serializer->writeHeaderSingleUInt32Variable(getUncompressedSizeKey(), m_uncompressedSize, p_flag);
  }
  // The leading scalars are the attributes of the text formats; the binary formats write every
  // variable in order in one pass.
  if (p_attributePass || p_serializer->isBinary()) {
    if (!p_serializer->writeSingleUInt32Variable(getWidthKey(), m_width, FALSE, TRUE, nullptr) ||
        !p_serializer->writeSingleUInt32Variable(getHeightKey(), m_height, FALSE, TRUE, nullptr) ||
        !p_serializer->writeSingleUInt64Variable(getVideoFrameIDKey(), m_videoFrameID, FALSE, TRUE, nullptr)) {
      return FALSE;
    }
  }
  // A text format comes through twice: its attribute pass ends here, and its element pass skips
  // the scalars above and writes the rest below. A binary format writes both groups in a single
  // pass.
  if (p_attributePass) {
    return TRUE;
  }
  return p_serializer->writeMultipleUInt8Variables(getPackedDataKey(), count, m_packedData.getData(),
                                                   zor_getBytesPerTextLine(count), FALSE, nullptr) &&
         p_serializer->writeSingleObject<IDiffmap>(getDiffmapKey(), m_diffmap) &&
         p_serializer->writeSingleUInt32Variable(getUncompressedSizeKey(), m_uncompressedSize, FALSE, FALSE, nullptr);
}

IDiffmap* PackedFrameData::getDiffmap(bool_t p_addRef) const {
  IDiffmap* map = getLevel().m_diffmap;
  // With p_addRef set, the caller gets a reference of its own to release. Without it the pointer
  // is borrowed and must not be relied on after the frame drops or replaces its map.
  if (p_addRef && map != nullptr) {
    map->addRef();
  }
  return map;
}

}  // namespace zor
