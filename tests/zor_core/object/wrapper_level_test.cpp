// Classes built with the wrapper level helper, as another module writes them: a note over the root
// object's wrapper and an element over the list tree node's wrapper. Each clones into its own
// class, copies its own level with the wrapped object's, takes only the wrapped levels from an
// object of the wrapped class (keeping its own), and round-trips through every object format.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/collections/i_tree_node_list_of_objects.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object.h"
#include "zor_common/wrappers/w_tree_node_list_of_objects.h"
#include "zor_core/core_test_support.h"
#include "zor_core/every_class_checks.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/wrapper_level.h"

namespace wrapper_level_test {

using zor::IObject;
using zor::ITreeNodeListOfObjects;
using zor::String;

constexpr zor::GUID_t NOTE_GUID = zor_makeGUID("7b2e5c93-3f4d-4a8b-9cae-2d3f4a5b6c91");
constexpr zor::GUID_t ELEMENT_GUID = zor_makeGUID("7b2e5c93-3f4d-4a8b-9cae-2d3f4a5b6c92");

struct NoteLevel {
  ZOR_CLASS_IDENTITY("WrappedNote", NOTE_GUID)
#define NOTE_FIELDS(p_row)                           \
  p_row(String, m_text, "text", ATTRIBUTE, String()) \
  p_row(Int32, m_priority, "priority", ATTRIBUTE, 3)
  ZOR_RECORD_FIELDS(NoteLevel, NOTE_FIELDS)
#undef NOTE_FIELDS
};

class Note : public zor::WrapperLevelT<Note, zor::WObject, NoteLevel> {};

struct ElementLevel {
  ZOR_CLASS_IDENTITY("WrappedElement", ELEMENT_GUID)
#define ELEMENT_FIELDS(p_row) p_row(String, m_label, "label", ATTRIBUTE, String("element"))
  ZOR_RECORD_FIELDS(ElementLevel, ELEMENT_FIELDS)
#undef ELEMENT_FIELDS
};

class Element : public zor::WrapperLevelT<Element, zor::WTreeNodeListOfObjects, ElementLevel> {};

Note* makeNote(const char* p_text, int32_t p_priority, const char* p_deferredFile) {
  Note* note = new Note();
  note->getLevel().m_text = p_text;
  note->getLevel().m_priority = p_priority;
  note->setDeferredFile(String(p_deferredFile));
  return note;
}

std::string deferredFileOf(const IObject* p_object) {
  return p_object->getDeferredFile() != nullptr ? p_object->getDeferredFile()->getData() : "(none)";
}

// A node with two children, each with its GUID.
template <typename T>
void addTwoChildren(T* p_node) {
  for (int i = 0; i < 2; ++i) {
    ITreeNodeListOfObjects* child = zor_createObject<ITreeNodeListOfObjects>();
    child->getGUID();
    EXPECT_TRUE(p_node->pushBack(child));
    child->release();
  }
}

class WrapperLevelTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
    zor_addObjectAllocator<Note>();
    zor_addObjectAllocator<Element>();
  }
};

TEST_F(WrapperLevelTest, AClassOverTheRootWrapperNamesItselfBeforeTheWrappedObject) {
  Note* note = new Note();
  EXPECT_STREQ(note->getClassName().getData(), "WrappedNote");
  EXPECT_TRUE(note->getClassGUID() == NOTE_GUID);
  EXPECT_TRUE(note->findClassGUID(NOTE_GUID));
  EXPECT_TRUE(note->findClassGUID(ZOR_OBJECT_CLASS_GUID));
  EXPECT_EQ(note->findInterfaceObjectByClassGUID(NOTE_GUID), static_cast<IObject*>(note));
  // The wrapped object answers for the root level, and knows the note as its top-level object.
  IObject* root = note->findInterfaceObjectByClassGUID(ZOR_OBJECT_CLASS_GUID);
  ASSERT_NE(root, nullptr);
  EXPECT_NE(root, static_cast<IObject*>(note));
  EXPECT_EQ(root->getTLIObject(), static_cast<IObject*>(note));
  EXPECT_EQ(note->getLevel().m_priority, 3);
  note->release();
}

TEST_F(WrapperLevelTest, ANoteClonesAndCopiesEveryLevelFromItsOwnClass) {
  Note* source = makeNote("hello", 7, "source.data");
  IObject* clone = source->clone();
  Note* copy = makeNote("old", 1, "old.data");
  copy->copyUnsafe(source);
  for (IObject* made : {clone, static_cast<IObject*>(copy)}) {
    Note* note = dynamic_cast<Note*>(made);
    ASSERT_NE(note, nullptr);
    EXPECT_STREQ(note->getLevel().m_text.getData(), "hello");
    EXPECT_EQ(note->getLevel().m_priority, 7);
    EXPECT_EQ(deferredFileOf(note), "source.data");
  }
  // A copy of the object itself changes nothing.
  copy->copyUnsafe(copy);
  EXPECT_STREQ(copy->getLevel().m_text.getData(), "hello");
  EXPECT_EQ(deferredFileOf(copy), "source.data");
  clone->release();
  copy->release();
  source->release();
}

