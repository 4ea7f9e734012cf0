#include "zor_core/serialization/zbf_format.h"

namespace zor {

ZbfStructureReadingKey::~ZbfStructureReadingKey() {
  // A field can be reachable through both containers (the reader files each field in both), or
  // through one only (the writer's, or a reader's field whose name was already taken), so the
  // by-index entries are deleted only when the by-name map does not hold that same field.
  for (size_t i = 0; i < m_fieldsByIndex.getSize(); ++i) {
    ZbfStructureField* field = m_fieldsByIndex[i];
    if (field == nullptr) {
      continue;
    }
    HashMap<String, ZbfStructureField*>::iterator found = m_fieldsByName.find(field->m_name);
    if (found == m_fieldsByName.end() || found->m_second != field) {
      delete field;
    }
  }
  for (HashMap<String, ZbfStructureField*>::iterator it = m_fieldsByName.begin(); it != m_fieldsByName.end(); ++it) {
    delete it->m_second;
  }
}

}  // namespace zor
