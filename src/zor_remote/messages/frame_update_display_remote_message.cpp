/*
 * Holds the state of a frame update message and moves it to and from its serialized fields, with
 * an optional diffmap that travels zip-compressed. Writing takes the block counts and block sizes
 * from the held map; reading restores the frame's size first, because the received map is checked
 * against it and built from it. A map that fails those checks is dropped with a warning while the
 * rest of the message is still read. The writer and the reader use the same keys in the same
 * order, so a change to one must be made in the other.
 */
#include "zor_remote/messages/frame_update_display_remote_message.h"

#include <utility>

#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/compression_registry.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/text/string.h"
#include "zor_picture/diffmap/diffmap.h"
#include "zor_picture/image/image_size_limit.h"

namespace zor {

namespace {

// The keys in writing order; made once and kept for the process like every level's keys.
struct FrameUpdateKeys {
  String m_frameStreamID{"@1"};
  String m_frameID{"@10"};
  String m_slice{"@11"};
  String m_videoFrameID{"@12"};
  String m_width{"@20"};
  String m_height{"@21"};
  String m_hBlocks{"@30"};
  String m_vBlocks{"@31"};
  String m_blockWidth{"@32"};
  String m_blockHeight{"@33"};
  String m_diffmapData{"@34"};
  String m_uncompressedSize{"@60"};
  String m_ackRequested{"@70"};
};

const FrameUpdateKeys& getKeys() {
  // The object is created on the first call and is not deleted, so the keys stay valid even while
  // other statics are destroyed at exit.
  static const FrameUpdateKeys* const s_keys = new FrameUpdateKeys();
  return *s_keys;
}

// Compression and decompression both take the name from here. It is not among the written fields,
// so both ends must use the same one.
const String& getZipName() {
  static const String* const s_name = new String("zip");
  return *s_name;
}

constexpr RecordFieldRoleEnum ELEMENT = RecordFieldRoleEnum::ELEMENT;

}  // namespace

void FrameUpdateDisplayRemoteMessageLevel::init_This() {
  m_frameStreamID = 0;
  m_frameID = 0;
  m_slice = 0;
  m_width = 0;
  m_height = 0;
  m_videoFrameID = 0;
  m_diffmap = nullptr;
  m_uncompressedSize = 0;
  m_ackRequested = FALSE;
}

// The map is the one member that holds a reference; the numbers need no release.
// keepReceivedDiffmap also calls this to drop an earlier map.
void FrameUpdateDisplayRemoteMessageLevel::release_This() { m_diffmap.reset(); }

void FrameUpdateDisplayRemoteMessageLevel::copy_This(const FrameUpdateDisplayRemoteMessageLevel& p_src) {
  m_frameStreamID = p_src.m_frameStreamID;
  m_frameID = p_src.m_frameID;
  m_slice = p_src.m_slice;
  m_width = p_src.m_width;
  m_height = p_src.m_height;
  m_videoFrameID = p_src.m_videoFrameID;
  m_uncompressedSize = p_src.m_uncompressedSize;
  m_ackRequested = p_src.m_ackRequested;
  // adopt takes over the reference that clone returns, while share below adds one of its own.
  // Without a source map the holder stays empty and the cast gives null.
  const RefPtr<IObject> cloned =
      p_src.m_diffmap != nullptr ? RefPtr<IObject>::adopt(p_src.m_diffmap->clone()) : RefPtr<IObject>();
  // The clone is the copy's own: this message is its one holder once the clone's reference goes.
  m_diffmap = RefPtr<IDiffmap>::share(dynamic_cast<IDiffmap*>(cloned.get()));
}

// The message takes its own reference, so the caller keeps the one it has. The map has to fit
// m_width and m_height, or the reading side drops it.
void FrameUpdateDisplayRemoteMessageLevel::setDiffmap(IDiffmap* p_diffmap) {
  m_diffmap = RefPtr<IDiffmap>::share(p_diffmap);
}

bool_t FrameUpdateDisplayRemoteMessageLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                                 bool_t p_structurePass, bool_t& p_flag) {
  const FrameUpdateKeys& keys = getKeys();
  // These stay 0 when there is no map. The keys are written all the same, and the reader takes a
  // zero as a sign that no map follows.
  uint32_t hBlocks = 0;
  uint32_t vBlocks = 0;
  uint32_t blockWidth = 0;
  uint32_t blockHeight = 0;
  Array<unsigned char> compressed;
  if (m_diffmap != nullptr) {
    hBlocks = m_diffmap->getHBlocks();
    vBlocks = m_diffmap->getVBlocks();
    blockWidth = m_diffmap->getBlockWidth();
    blockHeight = m_diffmap->getBlockHeight();
    // Both passes compress, so the declared count is the count written.
    const size_t count = zor_compressData(getZipName(), m_diffmap->getData(),
                                          static_cast<size_t>(m_diffmap->getSize()), compressed, FALSE);
    // The returned count is the length of the compressed data, so the array is set to it before
    // writeBytes takes the whole array.
    compressed.resize(count);
  }
  const bool_t a = p_attributePass;
  const bool_t s = p_structurePass;
  // The chain stops at the first failed write and returns FALSE. The order is that of
  // readSerialized_This, which a format that reads by position depends on.
  return (RecordFields::writeUInt32(p_serializer, keys.m_frameStreamID, m_frameStreamID, nullptr, ELEMENT, a, s,
                                    p_flag) &&
          RecordFields::writeUInt64(p_serializer, keys.m_frameID, m_frameID, ELEMENT, a, s, p_flag) &&
          RecordFields::writeUInt8(p_serializer, keys.m_slice, m_slice, nullptr, ELEMENT, a, s, p_flag) &&
          RecordFields::writeUInt64(p_serializer, keys.m_videoFrameID, m_videoFrameID, ELEMENT, a, s, p_flag) &&
          RecordFields::writeUInt32(p_serializer, keys.m_width, m_width, nullptr, ELEMENT, a, s, p_flag) &&
          RecordFields::writeUInt32(p_serializer, keys.m_height, m_height, nullptr, ELEMENT, a, s, p_flag) &&
          RecordFields::writeUInt32(p_serializer, keys.m_hBlocks, hBlocks, nullptr, ELEMENT, a, s, p_flag) &&
          RecordFields::writeUInt32(p_serializer, keys.m_vBlocks, vBlocks, nullptr, ELEMENT, a, s, p_flag) &&
          RecordFields::writeUInt32(p_serializer, keys.m_blockWidth, blockWidth, nullptr, ELEMENT, a, s, p_flag) &&
          RecordFields::writeUInt32(p_serializer, keys.m_blockHeight, blockHeight, nullptr, ELEMENT, a, s, p_flag) &&
          RecordFields::writeBytes(p_serializer, keys.m_diffmapData, compressed, ELEMENT, a, s, p_flag) &&
          RecordFields::writeUInt32(p_serializer, keys.m_uncompressedSize, m_uncompressedSize, nullptr, ELEMENT, a,
                                    s, p_flag) &&
          RecordFields::writeBoolean(p_serializer, keys.m_ackRequested, m_ackRequested, ELEMENT, a, s, p_flag))
             ? TRUE
             : FALSE;
}