// Through copy as through copyUnsafe: a plain Object is copied at the root level, which is the
// wrapped object's, and the note's own level stays as it was.
TEST_F(WrapperLevelTest, ANoteTakesOnlyTheRootLevelFromAPlainObject) {
  zor::Object* plain = new zor::Object();
  plain->setDeferredFile(String("plain.data"));
  for (bool unsafe : {false, true}) {
    SCOPED_TRACE(unsafe ? "copyUnsafe" : "copy");
    Note* note = makeNote("kept", 9, "old.data");
    if (unsafe) {
      note->copyUnsafe(plain);
    } else {
      note->copy(plain);
    }
    EXPECT_EQ(deferredFileOf(note), "plain.data");
    EXPECT_STREQ(note->getLevel().m_text.getData(), "kept");
    EXPECT_EQ(note->getLevel().m_priority, 9);
    note->release();
  }
  plain->release();
}

TEST_F(WrapperLevelTest, ClearGivesBothTheWrappedAndTheOwnLevelTheirInitialValues) {
  Note* note = makeNote("text", 8, "file.data");
  note->clear();
  EXPECT_EQ(note->getDeferredFile(), nullptr);
  EXPECT_STREQ(note->getLevel().m_text.getData(), "");
  EXPECT_EQ(note->getLevel().m_priority, 3);
  note->release();
}

// The XML document of a note carries the wrapped object's fields first, then the note's, under the
// note's class name.
TEST_F(WrapperLevelTest, ANotesDocumentNamesItsClassAndItsFields) {
  Note* note = makeNote("a & b", -2, "");
  note->setDeferredFile(String());
  const std::string xml = zor_core_test::xmlOf(note);
  EXPECT_TRUE(zor_core_test::contains(xml, "WrappedNote")) << xml;
  EXPECT_TRUE(zor_core_test::contains(xml, "text=\"a &amp; b\"")) << xml;
  EXPECT_TRUE(zor_core_test::contains(xml, "priority=\"-2\"")) << xml;
  note->release();
}

TEST_F(WrapperLevelTest, AnElementClonesWithItsChildrenAndItsLabel) {
  Element* source = new Element();
  source->getLevel().m_label = "panel";
  addTwoChildren(source);
  IObject* clone = source->clone();
  Element* copy = new Element();
  copy->copyUnsafe(source);
  for (IObject* made : {clone, static_cast<IObject*>(copy)}) {
    Element* element = dynamic_cast<Element*>(made);
    ASSERT_NE(element, nullptr);
    EXPECT_STREQ(element->getLevel().m_label.getData(), "panel");
    ASSERT_EQ(element->getNodes()->getSize(), 2u);
    // The children are clones, with the source's GUIDs, and name the element as their parent.
    for (auto it = element->getNodes()->begin(); it != element->getNodes()->end(); ++it) {
      ITreeNodeListOfObjects* child = dynamic_cast<ITreeNodeListOfObjects*>(*it);
      ASSERT_NE(child, nullptr);
      const ITreeNodeListOfObjects* original = source->findNodeByGUID(child->getGUID(), FALSE);
      EXPECT_NE(original, nullptr);
      EXPECT_NE(original, child);
      ITreeNodeListOfObjects* parent = child->getParent(1);
      EXPECT_EQ(parent, static_cast<ITreeNodeListOfObjects*>(element));
      if (parent != nullptr) {
        parent->release();
      }
    }
  }
  clone->release();
  copy->release();
  source->release();
}

TEST_F(WrapperLevelTest, AnElementTakesTheChildrenOfACoreTreeNodeAndKeepsItsLabel) {
  ITreeNodeListOfObjects* node = zor_createObject<ITreeNodeListOfObjects>();
  addTwoChildren(node);
  for (bool unsafe : {false, true}) {
    SCOPED_TRACE(unsafe ? "copyUnsafe" : "copy");
    Element* element = new Element();
    element->getLevel().m_label = "kept";
    if (unsafe) {
      element->copyUnsafe(node);
    } else {
      element->copy(node);
    }
    EXPECT_EQ(element->getNodes()->getSize(), 2u);
    EXPECT_STREQ(element->getLevel().m_label.getData(), "kept");
    element->release();
  }
  node->release();
}

// Made by name and GUID, cloned, copied, loaded back from each format, and copied from a plain
// Object, as every registered class is.
TEST_F(WrapperLevelTest, BothClassesPassTheChecksOfEveryClass) {
  const zor_core_test::ClassFillers fillers = {
      {"WrappedNote",
       [](IObject* p_object) {
         Note* note = dynamic_cast<Note*>(p_object);
         note->getLevel().m_text = "filled";
         note->getLevel().m_priority = 11;
       }},
      {"WrappedElement",
       [](IObject* p_object) {
         Element* element = dynamic_cast<Element*>(p_object);
         element->getLevel().m_label = "filled";
         addTwoChildren(element);
       }},
  };
  zor_core_test::checkEveryClass({{"WrappedNote", NOTE_GUID, ""}, {"WrappedElement", ELEMENT_GUID, ""}}, {}, fillers);
}

}  // namespace wrapper_level_test
