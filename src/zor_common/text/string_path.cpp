// File-path operations on a String. Both "/" and "\\" separate path components; a path that holds
// a "\\" anywhere is taken as a "\\" path, so mixed paths split at their last "\\".
#include "zor_common/text/string.h"

namespace zor {

namespace {

// The offset of the last separator, "\\" first and "/" only when there is no "\\".
bool_t findLastSeparator(const String& p_path, size_t& p_position) {
  if (p_path.searchCharacter('\\', TRUE, FALSE, p_position)) {
    return TRUE;
  }
  return p_path.searchCharacter('/', TRUE, FALSE, p_position);
}

}  // namespace

String String::getDirectoryPath() const {
  size_t position = 0;
  if (!findLastSeparator(*this, position)) {
    return String();
  }
  return newFromBytes(getData(), position + 1);
}

String String::getFileName(String* p_directory) const {
  size_t position = 0;
  if (!findLastSeparator(*this, position)) {
    return *this;
  }
  String name = newFromBytes(getData() + position + 1, getLength() - position - 1);
  if (p_directory != nullptr) {
    *p_directory = newFromBytes(getData(), position + 1);
  }
  return name;
}

String String::getDirectoryName(String* p_parent) const {
  size_t position = 0;
  if (!findLastSeparator(*this, position)) {
    return String();
  }
  return newFromBytes(getData(), position).getFileName(p_parent);
}

bool_t String::isAbsolutePath() const { return getLength() != 0 && getData()[0] == '/' ? TRUE : FALSE; }

void String::setCoherentPathSlashes() {
  char* data = getMutableData();
  const size_t length = getLength();
  for (size_t i = 0; i < length; ++i) {
    if (data[i] == '\\') {
      data[i] = '/';
    }
  }
}

void String::normalizeDirectoryPath() {
  const size_t length = getLength();
  if (length == 0 || (getData()[length - 1] != '/' && getData()[length - 1] != '\\')) {
    pushBackAsciiCharacter('/');
  }
  setCoherentPathSlashes();
}

}  // namespace zor