// Values go straight into the members, so when a later read fails the fields read before it keep
// their new values.
bool_t FrameUpdateDisplayRemoteMessageLevel::readSerialized_This(IDeserializer* p_deserializer) {
  const FrameUpdateKeys& keys = getKeys();
  if (!RecordFields::readUInt32(p_deserializer, keys.m_frameStreamID, m_frameStreamID, nullptr) ||
      !RecordFields::readUInt64(p_deserializer, keys.m_frameID, m_frameID) ||
      !RecordFields::readUInt8(p_deserializer, keys.m_slice, m_slice, nullptr) ||
      !RecordFields::readUInt64(p_deserializer, keys.m_videoFrameID, m_videoFrameID) ||
      !RecordFields::readUInt32(p_deserializer, keys.m_width, m_width, nullptr) ||
      !RecordFields::readUInt32(p_deserializer, keys.m_height, m_height, nullptr)) {
    return FALSE;
  }
  uint32_t hBlocks = 0;
  uint32_t vBlocks = 0;
  uint32_t blockWidth = 0;
  uint32_t blockHeight = 0;
  // The block figures stay in locals, since the finished map holds them itself.
  if (!RecordFields::readUInt32(p_deserializer, keys.m_hBlocks, hBlocks, nullptr) ||
      !RecordFields::readUInt32(p_deserializer, keys.m_vBlocks, vBlocks, nullptr) ||
      !RecordFields::readUInt32(p_deserializer, keys.m_blockWidth, blockWidth, nullptr) ||
      !RecordFields::readUInt32(p_deserializer, keys.m_blockHeight, blockHeight, nullptr)) {
    return FALSE;
  }
  // "@34" is always consumed, so a format that reads by position stays in step; its blocks count
  // only when the frame and the map have every size, and then a failed read fails the message.
  const bool_t wanted =
      m_width != 0 && m_height != 0 && hBlocks != 0 && vBlocks != 0 && blockWidth != 0 && blockHeight != 0;
  Array<unsigned char> bytes;
  // readBytes stands first in the condition so that it runs even when the map is not wanted. With
  // hBlocks at 0 a failed read is ignored; with every size set it fails the message.
  if (!RecordFields::readBytes(p_deserializer, keys.m_diffmapData, bytes) && wanted) {
    return FALSE;
  }
  if (wanted && !bytes.isEmpty()) {
    keepReceivedDiffmap(hBlocks, vBlocks, blockWidth, blockHeight, bytes);
  }
  // keepReceivedDiffmap reports nothing back, so these fields are read whether the map was kept or
  // dropped. m_uncompressedSize is stored as received and plays no part in sizing the map.
  return (RecordFields::readUInt32(p_deserializer, keys.m_uncompressedSize, m_uncompressedSize, nullptr) &&
          RecordFields::readBoolean(p_deserializer, keys.m_ackRequested, m_ackRequested))
             ? TRUE
             : FALSE;
}

