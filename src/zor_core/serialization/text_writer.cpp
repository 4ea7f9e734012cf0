#include "zor_core/serialization/text_writer.h"

namespace zor {

void TextWriterLevel::init_This() {}

void TextWriterLevel::release_This() {}

void TextWriterLevel::copy_This(const TextWriterLevel&) {}

bool_t TextWriterLevel::readSerialized_This(IDeserializer*) { return TRUE; }

bool_t TextWriterLevel::writeSerialized_This(ISerializer*, bool_t, bool_t, bool_t&) { return TRUE; }

IObject* TextWriter::clone() const {
  TextWriter* copy = new TextWriter();
  copy->copyUnsafe(this);
  return copy;
}

}  // namespace zor
