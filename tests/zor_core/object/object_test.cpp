/*
 * Checks the root object alone, under derived classes and inside a wrapper: its counter, GUID,
 * copying, clearing, compression settings and reflection queries. The counter starts at 0 and
 * release() destroys the object when it would go below, so a new object has one release() to spend
 * and an object on the stack gets none. Queries and GUID replacement that start on an object go to
 * its TLI object, which is the object itself until another is set; a probe put in that place
 * records what arrives. Stored GUIDs are read through the root level, because asking with getGUID
 * would assign one and change the result. The tests that create objects through the registries or
 * a wrapper first need the core initialized by their fixture.
 */
#include "zor_core/object/object.h"

#include <gtest/gtest.h>

#include "zor_common/variant/variable_value.h"
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/object/i_compression_info.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object_level.h"

namespace {

using zor::GUID_t;
using zor::ICompressionInfo;
using zor::IObject;
using zor::Object;
using zor::String;

std::string text(const String& p_string) { return std::string(p_string.getData(), p_string.getLength()); }

std::string guidText(const GUID_t& p_guid) { return text(String::newFromGUID(p_guid)); }

// Nothing here checks the parse, so callers pass a complete, well-formed GUID literal.
GUID_t guidFrom(const char* p_text) {
  GUID_t guid = GUID_t();
  guid.fromString(p_text);
  return guid;
}

// The stored GUID, read without getGUID (which would assign one).
const GUID_t& storedGUID(const IObject* p_object) { return zor::ObjectRootLevel::getRootLevel(p_object)->m_guid; }

// Compression settings with nothing but the root level, which is all the root level relies on.
class TestSettings : public zor::ObjectT<ICompressionInfo> {
 public:
  const String& getFormatName() const override { return m_formatName; }
  void setFormatName(const String& p_formatName) override { m_formatName = p_formatName; }
  zor::DataFormatInfoReserved* getDataFormatInfoReserved() const override { return nullptr; }
  uint64_t getDecompressSize() const override { return 0; }
  void setDecompressSize(uint64_t) override {}
  zor::CompressionInfoReserved* getCompressionInfoReserved() const override { return nullptr; }
  // Copies the root level, which is where copyUnsafe ends for this class; m_formatName belongs to
  // no level and is not carried over. Like any new object the copy starts with a counter of 0.
  IObject* clone() const override {
    TestSettings* copy = new TestSettings();
    copy->copyUnsafe(this);
    return copy;
  }

 private:
  String m_formatName;
};

// Records its destruction and what reflection and the GUID services asked of it as TLI object.
class ProbeObject : public Object {
 public:
  // The flag is written from the destructor, so it must outlive the probe. Null means that nobody
  // wants to know, as for the probes on the stack.
  explicit ProbeObject(bool* p_destroyed = nullptr) : m_destroyed(p_destroyed) {}
  ~ProbeObject() override {
    if (m_destroyed != nullptr) {
      *m_destroyed = true;
    }
  }

  // The path is noted before it is compared, so unknown paths are recorded too. A reference that
  // is found points straight at m_field, which lets a write through it change the probe, and the
  // caller has to release it.
  zor::VariableReference* getVariableReferenceByPath(const String& p_path) override {
    m_askedPaths.push_back(text(p_path));
    return p_path == "field" ? new zor::VariableReference(zor::VariableTypeEnum::ZOR_VARIABLE_INT32, &m_field)
                             : nullptr;
  }
  // Hands out the test's list as it stands, repeated entries included, and leaves out the probe's
  // own GUID. The repeats are what the numbering test needs.
  void collectGUIDsWhereAvailable(zor::bool_t, zor::List<GUID_t>& p_out) const override {
    for (const GUID_t& guid : m_collected) {
      p_out.pushBack(guid);
    }
  }
  // Records the map instead of applying it, so the probe's GUID does not change. The earlier
  // record is dropped first, which leaves the pairs of the latest call alone, in the map's own
  // iteration order.
  void replaceGUIDsWhereAvailable(zor::bool_t, zor::HashMap<GUID_t, GUID_t>& p_map) override {
    m_replacements.clear();
    for (auto position = p_map.beginConst(); position != p_map.endConst(); ++position) {
      m_replacements.push_back({position->m_first, position->m_second});
    }
  }

