// An object list a widget holds, its own or shared with its giver, as one field row: the copy of an
// own list is a clone and of a shared one the same list; a shared list is written as no object, so
// it reads back as none. Read from a document, the list and its entries are held to one class set
// by GUID before anything is made, and then every entry must be an object of the interface I (a
// class of the same GUID in the other template instance is refused too); another object, or a null
// entry unless the row's classes keep those, fails the read and nothing is kept.
#pragma once

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/text/string.h"

namespace zor {

struct HeldObjectList {
  RefPtr<IListOfObjects> m_list;
  bool_t m_shared = FALSE;

  HeldObjectList() = default;
  HeldObjectList(const HeldObjectList& p_src) { *this = p_src; }
  HeldObjectList& operator=(const HeldObjectList& p_src) {
    if (this != &p_src) {
      hold(p_src.m_list.get(), p_src.m_shared);
    }
    return *this;
  }
  // The list, an empty one of its own made first when there is none, with a reference added
  // for the caller when p_addRef.
  IListOfObjects* mutableList(bool_t p_addRef) {
    if (!m_list) {
      m_list = RefPtr<IListOfObjects>::adopt(zor_createObject<IListOfObjects>());
      ZOR_ASSERT(m_list.get() != NULL);
      m_shared = FALSE;
    }
    if (p_addRef) {
      m_list->addRef();
    }
    return m_list.get();
  }
  // Keeps p_list itself when p_shared, else a clone of it; null keeps none.
  void hold(IListOfObjects* p_list, bool_t p_shared) {
    m_shared = p_shared;
    if (p_list == nullptr) {
      m_list.reset();
    } else if (p_shared) {
      m_list = RefPtr<IListOfObjects>::share(p_list);
    } else {
      IObject* copy = p_list->clone();
      IListOfObjects* list = copy != nullptr ? dynamic_cast<IListOfObjects*>(copy) : nullptr;
      if (list == nullptr && copy != nullptr) {
        copy->release();
      }
      m_list = RefPtr<IListOfObjects>::adopt(list);
    }
  }
};

// The class sets a held list is read under: the list class, and for its entries the item classes.
// With m_keepsNullEntries a null entry is read as it stands, for a holder that passes over null
// entries; an entry of another class still fails the read.
struct HeldObjectListClasses {
  const AllowedClasses* (*m_classes)();
  bool_t m_keepsNullEntries = FALSE;
};

template <typename I>
struct FieldHeldObjectList {
  typedef HeldObjectList Type;
  typedef HeldObjectListClasses Converter;
  static constexpr bool COMPARED = true;
  static void init(HeldObjectList& p_value, const HeldObjectList&) { p_value = HeldObjectList(); }
  // Equal when neither holds a list, or both hold as many entries in the same sharing.
  static bool equal(const HeldObjectList& p_value, const HeldObjectList& p_other) {
    if (!p_value.m_list || !p_other.m_list) {
      return !p_value.m_list && !p_other.m_list;
    }
    return p_value.m_shared == p_other.m_shared && p_value.m_list->getSize() == p_other.m_list->getSize();
  }
  static bool_t write(ISerializer* p_serializer, const String& p_key, const HeldObjectList& p_value, Converter,
                      RecordFieldRoleEnum, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    IListOfObjects* list = p_value.m_shared ? nullptr : p_value.m_list.get();
    if (p_structurePass) {
      p_flag = TRUE;
      return p_serializer->writeHeaderSingleObject<IListOfObjects>(p_key, list, p_flag);
    }
    if (!RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
      return TRUE;
    }
    return p_serializer->writeSingleObject<IListOfObjects>(p_key, list);
  }
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, HeldObjectList& p_value,
                     Converter p_classes) {
    static const String s_listClass("ListOfObjects");
    const AllowedClasses* before = zor_getDeserializerHeldClasses(p_deserializer);
    zor_setDeserializerHeldClasses(p_deserializer, p_classes.m_classes());
    bool_t found = FALSE;
    IListOfObjects* read = nullptr;
    const bool_t ok = p_deserializer->readSingleObject<IListOfObjects>(p_key, found, &read, s_listClass);
    zor_setDeserializerHeldClasses(p_deserializer, before);
    RefPtr<IListOfObjects> list = RefPtr<IListOfObjects>::adopt(read);
    if (!ok) {
      return FALSE;
    }
    if (!found) {
      return TRUE;
    }
    if (list) {
      for (auto it = list->begin(); it != list->end(); ++it) {
        if (*it == nullptr ? !p_classes.m_keepsNullEntries : dynamic_cast<I*>(*it) == nullptr) {
          ZOR_LOG_ERROR("Entry of \"%s\" is not of the class the list holds", p_key.getData());
          return FALSE;
        }
      }
    }
    p_value.m_list = list;
    p_value.m_shared = FALSE;
    return TRUE;
  }
};

}  // namespace zor
