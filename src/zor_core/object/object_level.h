// The helper every core class level is written with. A class X with base class B (Object's
// ObjectT<I> or another level) is
//
//   class XT : public ObjectLevelT<XT, B, XLevel> { the interface's own operations, clone };
//
// where XLevel holds X's own fields and steps and names X once with ZOR_CLASS_IDENTITY. From them
// the helper builds, the same way for every class: the identity operations, the findClassGUID and
// findInterfaceObjectByClassGUID chains (X's own GUID, else B's answer, down to Object), clear
// (X's level released, B cleared, X's level initialised), copyUnsafe, readSerialized and
// writeSerialized over the base-first steps, and X's companion, through which a wrapper runs X's
// steps. The level state is a member, so its fields exist before the helper's constructor
// initialises them and after its destructor releases them.
//
// What XLevel must give (a class that lacks any of it does not compile):
//   ZOR_CLASS_IDENTITY(name, class-GUID constant)   or ZOR_CLASS_TEMPLATE_IDENTITY
// and its steps, either from its field table (ZOR_RECORD_FIELDS, record_field_table.h), which
// gives all of them, or written out:
//   void init_This();                               X's fields to their initial values
//   void release_This();                            gives back what X's fields hold
//   void copy_This(const XLevel& p_src);            copies X's fields
//   bool_t readSerialized_This(IDeserializer*);     reads X's fields in declaration order
//   bool_t writeSerialized_This(ISerializer*, bool_t attributesPass, bool_t header, bool_t& out);
// A level with a table writes only the steps that differ from the table's; a step written out
// is the one that runs. The table's release gives back nothing: its fields are values. The helper
// makes the class's clone, of the class named first (Derived).
//
// A level whose table is declared with ZOR_RECORD_FIELDS_REFLECTED also answers its rows' keys in
// getVariableReferenceByPath and setVariableValueByPath, and hands every other path to B.
//
// A level may take further trailing arguments in copy_This and writeSerialized_This (the object
// collections' clone flag, the tree nodes' flag of absent children), with defaults for the plain
// calls: copy_Backwards passes them on to this level only, writeSerialized_Backwards to this
// level's step when it takes them and else to B's write (a level above a tree node, whose
// companion writes with the tree node's flag). A level whose companion has an interface of its
// own names it as ReservedInterface; a class whose companion has operations of its own names the
// companion template, derived from ObjectLevelReservedT, as the fourth parameter.
#pragma once

#include <type_traits>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/base/log.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_value.h"
#include "zor_core/object/object.h"
#include "zor_core/object/serialized_passes.h"

namespace zor {

// The steps of one level: the level's own where it writes them, else its field table's. A level
// with neither does not compile, with the message of the step it lacks.
template <typename Level>
struct LevelStepsT {
  static void init(Level& p_level) {
    if constexpr (requires { p_level.init_This(); }) {
      p_level.init_This();
    } else if constexpr (RecordWithFieldTable<Level>) {
      RecordFieldTable::init(p_level);
    } else {
      static_assert(RecordWithFieldTable<Level>, "a level writes init_This or declares its fields with ZOR_RECORD_FIELDS");
    }
  }
  static void release(Level& p_level) {
    if constexpr (requires { p_level.release_This(); }) {
      p_level.release_This();
    } else {
      static_assert(RecordWithFieldTable<Level>,
                    "a level writes release_This or declares its fields with ZOR_RECORD_FIELDS");
    }
  }
  template <typename... Extra>
  static void copy(Level& p_level, const Level& p_src, Extra... p_extra) {
    if constexpr (requires { p_level.copy_This(p_src, p_extra...); }) {
      p_level.copy_This(p_src, p_extra...);
    } else if constexpr (RecordWithFieldTable<Level> && sizeof...(Extra) == 0) {
      RecordFieldTable::copy(p_level, p_src);
    } else {
      static_assert(RecordWithFieldTable<Level>, "a level writes copy_This or declares its fields with ZOR_RECORD_FIELDS");
    }
  }
  static bool_t read(Level& p_level, IDeserializer* p_deserializer) {
    if constexpr (requires { p_level.readSerialized_This(p_deserializer); }) {
      return p_level.readSerialized_This(p_deserializer);
    } else if constexpr (RecordWithFieldTable<Level>) {
      return RecordFieldTable::read(p_level, p_deserializer);
    } else {
      static_assert(RecordWithFieldTable<Level>,
                    "a level writes readSerialized_This or declares its fields with ZOR_RECORD_FIELDS");
      return FALSE;
    }
  }
  template <typename... Extra>
  static bool_t write(Level& p_level, ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                      bool_t& p_flag, Extra... p_extra) {
    if constexpr (requires {
                    p_level.writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag, p_extra...);
                  }) {
      return p_level.writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag, p_extra...);
    } else if constexpr (RecordWithFieldTable<Level> && sizeof...(Extra) == 0) {
      return RecordFieldTable::write(p_level, p_serializer, p_attributePass, p_structurePass, p_flag);
    } else {
      static_assert(RecordWithFieldTable<Level>,
                    "a level writes writeSerialized_This or declares its fields with ZOR_RECORD_FIELDS");
      return FALSE;
    }
  }
};