  bool* m_destroyed;
  int m_field = 0;
  std::vector<std::string> m_askedPaths;
  std::vector<GUID_t> m_collected;
  std::vector<std::pair<GUID_t, GUID_t>> m_replacements;
};

// A class of its own (another class GUID) that an Object does not implement, written with the
// level helper: a level without fields still gives its five steps.
constexpr GUID_t OTHER_CLASS_GUID = zor_makeGUID("0a0b0c0d-0000-4000-8000-000000000001");

// Its GUID is what matters: an Object must answer that it does not implement it, and must refuse
// to copy from an object that has it.
struct OtherClassLevel {
  ZOR_CLASS_IDENTITY("OtherClass", OTHER_CLASS_GUID)
  void init_This() {}
  void release_This() {}
  void copy_This(const OtherClassLevel&) {}
  zor::bool_t readSerialized_This(zor::IDeserializer*) { return TRUE; }
  zor::bool_t writeSerialized_This(zor::ISerializer*, zor::bool_t, zor::bool_t, zor::bool_t&) { return TRUE; }
};

class OtherClassObject : public zor::ObjectLevelT<OtherClassObject, zor::ObjectT<IObject>, OtherClassLevel> {
 public:
  IObject* clone() const override {
    OtherClassObject* copy = new OtherClassObject();
    copy->copyUnsafe(this);
    return copy;
  }
  static constexpr const GUID_t& s_guid = OTHER_CLASS_GUID;
};

TEST(CoreObjectTest, NewObjectState) {
  Object* object = new Object();
  EXPECT_EQ(object->getRefCount(), 0u);
  EXPECT_TRUE(storedGUID(object).isNull());
  EXPECT_EQ(object->getTLIObject(), object);
  EXPECT_TRUE(object->isDirty());
  EXPECT_FALSE(object->isDeletePending());
  EXPECT_EQ(object->getDeferredFile(), nullptr);
  EXPECT_FALSE(object->isDeferredFileReadOnly());
  EXPECT_EQ(object->getCompressionInfo(TRUE), nullptr);
  EXPECT_EQ(text(object->getClassName()), "Object");
  EXPECT_EQ(text(object->getClassTemplateTypeName()), "");
  EXPECT_EQ(object->getClassTemplateTypeEnum(), zor::VariableTypeEnum::ZOR_VARIABLE_NONE);
  EXPECT_EQ(object->getClassTemplateTypeSize(), 0u);
  EXPECT_EQ(guidText(object->getClassGUID()), "98880ce6-8e7d-4d88-89a8-8a97997c03b1");
  EXPECT_TRUE(object->findClassGUID(ZOR_OBJECT_CLASS_GUID));
  EXPECT_FALSE(object->findClassGUID(OtherClassObject::s_guid));
  EXPECT_EQ(object->findInterfaceObjectByClassGUID(ZOR_OBJECT_CLASS_GUID), object);
  EXPECT_EQ(object->findInterfaceObjectByClassGUID(OtherClassObject::s_guid), nullptr);
  zor::List<GUID_t> collected;
  // Collecting must not assign a GUID on the way. This object has none stored yet, so the list
  // stays empty even though getGUID would have made one.
  object->collectGUIDsWhereAvailable(TRUE, collected);
  EXPECT_TRUE(collected.isEmpty());
  // The root level offers no variable by path, not even its own guid, so reading gives null and
  // setting gives FALSE.
  EXPECT_EQ(object->getVariableReferenceByPath(String("guid")), nullptr);
  EXPECT_EQ(object->setVariableValue(String("guid"), nullptr), FALSE);
  object->release();
}

TEST(CoreObjectTest, ReleaseDestroysWhenTheCounterGoesBelowZero) {
  bool destroyed = false;
  ProbeObject* object = new ProbeObject(&destroyed);
  // The counter goes 0, 1, 0 and then below zero. The object is still alive at 0, because that
  // value stands for one remaining owner, and the second release() destroys it.
  EXPECT_EQ(object->addRef(), object);
  EXPECT_EQ(object->getRefCount(), 1u);
  object->release();
  EXPECT_FALSE(destroyed);
  EXPECT_EQ(object->getRefCount(), 0u);
  object->release();
  EXPECT_TRUE(destroyed);
}

TEST(CoreObjectTest, GetGUIDAssignsOnceAndClearGUIDForgets) {
  Object object;
  const GUID_t first = object.getGUID();
  EXPECT_FALSE(first.isNull());
  EXPECT_EQ(first.m_bytes[6] >> 4, 4);  // a random identifier, version 4
  EXPECT_EQ(object.getGUID(), first);
  zor::List<GUID_t> collected;
  // Now that a GUID is stored, collecting finds exactly that one.
  object.collectGUIDsWhereAvailable(FALSE, collected);
  ASSERT_EQ(collected.getSize(), 1u);
  EXPECT_EQ(collected.frontConst(), first);
  // Forgetting leaves the stored GUID null, and the next getGUID assigns a new random one, which
  // is why it is compared as different from the first.
  object.clearGUID(FALSE);
  EXPECT_TRUE(storedGUID(&object).isNull());
  EXPECT_NE(object.getGUID(), first);
}

TEST(CoreObjectTest, SetVariableValueCopiesAValueIntoTheNamedField) {
  ProbeObject object;
  zor::VariableValue value(zor::VariableTypeEnum::ZOR_VARIABLE_DOUBLE);
  value.setValueDouble(41.75);
  // The double converts by the field's type, as every copy into a reference does.
  EXPECT_EQ(object.setVariableValue(String("field"), &value), TRUE);
  EXPECT_EQ(object.m_field, 41);
  // An unknown path and a missing value both answer FALSE, and the field keeps the 41 that the
  // conversion of 41.75 gave it.
  EXPECT_EQ(object.setVariableValue(String("unknown"), &value), FALSE);
  EXPECT_EQ(object.setVariableValue(String("field"), nullptr), FALSE);
  EXPECT_EQ(object.m_field, 41);
}

TEST(CoreObjectTest, TLIObjectRoutesReflectionAndInterfaceQueries) {
  Object object;
  ProbeObject outer;
  object.setTLIObject(&outer);
  EXPECT_EQ(object.getTLIObject(), &outer);

  // Asked of the inner object but answered by the outer one: the pointer is the address of the
  // outer field, and the probe has noted the path once. The reference belongs to the test, hence
  // the release().
  zor::VariableReference* reference = object.getVariableReference(String("field"));
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(reference->getPointer(), &outer.m_field);
  reference->release();
  EXPECT_EQ(outer.m_askedPaths, std::vector<std::string>{"field"});

  // The TLI object answers the class query, and is handed out through the out parameter.
  IObject* tli = nullptr;
  // The result and the out parameter agree here because the outer probe implements the class
  // itself. With a wrapper they differ: the result is then the inner object and the out parameter
  // the wrapper.
  EXPECT_EQ(object.queryInterfaceObject(ZOR_OBJECT_CLASS_GUID, &tli), &outer);
  EXPECT_EQ(tli, &outer);
  EXPECT_EQ(object.queryInterfaceObject(OtherClassObject::s_guid, nullptr), nullptr);

  // Null does not leave the object without a TLI object; it makes the object its own again, so the
  // same query now ends at the object.
  object.setTLIObject(nullptr);
  EXPECT_EQ(object.getTLIObject(), &object);
  EXPECT_EQ(object.queryInterfaceObject(ZOR_OBJECT_CLASS_GUID, &tli), &object);
  EXPECT_EQ(tli, &object);
}

TEST(CoreObjectTest, CopyTakesTheRootStateOfAnObjectOfTheSameClass) {
  Object source;
  const GUID_t sourceGUID = source.getGUID();
  source.setDeferredFile(String("data/part.zgp"));
  source.setDeferredFileReadOnly(TRUE);
  // Source and target are both set to not dirty, so the dirty flag seen after the copy can come
  // from nothing but the copy itself.
  source.setDirty(FALSE);

  Object target;
  target.setDirty(FALSE);
  // Set on the target alone, to show that a copy neither takes this flag from the source nor
  // resets it.
  target.setDeletePending();
  target.copy(&source);
  EXPECT_EQ(storedGUID(&target), sourceGUID);
  ASSERT_NE(target.getDeferredFile(), nullptr);
  // The pointers must differ because each object owns its path. A shared string would dangle once
  // one of the two objects was destroyed.
  EXPECT_NE(target.getDeferredFile(), source.getDeferredFile());
  EXPECT_EQ(text(*target.getDeferredFile()), "data/part.zgp");
  EXPECT_TRUE(target.isDeferredFileReadOnly());
  EXPECT_TRUE(target.isDirty());
  EXPECT_TRUE(target.isDeletePending());
  EXPECT_EQ(target.getTLIObject(), &target);

  // A target that has a GUID keeps it.
  Object other;
  // This target already has an identity, so the copy must not overwrite it; in the first case
  // above the stored GUID was null and was filled from the source.
  const GUID_t otherGUID = other.getGUID();
  other.copyUnsafe(&source);
  EXPECT_EQ(storedGUID(&other), otherGUID);
}

TEST(CoreObjectTest, CopyFromAClassThisObjectDoesNotImplementChangesNothing) {
  OtherClassObject source;
  source.getGUID();
  source.setDeferredFile(String("elsewhere"));
  Object target;
  // The source has a GUID and a path, so anything that got across would show. The target does not
  // implement the source's class, and copy() then returns without taking even the root state that
  // both have.
  target.copy(&source);
  EXPECT_TRUE(storedGUID(&target).isNull());
  EXPECT_EQ(target.getDeferredFile(), nullptr);
}

TEST(CoreObjectTest, CloneIsAnIndependentCopyWithTheSameGUID) {
  Object* source = new Object();
  const GUID_t guid = source->getGUID();
  source->setDeferredFile(String("a/b"));
  TestSettings* settings = new TestSettings();
  // The object takes a reference of its own, so the counter goes from 0 to 1: one owner is the
  // test, the other the source.
  source->setCompressionInfo(settings);

  IObject* clone = source->clone();
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone, source);
  EXPECT_EQ(text(clone->getClassName()), "Object");
  EXPECT_EQ(clone->getRefCount(), 0u);
  EXPECT_EQ(clone->getTLIObject(), clone);
  EXPECT_EQ(storedGUID(clone), guid);
  EXPECT_EQ(text(*clone->getDeferredFile()), "a/b");
  // The clone holds settings of its own, a copy of the source's.
  ICompressionInfo* cloneSettings = clone->getCompressionInfo(FALSE);
  ASSERT_NE(cloneSettings, nullptr);
  EXPECT_NE(cloneSettings, settings);
  // A counter of 0 means one owner, the clone, which also ends these settings. The source's
  // settings stay at 1, so cloning took no reference to them.
  EXPECT_EQ(cloneSettings->getRefCount(), 0u);
  EXPECT_EQ(settings->getRefCount(), 1u);

