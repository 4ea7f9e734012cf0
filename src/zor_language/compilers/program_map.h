// The programs a compiler or a launcher keeps by name: a map of objects made with the first
// program (or the first ask for it) and given back with the last one, so an object that never
// held a program holds no map. The operations are written into each class by the macro below, so
// that an assertion names the class's own operation.
#pragma once

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/programs/i_program.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_level.h"
#include "zor_language/programs/language_class_level.h"

namespace zor {

// The level of a class over interface I that keeps the map. A copy holds a clone of the source's
// map, or none.
template <typename I>
struct ProgramMapLevelT : TransientLevelSteps {
  // The name here and the GUID below both come from I, so each class that uses this level is
  // identified by its own interface: the launcher's instance answers for
  // IExecutableProgramLauncher, the compiler's for IExecutableProgramCompiler.
  static const String& getLevelClassName() { return zor_getNameAssociatedToType<I>(); }
  // The result is a reference, so the empty string has to outlive the call and is a function-local
  // static.
  static const String& getLevelTemplateTypeName() {
    static const String s_empty;
    return s_empty;
  }
  // Type NONE, size 0 and the empty name above belong together: they say that the level has no
  // template type.
  static VariableTypeEnum getLevelTemplateTypeEnum() { return VariableTypeEnum::ZOR_VARIABLE_NONE; }
  static uint32_t getLevelTemplateTypeSize() { return 0; }
  static const GUID_t& getLevelClassGUID() { return InterfaceTraits<I>::getClassGUID(); }

  // An owned reference, null while there is no map. insertProgram and getMutablePrograms create
  // the map on demand, and removeProgram releases it when the last program goes. A map that
  // getMutablePrograms made may be empty, so non-null does not prove that a program is kept.
  // getPrograms, and getMutablePrograms without p_addRef, lend the pointer: a caller that keeps it
  // across the removal of the last program, or across clearPrograms, needs a reference of its own.
  IHashMapOfObjects<String>* m_programs = nullptr;

  // Sets the pointer without releasing anything, so it is for a level that does not hold a map
  // yet; on one that does, the reference would be lost.
  void init_This() { m_programs = nullptr; }
  // Also the whole body of clearPrograms, so it runs on objects that live on and not only at their
  // end.
  void release_This() {
    if (m_programs != nullptr) {
      m_programs->release();
      // The reset lets the object be used again: the next insertProgram finds null and creates a
      // new map, and a second release does nothing. Without it both would touch a map this level
      // no longer owns.
      m_programs = nullptr;
    }
  }
  // Overwrites m_programs without releasing it, so the destination must not hold a map at this
  // point. The clone gives the copy a map of its own: removing the last program from the source
  // releases the source's map and leaves the copy's in place. A source with an empty map yields a
  // copy with an empty map, not with none. The static_cast takes the clone back to the map type,
  // which is the type of the object it was cloned from.
  void copy_This(const ProgramMapLevelT& p_src) {
    m_programs =
        p_src.m_programs != nullptr ? static_cast<IHashMapOfObjects<String>*>(p_src.m_programs->clone()) : nullptr;
  }
};

}  // namespace zor

// The program map operations of a class whose level is ProgramMapLevelT, in its class body.
#define ZOR_PROGRAM_MAP_IMPLEMENTATION                                                  \
  bool_t insertProgram(IProgram* p_program) override {                                  \
    if (p_program == nullptr || p_program->getName().getLength() == 0) {                \
      return FALSE;                                                                     \
    }                                                                                   \
    IHashMapOfObjects<String>*& programs = getLevel().m_programs;                       \
    if (programs == nullptr) {                                                          \
      programs = zor_createObject<IHashMapOfObjects<String>>();                         \
      if (programs == nullptr) {                                                        \
        zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_programs != NULL");         \
      }                                                                                 \
    }                                                                                   \
    return programs->pushBack(p_program->getName(), p_program, nullptr);                \
  }                                                                                     \
  bool_t removeProgram(const String& p_name) override {                                 \
    IHashMapOfObjects<String>*& programs = getLevel().m_programs;                       \
    if (programs == nullptr || !programs->remove(p_name)) {                             \
      return FALSE;                                                                     \
    }                                                                                   \
    if (programs->isEmpty()) {                                                          \
      programs->release();                                                              \
      programs = nullptr;                                                               \
    }                                                                                   \
    return TRUE;                                                                        \
  }                                                                                     \
  IProgram* getProgram(bool_t p_addRef, const String& p_name) override {                \
    IHashMapOfObjects<String>* programs = getLevel().m_programs;                        \
    if (programs == nullptr) {                                                          \
      return nullptr;                                                                   \
    }                                                                                   \
    IHashMapOfObjects<String>::const_iterator found = programs->findConst(p_name);     \
    if (found == programs->endConst()) {                                                \
      return nullptr;                                                                   \
    }                                                                                   \
    IProgram* program = dynamic_cast<IProgram*>((*found).m_second);                     \
    if (program != nullptr && p_addRef) {                                               \
      program->addRef();                                                                \
    }                                                                                   \
    return program;                                                                     \
  }                                                                                     \
  IHashMapOfObjects<String>* getPrograms() const override { return getLevel().m_programs; } \
  IHashMapOfObjects<String>* getMutablePrograms(bool_t p_addRef) override {             \
    IHashMapOfObjects<String>*& programs = getLevel().m_programs;                       \
    if (programs == nullptr) {                                                          \
      programs = zor_createObject<IHashMapOfObjects<String>>();                         \
      if (programs == nullptr) {                                                        \
        zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_programs != NULL");         \
      }                                                                                 \
    }                                                                                   \
    if (p_addRef) {                                                                     \
      programs->addRef();                                                               \
    }                                                                                   \
    return programs;                                                                    \
  }                                                                                     \
  void clearPrograms() override { getLevel().release_This(); }
