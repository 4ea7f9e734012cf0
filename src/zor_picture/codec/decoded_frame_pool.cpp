#include "zor_picture/codec/decoded_frame_pool.h"

#include <cstdint>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/containers/allocator.h"
#include "zor_common/memory/heap.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/zor_threading/mutex_guard.h"
#include "zor_picture/image/image.h"

namespace zor {

namespace {

// The pool's reference is the only one to the frame, and the frame's the only one to its image
// (a count of 0 is one holder). Nobody else can then take a new reference, so the answer stays
// true until the pool hands the frame out; the counts are read with full ordering, so the last
// holder's writes to the pixels are seen before the frame is written again.
bool_t isOnlyPooled(IUnpackedFrameData* p_frame) {
  if (p_frame->getRefCount() != 0 || p_frame->getGPUMemory(FALSE) != nullptr) {
    return FALSE;
  }
  const IImage* image = p_frame->getSystemMemory(FALSE, FALSE);
  return image != nullptr && image->getRefCount() == 0;
}

// A holder may have changed the picture in place (converted it, resized it), so what is reused is
// checked, not remembered.
bool_t fits(IUnpackedFrameData* p_frame, uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format) {
  const IImage* image = p_frame->getSystemMemory(FALSE, FALSE);
  return p_frame->getWidth() == p_width && p_frame->getHeight() == p_height && image->getWidth() == p_width &&
         image->getHeight() == p_height && image->getFormat() == p_format &&
         image->getColorSpace() == ColorSpaceEnum::RGB && image->getPalette() == nullptr &&
         image->getData() != nullptr;
}

IUnpackedFrameData* makeFrame(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format, uint32_t p_slackBytes) {
  Image* image = zor_createObjectAs<Image>(ZOR_IMAGE_CLASS_GUID);
  ZOR_ASSERT(image != NULL);
  // The size is the peer's: a picture without memory for it is given up alone.
  if (!image->tryInit(p_width, p_height, 0, p_format, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0)) {
    image->release();
    return nullptr;
  }
  if (p_slackBytes == 0 && image->getData() != nullptr) {
    // Once for the frame's life: a packed-block frame draws only its own blocks, and a new picture
    // must not show its readers the bytes the heap held before.
    memset(image->getData(), 0, image->getSize());
  } else if (p_slackBytes != 0) {
    const uint64_t size = image->getSize();
    uint8_t* pixels = size <= SIZE_MAX - p_slackBytes ? static_cast<uint8_t*>(zor_tryMalloc0(size + p_slackBytes))
                                                      : nullptr;
    if (pixels == nullptr || !image->adoptPixels(p_width, p_height, p_format, ColorSpaceEnum::RGB, pixels, size,
                                                 size + p_slackBytes, getAllocator())) {
      ZOR_LOG_WARN("Unable to decode a %ux%u frame: no memory for its picture", p_width, p_height);
      zor_free(pixels);
      image->release();
      return nullptr;
    }
  }
  IUnpackedFrameData* frame = zor_createObjectAs<IUnpackedFrameData>(ZOR_UNPACKED_FRAME_DATA_CLASS_GUID);
  ZOR_ASSERT(frame != NULL);
  UnpackedFrameDataReserved* reserved = frame->getUnpackedFrameDataReserved();
  reserved->setWidth(p_width);
  reserved->setHeight(p_height);
  reserved->setSystemMemory(image);
  image->release();
  return frame;
}

}  // namespace

DecodedFramePool::~DecodedFramePool() { clear(); }

IUnpackedFrameData* DecodedFramePool::acquire(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format,
                                              uint32_t p_slackBytes) {
  IUnpackedFrameData* reused = nullptr;
  IUnpackedFrameData* dropped[SLOTS] = {};
  uint64_t serial = 0;
  {
    MutexGuard guard(m_lock);
    serial = ++m_acquires;
    bool spare[SLOTS] = {};
    uint32_t taken = SLOTS;
    for (uint32_t slot = 0; slot < SLOTS; ++slot) {
      IUnpackedFrameData* frame = m_frames[slot];
      if (frame == nullptr || !isOnlyPooled(frame)) {
        continue;
      }
      if (!fits(frame, p_width, p_height, p_format) ||
          frame->getSystemMemory(FALSE, FALSE)->getData() != m_pixels[slot] || m_slack[slot] < p_slackBytes) {
        // A stream that changed size never comes back to the old one soon enough to keep it.
        dropped[slot] = frame;
        m_frames[slot] = nullptr;
        continue;
      }
      spare[slot] = true;
      // The one handed out last, so that those a burst made and the stream no longer needs are
      // the ones left idle.
      if (taken == SLOTS || m_lastUse[slot] > m_lastUse[taken]) {
        taken = slot;
      }
    }
    for (uint32_t slot = 0; slot < SLOTS; ++slot) {
      if (spare[slot] && slot != taken && serial - m_lastUse[slot] > IDLE_ACQUIRES) {
        dropped[slot] = m_frames[slot];
        m_frames[slot] = nullptr;
      }
    }
    if (taken != SLOTS) {
      // Taken under the lock, so no other decode of the stream picks it too.
      reused = m_frames[taken];
      reused->addRef();
      m_lastUse[taken] = serial;
    }
  }
  for (IUnpackedFrameData* frame : dropped) {
    if (frame != nullptr) {
      frame->release();
    }
  }
  if (reused != nullptr) {
    UnpackedFrameDataReserved* reserved = reused->getUnpackedFrameDataReserved();
    reserved->setVideoFrameID(0);
    reserved->setDiffmap(nullptr);
    return reused;
  }
  IUnpackedFrameData* made = makeFrame(p_width, p_height, p_format, p_slackBytes);
  if (made == nullptr) {
    return nullptr;
  }
  m_made.increment();
  const uint8_t* pixels = made->getSystemMemory(FALSE, FALSE)->getData();
  MutexGuard guard(m_lock);
  for (uint32_t slot = 0; slot < SLOTS; ++slot) {
    if (m_frames[slot] == nullptr) {
      m_frames[slot] = made;
      m_pixels[slot] = pixels;
      m_slack[slot] = p_slackBytes;
      m_lastUse[slot] = serial;
      made->addRef();
      break;
    }
  }
  return made;
}

void DecodedFramePool::clear() {
  IUnpackedFrameData* frames[SLOTS] = {};
  {
    MutexGuard guard(m_lock);
    for (uint32_t slot = 0; slot < SLOTS; ++slot) {
      frames[slot] = m_frames[slot];
      m_frames[slot] = nullptr;
    }
  }
  for (IUnpackedFrameData* frame : frames) {
    if (frame != nullptr) {
      frame->release();
    }
  }
}

}  // namespace zor