void FrameUpdateDisplayRemoteMessageLevel::keepReceivedDiffmap(uint32_t p_hBlocks, uint32_t p_vBlocks,
                                                               uint32_t p_blockWidth, uint32_t p_blockHeight,
                                                               const Array<unsigned char>& p_bytes) {
  // Releasing first means that each early return below leaves the message without a map, not with
  // an old one. The caller has already made sure that the frame and block sizes are not zero.
  release_This();
  // The map's blocks are allocated from the frame's size: a peer's size is held to the largest
  // picture a decoder makes before anything is allocated.
  if (!zor_isDecodedImageSizeAllowed(m_width, m_height)) {
    ZOR_LOG_WARN("Diffmap of image size {width:%u, height:%u} is above the limit of %u x %u pixels. Diffmap dropped",
                 m_width, m_height, ZOR_MAX_DECODED_IMAGE_SIDE, ZOR_MAX_DECODED_IMAGE_SIDE);
    return;
  }
  // The counts are worked out again from the frame's size, and the received ones serve only for
  // comparison, so the peer's figures do not decide how much is allocated.
  const uint32_t hBlocks = zor_getDiffmapBlockCount(m_width, p_blockWidth);
  const uint32_t vBlocks = zor_getDiffmapBlockCount(m_height, p_blockHeight);
  if (hBlocks != p_hBlocks || vBlocks != p_vBlocks) {
    ZOR_LOG_WARN("Diffmap size {hblocks:%u, vblocks:%u} don't match image size {hblocks:%u, vblocks:%u,}", p_hBlocks,
                 p_vBlocks, hBlocks, vBlocks);
    return;
  }
  RefPtr<IDiffmap> diffmap = RefPtr<IDiffmap>::adopt(zor_createObjectAs<IDiffmap>(ZOR_DIFFMAP_CLASS_GUID, FALSE));
  ZOR_ASSERT(diffmap != NULL);
  // The map holds one byte per block: 120 by 68 blocks expect 8160 bytes. The cast comes before
  // the multiplication because 65536 by 65536 would wrap to 0 in 32 bits.
  const uint64_t expected = static_cast<uint64_t>(hBlocks) * vBlocks;
  // The map's own size must equal the expected count, since that count is given below as the room
  // in its buffer.
  if (!diffmap->init(m_width, m_height, p_blockWidth, p_blockHeight, 0) || diffmap->getSize() != expected) {
    ZOR_LOG_WARN("Unable to make diffmap of %ux%u blocks. Diffmap dropped", hBlocks, vBlocks);
    return;
  }
  // The data is unpacked directly into the map's buffer, which is why init has to succeed first.
  const size_t size = zor_decompressData(getZipName(), p_bytes.getData(), p_bytes.getSize(), diffmap->getData(),
                                         static_cast<size_t>(expected));
  // A short result would leave part of the map unfilled: with 8160 bytes expected, 8000 are
  // refused. The local reference then frees the map on return.
  if (size != expected) {
    ZOR_LOG_WARN("Unable to decompress diffmap data in zip: decompress size:%u is not equal to expected size:%u",
                 static_cast<uint32_t>(size), static_cast<uint32_t>(expected));
    return;
  }
  // Only a completely filled map gets here. The move hands over the local reference without adding
  // another.
  m_diffmap = std::move(diffmap);
}

}  // namespace zor
