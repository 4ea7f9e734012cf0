#include "zor_core/serialization/reader.h"

namespace zor {

void ReaderLevel::init_This() { m_inputData = nullptr; }

void ReaderLevel::release_This() {
  if (m_inputData != nullptr) {
    m_inputData->release();
  }
}

void ReaderLevel::copy_This(const ReaderLevel& p_src) { setInputData(p_src.m_inputData); }

void ReaderLevel::setInputData(Array<unsigned char>* p_data) {
  if (p_data != nullptr) {
    p_data->addRef();
  }
  if (m_inputData != nullptr) {
    m_inputData->release();
  }
  m_inputData = p_data;
}

IObject* Reader::clone() const {
  Reader* copy = new Reader();
  copy->copyUnsafe(this);
  return copy;
}

}  // namespace zor
