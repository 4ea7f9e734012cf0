// How the text writers (XML, JSON) put their text into the writer part's output array, and how
// they find the line breaks of a value that they write over several lines.
#pragma once

#include <cstddef>

#include "zor_common/containers/array.h"
#include "zor_common/text/string.h"

namespace zor {

void zor_writeTextBytes(Array<unsigned char>* p_out, const char* p_text, size_t p_length);

// p_text ends at its NUL.
void zor_writeText(Array<unsigned char>* p_out, const char* p_text);

void zor_writeTextString(Array<unsigned char>* p_out, const String& p_text);

// The next break at or after p_from: the next line feed, or when none is left the next carriage
// return; null when neither is left.
const char* zor_findNextLineBreak(const char* p_from, const char* p_end);

}  // namespace zor
