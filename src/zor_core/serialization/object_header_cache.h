// The class of the last object header that a raw or zbf document wrote or read, so that a run of
// objects of one class converts its name and its GUID once: the class name with its stored base64
// text, and the class GUID with its text. Cleared whenever the document's state is.
#pragma once

#include <cstdint>
#include <cstring>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/serialization/base64.h"
#include "zor_common/text/string.h"

namespace zor {

struct ObjectHeaderCache {
  String m_className;
  String m_classNameText;
  GUID_t m_classGUID{};
  String m_classGUIDText;

  void clear() {
    m_className = "";
    m_classNameText = "";
    m_classGUID = GUID_t();
    m_classGUIDText = "";
  }

  // Writing: the stored text of p_className, encoded only when the class changed.
  const String& getNameText(const String& p_className) {
    if (!(p_className == m_className) || m_classNameText.getLength() == 0) {
      zor_encodeStringBase64(p_className, m_classNameText);
      m_className = p_className;
    }
    return m_classNameText;
  }

  // Reading: whether the p_length bytes at p_text are the stored text of the last class name.
  bool_t isLastNameText(const char* p_text, uint32_t p_length) const {
    return m_classNameText.getLength() == p_length && std::memcmp(m_classNameText.getData(), p_text, p_length) == 0;
  }
  void setName(const String& p_className, const char* p_text, uint32_t p_length) {
    m_className = p_className;
    m_classNameText = String(p_text, p_length);
  }

  // Reading: the text of p_classGUID, made only when the GUID changed.
  const String& getGUIDText(const GUID_t& p_classGUID) {
    if (!(p_classGUID == m_classGUID) || m_classGUIDText.getLength() == 0) {
      m_classGUIDText = String::newFromGUID(p_classGUID);
      m_classGUID = p_classGUID;
    }
    return m_classGUIDText;
  }
};

}  // namespace zor