  clone->release();
  // Destroying the source gives its reference back, from 1 to 0, and leaves the test as the last
  // owner.
  source->release();
  EXPECT_EQ(settings->getRefCount(), 0u);
  settings->release();
}

TEST(CoreObjectTest, CompressionInfoReferences) {
  TestSettings* first = new TestSettings();
  TestSettings* second = new TestSettings();
  Object* object = new Object();

  object->setCompressionInfo(first);
  EXPECT_EQ(first->getRefCount(), 1u);
  EXPECT_EQ(object->getCompressionInfo(FALSE), first);
  EXPECT_EQ(first->getRefCount(), 1u);
  // Passing TRUE takes a reference for the caller, from 1 to 2, which the release() below gives
  // back. Passing FALSE above lent the pointer and left the counter at 1.
  EXPECT_EQ(object->getCompressionInfo(TRUE), first);
  EXPECT_EQ(first->getRefCount(), 2u);
  first->release();

  // The settings held already survive being set again.
  object->setCompressionInfo(first);
  EXPECT_EQ(first->getRefCount(), 1u);

  // Replacing the settings gives the old ones back, from 1 to 0, and takes a reference to the new
  // ones, from 0 to 1. The test's own references keep both readable to the end.
  object->setCompressionInfo(second);
  EXPECT_EQ(first->getRefCount(), 0u);
  EXPECT_EQ(second->getRefCount(), 1u);
  object->clear();
  EXPECT_EQ(object->getCompressionInfo(FALSE), nullptr);
  EXPECT_EQ(second->getRefCount(), 0u);

  // Set once more because clear() has already let go of them; this time the object's destruction
  // has to give the reference back.
  object->setCompressionInfo(second);
  object->release();
  EXPECT_EQ(second->getRefCount(), 0u);
  first->release();
  second->release();
}

