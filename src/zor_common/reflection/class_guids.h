// The class GUIDs of every framework class: one constant per class, shared by every module, every
// plug-in, every data file and every message, so a value once given never changes. A class
// template has one constant for all its instances; the registries tell the instances apart by
// the template type name. Beside them, the two data-format GUIDs that a data file's header
// carries.
//
// Each module's rows and constants live in a header of their own (class_guids_<module>.h), which
// code includes for the classes it names, so a new class recompiles what sees its module and not
// the framework; the table is their union in the framework's class order (class_guids.cpp). The
// constants are compile-time constants, so they are valid in code that runs during static
// initialisation too.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/guid.h"

// The GUID of a text in the canonical form "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" (lower- or
// upper-case digits), evaluated while compiling: a text of any other form does not compile.
consteval zor::GUID_t zor_makeGUID(const char (&p_text)[37]) {
  zor::GUID_t guid = {};
  size_t position = 0;
  for (size_t i = 0; i < 16; ++i) {
    if (position == 8 || position == 13 || position == 18 || position == 23) {
      if (p_text[position] != '-') {
        throw "a GUID text has a '-' after bytes 4, 6, 8 and 10";
      }
      ++position;
    }
    uint8_t value = 0;
    for (size_t digit = 0; digit < 2; ++digit, ++position) {
      const char c = p_text[position];
      uint8_t nibble = 0;
      if (c >= '0' && c <= '9') {
        nibble = static_cast<uint8_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        nibble = static_cast<uint8_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        nibble = static_cast<uint8_t>(c - 'A' + 10);
      } else {
        throw "a GUID text holds hexadecimal digits only";
      }
      value = static_cast<uint8_t>(value * 16 + nibble);
    }
    guid.m_bytes[i] = value;
  }
  return guid;
}

// A module's classes are listed once, one row each, in the order of the module's table slots:
//   p_row(KIND, ClassName, CONSTANT, "guid text")
// The kind says what the row makes. Where a column does not apply its text is "".
//   CLASS           a class GUID, a creation slot handing the class out as I<ClassName>, and the
//                   class registered by its name and its class GUID
//   OBJECT_SLOT     as CLASS, but the slot hands the class out as IObject (no interface of its own)
//   KEYED_12        a keyed collection family: one GUID, one slot and one registration per key
//   KEYED_11        the same without GUID_t keys
//   INTERFACE_ONLY  a creation slot only: the class answers with another class's name and GUID
//   BY_GUID         a class GUID, the interface I<ClassName> that its traits line creates by that
//                   GUID (no slot), and the class registered by its name and its class GUID
//   BY_NAME         a class GUID and the class registered, no slot and no interface of its own
//                   (created by name or GUID only)
//   BASE            a class GUID and the interface I<ClassName> with its wrapper, for a base class
//                   that this module does not register (another module makes it, or none does)
//   TEMPLATE_BY_NAME  a class template over each type of ZOR_FOR_EACH_TEMPLATE_INSTANCE (float,
//                   then double): one class GUID, the interface template I<ClassName><T> whose
//                   traits line (ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID) creates each instance by
//                   that GUID and the instance's template type name (no slot), its wrapper
//                   template W<ClassName><T>, and every instance registered by its name and by
//                   (class GUID, template type name)
//   TEMPLATE_CLASS  as CLASS for a class template over float and double: two slots, float first,
//                   handing the instances out as I<ClassName><float> and I<ClassName><double>, and
//                   both registered under the one GUID with the row's type names "float" and
//                   "double" (not the type name an instance reports)
//   RESERVED_CLASS  a class GUID and the slot of a CLASS row whose class is not built yet: the slot
//                   stays empty and nothing is registered
//   RESERVED_TEMPLATE  the same for a TEMPLATE_CLASS row: two empty slots
//   GUID_ONLY       a class GUID only: a base never made itself, or a class not built yet
//   FUNCTION        a slot holding one of the module's cross-module functions
// The kinds CLASS, INTERFACE_ONLY, KEYED_12, KEYED_11, BY_GUID, BASE and TEMPLATE_BY_NAME declare
// an interface with its wrapper (TEMPLATE_CLASS one in each instance); CLASS, OBJECT_SLOT,
// KEYED_12, KEYED_11, BY_GUID, BY_NAME, TEMPLATE_BY_NAME and TEMPLATE_CLASS register a class.
// From these rows come the GUID constants (here), the module's slot enum and table
// (application/module_slots.h) and its registration (runtime/module_registration.h).
#define ZOR_CLASS_ROW_GUID_CLASS(p_do, p_class, p_constant, p_text) p_do(p_class, p_constant, p_text)
#define ZOR_CLASS_ROW_GUID_OBJECT_SLOT(p_do, p_class, p_constant, p_text) p_do(p_class, p_constant, p_text)
#define ZOR_CLASS_ROW_GUID_KEYED_12(p_do, p_class, p_constant, p_text) p_do(p_class, p_constant, p_text)
#define ZOR_CLASS_ROW_GUID_KEYED_11(p_do, p_class, p_constant, p_text) p_do(p_class, p_constant, p_text)
#define ZOR_CLASS_ROW_GUID_BY_GUID(p_do, p_class, p_constant, p_text) p_do(p_class, p_constant, p_text)
#define ZOR_CLASS_ROW_GUID_BY_NAME(p_do, p_class, p_constant, p_text) p_do(p_class, p_constant, p_text)
#define ZOR_CLASS_ROW_GUID_BASE(p_do, p_class, p_constant, p_text) p_do(p_class, p_constant, p_text)
#define ZOR_CLASS_ROW_GUID_TEMPLATE_BY_NAME(p_do, p_class, p_constant, p_text) p_do(p_class, p_constant, p_text)
#define ZOR_CLASS_ROW_GUID_TEMPLATE_CLASS(p_do, p_class, p_constant, p_text) p_do(p_class, p_constant, p_text)
#define ZOR_CLASS_ROW_GUID_RESERVED_CLASS(p_do, p_class, p_constant, p_text) p_do(p_class, p_constant, p_text)
#define ZOR_CLASS_ROW_GUID_RESERVED_TEMPLATE(p_do, p_class, p_constant, p_text) p_do(p_class, p_constant, p_text)
#define ZOR_CLASS_ROW_GUID_GUID_ONLY(p_do, p_class, p_constant, p_text) p_do(p_class, p_constant, p_text)
#define ZOR_CLASS_ROW_GUID_INTERFACE_ONLY(p_do, p_class, p_constant, p_text)
#define ZOR_CLASS_ROW_GUID_FUNCTION(p_do, p_class, p_constant, p_text)

