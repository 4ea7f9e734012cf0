/*
 * Types the clipboard's text as keyboard events in one task run. The text is read once and
 * measured in characters, then walked by byte offsets; each character is cut out and handed to
 * sendKeyboardEvent as a press and then a release.
 */
#include "apps/vyxviewer/input/clipboard_typing.h"

#include "apps/vyxviewer/input/input_forwarding.h"
#include "apps/vyxviewer/process/viewer.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/os/time.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/system/i_clipboard_manager.h"
#include "zor_common/text/string.h"

namespace vyx {

using namespace zor;

void asyncSendClipboardChars(AsyncData*, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_taskQueue != NULL);
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr || viewer->m_clipboardManager == nullptr || viewer->connection() == nullptr) {
    return;
  }
  IClipboardManager* clipboard = viewer->m_clipboardManager;
  String text;
  if (!clipboard->isStringAvailableFromClipboard() || !clipboard->getStringFromClipboard(text)) {
    return;
  }
  // The limit counts characters, not bytes, so text with multi-byte characters may exceed 80 bytes
  // and still be typed.
  const size_t count = text.getLengthInCharacters(FALSE);
  if (count == 0 || count > kMaxClipboardTypingCharacters) {
    return;
  }
  for (size_t at = 0; at < text.getLength();) {
    const size_t next = text.getNextCharacterPositionInBytes(at);
    // A position that does not advance would repeat the same step for ever or wrap next - at
    // around, so it ends the run.
    if (next <= at) {
      break;
    }
    const String character = String::newFromBytes(text.getData() + at, next - at);
    sendKeyboardEvent(*viewer, character, TRUE, FALSE);
    zor_sleep(25000);
    sendKeyboardEvent(*viewer, character, FALSE, FALSE);
    zor_sleep(25000);
    at = next;
  }
}

}  // namespace vyx