TEST(CoreObjectTest, DeferredFilePath) {
  Object object;
  object.setDeferredFile(String("parts/one.zsc"));
  const String* path = object.getDeferredFile();
  ASSERT_NE(path, nullptr);
  // Setting the object's own path again keeps it.
  object.setDeferredFile(*path);
  ASSERT_NE(object.getDeferredFile(), nullptr);
  EXPECT_EQ(text(*object.getDeferredFile()), "parts/one.zsc");
  object.setDeferredFile(String(""));
  EXPECT_EQ(object.getDeferredFile(), nullptr);
}

TEST(CoreObjectTest, ClearResetsTheRootLevelButNotGUIDOrDeletePending) {
  Object object;
  const GUID_t guid = object.getGUID();
  object.setDeferredFile(String("x"));
  object.setDeferredFileReadOnly(TRUE);
  // A new object is dirty from the start, so the flag is lowered first; otherwise its being set
  // after clear() would prove nothing.
  object.setDirty(FALSE);
  object.setDeletePending();
  object.clear();
  EXPECT_EQ(object.getDeferredFile(), nullptr);
  EXPECT_FALSE(object.isDeferredFileReadOnly());
  EXPECT_TRUE(object.isDirty());
  EXPECT_TRUE(object.isDeletePending());
  EXPECT_EQ(storedGUID(&object), guid);
}

