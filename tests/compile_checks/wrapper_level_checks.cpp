// Classes the wrapper level helper refuses to build. Compiled alone with one of the CHECK_ macros
// defined, this file must fail with the helper's message for that slip; with none it compiles, so
// a refusal is the slip's and not the file's.
#include "zor_common/reflection/class_guids.h"
#include "zor_common/wrappers/w_object.h"
#include "zor_common/wrappers/w_tree_node_list_of_objects.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/wrapper_level.h"

namespace {

constexpr zor::GUID_t NOTE_GUID = zor_makeGUID("6a1d4b82-2e3c-4f7a-8b9d-1c2e3f4a5b81");
constexpr zor::GUID_t ELEMENT_GUID = zor_makeGUID("6a1d4b82-2e3c-4f7a-8b9d-1c2e3f4a5b82");

struct NoteLevel {
  ZOR_CLASS_IDENTITY("Note", NOTE_GUID)
#define NOTE_FIELDS(p_row) p_row(Int32, m_count, "count", ATTRIBUTE, 0)
  ZOR_RECORD_FIELDS(NoteLevel, NOTE_FIELDS)
#undef NOTE_FIELDS
};

class Note : public zor::WrapperLevelT<Note, zor::WObject, NoteLevel> {};

// A level over a collection's wrapper that writes its steps out but forgets its init_This.
struct ElementLevel {
  ZOR_CLASS_IDENTITY("Element", ELEMENT_GUID)
#if !defined(CHECK_FORGOTTEN_STEP)
  void init_This() { m_name = "element"; }
#endif
  void release_This() {}
  void copy_This(const ElementLevel& p_src) { m_name = p_src.m_name; }
  zor::bool_t readSerialized_This(zor::IDeserializer*) { return TRUE; }
  zor::bool_t writeSerialized_This(zor::ISerializer*, zor::bool_t, zor::bool_t, zor::bool_t&) { return TRUE; }
  zor::String m_name;
};

#if defined(CHECK_OTHER_CLASS_NAMED_FIRST)
// A second class copied from the note's line, naming the note where its own class belongs: its
// clone would be a note.
class Element : public zor::WrapperLevelT<Note, zor::WTreeNodeListOfObjects, ElementLevel> {};
#else
class Element : public zor::WrapperLevelT<Element, zor::WTreeNodeListOfObjects, ElementLevel> {};
#endif

}  // namespace

zor::IObject* zor_makeNote() { return new Note(); }
zor::IObject* zor_makeElement() { return new Element(); }