// The steps of a level whose state belongs to the one object and is never copied or saved (a
// parser's tree, a writer's output, a library handle, a collection's entries): the level sets and
// releases its fields itself, and its copy, read and write leave it alone and succeed. A level
// that copies part of its state writes copy_This itself.
struct TransientLevelSteps {
  template <typename Level>
  void copy_This(const Level&) {}
  bool_t readSerialized_This(IDeserializer*) { return TRUE; }
  bool_t writeSerialized_This(ISerializer*, bool_t, bool_t, bool_t&) { return TRUE; }
};

// The steps of a level that keeps no state of its own, or none that is copied or serialized (a
// codec base, a window, a stand-in for a class not built yet): nothing to set or release either.
// A level that keeps some state overrides the steps that touch it.
struct StatelessLevelSteps : TransientLevelSteps {
  void init_This() {}
  void release_This() {}
};

// The base a class level stands on: Base itself, or, for a level whose table names accessors
// (record_field_table.h), the layer over Base that makes them from Owner's own level.
template <typename Level, typename Base, typename Owner>
struct LevelBaseOf {
  typedef Base Type;
};
template <typename Level, typename Base, typename Owner>
  requires std::is_same_v<typename Level::ZorFieldAccessorsLevel, Level>
struct LevelBaseOf<Level, Base, Owner> {
  typedef typename Level::template ZorFieldAccessorsT<Base, Owner> Type;
};

// Where a level's state lives within the object: a base of its own beside the class chain, so the
// state of this level in another object is found from that object's IObject pointer alone,
// whatever interface that object is handed out as.
template <typename Level>
class ObjectLevelStateT {
 public:
  virtual ~ObjectLevelStateT() {}

  const Level& getLevelState() const { return m_level; }

 protected:
  Level m_level;
};


// The interface of a level's companion: the one the level names as ReservedInterface (a companion
// with operations of its own before the level services, such as a scene's unfolded area), else
// ObjectReserved.
template <typename Level>
struct LevelReservedInterfaceOf {
  typedef ObjectReserved Type;
};
template <typename Level>
  requires requires { typename Level::ReservedInterface; }
struct LevelReservedInterfaceOf<Level> {
  typedef typename Level::ReservedInterface Type;
};

// Whether a companion interface writes with the tree nodes' trailing flag of absent children (the
// companion of a level that stands on a tree node, such as a view item's).
template <typename Reserved>
concept ReservedWritesWithoutNodes = requires(Reserved& p_reserved, ISerializer* p_serializer, bool_t& p_flag) {
  p_reserved.writeSerialized_This(p_serializer, FALSE, FALSE, p_flag, FALSE);
};

