// A module's registration from its class rows (reflection/class_guids.h): one line,
// ZOR_REGISTER_MODULE_CLASSES(rows, ZOR_CLASS_GUID_ROWS_<MODULE>), registers every row by its kind
// and gathers the creators of the module's table, which storeInto then writes under one hold of
// the table's write lock. Each row fills its own slots, and every slot is filled exactly once:
// a slot taken twice fails the assertion at once and a slot left out fails it at storeInto, and a
// traits line that names another row than its class's does not compile. A module with many
// classes registers them from several sources, a part of the rows each
// (ZOR_REGISTER_MODULE_CLASSES_PART), so that no one compile holds every class's factory.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "zor_common/base/log.h"
#include "zor_common/application/module_function_table.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/lock_guard.h"

// Registers T, one instance of a class template, by its class name and under (its class GUID,
// p_typeName): the row's name of the instance ("float", "double"), whatever type name the
// instance reports, so that no instance takes another's key. Without application data it logs
// and registers nothing, as zor_addObjectAllocator does.
template <typename T>
void zor_addTemplateInstanceAllocator(const char* p_typeName) {
  zor::IObject* instance = zor_objectAllocator<T>();
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot create object from name %s", zor_getClassName(instance).getData());
  } else {
    const zor::String typeName(p_typeName);
    zor_registerObjectAllocatorAs(appData, instance, typeName, &zor_objectAllocator<T>);
  }
  zor_releaseObject(instance);
}

namespace zor {

// The rows of module M's table (M is <Module>Module of its slot header).
template <typename M>
class ModuleTableRows {
 public:
  typedef typename M::Slot Slot;
  typedef typename M::Table Table;
  static constexpr uint32_t SLOT_COUNT = Table::SLOT_COUNT;

  ModuleTableRows() : m_creators(), m_kept(), m_keptCount(0) {}

  // Registers T by name and by key, and keeps the creator that hands T out as I for I's slot.
  template <typename I, typename T>
  void addClass() {
    zor_addObjectAllocator<T>();
    keepCreator(InterfaceSlot<I>::SLOT, reinterpret_cast<ModuleFunction_FUNC>(&zor_interfaceAllocator<I, T>));
  }

  // For a class that answers with another class's name and class GUID: registering it would only
  // find both keys taken, so its interface's slot is its one way of creation.
  template <typename I, typename T>
  void addInterfaceOnly() {
    keepCreator(InterfaceSlot<I>::SLOT, reinterpret_cast<ModuleFunction_FUNC>(&zor_interfaceAllocator<I, T>));
  }

  // For the slots no typed factory reads: the creator hands T out as IObject.
  template <typename T>
  void addClassWithoutInterface(Slot p_slot) {
    zor_addObjectAllocator<T>();
    keepCreator(static_cast<uint32_t>(p_slot), reinterpret_cast<ModuleFunction_FUNC>(&zor_objectAllocator<T>));
  }

  // A class created by name or GUID only.
  template <typename T>
  void addByName() {
    zor_addObjectAllocator<T>();
  }

  // Both instances of a class template: each registered by name and under the row's GUID with the
  // type name of its instance as the row gives it, whatever type name the instance reports, so the
  // double instance never shares the float instance's key; float's slot first.
  template <template <typename> class I, template <typename> class T>
  void addTemplateClass() {
    addTemplateInstance<I<float>, T<float>>("float");
    addTemplateInstance<I<double>, T<double>>("double");
  }

  // The slot of a class not built yet: it stays empty, so creating from it answers null.
  void keepEmptySlot(Slot p_slot) { keepFunctionSlot(p_slot); }

  // A slot that the module fills with one of its functions itself.
  void keepFunctionSlot(Slot p_slot) { keep(static_cast<uint32_t>(p_slot)); }

  // The function slots stay as the module sets them.
  void storeInto(Table* p_table) const {
    ZOR_ASSERT(m_keptCount == SLOT_COUNT);
    LockGuard<RWLock> guard(p_table->m_lock);
    for (uint32_t slot = 0; slot < SLOT_COUNT; ++slot) {
      if (m_creators[slot] != nullptr) {
        p_table->m_slots[slot] = m_creators[slot];
      }
    }
  }

