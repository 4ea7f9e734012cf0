/*
 * Gives the text writer level empty init and release steps, and clones through copyUnsafe.
 */
#include "zor_core/serialization/text_writer.h"

namespace zor {

void TextWriterLevel::init_This() {}

void TextWriterLevel::release_This() {}

IObject* TextWriter::clone() const {
  TextWriter* copy = new TextWriter();
  copy->copyUnsafe(this);
  return copy;
}

}  // namespace zor
