// InputStream, the base of every input stream: a stream with no data of its own (every read and
// seek is refused) and the line reading that every input stream builds on its own readString and
// seek. InputStreamT<I> is that level over any interface derived from IInputStream, so the file
// and memory input streams derive from it; InputStream is the class created for IInputStream.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/stream/i_input_stream.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_level.h"
#include "zor_core/stream/stream_level.h"
#include "zor_core/stream/stream_text.h"

namespace zor {

// Holds nothing but its companion.
struct InputStreamLevel : ObjectIdentityLevelSteps {
  void init_This() {}
  void release_This() {}
};

template <typename I>
class InputStreamT : public ObjectLevelT<InputStreamT<I>, ObjectT<I>, InputStreamLevel> {
 public:
  uint64_t readBytes(void*, uint64_t) override { return 0; }
  bool_t readString(String&, uint64_t) override { return FALSE; }
  bool_t readLine(String& p_line) override { return zor_readStreamLine(this, p_line); }
  uint64_t tell() override { return 0; }
  bool_t seek(int64_t, int) override { return FALSE; }
  bool_t isSeekAvailable() const override { return FALSE; }
  InputStreamReserved* getInputStreamReserved() const override { return this->getLevelReserved(); }
};

class InputStream : public InputStreamT<IInputStream> {
 public:
  IObject* clone() const override { return zor_cloneStream(this); }
};

}  // namespace zor