// The owner's steps over companion interface Reserved; WriteExtra are the trailing arguments of
// the interface's write, handed on to the owner's.
template <typename Owner, typename Reserved, typename... WriteExtra>
class ObjectLevelReservedStepsT : public Reserved {
 public:
  // The owner must exist: a companion without one fails the assertion "m_object != NULL".
  explicit ObjectLevelReservedStepsT(Owner* p_object) : m_object(p_object) { ZOR_ASSERT(m_object != NULL); }
  ~ObjectLevelReservedStepsT() override {}
  ObjectLevelReservedStepsT(const ObjectLevelReservedStepsT&) = delete;
  ObjectLevelReservedStepsT& operator=(const ObjectLevelReservedStepsT&) = delete;

  void init_This() override { LevelStepsT<typename Owner::LevelState>::init(m_object->getOwnLevel()); }
  void release_This() override { LevelStepsT<typename Owner::LevelState>::release(m_object->getOwnLevel()); }
  // p_src is an object of the owner's class, or an object that forwards to one.
  void copy_This(const IObject* p_src) override { m_object->copy_Backwards(p_src); }
  bool_t readSerialized_This(IDeserializer* p_deserializer) override {
    return m_object->readSerialized_Backwards(p_deserializer);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag, WriteExtra... p_extra) override {
    return m_object->writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag, p_extra...);
  }
  void destroy() override { delete this; }

 protected:
  // The owner's own level, which exists from before the companion is made to after it is
  // destroyed.
  Owner* m_object;
};

template <typename Owner, typename Reserved = typename LevelReservedInterfaceOf<typename Owner::LevelState>::Type>
using ObjectLevelReservedBaseT = std::conditional_t<ReservedWritesWithoutNodes<Reserved>,
                                                    ObjectLevelReservedStepsT<Owner, Reserved, bool_t>,
                                                    ObjectLevelReservedStepsT<Owner, Reserved>>;

// The companion of one class level: one field, the owner, and the owner's steps. init_This and
// release_This act on the owner's own level; copy, read and write take in every level from
// Object up. Its interface is the level's (LevelReservedInterfaceOf); a companion with
// operations of its own derives from this one and reaches the owner through m_object.
template <typename Owner>
class ObjectLevelReservedT : public ObjectLevelReservedBaseT<Owner> {
  typedef ObjectLevelReservedBaseT<Owner> Steps;

 public:
  using Steps::Steps;
};

// Everything of the helper but the getLevel accessors, for a class whose interface has an
// operation of that name itself (the zip compression settings' getLevel): such a class reaches its
// level state through getOwnLevel.
template <typename Derived, typename Base, typename Level,
          template <typename> class ReservedT = ObjectLevelReservedT>
