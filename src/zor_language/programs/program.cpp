/*
 * Keeps the three serialization keys of the program levels in one place, each string built on
 * first use.
 */
#include "zor_language/programs/program.h"

namespace zor {

const String& zor_getProgramNameKey() {
  static const String s_key("name");
  return s_key;
}

const String& zor_getProgramContentKey() {
  static const String s_key("content");
  return s_key;
}

const String& zor_getProgramTypeKey() {
  static const String s_key("type");
  return s_key;
}

}  // namespace zor
