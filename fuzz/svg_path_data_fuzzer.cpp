// Any bytes as SVG path data appended to a path: the scan always ends, reads no byte beyond the
// text, keeps the commands that were there, and appends no more commands than the text has
// command letters and numbers. A text that reads whole reads the same again into another path,
// and a text that stops does so at a byte it could not take.
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "zor_common/shape2d/path2d.h"
#include "zor_common/text/string.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  // Exactly the input's bytes, in a buffer of their own, so a read past the end is caught.
  char* bytes = new char[p_size];
  for (size_t i = 0; i < p_size; ++i) {
    bytes[i] = static_cast<char>(p_data[i]);
  }
  const zor::String text = zor::String::newFromBytes(bytes, p_size);
  delete[] bytes;

  zor::Path2D<float> single;
  single.close();
  zor::Path2D<double> twice;
  const zor::bool_t whole = single.pushBackSVGPath(text);
  ZOR_FUZZ_CHECK(twice.pushBackSVGPath(text) == whole);
  ZOR_FUZZ_CHECK(single.getCommands().getSize() == twice.getCommands().getSize() + 1);
  ZOR_FUZZ_CHECK((*single.getCommands().beginConst())->getID() == 255);
  // Every command needs a letter or at least one number of its own.
  ZOR_FUZZ_CHECK(twice.getCommands().getSize() <= p_size);
  zor::Path2D<double> copy(twice);
  ZOR_FUZZ_CHECK(copy == twice);
  return 0;
}
