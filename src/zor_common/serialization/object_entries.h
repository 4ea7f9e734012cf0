// The mechanics of the object templates of the serializer interfaces (writeSingleObject<T>,
// readSingleObject<T> and their header and array forms), compiled once: the templates only turn
// their T into IObject, name the class GUID that T stands for and hand over the module and
// function their log lines carry.
//
// An entry is a nested object written with its class name and class GUID text, so the reader can
// create it through the allocator registry. Two placeholders give deferred files and compression
// their meaning in a document: an object with a deferred-file path is written as a
// DeferredFileObject naming that file (and saved there), an object with compression settings as a
// CompressedObject holding the compressed bytes of a complete nested document of it. Reading
// creates by GUID and type name, then by class name, then by the default class name, and keeps an
// object only when it is what the field asks for. Placeholders are followed only by a trusted
// deserializer (deserializer_trust.h), only to relative paths without "..", below a small nesting
// depth, and with a decompressed size bounded before anything is allocated.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/text/string.h"

// The class GUID of Object, defined beside the class-GUID table.
const zor::GUID_t& zor_getObjectInterfaceClassGUID();

namespace zor {

class IDeserializer;
class IObject;
class ISerializer;

// How many objects may be nested one inside the other in a document, the outermost counted, as
// XML elements and JSON values are bounded: reading an object recurses into the objects it holds,
// so a deeper document is refused before it can exhaust the stack, and writing refuses to make
// one.
constexpr uint32_t ZOR_MAX_OBJECT_NESTING_DEPTH = 256;

// The class GUID that stands for interface T when a reader checks what it created; for an interface
// with a traits line it comes from runtime/interface_class_guid.h.
template <typename T>
struct InterfaceClassGUID;

// Every caller of the entry templates may read plain objects, so the row of IObject comes with
// them.
template <>
struct InterfaceClassGUID<IObject> {
  static const GUID_t& get() { return zor_getObjectInterfaceClassGUID(); }
};

// Who issues an entry operation: the module whose code instantiates the template (its log lines
// carry that module's name), the template's function text, and the class GUID T stands for.
struct ObjectEntryContext {
  const char* m_module;
  const char* m_function;
  const GUID_t* m_interfaceGUID;
};

}  // namespace zor

// The header pass for one object field: describes what writeSingleObject will write (the
// placeholder's structure for a deferred or compressed object, else the object's own) without
// declaring the field.
void zor_describeObjectEntry(zor::ISerializer* p_serializer, zor::IObject* p_object, zor::bool_t& p_flag,
                             const zor::ObjectEntryContext& p_context);
// writeSingleObject for any T; a null object writes the null object body.
zor::bool_t zor_writeObjectEntry(zor::ISerializer* p_serializer, const zor::String& p_name, zor::IObject* p_object,
                                 const zor::ObjectEntryContext& p_context);
// Item p_index of an array of objects, opened, written and closed; null items included.
zor::bool_t zor_writeObjectItem(zor::ISerializer* p_serializer, uint32_t p_index, zor::IObject* p_object,
                                const zor::ObjectEntryContext& p_context);

// readSingleObject for any T. p_present tells whether the field was there at all. On TRUE with
// found TRUE, *p_object is a new object that implements T, owned by the caller; with found FALSE
// it is null (untouched when the field is absent). On
// FALSE after the object's own read failed, *p_object keeps the object it was, for the caller to
// release.
zor::bool_t zor_readObjectEntry(zor::IDeserializer* p_deserializer, const zor::String& p_name, zor::bool_t& p_present,
                                zor::bool_t& p_found, zor::IObject** p_object, const zor::String& p_defaultClassName,
                                const zor::ObjectEntryContext& p_context);
// Item p_index of an array of objects. TRUE with *p_object the item's object (owned by the
// caller) or null for an item that is absent, null, of no class that may be created, or a
// placeholder that cannot be followed. FALSE when the item's begin or its object's own read
// fails; the object made for it is released then.
zor::bool_t zor_readObjectItem(zor::IDeserializer* p_deserializer, uint32_t p_index, zor::IObject** p_object,
                               const zor::String& p_defaultClassName, const zor::ObjectEntryContext& p_context);

// The serializer format name ("raw", "zbf", "xml", "json") of a serializer or deserializer class
// name, taken up to its first "."; empty for a class that is none of the eight.
const zor::String& zor_getObjectFormatName(const zor::String& p_className);

// The instance whose begin and end operations an entry issues: its TLI object, which a wrapper
// may have made itself, else the instance.
zor::ISerializer* zor_getEntrySerializer(zor::ISerializer* p_serializer);
zor::IDeserializer* zor_getEntryDeserializer(zor::IDeserializer* p_deserializer);
