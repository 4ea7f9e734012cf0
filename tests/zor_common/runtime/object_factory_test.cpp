/*
 * Exercises the creation of framework objects through registered allocators: by class name, by
 * GUID with type name, through an interface's slot in a module table, and as a requested
 * interface. Registration stores an allocator under the identity that a sample object reports, and
 * creation looks it up and calls it. The test classes share a process-wide count of live
 * instances, which the fixture compares before and after each test, so a test must release what it
 * creates. Further tests cover calls without application data, failing allocators, concurrent use,
 * a cross-module stub and the conversion of sub-data id names.
 */
#include "zor_common/audio/i_audio_device.h"
#include "zor_common/audio/i_device_sound.h"
#include "zor_common/audio/i_sound.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_hash_multi_map_of_objects.h"
#include "zor_common/collections/i_sorted_map_of_objects.h"
#include "zor_common/collections/i_tree_node_hash_map_of_objects.h"
#include "zor_common/collections/i_tree_node_hash_multi_map_of_objects.h"
#include "zor_common/collections/i_tree_node_list_of_objects.h"
#include "zor_common/collections/i_tree_node_sorted_map_of_objects.h"
#include "zor_common/object/i_compressed_object.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/i_plugin_modules_handler.h"
#include "zor_common/parsing/i_lexer.h"
#include "zor_common/runtime/object_factory.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/audio/i_audio_context.h"
#include "zor_common/runtime/factory_test_object.h"
#include "zor_common/application/object_factory_slots_audio.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/serialization/i_xml_writer.h"
#include "zor_common/stream/i_io_stream_join.h"
#include "zor_common/stream/i_io_stream_memory.h"
#include "zor_common/transport/i_transport.h"

namespace {

using zor::ApplicationData;
using zor::GUID_t;
using zor::String;
using zor_test::FactoryTestObject;
using zor_test::makeTestGUID;

// These GUIDs differ in their last digit alone, so a lookup that compared less than the whole
// value would mix the classes up.
const GUID_t ALPHA_GUID = makeTestGUID("6f2b8c1e-0d4a-4e6b-9a51-3c7d2e8f9b10");
const GUID_t BETA_GUID = makeTestGUID("6f2b8c1e-0d4a-4e6b-9a51-3c7d2e8f9b11");
const GUID_t FAMILY_GUID = makeTestGUID("6f2b8c1e-0d4a-4e6b-9a51-3c7d2e8f9b12");

class Alpha : public FactoryTestObject {
 public:
  // The empty type name marks a class that is no template instance; its GUID key is ALPHA_GUID
  // together with "".
  Alpha() : FactoryTestObject("Alpha", ALPHA_GUID, "", nullptr) {}
};

// Derives from Alpha.
class Beta : public FactoryTestObject {
 public:
  // With the parent GUID given, findClassGUID answers TRUE for ALPHA_GUID as well as BETA_GUID.
  // The base copies the value, so the pointer matters during construction only.
  Beta() : FactoryTestObject("Beta", BETA_GUID, "", &ALPHA_GUID) {}
};

// Another class that claims Alpha's name and GUID.
class AlphaImpostor : public FactoryTestObject {
 public:
  // Name, GUID and type name equal those of Alpha, so only a dynamic_cast can tell which of the
  // two classes was created.
  AlphaImpostor() : FactoryTestObject("Alpha", ALPHA_GUID, "", nullptr) {}
};

// Two instances of one template family.
class FamilyInt32 : public FactoryTestObject {
 public:
  // Shares FAMILY_GUID with FamilyFloat, so the GUID alone cannot select a class here and the type
  // name has to decide.
  FamilyInt32() : FactoryTestObject("Family{int32}", FAMILY_GUID, "int32", nullptr) {}
};
class FamilyFloat : public FactoryTestObject {
 public:
  FamilyFloat() : FactoryTestObject("Family{float}", FAMILY_GUID, "float", nullptr) {}
};

// An interface Alpha does not implement and Probed does.
class ITestProbe {
 public:
  // The interface is unrelated to IObject. On a Probed object, getting from one base to the other
  // takes a dynamic_cast, which works because both are polymorphic.
  virtual ~ITestProbe() = default;
  virtual int probe() const = 0;
};

const GUID_t PROBED_GUID = makeTestGUID("6f2b8c1e-0d4a-4e6b-9a51-3c7d2e8f9b13");

class Probed : public FactoryTestObject, public ITestProbe {
 public:
  Probed() : FactoryTestObject("Probed", PROBED_GUID, "", nullptr) {}
  // A fixed answer that shows a call through the interface pointer reaches the real object.
  int probe() const override { return 7; }
};

// The defaults are non-zero, so an instance whose initializers ran can be told from zeroed memory.
struct TestPoint {
  float m_x = 1.5f;
  float m_y = -2.0f;
};

}  // namespace

