// Object, the root implementation of the framework's object model: identity, reference counting,
// the object GUID, the TLI object through which lookups and reflection start, copying and clearing
// built from per-level steps, the dirty and delete-pending flags, the deferred-file path and the
// compression settings. Every core class derives from it; classes of other modules reach it
// through a wrapper that owns one.
//
// ObjectT<I> implements IObject's operations on top of any interface I derived from IObject, so a
// core class is handed out as its interface pointer unchanged and its dispatch table follows I's
// order by construction. It is the end of every class's chain of levels: each further level is
// written with ObjectLevelT (object_level.h) over it, which makes each level's clone. ObjectT<I>
// makes none, so a class of no level of its own does not compile; Object, the root class itself,
// is ObjectT<IObject> with its clone. The root level's state and steps do not depend on I and live in ObjectRootLevel,
// compiled once; its companion ObjectRootReserved is what getObjectReserved hands to wrappers.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/atomic.h"
#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/serialized_passes.h"

namespace zor {

class ObjectRootLevel;

// The companion of the root level: one field, the owning level, and the object services a
// wrapper runs on exactly that level. The copy, read and write steps of the root level are the
// base-first forms of every derived level, so they are where a class's chain ends.
class ObjectRootReserved final : public ObjectReserved {
 public:
  // The owner must exist: a companion without one fails the assertion "m_object != NULL".
  explicit ObjectRootReserved(ObjectRootLevel* p_object);
  ~ObjectRootReserved() override;
  ObjectRootReserved(const ObjectRootReserved&) = delete;
  ObjectRootReserved& operator=(const ObjectRootReserved&) = delete;

  void init_This() override;
  void release_This() override;
  // p_src is an inner object (or an object that forwards to one); its own root level is read.
  void copy_This(const IObject* p_src) override;
  bool_t readSerialized_This(IDeserializer* p_deserializer) override;
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) override;
  void destroy() override;

  ObjectRootLevel* getObject() const { return m_object; }

 private:
  ObjectRootLevel* m_object;
};

// The root level's own fields and steps, shared by every ObjectT<I>. Not an object itself: the
// ObjectT that holds it gives it its identity as the object that m_tli starts with.
class ObjectRootLevel {
 public:
  explicit ObjectRootLevel(IObject* p_owner);
  ~ObjectRootLevel();
  ObjectRootLevel(const ObjectRootLevel&) = delete;
  ObjectRootLevel& operator=(const ObjectRootLevel&) = delete;

  // The root level of any framework object, found through its companion: every object's root
  // implementation is a core Object, so its companion is an ObjectRootReserved. A companion of
  // another kind fails the assertion "reserved != NULL".
  static const ObjectRootLevel* getRootLevel(const IObject* p_object);

  ZOR_CLASS_IDENTITY("Object", ZOR_OBJECT_CLASS_GUID)

  // No deferred file, not read-only, no compression settings, dirty. The GUID, the flag of
  // pending deletion, the counter and the TLI object are left as they are.
  void init_This();
  // Gives back the deferred-file path and the reference to the compression settings.
  void release_This();
  // Takes the source's GUID when this object has none, a copy of its deferred-file path and
  // read-only flag, a clone of its compression settings when it has any; marks this object dirty.
  void copy_This(const ObjectRootLevel& p_src);
  // The same, from the root level of an object seen only as IObject.
  void copy_This(const IObject* p_src);
  // The field "guid": its text, or the empty text while no GUID is assigned.
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);

  // The bodies of IObject's operations that need nothing of the owner but its root level.
  void copy(const IObject* p_src) const;
  void collectGUIDsWhereAvailable(List<GUID_t>& p_out) const;
  void replaceGUIDsWhereAvailable(const HashMap<GUID_t, GUID_t>& p_map);
  bool_t setVariableValue(const String& p_name, VariableValue* p_value) const;
  // Collects the GUIDs from the TLI object, maps each to a new one (generated, or with
  // p_fakeCounter the n-th collected entry's number in bytes 0 to 7, little-endian) and has the
  // TLI object replace them, so every holder of one old GUID gets the same new one.
  void regenerateGUIDsWhereAvailable(bool_t p_recursive, bool_t p_fakeCounter) const;
  const GUID_t& getGUID() const;
  void setDeferredFile(const String& p_path);
  ICompressionInfo* getCompressionInfo(bool_t p_addRef) const;
  void setCompressionInfo(ICompressionInfo* p_compressionInfo);
  IObject* queryInterfaceObject(const GUID_t& p_classGUID, IObject** p_tliObject) const;

  // Fields in their declaration order.
  ICompressionInfo* m_compressionInfo;
  ObjectReserved* m_objectReserved;
  // Assigned on the first getGUID, which is const.
  mutable GUID_t m_guid;
  String* m_deferredFile;
  bool_t m_deferredFileReadOnly;
  Atomic<uint32_t> m_refCount;
  bool_t m_dirty;
  bool_t m_deletePending;
  IObject* m_tli;
};

template <typename I>
class ObjectT : public I {
  static_assert(std::is_base_of_v<IObject, I>, "an implementation stands for an interface derived from IObject");

 public:
  // Counter 0, no GUID, its own TLI object, then the root level's init_This.
  ObjectT() : m_root(this) {}
  // The root level's release_This, the companion's destroy, the counter cell.
  ~ObjectT() override {}
  ObjectT(const ObjectT&) = delete;
  ObjectT& operator=(const ObjectT&) = delete;