 private:
  template <typename I, typename T>
  void addTemplateInstance(const char* p_typeName) {
    zor_addTemplateInstanceAllocator<T>(p_typeName);
    keepCreator(InterfaceSlot<I>::SLOT, reinterpret_cast<ModuleFunction_FUNC>(&zor_interfaceAllocator<I, T>));
  }

  void keepCreator(uint32_t p_slot, ModuleFunction_FUNC p_creator) {
    keep(p_slot);
    m_creators[p_slot] = p_creator;
  }

  void keep(uint32_t p_slot) {
    ZOR_ASSERT(p_slot < SLOT_COUNT && !m_kept[p_slot]);
    m_kept[p_slot] = true;
    ++m_keptCount;
  }

  ModuleFunction_FUNC m_creators[SLOT_COUNT];
  bool m_kept[SLOT_COUNT];
  uint32_t m_keptCount;
};

// The rows of a module without a table: its classes are created by name or GUID only, and a row
// of a kind that takes a slot does not compile there.
class ModuleClassRows {
 public:
  enum class Slot : uint32_t {};

  template <typename T>
  void addByName() {
    zor_addObjectAllocator<T>();
  }
};

// The rows of part PART of PARTS of a module's registration: the rows of the list are dealt to the
// parts in turn, by their place in the expansion (ROW counts from BASE, the counter's value where the
// expansion starts), so that the parts' sources together register every row once. A row outside
// the part is never compiled into it: its registration is a generic lambda that is not called.
template <typename R, int PART, int PARTS, int BASE>
class ModuleRowsPart {
  static_assert(PARTS > 0 && PART >= 0 && PART < PARTS, "a part of the rows is one of their parts");

 public:
  typedef typename R::Slot Slot;

  explicit ModuleRowsPart(R& p_rows) : m_rows(p_rows) {}

  template <int ROW, typename F>
  void row(F&& p_register) {
    if constexpr ((ROW - BASE - 1) % PARTS == PART) {
      std::forward<F>(p_register)(m_rows);
    }
  }

 private:
  R& m_rows;
};

}  // namespace zor

// Registers every row of p_rows on p_tableRows (a ModuleTableRows or ModuleClassRows). Expanded in
// namespace zor of the module's initialise source, which includes every class its rows name.
// A module whose rows are all GUID_ONLY so far names no rows object in the expansion.
#define ZOR_REGISTER_MODULE_CLASSES(p_tableRows, p_rows) ZOR_REGISTER_MODULE_CLASSES_PART(p_tableRows, p_rows, 0, 1)

// Registers the rows of part p_part of p_parts: each of a module's p_parts sources expands this
// with its own p_part, and the module's initialise function calls them all on one rows object.
#define ZOR_REGISTER_MODULE_CLASSES_PART(p_tableRows, p_rows, p_part, p_parts)                                       \
  do {                                                                                                              \
    [[maybe_unused]] zor::ModuleRowsPart<std::remove_reference_t<decltype(p_tableRows)>, p_part, p_parts, __COUNTER__> \
        zorModuleRows(p_tableRows);                                                                                 \
    p_rows(ZOR_REGISTER_CLASS_ROW)                                                                                  \
  } while (false)

// One registration statement of a row, on the rows object when the row falls to the part.
#define ZOR_REGISTER_IN_PART(...) \
  zorModuleRows.template row<__COUNTER__>([&](auto& zorRows) { zorRows.__VA_ARGS__; });

#define ZOR_REGISTER_CLASS_ROW(p_kind, p_class, p_constant, p_text) ZOR_REGISTER_CLASS_ROW_##p_kind(p_class, p_constant)
#define ZOR_REGISTER_ROW_SLOT(p_constant) \
  static_cast<uint32_t>(std::remove_reference_t<decltype(zorModuleRows)>::Slot::p_constant)
