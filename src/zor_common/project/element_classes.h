// The classes of the project's 2D elements and of its 3D elements, as sets for a restricted
// reader: what a canvas's root and an element's children may be. They are taken from the project
// rows, every class whose name ends in "Element2D" or "Element3D" (both instances of a class
// template share its GUID), so a new element row is held with its kind; any other class is
// refused by its GUID before it is made, and the refusal fails the read.
#pragma once

#include <cstdint>
#include <cstring>

#include "zor_common/base/guid.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/serialization/deserializer_trust.h"

namespace zor {

namespace ElementClasses {

struct Row {
  const char* m_name;
  GUID_t m_guid;
};

#define ZOR_ELEMENT_CLASSES_ROW(p_kind, p_class, p_constant, p_text) {#p_class, ZOR_##p_constant##_CLASS_GUID},
inline constexpr Row kProjectRows[] = {ZOR_CLASS_GUID_ROWS_PROJECT(ZOR_ELEMENT_CLASSES_ROW)};
#undef ZOR_ELEMENT_CLASSES_ROW
inline constexpr uint32_t kProjectRowCount = sizeof(kProjectRows) / sizeof(kProjectRows[0]);

// The GUIDs of the rows whose class name ends in p_suffix, in the rows' order.
struct Set {
  explicit Set(const char* p_suffix) {
    const size_t suffix = std::strlen(p_suffix);
    for (const Row& row : kProjectRows) {
      const size_t length = std::strlen(row.m_name);
      if (length >= suffix && std::strcmp(row.m_name + length - suffix, p_suffix) == 0) {
        m_guids[m_allowed.m_count++] = row.m_guid;
      }
    }
  }
  Set(const Set&) = delete;
  Set& operator=(const Set&) = delete;

  GUID_t m_guids[kProjectRowCount];
  AllowedClasses m_allowed = {m_guids, 0, nullptr, TRUE};
};

}  // namespace ElementClasses

inline const AllowedClasses& zor_getElement2DClasses() {
  static const ElementClasses::Set s_set("Element2D");
  return s_set.m_allowed;
}

inline const AllowedClasses& zor_getElement3DClasses() {
  static const ElementClasses::Set s_set("Element3D");
  return s_set.m_allowed;
}

}  // namespace zor
