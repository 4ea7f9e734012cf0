// What a text object document (XML or JSON) must hold throughout before any of it is read: UTF-8
// characters by the parsers' own rule, and no control character that XML does not allow (every
// one below 0x20 but the tab, the line feed and the carriage return). The parsers are lenient by
// design and stop at the first character their rule refuses, keeping what came before; a reader
// that took that tree as the document would load a state, a page or a project cut at a damaged
// byte and save it over the whole. A NUL would likewise cut the string it stands in, since
// strings end at their first NUL. So the document is refused as a whole instead.
#pragma once

#include <cstddef>

#include "zor_common/base/types.h"

namespace zor {

// TRUE when the p_size bytes at p_data are such a document; otherwise FALSE, with a warning in
// the name of p_function that gives the offending byte and its offset.
bool_t zor_checkTextDocumentCharacters(const char* p_data, size_t p_size, const char* p_function);

}  // namespace zor
