#include "zor_core/serialization/binary_writer.h"

namespace zor {

void BinaryWriterLevel::init_This() {}

void BinaryWriterLevel::release_This() { m_bytesStream.clear(); }

void BinaryWriterLevel::copy_This(const BinaryWriterLevel&) {}

bool_t BinaryWriterLevel::readSerialized_This(IDeserializer*) { return TRUE; }

bool_t BinaryWriterLevel::writeSerialized_This(ISerializer*, bool_t, bool_t, bool_t&) { return TRUE; }

IObject* BinaryWriter::clone() const {
  BinaryWriter* copy = new BinaryWriter();
  copy->copyUnsafe(this);
  return copy;
}

}  // namespace zor
