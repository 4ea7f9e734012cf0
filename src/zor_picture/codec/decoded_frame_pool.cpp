#include "zor_picture/codec/decoded_frame_pool.h"

#include <cstdint>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/try_size_array.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/pixel_format_descriptor.h"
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

// A pooled picture's pixel array only grows, and by exactly what is asked, so that reshaping it
// within its block never moves it.
void keepBlock(IImage* p_image) {
  p_image->setAllocationModel(Array<uint8_t>::ALLOC_CONDITION_GROW_ONLY, 1);
}

// A new frame over a block of p_capacity bytes, p_size of them the picture's; the block is zeroed
// when p_zeroed. The block is sized first and the picture described within it, through the
// image's own array: a plug-in's copy of the framework has a heap of its own, whose blocks the
// host's image would not take.
IUnpackedFrameData* makeFrame(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format, uint64_t p_size,
                              uint64_t p_capacity, bool p_zeroed) {
  Image* image = zor_createObjectAs<Image>(ZOR_IMAGE_CLASS_GUID);
  ZOR_ASSERT(image != NULL);
  keepBlock(image);
  // The size is the peer's: a picture without memory for it is given up alone.
  if (p_capacity > SIZE_MAX || !zor_trySizeArray(image->getLevel().m_data, static_cast<size_t>(p_capacity)) ||
      !image->tryInit(p_width, p_height, 0, p_format, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0) ||
      image->getSize() != p_size) {
    ZOR_LOG_WARN("Unable to decode a %ux%u frame: no memory for its picture", p_width, p_height);
    image->release();
    return nullptr;
  }
  if (p_zeroed) {
    memset(image->getData(), 0, p_capacity);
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
                                              PictureWritesEnum p_writes, uint32_t p_slackBytes) {
  PixelFormatDescriptor descriptor;
  if (!zor_getPixelFormatDescriptor(p_format, descriptor)) {
    return nullptr;
  }
  Shape shape;
  shape.m_width = p_width;
  shape.m_height = p_height;
  shape.m_format = p_format;
  shape.m_pitch = zor_getDefaultImagePitch(p_width, descriptor.m_bitsPerPixel);
  shape.m_size = shape.m_pitch == 0 ? 0 : zor_getImageDataSize(p_height, shape.m_pitch, descriptor);
  if (shape.m_pitch == 0 || shape.m_size > UINT64_MAX - p_slackBytes) {
    ZOR_LOG_WARN("Unable to decode a %ux%u frame: its picture does not fit the address space", p_width, p_height);
    return nullptr;
  }
  const uint64_t needed = shape.m_size + p_slackBytes;
  // A writer of every pixel still leaves a row's padding as the heap had it.
  const bool wholeRows = descriptor.m_planeCount == 1 &&
                         uint64_t{shape.m_pitch} * 8 == uint64_t{p_width} * descriptor.m_bitsPerPixel;
  const bool mustClear = p_writes != PictureWritesEnum::EVERY_PIXEL || !wholeRows;

  IUnpackedFrameData* reused = nullptr;
  uint8_t* toClear = nullptr;
  uint64_t clearBytes = 0;
  IUnpackedFrameData* dropped[SLOTS] = {};
  uint64_t serial = 0;
  uint64_t capacity = needed;
  {
    MutexGuard guard(m_lock);
    serial = ++m_acquires;
    if (needed >= m_largest || serial - m_largestAt > IDLE_ACQUIRES) {
      m_largest = needed;
      m_largestAt = serial;
    }
    capacity = m_largest;
    bool spare[SLOTS] = {};
    uint32_t taken = SLOTS;
    for (uint32_t slot = 0; slot < SLOTS; ++slot) {
      IUnpackedFrameData* frame = m_frames[slot];
      if (frame == nullptr || !isOnlyPooled(frame)) {
        continue;
      }
      const IImage* image = frame->getSystemMemory(FALSE, FALSE);
      const Shape& was = m_shapes[slot];
      const bool known = image->getData() == m_pixels[slot] && image->getWidth() == was.m_width &&
                         image->getHeight() == was.m_height && image->getPitch() == was.m_pitch &&
                         image->getFormat() == was.m_format && image->getSize() == was.m_size;
      if (!known || m_capacity[slot] < needed) {
        // Kept, a picture too small would only wait for sizes the stream has grown out of: the
        // pictures made from now on hold the largest.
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
      m_shapes[taken] = shape;
      if (mustClear && !m_cleared[taken]) {
        toClear = m_pixels[taken];
        clearBytes = m_capacity[taken];
        m_cleared[taken] = true;
      }
    }
  }
  for (IUnpackedFrameData* frame : dropped) {
    if (frame != nullptr) {
      frame->release();
    }
  }
  if (reused != nullptr) {
    IImage* image = reused->getSystemMemory(FALSE, FALSE);
    // Within the block and growing only, the array keeps its block: this only describes it anew
    // (and lets go of whatever colour space or palette a holder gave it).
    keepBlock(image);
    image->init(p_width, p_height, 0, p_format, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
    if (toClear != nullptr) {
      // Once for the block's life: it came from a writer of whole pictures, and bytes beyond what
      // they wrote were never set.
      memset(toClear, 0, clearBytes);
    }
    UnpackedFrameDataReserved* reserved = reused->getUnpackedFrameDataReserved();
    reserved->setWidth(p_width);
    reserved->setHeight(p_height);
    reserved->setVideoFrameID(0);
    reserved->setDiffmap(nullptr);
    return reused;
  }
  IUnpackedFrameData* made = makeFrame(p_width, p_height, p_format, shape.m_size, capacity, mustClear);
  if (made == nullptr) {
    return nullptr;
  }
  m_made.increment();
  uint8_t* pixels = made->getSystemMemory(FALSE, FALSE)->getData();
  MutexGuard guard(m_lock);
  for (uint32_t slot = 0; slot < SLOTS; ++slot) {
    if (m_frames[slot] == nullptr) {
      m_frames[slot] = made;
      m_pixels[slot] = pixels;
      m_capacity[slot] = capacity;
      m_cleared[slot] = mustClear;
      m_shapes[slot] = shape;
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