TEST(CoreObjectTest, FakeCounterGUIDsNumberTheCollectedEntries) {
  const GUID_t a = guidFrom("aaaaaaaa-0000-4000-8000-000000000000");
  const GUID_t b = guidFrom("bbbbbbbb-0000-4000-8000-000000000000");
  const GUID_t c = guidFrom("cccccccc-0000-4000-8000-000000000000");
  Object object;
  ProbeObject outer;
  // Numbers follow the position in this list, counted from 1: a is 1 and b is 2, the second a uses
  // up 3 without a new entry, and c gets 4. That leaves three pairs, and the number shows in the
  // first byte of the text.
  outer.m_collected = {a, b, a, c};
  object.setTLIObject(&outer);
  object.replaceGUIDsWithFakeCounterGUIDs(TRUE);
  ASSERT_EQ(outer.m_replacements.size(), 3u);
  EXPECT_EQ(outer.m_replacements[0].first, a);
  EXPECT_EQ(guidText(outer.m_replacements[0].second), "01000000-0000-0000-0000-000000000000");
  EXPECT_EQ(outer.m_replacements[1].first, b);
  EXPECT_EQ(guidText(outer.m_replacements[1].second), "02000000-0000-0000-0000-000000000000");
  EXPECT_EQ(outer.m_replacements[2].first, c);
  EXPECT_EQ(guidText(outer.m_replacements[2].second), "04000000-0000-0000-0000-000000000000");

  // The probe never applied the first map, so the same three GUIDs are collected again. The size
  // stays 3 because each call starts a new record, and the replacements are now new GUIDs instead
  // of numbers.
  object.regenerateGUIDsWhereAvailable(TRUE);
  ASSERT_EQ(outer.m_replacements.size(), 3u);
  for (const auto& replacement : outer.m_replacements) {
    EXPECT_FALSE(replacement.second.isNull());
    EXPECT_NE(replacement.second, replacement.first);
  }
  EXPECT_NE(outer.m_replacements[0].second, outer.m_replacements[1].second);
}

