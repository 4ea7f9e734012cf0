// FrameUpdateDisplayRemoteMessage ("@301"), the display family's hottest message: one encoded slice
// of a frame of a frame stream, with the changed-block map of the slice, the encoded bytes
// travelling as the payload. Every key is an element. The video frame ID goes on the wire right
// after the slice index, before the size; the diffmap follows as its four counts and its blocks
// zip-compressed.
//
// The message holds one reference to its diffmap; a copy gets a clone of it, never the same map.
// A diffmap that a peer sends is kept only when its counts follow from the frame's size and block
// size and its blocks decompress to exactly one byte a block; otherwise it is dropped with a WARN
// and the rest of the message still reads.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/object/object_level.h"
#include "zor_remote/messages/remote_class_level.h"
#include "zor_remote/messages/remote_message_families.h"

namespace zor {

struct FrameUpdateDisplayRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IFrameUpdateDisplayRemoteMessage)

  FrameUpdateDisplayRemoteMessageLevel() = default;
  FrameUpdateDisplayRemoteMessageLevel(const FrameUpdateDisplayRemoteMessageLevel&) = delete;
  FrameUpdateDisplayRemoteMessageLevel& operator=(const FrameUpdateDisplayRemoteMessageLevel&) = delete;

  uint32_t m_frameStreamID = 0;
  uint64_t m_frameID = 0;
  uint8_t m_slice = 0;
  uint32_t m_width = 0;
  uint32_t m_height = 0;
  uint64_t m_videoFrameID = 0;
  RefPtr<IDiffmap> m_diffmap;
  uint32_t m_uncompressedSize = 0;
  bool_t m_ackRequested = FALSE;

  void init_This();
  void release_This();
  void copy_This(const FrameUpdateDisplayRemoteMessageLevel& p_src);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);

  void setDiffmap(IDiffmap* p_diffmap);

 private:
  // Holds the diffmap described by the four counts and the compressed blocks in place of the one
  // held, or none (with a WARN) for a map that does not fit the frame.
  void keepReceivedDiffmap(uint32_t p_hBlocks, uint32_t p_vBlocks, uint32_t p_blockWidth, uint32_t p_blockHeight,
                           const Array<unsigned char>& p_bytes);
};

class FrameUpdateDisplayRemoteMessage
    : public ObjectLevelT<FrameUpdateDisplayRemoteMessage, DisplayRemoteMessageT<IFrameUpdateDisplayRemoteMessage>,
                          FrameUpdateDisplayRemoteMessageLevel> {
 public:
  uint32_t getFrameStreamID() const override { return getLevel().m_frameStreamID; }
  void setFrameStreamID(uint32_t p_frameStreamID) override { getLevel().m_frameStreamID = p_frameStreamID; }
  uint64_t getFrameID() const override { return getLevel().m_frameID; }
  void setFrameID(uint64_t p_frameID) override { getLevel().m_frameID = p_frameID; }
  uint8_t getSlice() const override { return getLevel().m_slice; }
  void setSlice(uint8_t p_slice) override { getLevel().m_slice = p_slice; }
  uint32_t getWidth() const override { return getLevel().m_width; }
  void setWidth(uint32_t p_width) override { getLevel().m_width = p_width; }
  uint32_t getHeight() const override { return getLevel().m_height; }
  void setHeight(uint32_t p_height) override { getLevel().m_height = p_height; }
  uint64_t getVideoFrameID() const override { return getLevel().m_videoFrameID; }
  void setVideoFrameID(uint64_t p_videoFrameID) override { getLevel().m_videoFrameID = p_videoFrameID; }
  IDiffmap* getDiffmap(bool_t p_addRef) const override {
    IDiffmap* diffmap = getLevel().m_diffmap.get();
    if (p_addRef && diffmap != nullptr) {
      diffmap->addRef();
    }
    return diffmap;
  }
  void setDiffmap(IDiffmap* p_diffmap) override { getLevel().setDiffmap(p_diffmap); }
  uint32_t getUncompressedSize() const override { return getLevel().m_uncompressedSize; }
  void setUncompressedSize(uint32_t p_uncompressedSize) override { getLevel().m_uncompressedSize = p_uncompressedSize; }
  bool_t isAckRequested() const override { return getLevel().m_ackRequested; }
  void setAckRequested(bool_t p_ackRequested) override { getLevel().m_ackRequested = p_ackRequested; }
  FrameUpdateDisplayRemoteMessageReserved* getFrameUpdateDisplayRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

}  // namespace zor