// Declares the constants of one module's rows that carry a GUID (ZOR_<constant>_CLASS_GUID) and
// the module's struct zor::<p_module>ClassGUIDs, whose member <constant> is the same value: a
// traits line names its row there, so the row is looked up only where the GUID is used.
#define ZOR_DECLARE_CLASS_GUID(p_class, p_constant, p_text) \
  inline constexpr zor::GUID_t ZOR_##p_constant##_CLASS_GUID = zor_makeGUID(p_text);
#define ZOR_DECLARE_CLASS_GUID_MEMBER(p_class, p_constant, p_text) \
  static constexpr const GUID_t& p_constant = ZOR_##p_constant##_CLASS_GUID;
#define ZOR_DECLARE_CLASS_GUID_ROW(p_kind, p_class, p_constant, p_text) \
  ZOR_CLASS_ROW_GUID_##p_kind(ZOR_DECLARE_CLASS_GUID, p_class, p_constant, p_text)
#define ZOR_DECLARE_CLASS_GUID_MEMBER_ROW(p_kind, p_class, p_constant, p_text) \
  ZOR_CLASS_ROW_GUID_##p_kind(ZOR_DECLARE_CLASS_GUID_MEMBER, p_class, p_constant, p_text)
#define ZOR_DECLARE_MODULE_CLASS_GUIDS(p_module, p_rows) \
  p_rows(ZOR_DECLARE_CLASS_GUID_ROW)                     \
  namespace zor {                                        \
  struct p_module##ClassGUIDs {                          \
    p_rows(ZOR_DECLARE_CLASS_GUID_MEMBER_ROW)            \
  };                                                     \
  }

// The format of a data file's payload. Raw shares its 16 bytes with the class GUID of Object.
#define ZOR_RAW_FORMAT_GUID_TEXT "98880ce6-8e7d-4d88-89a8-8a97997c03b1"
#define ZOR_ZBF_FORMAT_GUID_TEXT "b136dd6d-3d1d-45e6-81ab-6897c140739b"
inline constexpr zor::GUID_t ZOR_RAW_FORMAT_GUID = zor_makeGUID(ZOR_RAW_FORMAT_GUID_TEXT);
inline constexpr zor::GUID_t ZOR_ZBF_FORMAT_GUID = zor_makeGUID(ZOR_ZBF_FORMAT_GUID_TEXT);

namespace zor {

// One row of the class-GUID table.
struct ClassGUIDEntry {
  const char* m_className;
  const char* m_text;
  const GUID_t* m_guid;
};

static_assert(sizeof(ClassGUIDEntry) == 3 * sizeof(void*), "a row is three addresses");

}  // namespace zor

// The rows of the table in its order; *p_count receives their number.
const zor::ClassGUIDEntry* zor_getClassGUIDTable(size_t* p_count);
