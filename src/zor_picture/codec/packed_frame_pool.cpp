#include "zor_picture/codec/packed_frame_pool.h"

#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/zor_threading/mutex_guard.h"

namespace zor {

namespace {

void clearFields(IPackedFrameData* p_frame) {
  PackedFrameDataReserved* reserved = p_frame->getPackedFrameDataReserved();
  reserved->setWidth(0);
  reserved->setHeight(0);
  reserved->setVideoFrameID(0);
  reserved->setUncompressedSize(0);
  reserved->setDiffmap(nullptr);
  Array<uint8_t>* bytes = reserved->getMutablePackedData();
  if (bytes->isFixedSizeDataBound()) {
    // Someone else's bytes were only lent: forgotten, never written.
    bytes->bindFixedSizeData(nullptr, 0);
    return;
  }
  (void)bytes->setAllocationModel(Array<uint8_t>::ALLOC_CONDITION_GROW_ONLY, Array<uint8_t>::ALLOC_STEP_DOUBLE);
  (void)bytes->resize(0);
}

}  // namespace

PackedFramePool::~PackedFramePool() { clear(); }

IPackedFrameData* PackedFramePool::acquire() {
  IPackedFrameData* reused = nullptr;
  {
    MutexGuard guard(m_lock);
    for (IPackedFrameData* frame : m_frames) {
      // The pool's reference is the only one (a count of 0 is one holder), so nobody else can
      // take one until the frame is handed out; the full ordering of the count makes the last
      // holder's reads of the bytes come before they are written again.
      if (frame != nullptr && frame->getRefCount() == 0) {
        reused = frame;
        reused->addRef();
        break;
      }
    }
  }
  if (reused != nullptr) {
    clearFields(reused);
    return reused;
  }
  IPackedFrameData* made = zor_createObjectAs<IPackedFrameData>(ZOR_PACKED_FRAME_DATA_CLASS_GUID);
  ZOR_ASSERT(made != NULL);
  clearFields(made);
  MutexGuard guard(m_lock);
  for (IPackedFrameData*& slot : m_frames) {
    if (slot == nullptr) {
      slot = made;
      made->addRef();
      break;
    }
  }
  return made;
}

void PackedFramePool::clear() {
  IPackedFrameData* frames[SLOTS] = {};
  {
    MutexGuard guard(m_lock);
    for (uint32_t slot = 0; slot < SLOTS; ++slot) {
      frames[slot] = m_frames[slot];
      m_frames[slot] = nullptr;
    }
  }
  for (IPackedFrameData* frame : frames) {
    if (frame != nullptr) {
      frame->release();
    }
  }
}

}  // namespace zor
