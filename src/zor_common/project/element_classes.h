// The classes a restricted reader may make for an element's fields, as sets taken from the class
// rows: the 2D and 3D elements (what a canvas's root and an element's children may be: every
// project row whose class name ends in "Element2D" or "Element3D", and for 2D every gui row whose
// class name ends in "Widget", since a widget is a 2D element of a page's tree; both instances of
// a class template share its GUID), and the attributes of each kind (the kind's base class of the
// project rows and every row of the kind's module whose class name ends in "Attribute"). A new row
// joins its set by itself; any other class is refused by its GUID before it is made, and the
// refusal fails the read.
#pragma once

#include <cstdint>
#include <cstring>

#include "zor_common/base/guid.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/serialization/deserializer_trust.h"

namespace zor {

namespace ElementClasses {

struct Row {
  const char* m_name;
  GUID_t m_guid;
};

// The rows that carry a GUID, by the kind's own rule.
#define ZOR_ELEMENT_CLASSES_ENTRY(p_class, p_constant, p_text) {#p_class, ZOR_##p_constant##_CLASS_GUID},
#define ZOR_ELEMENT_CLASSES_ROW(p_kind, p_class, p_constant, p_text) \
  ZOR_CLASS_ROW_GUID_##p_kind(ZOR_ELEMENT_CLASSES_ENTRY, p_class, p_constant, p_text)
inline constexpr Row kProjectRows[] = {ZOR_CLASS_GUID_ROWS_PROJECT(ZOR_ELEMENT_CLASSES_ROW)};
inline constexpr Row kGraphicsRows[] = {ZOR_CLASS_GUID_ROWS_GRAPHICS(ZOR_ELEMENT_CLASSES_ROW)};
inline constexpr Row kPhysicsRows[] = {ZOR_CLASS_GUID_ROWS_PHYSICS(ZOR_ELEMENT_CLASSES_ROW)};
inline constexpr Row kGuiRows[] = {ZOR_CLASS_GUID_ROWS_GUI(ZOR_ELEMENT_CLASSES_ROW)};
#undef ZOR_ELEMENT_CLASSES_ROW
#undef ZOR_ELEMENT_CLASSES_ENTRY
inline constexpr uint32_t kProjectRowCount = sizeof(kProjectRows) / sizeof(kProjectRows[0]);
inline constexpr uint32_t kGraphicsRowCount = sizeof(kGraphicsRows) / sizeof(kGraphicsRows[0]);
inline constexpr uint32_t kPhysicsRowCount = sizeof(kPhysicsRows) / sizeof(kPhysicsRows[0]);
inline constexpr uint32_t kGuiRowCount = sizeof(kGuiRows) / sizeof(kGuiRows[0]);
inline constexpr uint32_t kOtherRowCount = kGraphicsRowCount > kPhysicsRowCount
                                               ? (kGraphicsRowCount > kGuiRowCount ? kGraphicsRowCount : kGuiRowCount)
                                               : (kPhysicsRowCount > kGuiRowCount ? kPhysicsRowCount : kGuiRowCount);

inline bool endsWith(const char* p_name, const char* p_suffix) {
  const size_t length = std::strlen(p_name);
  const size_t suffix = std::strlen(p_suffix);
  return length >= suffix && std::strcmp(p_name + length - suffix, p_suffix) == 0;
}

// The GUIDs of the project rows whose class name ends in p_projectSuffix (none for null), then of
// the p_count rows p_rows whose class name ends in p_rowsSuffix, in the rows' order.
struct Set {
  Set(const char* p_projectSuffix, const Row* p_rows = nullptr, uint32_t p_count = 0,
      const char* p_rowsSuffix = "") {
    for (const Row& row : kProjectRows) {
      if (p_projectSuffix != nullptr && endsWith(row.m_name, p_projectSuffix)) {
        m_guids[m_allowed.m_count++] = row.m_guid;
      }
    }
    for (uint32_t i = 0; i < p_count; ++i) {
      if (endsWith(p_rows[i].m_name, p_rowsSuffix)) {
        m_guids[m_allowed.m_count++] = p_rows[i].m_guid;
      }
    }
  }
  Set(const Set&) = delete;
  Set& operator=(const Set&) = delete;

  GUID_t m_guids[kProjectRowCount + kOtherRowCount];
  AllowedClasses m_allowed = {m_guids, 0, nullptr, TRUE};
};

}  // namespace ElementClasses

inline const AllowedClasses& zor_getElement2DClasses() {
  static const ElementClasses::Set s_set("Element2D", ElementClasses::kGuiRows, ElementClasses::kGuiRowCount,
                                         "Widget");
  return s_set.m_allowed;
}

inline const AllowedClasses& zor_getElement3DClasses() {
  static const ElementClasses::Set s_set("Element3D");
  return s_set.m_allowed;
}

// The graphics attributes: the project's "GraphicsAttribute" and the graphics module's attributes.
inline const AllowedClasses& zor_getGraphicsAttributeClasses() {
  static const ElementClasses::Set s_set("GraphicsAttribute", ElementClasses::kGraphicsRows,
                                         ElementClasses::kGraphicsRowCount, "Attribute");
  return s_set.m_allowed;
}

// The physics attributes: the project's "PhysicsAttribute" and the physics module's attributes.
inline const AllowedClasses& zor_getPhysicsAttributeClasses() {
  static const ElementClasses::Set s_set("PhysicsAttribute", ElementClasses::kPhysicsRows,
                                         ElementClasses::kPhysicsRowCount, "Attribute");
  return s_set.m_allowed;
}

// The audio attributes: the project's "AudioAttribute".
inline const AllowedClasses& zor_getAudioAttributeClasses() {
  static const ElementClasses::Set s_set("AudioAttribute");
  return s_set.m_allowed;
}

// What a file or a peer's document may hold at its outermost level: a page file its page, a
// widget file one widget of any widget class (the gui rows whose class name ends in "GuiPage" or
// "Widget"). The page's tree and a widget's children are held to the 2D elements above.
inline const AllowedClasses& zor_getGuiPageFileClasses() {
  static const ElementClasses::Set s_set(nullptr, ElementClasses::kGuiRows, ElementClasses::kGuiRowCount, "GuiPage");
  return s_set.m_allowed;
}

inline const AllowedClasses& zor_getWidgetFileClasses() {
  static const ElementClasses::Set s_set(nullptr, ElementClasses::kGuiRows, ElementClasses::kGuiRowCount, "Widget");
  return s_set.m_allowed;
}

// The resources a page or widget file carries in its embedded pack: its 2D templates (both
// instances share the GUID), its materials and its 2D image textures. What each resource holds,
// its own reader names; a class outside the set fails the read.
inline const AllowedClasses& zor_getPageResourceClasses() {
  static const GUID_t s_guids[] = {ZOR_TEMPLATE_2D_CLASS_GUID, ZOR_MATERIAL_CLASS_GUID, ZOR_IMAGE_TEXTURE_2D_CLASS_GUID};
  static const AllowedClasses s_set = {s_guids, sizeof(s_guids) / sizeof(s_guids[0]), nullptr, TRUE};
  return s_set;
}

// What the "embeddedResourcesPack" field of an element or a scene may hold: a resources pack, whose
// categories hold the resources of the set above. Another object there fails the read, so a pack
// that cannot be read is never lost without a word.
inline const AllowedClasses& zor_getEmbeddedPackClasses() {
  static const GUID_t s_pack = ZOR_RESOURCES_PACK_CLASS_GUID;
  static const AllowedClasses s_set = {&s_pack, 1, &zor_getPageResourceClasses(), TRUE};
  return s_set;
}

}  // namespace zor
