// The fields every scene document level begins with, a name and a pack of resources embedded in
// the object, and the steps for owned nested objects that the scene levels and the project share:
// created on first use, cloned on copy, written as a nested object in the second pass and read
// back with the class fallback of their key. Compiled once, whatever class holds them.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/object_fields.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/base/log.h"
#include "zor_common/text/string.h"

namespace zor {

namespace SceneFields {

// The name key, written as an attribute in the attribute pass of a two-pass serializer.
bool_t writeName(ISerializer* p_serializer, const String& p_name, bool_t p_attributePass, bool_t p_structurePass,
                 bool_t& p_flag);
bool_t readName(IDeserializer* p_deserializer, String& p_name);

// A nested object goes in the second pass; null is written as a null object.
using ObjectFields::writeObject;

// p_member is null before the call. A stored object of a class no factory makes falls back to
// p_defaultClass; with none it is skipped and p_member stays null.
template <typename T>
bool_t readObject(IDeserializer* p_deserializer, const String& p_key, const String& p_defaultClass, T*& p_member) {
  bool_t found = FALSE;
  T* read = nullptr;
  if (!p_deserializer->readSingleObject<T>(p_key, found, &read, p_defaultClass)) {
    if (read != nullptr) {
      read->release();
    }
    return FALSE;
  }
  p_member = read;
  return TRUE;
}

const String& embeddedResourcesPackKey();
// The object under "embeddedResourcesPack", no default class, into p_member (null before the call).
// A reader restricted to some classes makes only a resources pack there, holding the resources a
// page carries; the level's own set is in force again after it.
bool_t readEmbeddedPack(IDeserializer* p_deserializer, IResourcesPack*& p_member);
const String& listClassName();
const String& noClassName();

template <typename T>
void release(T*& p_member);

// A list whose entries must all be Items: an entry of another class fails the read with a WARN
// naming it and the key, and the list is dropped, so no reader of the document meets an object
// of a kind it does not expect.
// p_defaultClass is the class a stored list of a class no factory makes is read as; with none
// such a list is skipped.
template <typename Item>
bool_t readListOf(IDeserializer* p_deserializer, const String& p_key, const char* p_kind, const String& p_defaultClass,
                  IListOfObjects*& p_member) {
  if (!readObject<IListOfObjects>(p_deserializer, p_key, p_defaultClass, p_member)) {
    return FALSE;
  }
  if (p_member == nullptr) {
    return TRUE;
  }
  for (IListOfObjects::const_iterator it = p_member->beginConst(); it != p_member->endConst(); ++it) {
    if (*it != nullptr && dynamic_cast<const Item*>(*it) == nullptr) {
      ZOR_LOG_WARN("Entry of class %s under %s is no %s, refused", (*it)->getClassName().getData(), p_key.getData(),
                   p_kind);
      release(p_member);
      return FALSE;
    }
  }
  return TRUE;
}

template <typename T>
void release(T*& p_member) {
  if (p_member != nullptr) {
    p_member->release();
    p_member = nullptr;
  }
}

template <typename Item>
bool_t readListOf(IDeserializer* p_deserializer, const String& p_key, const char* p_kind, IListOfObjects*& p_member) {
  return readListOf<Item>(p_deserializer, p_key, p_kind, listClassName(), p_member);
}

// The member, created on its first use (a failed creation ends the process naming p_condition
// for the caller p_function), with one reference more for the caller when p_addRef.
template <typename T>
T* createdOnFirstUse(T*& p_member, bool_t p_addRef, const char* p_function, const char* p_condition) {
  if (p_member == nullptr) {
    p_member = zor_createObject<T>();
    if (p_member == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, p_function, p_condition);
    }
  }
  if (p_addRef) {
    p_member->addRef();
  }
  return p_member;
}

// The same for a named element (a scene's space, a canvas's root), named p_name only when it is
// made here: an element read from a document keeps its stored name.
template <typename T>
T* createdNamedOnFirstUse(T*& p_member, bool_t p_addRef, const char* p_function, const char* p_condition,
                          const String& p_name) {
  const bool_t made = p_member == nullptr ? TRUE : FALSE;
  T* member = createdOnFirstUse(p_member, p_addRef, p_function, p_condition);
  if (made) {
    member->setName(p_name);
  }
  return member;
}

// A plain double in the second pass, as a child entry of text formats.
bool_t writeDouble(ISerializer* p_serializer, const String& p_key, double p_value, bool_t p_attributePass,
                   bool_t p_structurePass, bool_t& p_flag);

// Takes a reference to p_object before letting go of the held one, so setting the object already
// held keeps it alive; the caller keeps its own reference.
template <typename T>
void replace(T*& p_member, T* p_object) {
  if (p_object != nullptr) {
    p_object->addRef();
  }
  release(p_member);
  p_member = p_object;
}

}  // namespace SceneFields

// The name and the embedded pack, keys "name" then "embeddedResourcesPack". A level that puts
// keys of its own between them writes its steps itself from the helpers above.
struct NamedPackLevelFields {
  NamedPackLevelFields() = default;
  NamedPackLevelFields(const NamedPackLevelFields&) = delete;
  NamedPackLevelFields& operator=(const NamedPackLevelFields&) = delete;

  void init_This() { m_embeddedResourcesPack = nullptr; }
  void release_This();
  void copy_This(const NamedPackLevelFields& p_src);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  String m_name;
  // One reference held.
  IResourcesPack* m_embeddedResourcesPack = nullptr;
};

}  // namespace zor