#define ZOR_CHECK_TRAITS_ROW(p_class, p_constant)                                        \
  static_assert(InterfaceSlot<I##p_class>::SLOT == ZOR_REGISTER_ROW_SLOT(p_constant), \
                "the traits line of I" #p_class " and the module's rows give it different slots");
#define ZOR_REGISTER_CLASS_ROW_CLASS(p_class, p_constant) \
  ZOR_CHECK_TRAITS_ROW(p_class, p_constant) ZOR_REGISTER_IN_PART(template addClass<I##p_class, p_class>())
#define ZOR_REGISTER_CLASS_ROW_INTERFACE_ONLY(p_class, p_constant) \
  ZOR_CHECK_TRAITS_ROW(p_class, p_constant) ZOR_REGISTER_IN_PART(template addInterfaceOnly<I##p_class, p_class>())
#define ZOR_REGISTER_CLASS_ROW_OBJECT_SLOT(p_class, p_constant) \
  ZOR_REGISTER_IN_PART(template addClassWithoutInterface<p_class>(std::remove_reference_t<decltype(zorModuleRows)>::Slot::p_constant))
#define ZOR_REGISTER_CLASS_ROW_FUNCTION(p_class, p_constant) \
  ZOR_REGISTER_IN_PART(keepFunctionSlot(std::remove_reference_t<decltype(zorModuleRows)>::Slot::p_constant))
// A row by class GUID is one whose traits line creates its interface by that row's class GUID.
#define ZOR_REGISTER_CLASS_ROW_BY_GUID(p_class, p_constant)                                                \
  static_assert(CreatedByClassGUID<I##p_class>,                                                           \
                "the traits line of I" #p_class " names a module table, its row creates it by class GUID"); \
  static_assert(&InterfaceTraits<I##p_class>::getClassGUID() == &ZOR_##p_constant##_CLASS_GUID,          \
                "the traits line of I" #p_class " names another row than its class's");                 \
  ZOR_REGISTER_IN_PART(template addByName<p_class>())
#define ZOR_REGISTER_CLASS_ROW_BY_NAME(p_class, p_constant) ZOR_REGISTER_IN_PART(template addByName<p_class>())
#define ZOR_REGISTER_CLASS_ROW_BASE(p_class, p_constant)
#define ZOR_REGISTER_CLASS_ROW_TEMPLATE_BY_NAME(p_class, p_constant) \
  ZOR_REGISTER_IN_PART(template addByName<p_class<float>>())         \
  ZOR_REGISTER_IN_PART(template addByName<p_class<double>>())
#define ZOR_REGISTER_CLASS_ROW_GUID_ONLY(p_class, p_constant)
#define ZOR_REGISTER_CLASS_ROW_TEMPLATE_CLASS(p_class, p_constant)                                      \
  static_assert(InterfaceSlot<I##p_class<float>>::SLOT == ZOR_REGISTER_ROW_SLOT(p_constant) &&         \
                    InterfaceSlot<I##p_class<double>>::SLOT == ZOR_REGISTER_ROW_SLOT(p_constant##_DOUBLE), \
                "the traits line of I" #p_class " and the module's rows give it different slots");       \
  ZOR_REGISTER_IN_PART(template addTemplateClass<I##p_class, p_class>())
#define ZOR_REGISTER_CLASS_ROW_RESERVED_CLASS(p_class, p_constant) \
  ZOR_REGISTER_IN_PART(keepEmptySlot(std::remove_reference_t<decltype(zorModuleRows)>::Slot::p_constant))
#define ZOR_REGISTER_CLASS_ROW_RESERVED_TEMPLATE(p_class, p_constant)                                 \
  ZOR_REGISTER_IN_PART(keepEmptySlot(std::remove_reference_t<decltype(zorModuleRows)>::Slot::p_constant)) \
  ZOR_REGISTER_IN_PART(keepEmptySlot(std::remove_reference_t<decltype(zorModuleRows)>::Slot::p_constant##_DOUBLE))
#define ZOR_REGISTER_KEYED_MEMBER(p_family, p_key) ZOR_REGISTER_IN_PART(template addClass<I##p_family<p_key>, p_family<p_key>>())
#define ZOR_REGISTER_CLASS_ROW_KEYED_12(p_class, p_constant) \
  ZOR_FOR_EACH_COLLECTION_KEY(ZOR_REGISTER_KEYED_MEMBER, p_class)
#define ZOR_REGISTER_CLASS_ROW_KEYED_11(p_class, p_constant) \
  ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_REGISTER_KEYED_MEMBER, p_class)