class ObjectLevelCoreT : public LevelBaseOf<Level, Base, ObjectLevelCoreT<Derived, Base, Level, ReservedT>>::Type,
                         public ObjectLevelStateT<Level> {
  typedef ObjectLevelStateT<Level> State;
  typedef LevelStepsT<Level> Steps;

 public:
  typedef Level LevelState;

  // Base's constructor, the level's fields, the companion, then the level's init_This.
  ObjectLevelCoreT() : m_levelReserved(new ReservedT<ObjectLevelCoreT>(this)) { Steps::init(State::m_level); }
  // The level's release_This, the companion's destroy, the level's fields, Base's destructor.
  ~ObjectLevelCoreT() override {
    Steps::release(State::m_level);
    if constexpr (requires { m_levelReserved->destroy_This(); }) {
      m_levelReserved->destroy_This();
    } else {
      m_levelReserved->destroy();
    }
  }
  ObjectLevelCoreT(const ObjectLevelCoreT&) = delete;
  ObjectLevelCoreT& operator=(const ObjectLevelCoreT&) = delete;

  const String& getClassName() const override { return Level::getLevelClassName(); }
  const String& getClassTemplateTypeName() const override { return Level::getLevelTemplateTypeName(); }
  VariableTypeEnum getClassTemplateTypeEnum() const override { return Level::getLevelTemplateTypeEnum(); }
  uint32_t getClassTemplateTypeSize() const override { return Level::getLevelTemplateTypeSize(); }
  const GUID_t& getClassGUID() const override { return Level::getLevelClassGUID(); }
  bool_t findClassGUID(const GUID_t& p_classGUID) const override {
    return p_classGUID == Level::getLevelClassGUID() || Base::findClassGUID(p_classGUID);
  }
  IObject* findInterfaceObjectByClassGUID(const GUID_t& p_classGUID) const override {
    if (p_classGUID == Level::getLevelClassGUID()) {
      return const_cast<Derived*>(static_cast<const Derived*>(this));
    }
    return Base::findInterfaceObjectByClassGUID(p_classGUID);
  }

  // A new object of the class this level belongs to, copied from this one: a level above another
  // clones into its own class, never into its base's. A level template over an interface that
  // leaves operations to a further level is abstract, and that further level makes the clone; a
  // class made only with arguments writes its own.
  IObject* clone() const override {
    static_assert(std::is_base_of_v<ObjectLevelCoreT, Derived>,
                  "a level names its own class first: class X : public ObjectLevelT<X, Base, XLevel>");
    if constexpr (std::is_abstract_v<Derived> || !std::is_default_constructible_v<Derived>) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "a class that is not made bare clones through a clone of its own");
    } else {
      Derived* copy = new Derived();
      copy->copyUnsafe(this);
      return copy;
    }
  }

  // Levels are released from the most derived class down and initialised from Object up.
  void clear() override {
    Steps::release(State::m_level);
    Base::clear();
    Steps::init(State::m_level);
  }
  // A source of a base class only (none of this level) is copied at its own class's level.
  void copyUnsafe(const IObject* p_src) override {
    ZOR_ASSERT(p_src != NULL);
    const Level* source = findLevelState(p_src);
    if (source == nullptr) {
      Base::copyUnsafe(p_src);
      return;
    }
    // Clearing first would empty the source too: a copy of the object itself changes nothing.
    if (source == &getOwnLevel()) {
      return;
    }
    // This class's levels only: when the copy is of a base class's level, the levels above it
    // keep their state.
    ObjectLevelCoreT::clear();
    copy_Backwards(p_src);
  }
  // This class's levels cleared and copied from p_src, with the level's own copy arguments (the
  // collections' clone flag). A source that is this object itself changes nothing.
  template <typename... Extra>
  void setLevels(const IObject* p_src, Extra... p_extra) {
    ZOR_ASSERT(p_src != NULL);
    if (findLevelState(p_src) == &getOwnLevel()) {
      return;
    }
    ObjectLevelCoreT::clear();
    copy_Backwards(p_src, p_extra...);
  }
  bool_t readSerialized(IDeserializer* p_deserializer) override {
    clear();
    return readSerialized_Backwards(p_deserializer);
  }
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) override {
    return zor_writeSerializedPasses(p_serializer, [&](bool_t p_attributePass) {
      return writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag);
    });
  }

  // Every level from Object up, base level first. p_src must be of this class (or forward to an
  // object of it): a source without this level fails the assertion "source != NULL".
  template <typename... Extra>
  void copy_Backwards(const IObject* p_src, Extra... p_extra) {
    ZOR_ASSERT(p_src != NULL);
    const Level* source = findLevelState(p_src);
    ZOR_ASSERT(source != NULL);
    Base::copy_Backwards(p_src);
    Steps::copy(State::m_level, *source, p_extra...);
  }
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {
    return Base::readSerialized_Backwards(p_deserializer) && Steps::read(State::m_level, p_deserializer);
  }
  // Trailing arguments go to this level's step when it takes them (a tree node's own flag of
  // absent children), else to the base's write (a level above a tree node).
  template <typename... Extra>
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                   bool_t& p_flag, Extra... p_extra) {
    if constexpr (sizeof...(Extra) == 0 || requires {
                    State::m_level.writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag,
                                                        p_extra...);
                  }) {
      return Base::writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag) &&
             Steps::write(State::m_level, p_serializer, p_attributePass, p_structurePass, p_flag, p_extra...);
    } else {
      return Base::writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag, p_extra...) &&
             Steps::write(State::m_level, p_serializer, p_attributePass, p_structurePass, p_flag);
    }
  }

  // A level whose table is reached by path answers its rows' keys; every other path, and every
  // path of a level without such a table, is the base's.
  VariableReference* getVariableReferenceByPath(const String& p_path) override {
    if constexpr (RecordWithReflectedFieldTable<Level>) {
      bool_t isRow = FALSE;
      VariableReference* reference = RecordFieldTable::refer(State::m_level, p_path, isRow);
      if (isRow) {
        return reference;
      }
    }
    return Base::getVariableReferenceByPath(p_path);
  }
  // A row's field takes the value through its reference: TRUE when the value converts to the
  // field's type.
  bool_t setVariableValueByPath(const String& p_path, VariableValue* p_value) override {
    if constexpr (RecordWithReflectedFieldTable<Level>) {
      bool_t isRow = FALSE;
      VariableReference* reference = RecordFieldTable::refer(State::m_level, p_path, isRow);
      if (isRow) {
        if (reference == nullptr) {
          return FALSE;
        }
        const bool_t copied = p_value != nullptr && p_value->copyValueToVariableReference(reference) ? TRUE : FALSE;
        reference->release();
        return copied;
      }
    }
    return Base::setVariableValueByPath(p_path, p_value);
  }
  // The root's routing asks the TLI object's setVariableValueByPath first and, when that fails,
  // copies into the reference of the same name. For a row of this level's table both reach the
  // same field, so a value that does not convert would be refused (and logged) twice: a row is
  // offered once, through the TLI object, so that a wrapper's own setVariableValueByPath still runs.
  bool_t setVariableValue(const String& p_name, VariableValue* p_value) override {
    if constexpr (RecordWithReflectedFieldTable<Level>) {
      bool_t isRow = FALSE;
      VariableReference* reference = RecordFieldTable::refer(State::m_level, p_name, isRow);
      if (reference != nullptr) {
        reference->release();
      }
      if (isRow) {
        return this->getTLIObject()->setVariableValueByPath(p_name, p_value);
      }
    }
    return Base::setVariableValue(p_name, p_value);
  }

  // The companion of this level, which the interface's companion getter hands out.
  ReservedT<ObjectLevelCoreT>* getLevelReserved() const { return m_levelReserved; }

  // This level's own fields.
  Level& getOwnLevel() { return State::m_level; }
  const Level& getOwnLevel() const { return State::m_level; }

 private:
  // This level's state in the object of this class behind p_src (p_src itself, or the object a
  // wrapper forwards to), found by the class GUID and checked; null for an object of another class.
  static const Level* findLevelState(const IObject* p_src) {
    const IObject* part = p_src->findInterfaceObjectByClassGUID(Level::getLevelClassGUID());
    const State* state = part != nullptr ? dynamic_cast<const State*>(part) : nullptr;
    return state != nullptr ? &state->getLevelState() : nullptr;
  }

  ReservedT<ObjectLevelCoreT>* m_levelReserved;
};

template <typename Derived, typename Base, typename Level,
          template <typename> class ReservedT = ObjectLevelReservedT>
class ObjectLevelT : public ObjectLevelCoreT<Derived, Base, Level, ReservedT> {
 public:
  // This level's own fields.
  Level& getLevel() { return this->getOwnLevel(); }
  const Level& getLevel() const { return this->getOwnLevel(); }
};

}  // namespace zor