  void copy(const IObject* p_src) override { m_root.copy(p_src); }
  // The root level only: a copy from a plain Object into an object of a derived class keeps
  // every level above the root.
  void copyUnsafe(const IObject* p_src) override {
    ObjectT::clear();
    m_root.copy_This(p_src);
  }
  // clone stays pure: the level helper makes each class's own, of its own class.
  void clear() override {
    m_root.release_This();
    m_root.init_This();
  }

  // "Object"; the identity texts are constants built on first use.
  const String& getClassName() const override { return ObjectRootLevel::getLevelClassName(); }
  const String& getClassTemplateTypeName() const override { return ObjectRootLevel::getLevelTemplateTypeName(); }
  VariableTypeEnum getClassTemplateTypeEnum() const override { return ObjectRootLevel::getLevelTemplateTypeEnum(); }
  uint32_t getClassTemplateTypeSize() const override { return ObjectRootLevel::getLevelTemplateTypeSize(); }
  const GUID_t& getClassGUID() const override { return ObjectRootLevel::getLevelClassGUID(); }
  bool_t findClassGUID(const GUID_t& p_classGUID) const override {
    return p_classGUID == ObjectRootLevel::getLevelClassGUID();
  }
  IObject* findInterfaceObjectByClassGUID(const GUID_t& p_classGUID) const override {
    return findClassGUID(p_classGUID) ? const_cast<ObjectT*>(this) : nullptr;
  }

  // An Object refers to no resources.
  void collectResourceGUIDReferences(bool_t, HashMultiSet<String, GUID_t>&) const override {}
  void collectGUIDsWhereAvailable(bool_t, List<GUID_t>& p_out) const override {
    m_root.collectGUIDsWhereAvailable(p_out);
  }
  void replaceGUIDsWhereAvailable(bool_t, HashMap<GUID_t, GUID_t>& p_map) override {
    m_root.replaceGUIDsWhereAvailable(p_map);
  }

  // Names are resolved by the TLI object, so the outermost class's fields are found.
  VariableReference* getVariableReference(const String& p_name) override {
    return m_root.m_tli->getVariableReferenceByPath(p_name);
  }
  // An Object has no reflected fields.
  VariableReference* getVariableReferenceByPath(const String&) override { return nullptr; }
  bool_t setVariableValue(const String& p_name, VariableValue* p_value) override {
    return m_root.setVariableValue(p_name, p_value);
  }
  bool_t setVariableValueByPath(const String&, VariableValue*) override { return FALSE; }

  bool_t readSerialized(IDeserializer* p_deserializer) override {
    clear();
    return readSerialized_Backwards(p_deserializer);
  }
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) override {
    return zor_writeSerializedPasses(p_serializer, [&](bool_t p_attributePass) {
      return writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag);
    });
  }

  void clearGUID(bool_t) override { m_root.m_guid = GUID_t(); }
  const GUID_t& getGUID() const override { return m_root.getGUID(); }
  void regenerateGUIDsWhereAvailable(bool_t p_recursive) override {
    m_root.regenerateGUIDsWhereAvailable(p_recursive, FALSE);
  }
  void replaceGUIDsWithFakeCounterGUIDs(bool_t p_recursive) override {
    m_root.regenerateGUIDsWhereAvailable(p_recursive, TRUE);
  }

  uint32_t getRefCount() const override { return m_root.m_refCount.get(); }
  IObject* addRef() override {
    m_root.m_refCount.increment();
    return this;
  }
  // Destroys the object when the counter was 0, that is when the decrement wraps to all bits set.
  uint32_t release() override {
    const uint32_t count = m_root.m_refCount.decrement();
    if (count == UINT32_MAX) {
      delete this;
    }
    return count;
  }

  bool_t isDirty() const override { return m_root.m_dirty; }
  void setDirty(bool_t p_dirty) override { m_root.m_dirty = p_dirty; }
  bool_t isDeletePending() const override { return m_root.m_deletePending; }
  void setDeletePending() override { m_root.m_deletePending = TRUE; }

  const String* getDeferredFile() const override { return m_root.m_deferredFile; }
  void setDeferredFile(const String& p_path) override { m_root.setDeferredFile(p_path); }
  bool_t isDeferredFileReadOnly() const override { return m_root.m_deferredFileReadOnly; }
  void setDeferredFileReadOnly(bool_t p_readOnly) override { m_root.m_deferredFileReadOnly = p_readOnly; }

  ICompressionInfo* getCompressionInfo(bool_t p_addRef) const override { return m_root.getCompressionInfo(p_addRef); }
  void setCompressionInfo(ICompressionInfo* p_compressionInfo) override {
    m_root.setCompressionInfo(p_compressionInfo);
  }

  IObject* getTLIObject() const override { return m_root.m_tli; }
  void setTLIObject(IObject* p_tliObject) override { m_root.m_tli = p_tliObject != nullptr ? p_tliObject : this; }
  IObject* queryInterfaceObject(const GUID_t& p_classGUID, IObject** p_tliObject) const override {
    return m_root.queryInterfaceObject(p_classGUID, p_tliObject);
  }

  ObjectReserved* getObjectReserved() const override { return m_root.m_objectReserved; }

  // The end of every level chain: the steps of the root level, which each level above runs
  // before its own.
  void copy_Backwards(const IObject* p_src) { m_root.copy_This(p_src); }
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) { return m_root.readSerialized_This(p_deserializer); }
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                   bool_t& p_flag) {
    return m_root.writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag);
  }

 protected:
  ObjectRootLevel m_root;
};

// Compiled once, in the core module.
extern template class ObjectT<IObject>;

// The root class.
class Object : public ObjectT<IObject> {
 public:
  IObject* clone() const override;
};

}  // namespace zor
