// How every part of the system creates framework objects without knowing the module that
// implements them: allocators registered by class name and by (class GUID, template type name)
// in the application data, creation by interface through the module function tables, and the
// registry of plain variables of class types by type name. A plug-in adopts the host's
// application data, so what it registers is created by the host through the same calls.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/reflection/unknown_variables.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/module_function_table.h"
#include "zor_common/text/string.h"

namespace zor {

class IObject;
class WrappedString;
class IListOfObjects;

}  // namespace zor

// ---- Allocators ----

// A new default-constructed T handed out as IObject (counter 0, owned by the caller).
template <typename T>
zor::IObject* zor_objectAllocator() {
  return new T();
}

// A new default-constructed value of T; the caller deletes it.
template <typename T>
void* zor_unknownVariableAllocator() {
  return new T();
}

// The entry a module stores in its table for interface I: a new implementation object T handed
// out as I.
template <typename I, typename T>
I* zor_interfaceAllocator() {
  return new T();
}

// ---- Object accessors: direct calls of the object's own operations, argument unchecked ----

const zor::String& zor_getClassName(const zor::IObject* p_object);
const zor::GUID_t& zor_getClassGUID(const zor::IObject* p_object);
const zor::String& zor_getClassTemplateTypeName(const zor::IObject* p_object);
void zor_releaseObject(zor::IObject* p_object);

// ---- Registration ----

// Enters p_allocator under p_sample's class name and under its (class GUID, template type name),
// each unless present, under the objects lock. A key already taken by another allocator keeps its
// first one and logs a WARN line. The non-template half of zor_addObjectAllocator.
void zor_registerObjectAllocator(zor::ApplicationData* p_applicationData, const zor::IObject* p_sample,
                                 zor::ObjectAllocator_FUNC p_allocator);
// The same with p_typeName in the key in place of the sample's template type name.
void zor_registerObjectAllocatorAs(zor::ApplicationData* p_applicationData, const zor::IObject* p_sample,
                                   const zor::String& p_typeName, zor::ObjectAllocator_FUNC p_allocator);
// Enters p_allocator under p_typeName unless present, under the variables lock; a name already taken
// by another allocator keeps its first one and logs a WARN line.
void zor_registerUnknownVariableAllocator(zor::ApplicationData* p_applicationData, const zor::String& p_typeName,
                                          zor::VariableAllocator_FUNC p_allocator);

// Registers T by its class name and by its (class GUID, template type name), found on a
// temporary instance. A key already present keeps its first allocator (see
// zor_registerObjectAllocator). Expanded in the
// registering module, whose name its log line carries.
template <typename T>
void zor_addObjectAllocator() {
  zor::IObject* instance = zor_objectAllocator<T>();
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot create object from name %s", zor_getClassName(instance).getData());
    zor_releaseObject(instance);
    return;
  }
  zor_registerObjectAllocator(appData, instance, &zor_objectAllocator<T>);
  zor_releaseObject(instance);
}

// Registers T under zor_getNameAssociatedToType<T>() ("Path2DCommand{float}").
template <typename T>
void zor_addUnknownVariableAllocator() {
  const zor::String& typeName = zor_getNameAssociatedToType<T>();
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot allocate variable from name %s", typeName.getData());
    return;
  }
  zor_registerUnknownVariableAllocator(appData, typeName, &zor_unknownVariableAllocator<T>);
}

// ---- Creation by name, by GUID and type name, by parent ----

// A new object of the class registered under p_className, or null (no line logged) when none is.
zor::IObject* zor_createObjectFromName(const zor::String& p_className);
// A new object of the class registered under (p_classGUID, p_typeName), the type name compared
// exactly (empty for a class that is no template), or null.
zor::IObject* zor_createObjectFromGUIDAndTypeName(const zor::GUID_t& p_classGUID, const zor::String& p_typeName);
// A new object of the class registered under p_className when that class is also registered under
// p_classGUID, else null; decided from the registry before anything is created, for a reader that
// may make only classes of some GUIDs.
zor::IObject* zor_createObjectFromNameOfGUID(const zor::String& p_className, const zor::GUID_t& p_classGUID);
// The class GUID of the class registered under p_className, found without creating anything;
// false when no class has that name.
zor::bool_t zor_findClassGUIDOfName(const zor::String& p_className, zor::GUID_t& p_classGUID);

