// OutputStream, the base of every output stream: a stream with no data of its own (every write
// and seek is refused) and the line writing that every output stream builds on its own
// writeString. OutputStreamT<I> is that level over any interface derived from IOutputStream, so
// the file and memory output streams derive from it; OutputStream is the class created for
// IOutputStream.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/stream/i_output_stream.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_level.h"
#include "zor_core/stream/stream_level.h"

namespace zor {

// Holds nothing but its companion.
struct OutputStreamLevel : ObjectIdentityLevelSteps {
  void init_This() {}
  void release_This() {}
};

// The newline goes out only after the text did, so an empty text writes nothing at all.
[[nodiscard]] bool_t zor_writeStreamLine(IOutputStream* p_stream, const String& p_text);

template <typename I>
class OutputStreamT : public ObjectLevelT<OutputStreamT<I>, ObjectT<I>, OutputStreamLevel> {
 public:
  uint64_t writeBytes(const void*, uint64_t) override { return 0; }
  bool_t writeString(const String&) override { return FALSE; }
  bool_t writeLine(const String& p_text) override { return zor_writeStreamLine(this, p_text); }
  uint64_t tell() override { return 0; }
  bool_t seek(int64_t, int) override { return FALSE; }
  bool_t isSeekAvailable() const override { return FALSE; }
  void flush() override {}
  OutputStreamReserved* getOutputStreamReserved() const override { return this->getLevelReserved(); }
};

class OutputStream : public OutputStreamT<IOutputStream> {
 public:
  IObject* clone() const override { return zor_cloneStream(this); }
};

}  // namespace zor
