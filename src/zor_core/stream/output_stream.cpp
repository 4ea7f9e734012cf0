#include "zor_core/stream/output_stream.h"

namespace zor {

bool_t zor_writeStreamLine(IOutputStream* p_stream, const String& p_text) {
  if (!p_stream->writeString(p_text)) {
    return FALSE;
  }
  static const String s_newline("\n");
  return p_stream->writeString(s_newline);
}

}  // namespace zor
