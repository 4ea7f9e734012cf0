// The String operations whose results are containers: comma-separated pieces, nested directory
// prefixes and the field-name tables of reflection.
#include <cstdlib>

#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/text/string.h"

namespace zor {

namespace {

// The number returned for a name that is not a case.
const unsigned int UNKNOWN_CASE = 0xFFFFFFFFu;

// A parent that is only the root separator has no directory name above it.
bool isRootSeparator(const String& p_path) {
  return p_path.getLength() == 1 && (p_path.getData()[0] == '/' || p_path.getData()[0] == '\\');
}

}  // namespace

void String::parseCsvString(char p_separator, List<String>& p_out) const {
  const char* data = getData();
  const size_t length = getLength();
  size_t position = 0;
  if (!searchCharacter(p_separator, FALSE, FALSE, position)) {
    p_out.pushBack(*this);
    return;
  }
  size_t pieceStart = 0;
  for (size_t i = 0; i < length; ++i) {
    if (data[i] != p_separator) {
      continue;
    }
    if (i > pieceStart) {
      p_out.pushBack(newFromBytes(data + pieceStart, i - pieceStart));
    }
    pieceStart = i + 1;
    // One blank directly after a separator belongs to the separator, not to the next piece.
    if (pieceStart < length && data[pieceStart] == ' ') {
      ++pieceStart;
      ++i;
    }
  }
  if (pieceStart < length) {
    p_out.pushBack(newFromBytes(data + pieceStart, length - pieceStart));
  }
}

void String::getNestedDirectories(List<String>& p_out) const {
  String current(*this);
  for (;;) {
    String parent;
    String name = current.getDirectoryName(&parent);
    p_out.pushFront(parent + name);
    if (parent.getLength() == 0 || isRootSeparator(parent)) {
      return;
    }
    current = parent;
  }
}

HashMap<String, unsigned int>* String::createMapOfStringCases(unsigned int p_count, const char** p_names) {
  HashMap<String, unsigned int>* cases = new HashMap<String, unsigned int>();
  for (unsigned int i = 0; i < p_count; ++i) {
    cases->pushBack(String(p_names != nullptr ? p_names[i] : nullptr), i, nullptr);
  }
  return cases;
}

unsigned int String::getCaseFromString(const String& p_name, unsigned int& p_index,
                                       const HashMap<String, unsigned int>& p_cases) {
  auto found = p_cases.findConst(p_name);
  if (found != p_cases.endConst()) {
    return found->m_second;
  }
  size_t open = 0;
  size_t close = 0;
  if (!p_name.searchCharacter('[', FALSE, FALSE, open)) {
    return UNKNOWN_CASE;
  }
  String afterOpen = newFromBytes(p_name.getData() + open + 1, p_name.getLength() - open - 1);
  if (!afterOpen.searchCharacter(']', FALSE, FALSE, close)) {
    return UNKNOWN_CASE;
  }
  String indexedName = newFromBytes(p_name.getData(), open);
  indexedName += "[i]";
  found = p_cases.findConst(indexedName);
  if (found == p_cases.endConst()) {
    return UNKNOWN_CASE;
  }
  p_index = static_cast<unsigned int>(strtol(afterOpen.getData(), nullptr, 10));
  return found->m_second;
}

}  // namespace zor
