// Types the local clipboard's text into the server one key at a time, for programs there that
// take no pasted text: each character pressed and released 25 ms apart. At most 80 characters, so
// a typing run ends within 4 s.
#pragma once

#include "zor_common/zor_threading/task_queue.h"

namespace vyx {

// The longest text typed.
constexpr size_t kMaxClipboardTypingCharacters = 80;

// A task queued to run on a thread of its own, without data: types the clipboard's text when there
// is a clipboard, a connection and a text of 1 to kMaxClipboardTypingCharacters characters.
void asyncSendClipboardChars(zor::AsyncData* p_asyncData, zor::TaskQueue* p_taskQueue);

}  // namespace vyx