// The specialization belongs in the global namespace with its primary template, hence the break in
// the unnamed namespace. It must also precede the first use for TestPoint, or the general version
// would be instantiated.
template <>
const zor::String& zor_getNameAssociatedToType<TestPoint>(const TestPoint*) {
  // A static, because the function returns a reference that has to stay valid after the call.
  static const zor::String s_name("TestPoint{float}");
  return s_name;
}

namespace {

std::string text(const String& p_string) { return std::string(p_string.getData(), p_string.getLength()); }

// A fresh installed application data, its log lines sent in full form to standard output; each
// test ends with every object it created released.
class ObjectFactory : public testing::Test {
 protected:
  void SetUp() override {
    // The counter covers the whole process, so the tests compare against this starting value and
    // not against zero.
    m_liveBefore = FactoryTestObject::getLiveCount().load();
    m_appData = new ApplicationData(TRUE, FALSE);
    m_appData->m_logStream = stdout;
    m_appData->m_logFileOpened = TRUE;
    zor_setApplicationData(m_appData);
  }
  void TearDown() override {
    zor_setApplicationData(nullptr);
    // Runs after the test body's locals are gone, so sample objects on its stack no longer count.
    // A leaked object makes the count too high, one released twice may make it too low.
    EXPECT_EQ(FactoryTestObject::getLiveCount().load(), m_liveBefore);
  }

