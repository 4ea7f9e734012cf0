/*
 * Clears the binary writer's byte stream on release and clones a writer through copyUnsafe.
 */
#include "zor_core/serialization/binary_writer.h"

namespace zor {

void BinaryWriterLevel::init_This() {}

void BinaryWriterLevel::release_This() { m_bytesStream.clear(); }

IObject* BinaryWriter::clone() const {
  BinaryWriter* copy = new BinaryWriter();
  copy->copyUnsafe(this);
  return copy;
}

}  // namespace zor