// The empty template type name, shared by every creation by class GUID alone.
const zor::String& zor_getNoTemplateTypeName();

// The non-template half of zor_createObjectAs when it has no object of the interface: releases
// p_created (an object of a class that does not implement it, or null when nothing is registered
// under the key) and, with p_warn, logs why from p_module under p_function, the caller's
// pretty-function text, which names the interface. The key is p_classGUID, or p_className when
// p_classGUID is null. Without application data the creation has already said so, and nothing
// more is logged.
void zor_failCreateObjectAs(const char* p_module, const char* p_function, const zor::GUID_t* p_classGUID,
                            const zor::String* p_className, zor::IObject* p_created, zor::bool_t p_warn);

// A new object of the class registered under p_classGUID with no template type, seen as I and
// owned by the caller (counter 0), or null with a WARN line naming the GUID, the interface and why:
// nothing registered, or a class that does not implement I (that object released again).
// p_warnOnFailure FALSE leaves the line to a caller whose own line or assertion says it.
template <typename I>
I* zor_createObjectAs(const zor::GUID_t& p_classGUID, zor::bool_t p_warnOnFailure = TRUE) {
  zor::IObject* created = zor_createObjectFromGUIDAndTypeName(p_classGUID, zor_getNoTemplateTypeName());
  I* typed = created != nullptr ? dynamic_cast<I*>(created) : nullptr;
  if (typed == nullptr) {
    zor_failCreateObjectAs(ZOR_MODULE_NAME, ZOR_FUNCTION, &p_classGUID, nullptr, created, p_warnOnFailure);
  }
  return typed;
}

// The same for an instance of a class template: the class registered under (p_classGUID,
// p_templateTypeName).
template <typename I>
I* zor_createObjectAs(const zor::GUID_t& p_classGUID, const zor::String& p_templateTypeName,
                      zor::bool_t p_warnOnFailure = TRUE) {
  zor::IObject* created = zor_createObjectFromGUIDAndTypeName(p_classGUID, p_templateTypeName);
  I* typed = created != nullptr ? dynamic_cast<I*>(created) : nullptr;
  if (typed == nullptr) {
    zor_failCreateObjectAs(ZOR_MODULE_NAME, ZOR_FUNCTION, &p_classGUID, nullptr, created, p_warnOnFailure);
  }
  return typed;
}

// The same by class name.
template <typename I>
I* zor_createObjectAs(const zor::String& p_className, zor::bool_t p_warnOnFailure = TRUE) {
  zor::IObject* created = zor_createObjectFromName(p_className);
  I* typed = created != nullptr ? dynamic_cast<I*>(created) : nullptr;
  if (typed == nullptr) {
    zor_failCreateObjectAs(ZOR_MODULE_NAME, ZOR_FUNCTION, nullptr, &p_className, created, p_warnOnFailure);
  }
  return typed;
}

// The framework's two names of sub-data identifiers: "NONE" for 0xFFFFFFFE and "MAX" for
// 0xFFFFFFFF. With p_toValue true *p_name is looked up and its value stored in *p_value;
// otherwise *p_value is looked up and its name stored in *p_name. False when the name or value is
// not one of the two.
zor::bool_t zor_convertSubDataIdName(zor::String* p_name, unsigned int* p_value, zor::bool_t p_toValue);

// ---- Creation by interface ----

namespace zor {

// Where zor_createObject<I> finds the allocator of interface I: the module table, the slot and
// the label its messages use, all from I's traits line. The slot number is read from the module's
// slot header, which the creating code includes (application/object_factory_slots_<module>.h).
template <typename I>
struct InterfaceSlot {
  static_assert(HasInterfaceTraits<I>,
                "this interface has no traits line: add ZOR_INTERFACE_TRAITS at the bottom of its header");
  static_assert(!CreatedByClassGUID<I>, "this interface is created by class GUID: no module table holds it");
  typedef InterfaceTraits<I> Traits;
  typedef typename Traits::Module Module;
  static_assert(IsDefinedHere<Module>,
                "include the slot header of the interface's module (application/object_factory_slots_<module>.h)");
  typedef typename Module::Table Table;
  static constexpr uint32_t SLOT = Traits::template getSlot<>();
  static_assert(SLOT < Table::SLOT_COUNT, "the interface's slot lies outside its module's table");

