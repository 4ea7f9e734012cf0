/*
 * Keeps the writer's counted reference to its output array: setOutputData and release_This each
 * drop the reference held, while getOutputData takes another one only on request, which the caller
 * must then release.
 */
#include "zor_core/serialization/writer.h"

namespace zor {

void WriterLevel::init_This() { m_outputData = nullptr; }

void WriterLevel::release_This() {
  if (m_outputData != nullptr) {
    m_outputData->release();
  }
}

Array<unsigned char>* WriterLevel::getOutputData(bool_t p_addRef) const {
  if (p_addRef && m_outputData != nullptr) {
    m_outputData->addRef();
  }
  return m_outputData;
}

void WriterLevel::setOutputData(Array<unsigned char>* p_data) {
  if (p_data != nullptr) {
    p_data->addRef();
  }
  if (m_outputData != nullptr) {
    m_outputData->release();
  }
  m_outputData = p_data;
}

IObject* Writer::clone() const {
  Writer* copy = new Writer();
  copy->copyUnsafe(this);
  return copy;
}

}  // namespace zor