  ApplicationData* m_appData = nullptr;
  int m_liveBefore = 0;
};

TEST_F(ObjectFactory, ARegisteredClassIsCreatedByNameAndByItsGUIDWithAnEmptyTypeName) {
  zor_addObjectAllocator<Alpha>();
  // Registration reads the name and GUID from an object, and this shows that no such object is
  // left behind.
  EXPECT_EQ(FactoryTestObject::getLiveCount().load(), m_liveBefore);
  // One registration fills both tables, which is why the class can be found by either key below.
  EXPECT_EQ(m_appData->m_objectAllocatorsByName.getSize(), 1u);
  EXPECT_EQ(m_appData->m_objectAllocatorsByGUID.getSize(), 1u);

  zor::IObject* byName = zor_createObjectFromName("Alpha");
  ASSERT_NE(byName, nullptr);
  EXPECT_NE(dynamic_cast<Alpha*>(byName), nullptr);
  // The new object carries no reference yet. The caller owns it, and zor_releaseObject destroys it
  // from this state, as the count in TearDown confirms.
  EXPECT_EQ(byName->getRefCount(), 0u);
  zor_releaseObject(byName);

  zor::IObject* byGUID = zor_createObjectFromGUIDAndTypeName(ALPHA_GUID, "");
  ASSERT_NE(byGUID, nullptr);
  EXPECT_NE(dynamic_cast<Alpha*>(byGUID), nullptr);
  zor_releaseObject(byGUID);

  // Unknown keys give null, silently.
  testing::internal::CaptureStdout();
  // Each miss differs from a valid key in one respect: a type name Alpha does not have, an
  // unregistered GUID, an unregistered name, an empty name, and a name in the wrong case.
  EXPECT_EQ(zor_createObjectFromGUIDAndTypeName(ALPHA_GUID, "int32"), nullptr);
  EXPECT_EQ(zor_createObjectFromGUIDAndTypeName(BETA_GUID, ""), nullptr);
  EXPECT_EQ(zor_createObjectFromName("Beta"), nullptr);
  EXPECT_EQ(zor_createObjectFromName(""), nullptr);
  EXPECT_EQ(zor_createObjectFromName("alpha"), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(ObjectFactory, TheFirstRegistrationOfAKeyStaysAndAnotherAllocatorForItIsReported) {
  zor_addObjectAllocator<Alpha>();
  // Registering the same class again is no conflict.
  testing::internal::CaptureStdout();
  // Same key and same allocator, so the repeat passes without a line. The impostor below brings
  // the same key with a different allocator, and that is what gets reported.
  zor_addObjectAllocator<Alpha>();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  testing::internal::CaptureStdout();
  zor_addObjectAllocator<AlphaImpostor>();
  const std::string log = testing::internal::GetCapturedStdout();
  // Searches for the message instead of comparing the whole output, because the full log form puts
  // further text in front of the level.
  EXPECT_NE(log.find(" WARN  common void zor_registerObjectAllocator(zor::ApplicationData*, const zor::IObject*, "
                     "zor::ObjectAllocator_FUNC) - Another object allocator is already registered for class Alpha, "
                     "keeping the first one\n"),
            std::string::npos)
      << log;
  EXPECT_EQ(m_appData->m_objectAllocatorsByName.getSize(), 1u);

  // Both tables have to keep the first allocator; a replacement in just one would give different
  // classes for the name and for the GUID.
  zor::IObject* byName = zor_createObjectFromName("Alpha");
  zor::IObject* byGUID = zor_createObjectFromGUIDAndTypeName(ALPHA_GUID, "");
  EXPECT_NE(dynamic_cast<Alpha*>(byName), nullptr);
  EXPECT_NE(dynamic_cast<Alpha*>(byGUID), nullptr);
  zor_releaseObject(byName);
  zor_releaseObject(byGUID);
}

// An allocator that registers a class and creates another object itself, as a composite's
// allocator does: it runs with no registry lock held, so neither call waits on the lock.
zor::IObject* allocateComposite() {
  // The test runs this allocator twice, so the second call registers Beta again, which counts as a
  // repeat and not as a conflict.
  zor_addObjectAllocator<Beta>();
  zor::IObject* part = zor_createObjectFromName("Beta");
  EXPECT_NE(part, nullptr);
  // The part is not handed to anyone, so it must be released here or the fixture's live count ends
  // too high.
  zor_releaseObject(part);
  return new Alpha();
}

TEST_F(ObjectFactory, AnAllocatorRunsWithoutTheRegistryLock) {
  // Supplies the name and GUID to register under. It lives on the stack and is destroyed before
  // TearDown compares the count.
  Alpha sample;
  zor_registerObjectAllocator(m_appData, &sample, &allocateComposite);
  // The list is complete before the loop starts, so both objects exist side by side and each is
  // released in its own pass.
  for (zor::IObject* created :
       {zor_createObjectFromName("Alpha"), zor_createObjectFromGUIDAndTypeName(ALPHA_GUID, "")}) {
    ASSERT_NE(created, nullptr);
    EXPECT_NE(dynamic_cast<Alpha*>(created), nullptr);
    zor_releaseObject(created);
  }
}

TEST_F(ObjectFactory, TemplateInstancesAreToldApartByTheirExactTypeName) {
  zor_addObjectAllocator<FamilyInt32>();
  zor_addObjectAllocator<FamilyFloat>();
  // Two entries under one GUID: the type name is part of the key.
  EXPECT_EQ(m_appData->m_objectAllocatorsByGUID.getSize(), 2u);

  zor::IObject* int32 = zor_createObjectFromGUIDAndTypeName(FAMILY_GUID, "int32");
  EXPECT_NE(dynamic_cast<FamilyInt32*>(int32), nullptr);
  zor::IObject* byName = zor_createObjectFromName("Family{float}");
  EXPECT_NE(dynamic_cast<FamilyFloat*>(byName), nullptr);
  zor_releaseObject(int32);
  zor_releaseObject(byName);

  // The type name must match exactly. An unregistered type, another case, and an empty name all
  // miss; "" does not act as a wildcard for the family.
  EXPECT_EQ(zor_createObjectFromGUIDAndTypeName(FAMILY_GUID, "int64"), nullptr);
  EXPECT_EQ(zor_createObjectFromGUIDAndTypeName(FAMILY_GUID, "Int32"), nullptr);
  EXPECT_EQ(zor_createObjectFromGUIDAndTypeName(FAMILY_GUID, ""), nullptr);
}

TEST_F(ObjectFactory, UnknownVariablesAreCreatedByTheirTypeName) {
  zor_addUnknownVariableAllocator<TestPoint>();
  // The registry returns an untyped pointer, so the caller has to know which type the name stands
  // for and cast back to it.
  void* variable = zor_createUnknownVariableFromName("TestPoint{float}");
  ASSERT_NE(variable, nullptr);
  TestPoint* point = static_cast<TestPoint*>(variable);
  EXPECT_EQ(point->m_x, 1.5f);
  EXPECT_EQ(point->m_y, -2.0f);
  // Deleted through its real type, because deleting a void pointer is undefined. These variables
  // are no framework objects and have no reference count to release.
  delete point;
  EXPECT_EQ(zor_createUnknownVariableFromName("TestPoint{double}"), nullptr);
}

// Invented addresses that are compared and not dereferenced. They show that creation hands back
// exactly what the slot's function returned.
zor::ISortedMapOfObjects<GUID_t>* g_sortedGUIDMapMarker = reinterpret_cast<zor::ISortedMapOfObjects<GUID_t>*>(0x1000);
zor::ISortedMapOfObjects<GUID_t>* allocateSortedGUIDMap() { return g_sortedGUIDMapMarker; }

zor::ITreeNodeHashMapOfObjects<unsigned char*>* g_treeNodeBytesMarker =
    reinterpret_cast<zor::ITreeNodeHashMapOfObjects<unsigned char*>*>(0x2000);
zor::ITreeNodeHashMapOfObjects<unsigned char*>* allocateTreeNodeBytesMap() { return g_treeNodeBytesMarker; }

TEST_F(ObjectFactory, CreationByInterfaceCallsTheEntryOfTheInterfacesSlot) {
  // Fills the slot of the IObject interface with a function that makes an Alpha, so the caller
  // asks for an interface and gets the class chosen here.
  zor_setInterfaceAllocator<zor::IObject>(m_appData, &zor_interfaceAllocator<zor::IObject, Alpha>);
  EXPECT_NE(m_appData->m_core->m_slots[0], nullptr);
  zor::IObject* object = zor_createObject<zor::IObject>();
  ASSERT_NE(object, nullptr);
  EXPECT_NE(dynamic_cast<Alpha*>(object), nullptr);
  zor_releaseObject(object);

  // Collection members sit at their family's first slot plus their key's place (a family
  // without GUID_t keys skipping that place); the entries return what they make unchanged.
  zor_setModuleFunction(m_appData->m_core, 65, &allocateSortedGUIDMap);
  // The tree node hash maps start at slot 24 with int keys. Keys of type unsigned char* come at 24
  // + 8 = 32, the place that GUID_t takes in families that have it, such as 57 + 8 = 65 for the
  // sorted maps.
  zor_setModuleFunction(m_appData->m_core, 32, &allocateTreeNodeBytesMap);
  EXPECT_EQ(zor_createObject<zor::ISortedMapOfObjects<GUID_t>>(), g_sortedGUIDMapMarker);
  EXPECT_EQ(zor_createObject<zor::ITreeNodeHashMapOfObjects<unsigned char*>>(), g_treeNodeBytesMarker);
}

// The numbers are written out and not computed, so a slot inserted or moved in a table fails here.
// Functions are stored and fetched by these numbers, and a shift on one side alone would make a
// caller run another interface's function.
TEST(InterfaceSlots, EveryInterfaceOfTheCoreAndAudioTablesHasItsSlot) {
  EXPECT_EQ(zor::InterfaceSlot<zor::IObject>::SLOT, 0u);
  EXPECT_EQ(zor::InterfaceSlot<zor::ICompressedObject>::SLOT, 7u);
  EXPECT_EQ(zor::InterfaceSlot<zor::IArrayOfObjects>::SLOT, 8u);
  EXPECT_EQ(zor::InterfaceSlot<zor::ITreeNodeListOfObjects>::SLOT, 11u);
  EXPECT_EQ(zor::InterfaceSlot<zor::IHashMapOfObjects<int>>::SLOT, 12u);
  EXPECT_EQ(zor::InterfaceSlot<zor::IHashMapOfObjects<GUID_t>>::SLOT, 20u);
  // The key places run to 12 + 11 = 23 in a family with GUID_t keys. The next family has none and
  // ends one place earlier, at 24 + 10 = 34.
  EXPECT_EQ(zor::InterfaceSlot<zor::IHashMapOfObjects<zor::IObject*>>::SLOT, 23u);
  EXPECT_EQ(zor::InterfaceSlot<zor::ITreeNodeHashMapOfObjects<int>>::SLOT, 24u);
  EXPECT_EQ(zor::InterfaceSlot<zor::ITreeNodeHashMapOfObjects<zor::WrappedString>>::SLOT, 31u);
  EXPECT_EQ(zor::InterfaceSlot<zor::ITreeNodeHashMapOfObjects<unsigned char*>>::SLOT, 32u);
  EXPECT_EQ(zor::InterfaceSlot<zor::ITreeNodeHashMapOfObjects<zor::IObject*>>::SLOT, 34u);
  EXPECT_EQ(zor::InterfaceSlot<zor::IHashMultiMapOfObjects<int>>::SLOT, 35u);
  EXPECT_EQ(zor::InterfaceSlot<zor::ITreeNodeHashMultiMapOfObjects<zor::String*>>::SLOT, 55u);
  EXPECT_EQ(zor::InterfaceSlot<zor::ISortedMapOfObjects<int>>::SLOT, 57u);
  EXPECT_EQ(zor::InterfaceSlot<zor::ISortedMapOfObjects<GUID_t>>::SLOT, 65u);
  EXPECT_EQ(zor::InterfaceSlot<zor::ISortedMapOfObjects<zor::IObject*>>::SLOT, 68u);
  EXPECT_EQ(zor::InterfaceSlot<zor::ITreeNodeSortedMapOfObjects<int>>::SLOT, 69u);
  EXPECT_EQ(zor::InterfaceSlot<zor::ITreeNodeSortedMapOfObjects<zor::IObject*>>::SLOT, 79u);
  EXPECT_EQ(zor::InterfaceSlot<zor::ITransport>::SLOT, 80u);
  EXPECT_EQ(zor::InterfaceSlot<zor::IIOStreamJoin>::SLOT, 88u);
  EXPECT_EQ(zor::InterfaceSlot<zor::IIOStreamMemory>::SLOT, 96u);
  EXPECT_EQ(zor::InterfaceSlot<zor::ILexer>::SLOT, 97u);
  EXPECT_EQ(zor::InterfaceSlot<zor::IXmlWriter>::SLOT, 109u);
  EXPECT_EQ(zor::InterfaceSlot<zor::IPluginModulesHandler>::SLOT, 115u);
  // Numbering starts again at 0, because a slot counts within its own module's table; IObject has
  // slot 0 in the core table.
  EXPECT_EQ(zor::InterfaceSlot<zor::IAudioContext>::SLOT, 0u);
  EXPECT_EQ(zor::InterfaceSlot<zor::IDeviceSound>::SLOT, 3u);
}

// The creation functions of a module that was never initialised: a null result and a line.
TEST_F(ObjectFactory, AnEmptyInterfaceSlotGivesNullWithALine) {
  testing::internal::CaptureStdout();
  // The audio table exists but its slot is empty, which is a warning and a null result. A table
  // that is itself missing is treated as an assertion, as a later test shows.
  EXPECT_EQ(zor_createObject<zor::ISound>(), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStdout().find(
                " WARN  common T* zor_createObject() [with T = zor::ISound] - Object allocator of Sound is NULL, its "
                "module is not initialized. Return NULL\n"),
            std::string::npos);
}

// What zor_createObjectAs is asked for, and the message of its line ("" when it gives an object).
struct CreateAsCase {
  const char* m_name;
  // Lambdas without captures convert to this plain function pointer. The call inside runs when the
  // test invokes it, after the allocators have been registered, and not when the table is built.
  ITestProbe* (*m_create)();
  const char* m_message;
};

// Alpha is registered but lacks the interface, so the "wrong interface" rows get past the lookup
// and fail at the cast. The rows that pass FALSE fail for the same reasons but must print nothing.
const CreateAsCase CREATE_AS_CASES[] = {
    {"by name", [] { return zor_createObjectAs<ITestProbe>("Probed"); }, ""},
    {"by GUID", [] { return zor_createObjectAs<ITestProbe>(PROBED_GUID); }, ""},
    {"unknown name", [] { return zor_createObjectAs<ITestProbe>("Gamma"); },
     "Unable to create {anonymous}::ITestProbe from class name Gamma: no class is registered under it. Return NULL"},
    {"unknown GUID", [] { return zor_createObjectAs<ITestProbe>(BETA_GUID); },
     "Unable to create {anonymous}::ITestProbe from class GUID 6f2b8c1e-0d4a-4e6b-9a51-3c7d2e8f9b11: no class is "
     "registered under it. Return NULL"},
    {"wrong interface by name", [] { return zor_createObjectAs<ITestProbe>("Alpha"); },
     "Unable to create {anonymous}::ITestProbe from class name Alpha: class Alpha does not implement it. Return NULL"},
    {"wrong interface by GUID", [] { return zor_createObjectAs<ITestProbe>(ALPHA_GUID); },
     "Unable to create {anonymous}::ITestProbe from class GUID 6f2b8c1e-0d4a-4e6b-9a51-3c7d2e8f9b10: class Alpha does "
     "not implement it. Return NULL"},
    {"silent unknown", [] { return zor_createObjectAs<ITestProbe>("Gamma", FALSE); }, ""},
    {"silent wrong interface", [] { return zor_createObjectAs<ITestProbe>(ALPHA_GUID, FALSE); }, ""},
};

// Every case leaves no object alive but the one it hands out, which the caller owns (counter 0);
// the line comes from the caller's module under the helper's function text, which names the
// interface.
TEST_F(ObjectFactory, CreationAsAnInterfaceGivesTheObjectOrNullWithTheReason) {
  zor_addObjectAllocator<Alpha>();
  zor_addObjectAllocator<Probed>();
  for (const CreateAsCase& testCase : CREATE_AS_CASES) {
    SCOPED_TRACE(testCase.m_name);
    // Success is read from the row's name: "by name" and "by GUID" start with 'b' and the failing
    // rows do not. A new row has to keep to this, or it is checked against the wrong outcome.
    const bool succeeds = testCase.m_name[0] == 'b';
    testing::internal::CaptureStdout();
    ITestProbe* probe = testCase.m_create();
    const std::string log = testing::internal::GetCapturedStdout();
    if (succeeds) {
      ASSERT_NE(probe, nullptr);
      EXPECT_EQ(probe->probe(), 7);
      // ITestProbe offers neither a reference count nor a way to release the object, so the test
      // casts back to the class.
      Probed* object = dynamic_cast<Probed*>(probe);
      ASSERT_NE(object, nullptr);
      EXPECT_EQ(object->getRefCount(), 0u);
      // Exactly one more object than before, so no helper instance stays behind next to the
      // result.
      EXPECT_EQ(FactoryTestObject::getLiveCount().load(), m_liveBefore + 1);
      zor_releaseObject(object);
    } else {
      EXPECT_EQ(probe, nullptr);
    }
    // For a wrong interface this shows that the Alpha created on the way was released, since the
    // caller receives null and could not do it.
    EXPECT_EQ(FactoryTestObject::getLiveCount().load(), m_liveBefore);
    // Covers the successful rows as well as the silent failures; both must leave the log empty.
    if (testCase.m_message[0] == '\0') {
      EXPECT_EQ(log, "");
    } else {
      EXPECT_NE(log.find(" WARN  common I* zor_createObjectAs("), std::string::npos) << log;
      EXPECT_NE(log.find(std::string(" - ") + testCase.m_message + "\n"), std::string::npos) << log;
      // One line per failure, so the lookup beneath the helper must not add a warning of its own.
      EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    }
  }
}

struct NoApplicationDataCase {
  const char* m_name;
  // The lambda checks its own result where there is one; the test then compares the printed text.
  void (*m_call)();
  const char* m_output;
};

// The interface rows show how the names in the messages are formed: IObject appears as Object, and
// key types are spelled out, as in HashMapOfObjects_uint8Ptr_. The GUID text has sixteen different
// bytes, so a swapped byte would be visible in the output.
const NoApplicationDataCase NO_APPLICATION_DATA_CASES[] = {
    {"by name", [] { EXPECT_EQ(zor_createObjectFromName("Alpha"), nullptr); },
     "WARN : Application data is NULL, cannot create object from name Alpha. Return NULL\n"},
    {"by GUID",
     [] { EXPECT_EQ(zor_createObjectFromGUIDAndTypeName(makeTestGUID("00010203-0405-0607-0809-0a0b0c0d0e0f"), ""),
                    nullptr); },
     "WARN : Application data is NULL, cannot create object from GUID 00010203-0405-0607-0809-0a0b0c0d0e0f. Return "
     "NULL\n"},
    {"variable", [] { EXPECT_EQ(zor_createUnknownVariableFromName("TestPoint{float}"), nullptr); },
     "WARN : Application data is NULL, cannot create variable from name TestPoint{float}. Return NULL\n"},
    {"interface", [] { EXPECT_EQ(zor_createObject<zor::IObject>(), nullptr); },
     "WARN : Application data is NULL, cannot create object from name Object. Return NULL\n"},
    {"collection interface", [] { EXPECT_EQ(zor_createObject<zor::IHashMapOfObjects<unsigned char*>>(), nullptr); },
     "WARN : Application data is NULL, cannot create object from name HashMapOfObjects_uint8Ptr_. Return NULL\n"},
    {"GUID collection interface", [] { EXPECT_EQ(zor_createObject<zor::ISortedMapOfObjects<GUID_t>>(), nullptr); },
     "WARN : Application data is NULL, cannot create object from name SortedMapOfObjects_guid_. Return NULL\n"},
    {"as an interface by name", [] { EXPECT_EQ(zor_createObjectAs<ITestProbe>("Probed"), nullptr); },
     "WARN : Application data is NULL, cannot create object from name Probed. Return NULL\n"},
    {"as an interface by GUID",
     [] { EXPECT_EQ(zor_createObjectAs<ITestProbe>(makeTestGUID("00010203-0405-0607-0809-0a0b0c0d0e0f")), nullptr); },
     "WARN : Application data is NULL, cannot create object from GUID 00010203-0405-0607-0809-0a0b0c0d0e0f. Return "
     "NULL\n"},
    {"object registration", [] { zor_addObjectAllocator<Alpha>(); },
     "WARN : Application data is NULL, cannot create object from name Alpha\n"},
    {"variable registration", [] { zor_addUnknownVariableAllocator<TestPoint>(); },
     "WARN : Application data is NULL, cannot allocate variable from name TestPoint{float}\n"},
};

// Needs the state the fixture leaves behind, with no application data installed, so it does not
// use the fixture and takes its own starting count.
TEST(ObjectFactoryWithoutApplicationData, EveryFunctionWarnsAndGivesNothing) {
  const int liveBefore = FactoryTestObject::getLiveCount().load();
  for (const NoApplicationDataCase& testCase : NO_APPLICATION_DATA_CASES) {
    SCOPED_TRACE(testCase.m_name);
    testing::internal::CaptureStdout();
    testCase.m_call();
    // The whole output is compared, unlike in the tests with a log: these lines have no varying
    // text in front.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), testCase.m_output);
  }
  // The object registration row must not leave a sample alive even though there is no registry to
  // put the allocator in.
  EXPECT_EQ(FactoryTestObject::getLiveCount().load(), liveBefore);
}

// Plays an allocator that runs but yields no object.
zor::IObject* allocateNothing() { return nullptr; }

TEST_F(ObjectFactory, AllocatorFailuresAndAMissingTableAreAssertions) {
  // The application data's lines are written to its log stream; in the child that is stderr.
  m_appData->m_objectAllocatorsByName.pushBack("Null", &allocateNothing, nullptr);
  // The entries are put straight into the table, past the registration functions. "Null" has an
  // allocator that returns null, while "Empty" has no allocator at all, and each case trips a
  // different assertion.
  m_appData->m_objectAllocatorsByName.pushBack("Empty", nullptr, nullptr);
  EXPECT_EXIT(
      {
        m_appData->m_logStream = stderr;
        zor_createObjectFromName("Null");
      },
      testing::KilledBySignal(SIGABRT), "ERROR common .* - assert\\(rtnObject != NULL\\)");
  EXPECT_EXIT(
      {
        m_appData->m_logStream = stderr;
        zor_createObjectFromName("Empty");
      },
      testing::KilledBySignal(SIGABRT), "ERROR common .* - assert\\(it->m_second != NULL\\)");
  // Deleting the table happens in the child process, so this process keeps its application data
  // intact for TearDown.
  EXPECT_EXIT(
      {
        m_appData->m_logStream = stderr;
        delete m_appData->m_audio;
        m_appData->m_audio = nullptr;
        zor_createObject<zor::IAudioDevice>();
      },
      testing::KilledBySignal(SIGABRT),
      "ERROR common T\\* zor_createObject\\(\\) \\[with T = zor::IAudioDevice\\] - assert\\(appData->m_audio != "
      "NULL\\)");
}

TEST_F(ObjectFactory, CreationRunsConcurrentlyWithRegistration) {
  zor_addObjectAllocator<Alpha>();
  std::atomic<bool> stop(false);
  // The worker threads count failures here, and the main thread checks the total once they are
  // joined.
  std::atomic<int> failures(0);
  std::vector<std::thread> creators;
  for (int i = 0; i < 4; ++i) {
    // Captures stop, failures and nothing else by reference, so the threads must be joined before
    // these locals go out of scope.
    creators.emplace_back([&] {
      while (!stop.load()) {
        zor::IObject* object = zor_createObjectFromName("Alpha");
        if (object == nullptr) {
          failures.fetch_add(1);
          return;
        }
        zor_releaseObject(object);
      }
    });
  }
  // The first round adds three keys, and the other 199 take the path for repeated registrations.
  // The creators keep looking up Alpha throughout.
  for (int i = 0; i < 200; ++i) {
    zor_addObjectAllocator<FamilyInt32>();
    zor_addObjectAllocator<FamilyFloat>();
    zor_addObjectAllocator<Beta>();
  }
  // Must come before the joins, because the creators loop until they see it.
  stop.store(true);
  for (std::thread& creator : creators) {
    creator.join();
  }
  EXPECT_EQ(failures.load(), 0);
  // Alpha, the two family members and Beta make four names, however often they were registered.
  EXPECT_EQ(m_appData->m_objectAllocatorsByName.getSize(), 4u);
}

// The last argument picks the direction: TRUE turns a name into a value, FALSE a value into a
// name.
TEST(SubDataIdNames, OnlyNoneAndMaxHaveNames) {
  struct Case {
    const char* m_name;
    bool m_known;
    unsigned int m_value;
  };
  // Matching is exact: "none" fails on case, and "MAXIMUM" fails although it begins with a known
  // name.
  const Case byName[] = {{"NONE", true, 0xFFFFFFFEu}, {"MAX", true, 0xFFFFFFFFu}, {"none", false, 0},
                         {"", false, 0}, {"MAXIMUM", false, 0}};
  for (const Case& testCase : byName) {
    String name(testCase.m_name);
    // An arbitrary starting value. After an unknown name it must still be 7, so a failed
    // conversion leaves the output alone.
    unsigned int value = 7;
    EXPECT_EQ(zor_convertSubDataIdName(&name, &value, TRUE), testCase.m_known ? TRUE : FALSE) << testCase.m_name;
    EXPECT_EQ(value, testCase.m_known ? testCase.m_value : 7u) << testCase.m_name;
  }
  // 0xFFFFFFFD lies just below the value of NONE and has no name, nor does 0. The empty names in
  // these rows are not compared.
  const Case byValue[] = {{"MAX", true, 0xFFFFFFFFu}, {"NONE", true, 0xFFFFFFFEu}, {"", false, 0},
                          {"", false, 0xFFFFFFFDu}};
  for (const Case& testCase : byValue) {
    // Works like the 7 above: an unknown value must leave this text unchanged.
    String name("kept");
    unsigned int value = testCase.m_value;
    EXPECT_EQ(zor_convertSubDataIdName(&name, &value, FALSE), testCase.m_known ? TRUE : FALSE) << testCase.m_value;
    EXPECT_EQ(text(name), testCase.m_known ? testCase.m_name : "kept") << testCase.m_value;
  }
}

// A cross-module stub as the modules write them: the slot is read under the table's lock and the
// function called after it; an empty slot is logged and gives the failure value.
zor::bool_t zor_picture_convertRGBToYUVForTest(int p_value) {
  ApplicationData* appData = zor_getApplicationData();
  typedef zor::bool_t (*Convert_FUNC)(int);
  // One table holds functions of different signatures, so the type is restored here. Convert_FUNC
  // has to match what was stored in slot 0, as calling through another type is undefined.
  Convert_FUNC convert = zor_getModuleFunction<Convert_FUNC>(appData->m_picture, 0);
  if (convert == nullptr) {
    // ZOR_FUNCTION gives the text of the function it stands in, so the line names this stub and
    // not the logging helper.
    zor_logMissingModuleFunction(ZOR_FUNCTION, "convertRGBToYUV", "FALSE");
    return FALSE;
  }
  return convert(p_value);
}

// The answer depends on the argument, so a stub that lost the value or the result would be
// noticed.
zor::bool_t convertPositive(int p_value) { return p_value > 0 ? TRUE : FALSE; }

TEST_F(ObjectFactory, ACrossModuleStubLogsAnEmptySlotAndOtherwiseForwards) {
  testing::internal::CaptureStdout();
  // With 5 the real function would answer TRUE, so FALSE here comes from the empty slot.
  EXPECT_EQ(zor_picture_convertRGBToYUVForTest(5), FALSE);
  EXPECT_NE(testing::internal::GetCapturedStdout().find(
                " WARN  common bool_t {anonymous}::zor_picture_convertRGBToYUVForTest(int) - Function pointer "
                "convertRGBToYUV is NULL, unable to execute. Return FALSE\n"),
            std::string::npos);
  zor_setModuleFunction(m_appData->m_picture, 0, &convertPositive);
  // The same call now gives TRUE, and -5 gives FALSE, so both the argument and the result pass
  // through the stub.
  EXPECT_EQ(zor_picture_convertRGBToYUVForTest(5), TRUE);
  EXPECT_EQ(zor_picture_convertRGBToYUVForTest(-5), FALSE);
}

}  // namespace