  static Table* getTable(ApplicationData* p_applicationData) { return Module::getTable(p_applicationData); }
  static const char* getTableAssertion() { return Module::getTableAssertion(); }
  // The label of a non-keyed interface is its type name; a keyed collection member's is the
  // family name, "_", the key label, "_" ("HashMapOfObjects_int32_").
  static const char* getFamily() { return Traits::getFamily(); }
  static const char* getKeyLabel() { return Traits::getKeyLabel(); }
};

}  // namespace zor

// Logs, from module "common", the line of a creation that found no application data or an empty
// slot. p_family and p_keyLabel form the interface's label.
void zor_logCreateObjectFailure(const char* p_function, zor::bool_t p_noApplicationData, const char* p_family,
                                const char* p_keyLabel);

// Creates the implementation object of interface T as T's traits line says. Through its module's
// function table: the slot is read under the table's read lock and its allocator called after the
// lock is released; the result is returned unchanged. Null without application data, or when the
// slot is still empty because the owning module was never initialised. By class GUID: the
// registry's allocator of the class behind T (for an instance of a class template, the one under
// T's template type name), or null, logged, when that class is not registered or is no T.
template <typename T>
T* zor_createObject() {
  static_assert(zor::HasInterfaceTraits<T>,
                "this interface has no traits line: add ZOR_INTERFACE_TRAITS at the bottom of its header");
  if constexpr (zor::CreatedByClassGUID<T>) {
    typedef zor::InterfaceTraits<T> Traits;
    if constexpr (requires { Traits::getTemplateTypeName(); }) {
      return zor_createObjectAs<T>(Traits::template getClassGUID<>(), Traits::getTemplateTypeName());
    } else {
      return zor_createObjectAs<T>(Traits::template getClassGUID<>());
    }
  } else {
    typedef zor::InterfaceSlot<T> Slot;
    zor::ApplicationData* appData = zor_getApplicationData();
    if (appData == nullptr) {
      zor_logCreateObjectFailure(ZOR_FUNCTION, TRUE, Slot::getFamily(), Slot::getKeyLabel());
      return nullptr;
    }
    typename Slot::Table* table = Slot::getTable(appData);
    if (table == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, Slot::getTableAssertion());
    }
    T* (*allocator)() = zor_getModuleFunction<T* (*)()>(table, Slot::SLOT);
    if (allocator == nullptr) {
      zor_logCreateObjectFailure(ZOR_FUNCTION, FALSE, Slot::getFamily(), Slot::getKeyLabel());
      return nullptr;
    }
    return allocator();
  }
}

// A new object of the class behind interface I, seen as I and owned by the caller (counter 0):
// created as I's traits line says, through its module's table or by its class GUID, with
// zor_createObject's lines on failure. Every interface has a traits line, so every interface is
// created this way.
template <typename I>
I* zor_createObjectAs() {
  return zor_createObject<I>();
}

// Stores the allocator of interface I in its slot, under the table's write lock. Called by the
// owning module's initialise function.
template <typename I>
void zor_setInterfaceAllocator(zor::ApplicationData* p_applicationData, I* (*p_allocator)()) {
  typedef zor::InterfaceSlot<I> Slot;
  typename Slot::Table* table = Slot::getTable(p_applicationData);
  if (table == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, Slot::getTableAssertion());
  }
  zor_setModuleFunction(table, Slot::SLOT, p_allocator);
}

// The usual registration of a class T that is the implementation behind interface I: by class
// name and class GUID, and in I's slot of the module's table.
template <typename I, typename T>
void zor_addClassAllocators(zor::ApplicationData* p_applicationData) {
  zor_addObjectAllocator<T>();
  zor_setInterfaceAllocator<I>(p_applicationData, &zor_interfaceAllocator<I, T>);
}