TEST(CoreObjectTest, GUIDReplacementOnAPlainObject) {
  Object object;
  // Without a stored GUID there is nothing to replace, and the call must not assign one. After
  // getGUID the same call gives the number 1.
  object.replaceGUIDsWithFakeCounterGUIDs(FALSE);
  EXPECT_TRUE(storedGUID(&object).isNull());
  object.getGUID();
  object.replaceGUIDsWithFakeCounterGUIDs(FALSE);
  EXPECT_EQ(guidText(storedGUID(&object)), "01000000-0000-0000-0000-000000000000");

  zor::HashMap<GUID_t, GUID_t> map;
  const GUID_t replacement = guidFrom("12345678-9abc-4def-8012-3456789abcde");
  map.pushBack(storedGUID(&object), replacement, nullptr);
  object.replaceGUIDsWhereAvailable(FALSE, map);
  EXPECT_EQ(storedGUID(&object), replacement);
  // The stored GUID is now the replacement, which is no key of the map, so a second pass over the
  // same map changes nothing.
  object.replaceGUIDsWhereAvailable(FALSE, map);
  EXPECT_EQ(storedGUID(&object), replacement);
}

TEST(CoreObjectTest, CompanionRunsTheRootLevelSteps) {
  Object source;
  source.getGUID();
  source.setDeferredFile(String("from/source"));
  Object target;
  zor::ObjectReserved* companion = target.getObjectReserved();
  ASSERT_NE(companion, nullptr);
  companion->copy_This(&source);
  EXPECT_EQ(storedGUID(&target), storedGUID(&source));
  EXPECT_EQ(text(*target.getDeferredFile()), "from/source");

  // A wrapper may release the level before the object's destructor does: nothing is given back
  // twice.
  TestSettings* settings = new TestSettings();
  // The counter goes from 0 to 1 here and back to 0 in release_This, after which init_This must
  // leave the level holding neither settings nor path.
  target.setCompressionInfo(settings);
  companion->release_This();
  EXPECT_EQ(settings->getRefCount(), 0u);
  companion->init_This();
  EXPECT_EQ(target.getDeferredFile(), nullptr);
  EXPECT_EQ(target.getCompressionInfo(FALSE), nullptr);
  // Destroys the settings while the target is still alive. The target's destructor releases the
  // level once more after this, so it must not hold the old pointer any longer.
  settings->release();
}

// Death tests print through standard output; send it where the death test reads.
void redirectStdoutToStderr() { dup2(STDERR_FILENO, STDOUT_FILENO); }

