/*
 * Supplies the byte stream's release and copy steps for the binary reader, and a clone that goes
 * through copyUnsafe into a fresh reader.
 */
#include "zor_core/serialization/binary_reader.h"

namespace zor {

void BinaryReaderLevel::init_This() {}

void BinaryReaderLevel::release_This() { m_bytesStream.clear(); }

void BinaryReaderLevel::copy_This(const BinaryReaderLevel& p_src) {
  m_bytesStream.setInputData(p_src.m_bytesStream.getInputData());
}

IObject* BinaryReader::clone() const {
  BinaryReader* copy = new BinaryReader();
  copy->copyUnsafe(this);
  return copy;
}

}  // namespace zor
