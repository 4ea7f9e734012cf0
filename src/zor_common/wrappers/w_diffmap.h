// The wrapper level of IDiffmap, the difference map, for classes of other modules that extend it:
// each own operation forwards to the inner object with the same arguments and returns its result
// unchanged. WDiffmapT<I, B> is that level for a class handed out as I that wraps a B; WDiffmap
// wraps and is handed out as IDiffmap itself. The inner object is the picture module's Diffmap,
// created by its class GUID.
//
// Its level services run on the inner object's companion for Diffmap: init_This and release_This on
// that level only, the copy, read and write forms on every level of the inner object up to it, base
// level first.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/runtime/class_guids.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/i_diffmap.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapped_object_by_class_guid.h"

namespace zor {

template <typename I, typename B = I>
class WDiffmapT : public WObjectT<I, B> {
 public:
  bool_t init(uint32_t p_imageWidth, uint32_t p_imageHeight, uint32_t p_blockWidth, uint32_t p_blockHeight,
              uint8_t p_value) override {
    return this->m_interfaceObject->init(p_imageWidth, p_imageHeight, p_blockWidth, p_blockHeight, p_value);
  }
  void clearValue(uint8_t p_value) override { this->m_interfaceObject->clearValue(p_value); }
  bool_t changeSize(uint32_t p_imageWidth, uint32_t p_imageHeight) override {
    return this->m_interfaceObject->changeSize(p_imageWidth, p_imageHeight);
  }
  void setAllocationModel(uint32_t p_allocCondition, uint32_t p_allocStep) override {
    this->m_interfaceObject->setAllocationModel(p_allocCondition, p_allocStep);
  }
  bool_t convert(IDiffmap* p_dst, uint8_t p_value) const override {
    return this->m_interfaceObject->convert(p_dst, p_value);
  }
  bool_t isEmpty() const override { return this->m_interfaceObject->isEmpty(); }
  void convertIntoRects(Array<Rect<int>>& p_rects, uint8_t p_preserve) override {
    this->m_interfaceObject->convertIntoRects(p_rects, p_preserve);
  }
  void drawSingleRect(const Rect<int>& p_rect, uint8_t p_value) override {
    this->m_interfaceObject->drawSingleRect(p_rect, p_value);
  }
  void drawMultipleRects(const Array<Rect<int>>& p_rects, uint8_t p_value) override {
    this->m_interfaceObject->drawMultipleRects(p_rects, p_value);
  }
  bool_t drawDiffmap(IDiffmap* p_src, uint8_t p_value) override {
    return this->m_interfaceObject->drawDiffmap(p_src, p_value);
  }
  IDiffmap* createSlice(uint32_t p_first, uint32_t p_last) override {
    return this->m_interfaceObject->createSlice(p_first, p_last);
  }
  void printToLog(LogLevelEnum p_level, bool_t p_echo) override {
    this->m_interfaceObject->printToLog(p_level, p_echo);
  }
  uint32_t getNumOfBlocks() const override { return this->m_interfaceObject->getNumOfBlocks(); }
  uint32_t getImageWidth() const override { return this->m_interfaceObject->getImageWidth(); }
  uint32_t getImageHeight() const override { return this->m_interfaceObject->getImageHeight(); }
  uint32_t getHBlocks() const override { return this->m_interfaceObject->getHBlocks(); }
  uint32_t getVBlocks() const override { return this->m_interfaceObject->getVBlocks(); }
  uint32_t getBlockWidth() const override { return this->m_interfaceObject->getBlockWidth(); }
  uint32_t getBlockHeight() const override { return this->m_interfaceObject->getBlockHeight(); }
  uint8_t* getData() const override { return this->m_interfaceObject->getData(); }
  uint64_t getSize() const override { return this->m_interfaceObject->getSize(); }
  DiffmapReserved* getDiffmapReserved() const override { return this->m_interfaceObject->getDiffmapReserved(); }

  // Creates the Diffmap once, by its class GUID, and makes this object its TLI object; a second
  // call keeps the first inner object. Without the picture classes the process ends.
  void initObjectInterface() {
    if (!zor_initWrappedObjectByClassGUID(this->m_interfaceObject, this, ZOR_DIFFMAP_CLASS_GUID)) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "interfaceDiffmap != NULL");
    }
  }

  void init_This() { this->m_interfaceObject->getDiffmapReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getDiffmapReserved()->release_This(); }
  void copy_Backwards(const WDiffmapT* p_src) {
    if (p_src == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_src != NULL");
    }
    this->m_interfaceObject->getDiffmapReserved()->copy_This(p_src->m_interfaceObject);
  }
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {
    return this->m_interfaceObject->getDiffmapReserved()->readSerialized_This(p_deserializer);
  }
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                   bool_t& p_flag) {
    return this->m_interfaceObject->getDiffmapReserved()->writeSerialized_This(p_serializer, p_attributePass,
                                                                               p_structurePass, p_flag);
  }
};

typedef WDiffmapT<IDiffmap> WDiffmap;

}  // namespace zor