// Each statement runs in a child process that ends by SIGABRT, so the objects it makes need no
// release. The patterns are regular expressions, hence the escaped parentheses, and they name the
// exact condition so that another assertion cannot pass for it.
TEST(CoreObjectDeathTest, AssertionsEndTheProcessWithAFailureStatus) {
  EXPECT_EXIT(
      {
        redirectStdoutToStderr();
        zor::ObjectRootReserved companion(nullptr);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(m_object != NULL\\)");
  EXPECT_EXIT(
      {
        redirectStdoutToStderr();
        Object object;
        object.copy(nullptr);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(srcTLIObject != NULL\\)");
  EXPECT_EXIT(
      {
        redirectStdoutToStderr();
        Object object;
        object.getObjectReserved()->copy_This(nullptr);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(p_src != NULL\\)");
  // The field is emptied directly on the level, since setTLIObject(nullptr) would make the object
  // its own TLI object again and this assertion would not be reached.
  EXPECT_EXIT(
      {
        redirectStdoutToStderr();
        Object* object = new Object();
        zor::ObjectRootLevel* level = static_cast<zor::ObjectRootReserved*>(object->getObjectReserved())->getObject();
        level->m_tli = nullptr;
        object->queryInterfaceObject(ZOR_OBJECT_CLASS_GUID, nullptr);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(m_tli != NULL\\)");
}

// A class of another module that extends the root object through its wrapper.
class ExtendingObject : public zor::WObject {
 public:
  ExtendingObject() { initObjectInterface(); }
  // Lends the pointer without taking a reference, so a test must not release it; the wrapper keeps
  // ownership.
  IObject* inner() const { return m_interfaceObject; }
};

// The base fixture runs first because m_appData is used right after it. If initialization fails,
// the fatal assertion in SetUp keeps the test body from running.
class CoreObjectThroughRegistries : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }
};

TEST_F(CoreObjectThroughRegistries, CreatedByNameGUIDAndInterface) {
  IObject* byName = zor_createObjectFromName(String("Object"));
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(text(byName->getClassName()), "Object");
  EXPECT_EQ(byName->getRefCount(), 0u);
  EXPECT_EQ(byName->getTLIObject(), byName);
  byName->release();

  IObject* byGUID = zor_createObjectFromGUIDAndTypeName(ZOR_OBJECT_CLASS_GUID, String(""));
  ASSERT_NE(byGUID, nullptr);
  EXPECT_EQ(byGUID->getClassGUID(), ZOR_OBJECT_CLASS_GUID);
  byGUID->release();
  // The class takes no template parameter, so asking for it with a type name gives null and not a
  // plain object.
  EXPECT_EQ(zor_createObjectFromGUIDAndTypeName(ZOR_OBJECT_CLASS_GUID, String("int32")), nullptr);

  IObject* byInterface = zor_createObject<IObject>();
  ASSERT_NE(byInterface, nullptr);
  EXPECT_EQ(text(byInterface->getClassName()), "Object");
  EXPECT_EQ(byInterface->getRefCount(), 0u);
  byInterface->release();
}

TEST_F(CoreObjectThroughRegistries, WrapperBecomesTheTLIObjectOfItsInnerObject) {
  ExtendingObject* first = new ExtendingObject();
  ASSERT_NE(first->inner(), nullptr);
  EXPECT_EQ(first->inner()->getTLIObject(), first);
  // Queries that start inside the inner object are answered from the wrapper.
  IObject* tli = nullptr;
  // The inner object implements the class and is returned, while the out parameter gets the
  // wrapper, so a caller inside the inner object can still reach the outer one.
  EXPECT_EQ(first->inner()->queryInterfaceObject(ZOR_OBJECT_CLASS_GUID, &tli), first->inner());
  EXPECT_EQ(tli, first);

  // Copying wrapper to wrapper reaches the inner objects' root levels.
  const GUID_t guid = first->getGUID();
  first->setDeferredFile(String("wrapped"));
  ExtendingObject* second = new ExtendingObject();
  second->copy(first);
  // The stored GUID is read through the wrapper, which works because the root level is looked up
  // in its inner object.
  EXPECT_EQ(storedGUID(second), guid);
  EXPECT_EQ(text(*second->getDeferredFile()), "wrapped");

  ExtendingObject* third = new ExtendingObject();
  // Runs the copy step directly on the wrapper, without going through copy(). The release step
  // after it drops the path, and the later release() must cope with a level already released.
  third->copy_This(first);
  EXPECT_EQ(storedGUID(third), guid);
  third->release_This();
  EXPECT_EQ(third->getDeferredFile(), nullptr);

  first->release();
  second->release();
  third->release();
}

}  // namespace

namespace {

// A core class is a level over its own interface: the root level's operations come first in the
// interface's dispatch table, its own after them, and the object is its interface pointer.
class ITestShape : public zor::IObject {
 public:
  virtual int getCorners() const = 0;
};

// Needs no level struct: without fields of its own it sits directly on the root level and adds
// just its interface's operation and a clone of its exact type.
class TestShape : public zor::ObjectT<ITestShape> {
 public:
  int getCorners() const override { return 4; }
  zor::IObject* clone() const override {
    TestShape* copy = new TestShape();
    copy->copyUnsafe(this);
    return copy;
  }
};

TEST(CoreObjectTest, ALevelOverADerivedInterfaceIsHandedOutUnchanged) {
  TestShape* shape = new TestShape();
  ITestShape* asInterface = shape;
  zor::IObject* asRoot = shape;
  // All three pointers must hold one address. If a conversion shifted it, an object handed out as
  // one interface could not be used unchanged as another.
  EXPECT_EQ(static_cast<void*>(asInterface), static_cast<void*>(shape));
  EXPECT_EQ(static_cast<void*>(asRoot), static_cast<void*>(shape));
  EXPECT_EQ(asInterface->getCorners(), 4);
  EXPECT_EQ(asRoot->getTLIObject(), asRoot);
  shape->setDeferredFile(zor::String("shape.z2d"));
  zor::IObject* clone = asRoot->clone();
  // The downcast is valid because clone() made a TestShape. A clone of the root class would have
  // no getCorners to call.
  EXPECT_EQ(static_cast<ITestShape*>(clone)->getCorners(), 4);
  EXPECT_EQ(std::string(clone->getDeferredFile()->getData()), "shape.z2d");
  clone->release();
  asRoot->release();
}

}  // namespace
