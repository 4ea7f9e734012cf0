// The root wrapper against a recording implementation registered in the core table's IObject slot:
// the frozen dispatch order, forwarding of every operation, the wrapper's own reference counting,
// creation of the inner object and the root-level object services.
#include "zor_common/wrappers/w_object.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/support/log_test_support.h"

using zor::bool_t;
using zor::GUID_t;
using zor::IObject;
using zor::String;

namespace {

// IObject's operations by their position after the two destructors.
enum Slot {
  // The enumerators count from 0, so a dispatch-table index is the enumerator plus 2: COPY is 0
  // and sits in slot 2, GET_OBJECT_RESERVED is 40 and sits in slot 42. The order must match both
  // the slot table of the layout test and operationCases(), which are compared with it by
  // position.
  COPY,
  COPY_UNSAFE,
  CLONE,
  CLEAR,
  GET_CLASS_NAME,
  GET_CLASS_TEMPLATE_TYPE_NAME,
  GET_CLASS_TEMPLATE_TYPE_ENUM,
  GET_CLASS_TEMPLATE_TYPE_SIZE,
  GET_CLASS_GUID,
  FIND_CLASS_GUID,
  FIND_INTERFACE_OBJECT_BY_CLASS_GUID,
  COLLECT_RESOURCE_GUID_REFERENCES,
  COLLECT_GUIDS_WHERE_AVAILABLE,
  REPLACE_GUIDS_WHERE_AVAILABLE,
  GET_VARIABLE_REFERENCE,
  GET_VARIABLE_REFERENCE_BY_PATH,
  SET_VARIABLE_VALUE,
  SET_VARIABLE_VALUE_BY_PATH,
  READ_SERIALIZED,
  WRITE_SERIALIZED,
  CLEAR_GUID,
  GET_GUID,
  REGENERATE_GUIDS_WHERE_AVAILABLE,
  REPLACE_GUIDS_WITH_FAKE_COUNTER_GUIDS,
  GET_REF_COUNT,
  ADD_REF,
  RELEASE,
  IS_DIRTY,
  SET_DIRTY,
  IS_DELETE_PENDING,
  SET_DELETE_PENDING,
  GET_DEFERRED_FILE,
  SET_DEFERRED_FILE,
  IS_DEFERRED_FILE_READ_ONLY,
  SET_DEFERRED_FILE_READ_ONLY,
  GET_COMPRESSION_INFO,
  SET_COMPRESSION_INFO,
  GET_TLI_OBJECT,
  SET_TLI_OBJECT,
  QUERY_INTERFACE_OBJECT,
  GET_OBJECT_RESERVED,
  // Not an operation but the number of them, 41. Both tables of the tests are checked against it,
  // so a new enumerator without a matching row fails at once.
  SLOT_COUNT
};

// The companion's operations by their position after its two destructors.
enum ReservedSlot { INIT_THIS, RELEASE_THIS, COPY_THIS, READ_SERIALIZED_THIS, WRITE_SERIALIZED_THIS, DESTROY };

// What the recording objects did, reset by each test.
struct Journal {
  // Slot values in call order, one per operation the recording objects received. Tests clear it
  // before the step they want to observe, because creation and release leave entries too.
  std::vector<int> calls;
  // Kept apart from calls because both enumerations start at 0: COPY and INIT_THIS would be
  // indistinguishable in one list.
  std::vector<int> reservedCalls;
  int created = 0;
  int destroyed = 0;
  // Counts calls of release(), whether or not they destroyed the object; destroyed counts the
  // destructions.
  int releases = 0;
  // Arguments as the recording object received them.
  const void* pointerArgument = nullptr;
  // Written by queryInterfaceObject alone, before record() runs, for the address of its output
  // parameter.
  const void* secondPointerArgument = nullptr;
  bool_t flagArgument = 0;
  bool_t secondFlagArgument = 0;
  // The address of the caller's flag, not its value: equal addresses prove that the reference was
  // passed through and not replaced by a local copy.
  bool_t* flagReferenceArgument = nullptr;
  // The name or path given to the two variable setters, whose value pointer already occupies
  // pointerArgument.
  const String* textArgument = nullptr;
};

// Global because the objects that write to it are created by a plain allocator function that takes
// no context, and because it must still be readable after those objects are gone.
Journal g_journal;

// Distinct addresses that stand for arguments and results the recording object never touches.
char g_markers[8];
// The index must stay within 0 to 7. The same index gives the same address for every type, so
// marker<IObject>(0) and marker<zor::VariableValue>(0) coincide; that does no harm as each check
// compares pointers of a single type.
template <typename T>
T* marker(int p_index) {
  // The cast pointer may be compared but not dereferenced: no object of type T lives at that
  // address.
  return reinterpret_cast<T*>(&g_markers[p_index]);
}

// The companion that RecordingObject hands out. Its operations do no work beyond noting their
// position and arguments, so a test can tell which one a service of the wrapper ended in.
class RecordingReserved : public zor::ObjectReserved {
 public:
  void init_This() override { g_journal.reservedCalls.push_back(INIT_THIS); }
  void release_This() override { g_journal.reservedCalls.push_back(RELEASE_THIS); }
  void copy_This(const IObject* p_src) override {
    g_journal.reservedCalls.push_back(COPY_THIS);
    // Kept so that the test can see which object arrives as the source: the wrapper that the
    // caller named or that wrapper's inner object.
    g_journal.pointerArgument = p_src;
  }
  bool_t readSerialized_This(zor::IDeserializer* p_deserializer) override {
    g_journal.reservedCalls.push_back(READ_SERIALIZED_THIS);
    g_journal.pointerArgument = p_deserializer;
    // This operation answers TRUE and writeSerialized_This answers FALSE, so a wrapper that
    // returned a fixed value for both would fail one of the two checks.
    return TRUE;
  }
  bool_t writeSerialized_This(zor::ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) override {
    g_journal.reservedCalls.push_back(WRITE_SERIALIZED_THIS);
    g_journal.pointerArgument = p_serializer;
    // The two passes go into separate fields so that a swapped order shows: the test sends TRUE
    // for the first and FALSE for the second.
    g_journal.flagArgument = p_attributePass;
    g_journal.secondFlagArgument = p_structurePass;
    g_journal.flagReferenceArgument = &p_flag;
    return FALSE;
  }
  // Only recorded, nothing is freed: the companion is a member of its RecordingObject and ends
  // with it.
  void destroy() override { g_journal.reservedCalls.push_back(DESTROY); }
};

// An implementation of IObject that records which operation was called, with reference counting
// by the framework's rule and a TLI object.
class RecordingObject : public IObject {
 public:
  // The object starts as its own TLI object. The member is set directly and not through
  // setTLIObject, so construction leaves no entry in calls.
  RecordingObject() : m_className("Recording"), m_templateTypeName("int32"), m_tli(this) { ++g_journal.created; }
  ~RecordingObject() override { ++g_journal.destroyed; }

  // The source is recorded and not read, which is why the tests may pass a marker here.
  void copy(const IObject* p_src) override { record(COPY, p_src); }
  void copyUnsafe(const IObject* p_src) override { record(COPY_UNSAFE, p_src); }
  // The comma operator records first and then yields the result, which keeps each operation to one
  // expression. The returned marker is no real clone, so a caller may compare it but must not
  // release it.
  IObject* clone() const override { return record(CLONE), marker<IObject>(0); }
  void clear() override { record(CLEAR); }
  // Returns a reference to the member itself. The tests compare addresses, so a wrapper that
  // answered with a string of its own would fail even if the text were equal.
  const String& getClassName() const override { return record(GET_CLASS_NAME), m_className; }
  const String& getClassTemplateTypeName() const override {
    return record(GET_CLASS_TEMPLATE_TYPE_NAME), m_templateTypeName;
  }
  zor::VariableTypeEnum getClassTemplateTypeEnum() const override {
    return record(GET_CLASS_TEMPLATE_TYPE_ENUM), zor::VariableTypeEnum::ZOR_VARIABLE_INT32;
  }
  uint32_t getClassTemplateTypeSize() const override { return record(GET_CLASS_TEMPLATE_TYPE_SIZE), 4; }
  const GUID_t& getClassGUID() const override { return record(GET_CLASS_GUID), m_classGUID; }
  // The bool_t results are odd numbers such as 7, and differ from operation to operation. A
  // wrapper that turned the answer into TRUE or called a neighbouring operation would return
  // something else.
  bool_t findClassGUID(const GUID_t& p_classGUID) const override { return record(FIND_CLASS_GUID, &p_classGUID), 7; }
  IObject* findInterfaceObjectByClassGUID(const GUID_t& p_classGUID) const override {
    return record(FIND_INTERFACE_OBJECT_BY_CLASS_GUID, &p_classGUID), marker<IObject>(1);
  }
  void collectResourceGUIDReferences(bool_t p_flag, zor::HashMultiSet<String, GUID_t>& p_out) const override {
    // Only the container's address is taken. The test passes a reference to a marker here, so
    // touching the contents would read memory that holds no set.
    record(COLLECT_RESOURCE_GUID_REFERENCES, &p_out, p_flag);
  }
  void collectGUIDsWhereAvailable(bool_t p_flag, zor::List<GUID_t>& p_out) const override {
    record(COLLECT_GUIDS_WHERE_AVAILABLE, &p_out, p_flag);
  }
  void replaceGUIDsWhereAvailable(bool_t p_flag, zor::HashMap<GUID_t, GUID_t>& p_map) override {
    record(REPLACE_GUIDS_WHERE_AVAILABLE, &p_map, p_flag);
  }
  zor::VariableReference* getVariableReference(const String& p_name) override {
    return record(GET_VARIABLE_REFERENCE, &p_name), marker<zor::VariableReference>(2);
  }
  zor::VariableReference* getVariableReferenceByPath(const String& p_path) override {
    return record(GET_VARIABLE_REFERENCE_BY_PATH, &p_path), marker<zor::VariableReference>(3);
  }
  bool_t setVariableValue(const String& p_name, zor::VariableValue* p_value) override {
    // Stored separately because record() has room for one pointer, and that one carries the value.
    g_journal.textArgument = &p_name;
    return record(SET_VARIABLE_VALUE, p_value), 5;
  }
  bool_t setVariableValueByPath(const String& p_path, zor::VariableValue* p_value) override {
    g_journal.textArgument = &p_path;
    return record(SET_VARIABLE_VALUE_BY_PATH, p_value), 6;
  }
  bool_t readSerialized(zor::IDeserializer* p_deserializer) override {
    return record(READ_SERIALIZED, p_deserializer), 8;
  }
  bool_t writeSerialized(zor::ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) override {
    // record() does not touch this field, so the order of the two lines does not matter for it.
    g_journal.flagReferenceArgument = &p_flag;
    return record(WRITE_SERIALIZED, p_serializer, p_structurePass), 9;
  }
  void clearGUID(bool_t p_flag) override { record(CLEAR_GUID, nullptr, p_flag); }
  const GUID_t& getGUID() const override { return record(GET_GUID), m_guid; }
  void regenerateGUIDsWhereAvailable(bool_t p_flag) override {
    record(REGENERATE_GUIDS_WHERE_AVAILABLE, nullptr, p_flag);
  }
  void replaceGUIDsWithFakeCounterGUIDs(bool_t p_flag) override {
    record(REPLACE_GUIDS_WITH_FAKE_COUNTER_GUIDS, nullptr, p_flag);
  }
  // Even a plain query leaves an entry in calls, so tests that want to look at the counter
  // unnoticed read m_refCount instead.
  uint32_t getRefCount() const override { return record(GET_REF_COUNT), m_refCount; }
  IObject* addRef() override {
    record(ADD_REF);
    ++m_refCount;
    return this;
  }
  // The count is the number of holders minus one. A new object has count 0 and one holder; after
  // addRef() it is 1, one release() brings it back to 0 with the object alive, and the next one
  // destroys it.
  uint32_t release() override {
    record(RELEASE);
    ++g_journal.releases;
    // Taken into a local because the member is gone after delete. The count is unsigned, so 0
    // minus 1 wraps to UINT32_MAX, which marks the release by the last holder.
    const uint32_t count = --m_refCount;
    if (count == UINT32_MAX) {
      delete this;
    }
    // The last holder gets UINT32_MAX back, any earlier one gets the remaining count.
    return count;
  }
  bool_t isDirty() const override { return record(IS_DIRTY), 10; }
  void setDirty(bool_t p_dirty) override { record(SET_DIRTY, nullptr, p_dirty); }
  bool_t isDeletePending() const override { return record(IS_DELETE_PENDING), 11; }
  void setDeletePending() override { record(SET_DELETE_PENDING); }
  const String* getDeferredFile() const override { return record(GET_DEFERRED_FILE), &m_className; }
  void setDeferredFile(const String& p_path) override { record(SET_DEFERRED_FILE, &p_path); }
  bool_t isDeferredFileReadOnly() const override { return record(IS_DEFERRED_FILE_READ_ONLY), 12; }
  void setDeferredFileReadOnly(bool_t p_readOnly) override { record(SET_DEFERRED_FILE_READ_ONLY, nullptr, p_readOnly); }
  zor::ICompressionInfo* getCompressionInfo(bool_t p_addRef) const override {
    // The request for a reference is recorded but not carried out, since the marker has no counter
    // to raise.
    return record(GET_COMPRESSION_INFO, nullptr, p_addRef), marker<zor::ICompressionInfo>(4);
  }
  void setCompressionInfo(zor::ICompressionInfo* p_compressionInfo) override {
    record(SET_COMPRESSION_INFO, p_compressionInfo);
  }
  IObject* getTLIObject() const override { return record(GET_TLI_OBJECT), m_tli; }
  void setTLIObject(IObject* p_tliObject) override {
    record(SET_TLI_OBJECT, p_tliObject);
    // Null puts the object back to being its own TLI object, so m_tli does not become null.
    m_tli = p_tliObject != nullptr ? p_tliObject : this;
  }
  IObject* queryInterfaceObject(const GUID_t& p_classGUID, IObject** p_tliObject) const override {
    // Nothing is written through p_tliObject; the test compares only the address it passed.
    g_journal.secondPointerArgument = p_tliObject;
    return record(QUERY_INTERFACE_OBJECT, &p_classGUID), marker<IObject>(5);
  }
  zor::ObjectReserved* getObjectReserved() const override {
    // The operation is const but must give out a modifiable companion. Inside a const method the
    // member is const as well, hence the cast.
    return record(GET_OBJECT_RESERVED), const_cast<RecordingReserved*>(&m_reserved);
  }

  // The members are public so that the tests can compare addresses and read counters without going
  // through an operation, which would add to the journal.
  String m_className;
  String m_templateTypeName;
  GUID_t m_classGUID{};
  GUID_t m_guid{};
  // Zero means one holder, the one that created the object.
  uint32_t m_refCount = 0;
  // A plain pointer that takes no reference. Counting here would make the wrapper and its inner
  // object hold each other, and neither would be destroyed.
  IObject* m_tli;
  RecordingReserved m_reserved;

 private:
  // Static, so the const operations can use it as well. Each call overwrites both arguments, with
  // null and 0 where the operation has none, so a value left by an earlier call cannot satisfy a
  // later check.
  static void record(int p_slot, const void* p_pointer = nullptr, bool_t p_flag = 0) {
    g_journal.calls.push_back(p_slot);
    g_journal.pointerArgument = p_pointer;
    g_journal.flagArgument = p_flag;
  }
};

// Installed in the IObject slot by SetUp, so this is where the inner objects of the wrappers come
// from. The object is handed over with count 0, which makes the receiver its one holder.
IObject* allocateRecordingObject() { return new RecordingObject(); }

// A class of another module that extends the root object.
class Extension : public zor::WObject {
 public:
  // The inner object is requested here because the wrapper's own constructor does not create it. A
  // derived class that leaves this call out keeps a null inner object.
  Extension() { initObjectInterface(); }
  // With false the wrapper stays without an inner object, the state that the tests of late
  // creation and of the failing destruction start from.
  explicit Extension(bool p_createInner) {
    if (p_createInner) {
      initObjectInterface();
    }
  }
  // Runs before the wrapper's own destructor, which releases the inner object.
  ~Extension() override { ++s_destroyed; }

  // The cast holds because SetUp installs allocateRecordingObject for IObject. Without an inner
  // object the result is null.
  RecordingObject* inner() const { return static_cast<RecordingObject*>(m_interfaceObject); }

  // Static because the object no longer exists when the tests ask whether it was destroyed.
  static int s_destroyed;
};

int Extension::s_destroyed = 0;

// An installed application data object whose IObject slot creates recording objects.
class WObjectTest : public zor_test::InstalledLogFixture {
 protected:
  // The fixture's own set-up goes first, since the lines after it use the application data. The
  // counters are reset last, so each test starts from zero whatever ran before it.
  void SetUp() override {
    zor_test::InstalledLogFixture::SetUp();
    zor_setInterfaceAllocator<IObject>(m_applicationData, &allocateRecordingObject);
    g_journal = Journal();
    Extension::s_destroyed = 0;
  }
};

using WObjectDeathTest = WObjectTest;

#if defined(__x86_64__) || defined(__aarch64__)
// The dispatch-table index of a virtual operation, read from the pointer to member as the
// Itanium C++ ABI of these targets lays it out: one more than the byte offset in the table.
template <typename M>
size_t slotOf(M p_member) {
  // The copy below reads two words from the parameter, so another size would mean reading past it
  // or missing a part. The second word, the adjustment of the object pointer, is not needed here.
  static_assert(sizeof(M) == 2 * sizeof(uintptr_t), "an Itanium pointer to member function");
  uintptr_t words[2];
  memcpy(words, &p_member, sizeof(words));
  EXPECT_EQ(words[0] & 1u, 1u) << "not a virtual operation";
  // On x86-64 a first word of 17 stands for byte offset 16, and 16 / 8 gives slot 2, the first one
  // after the two destructors.
  return (words[0] - 1) / sizeof(void*);
}

// The two destructors come first, then IObject's 41 operations in their frozen order; the wrapper
// overrides every one in the same slot.
TEST(IObjectLayoutTest, OperationsKeepTheirFrozenSlots) {
  using zor::WObject;
  // Each row pairs the slot of an operation in the interface with the slot in the wrapper. The row
  // number is the operation's position, so the rows must keep the order of the Slot enumeration.
  const std::vector<std::pair<size_t, size_t>> slots = {
      {slotOf(&IObject::copy), slotOf(&WObject::copy)},
      {slotOf(&IObject::copyUnsafe), slotOf(&WObject::copyUnsafe)},
      {slotOf(&IObject::clone), slotOf(&WObject::clone)},
      {slotOf(&IObject::clear), slotOf(&WObject::clear)},
      {slotOf(&IObject::getClassName), slotOf(&WObject::getClassName)},
      {slotOf(&IObject::getClassTemplateTypeName), slotOf(&WObject::getClassTemplateTypeName)},
      {slotOf(&IObject::getClassTemplateTypeEnum), slotOf(&WObject::getClassTemplateTypeEnum)},
      {slotOf(&IObject::getClassTemplateTypeSize), slotOf(&WObject::getClassTemplateTypeSize)},
      {slotOf(&IObject::getClassGUID), slotOf(&WObject::getClassGUID)},
      {slotOf(&IObject::findClassGUID), slotOf(&WObject::findClassGUID)},
      {slotOf(&IObject::findInterfaceObjectByClassGUID), slotOf(&WObject::findInterfaceObjectByClassGUID)},
      {slotOf(&IObject::collectResourceGUIDReferences), slotOf(&WObject::collectResourceGUIDReferences)},
      {slotOf(&IObject::collectGUIDsWhereAvailable), slotOf(&WObject::collectGUIDsWhereAvailable)},
      {slotOf(&IObject::replaceGUIDsWhereAvailable), slotOf(&WObject::replaceGUIDsWhereAvailable)},
      {slotOf(&IObject::getVariableReference), slotOf(&WObject::getVariableReference)},
      {slotOf(&IObject::getVariableReferenceByPath), slotOf(&WObject::getVariableReferenceByPath)},
      {slotOf(&IObject::setVariableValue), slotOf(&WObject::setVariableValue)},
      {slotOf(&IObject::setVariableValueByPath), slotOf(&WObject::setVariableValueByPath)},
      {slotOf(&IObject::readSerialized), slotOf(&WObject::readSerialized)},
      {slotOf(&IObject::writeSerialized), slotOf(&WObject::writeSerialized)},
      {slotOf(&IObject::clearGUID), slotOf(&WObject::clearGUID)},
      {slotOf(&IObject::getGUID), slotOf(&WObject::getGUID)},
      {slotOf(&IObject::regenerateGUIDsWhereAvailable), slotOf(&WObject::regenerateGUIDsWhereAvailable)},
      {slotOf(&IObject::replaceGUIDsWithFakeCounterGUIDs), slotOf(&WObject::replaceGUIDsWithFakeCounterGUIDs)},
      {slotOf(&IObject::getRefCount), slotOf(&WObject::getRefCount)},
      {slotOf(&IObject::addRef), slotOf(&WObject::addRef)},
      {slotOf(&IObject::release), slotOf(&WObject::release)},
      {slotOf(&IObject::isDirty), slotOf(&WObject::isDirty)},
      {slotOf(&IObject::setDirty), slotOf(&WObject::setDirty)},
      {slotOf(&IObject::isDeletePending), slotOf(&WObject::isDeletePending)},
      {slotOf(&IObject::setDeletePending), slotOf(&WObject::setDeletePending)},
      {slotOf(&IObject::getDeferredFile), slotOf(&WObject::getDeferredFile)},
      {slotOf(&IObject::setDeferredFile), slotOf(&WObject::setDeferredFile)},
      {slotOf(&IObject::isDeferredFileReadOnly), slotOf(&WObject::isDeferredFileReadOnly)},
      {slotOf(&IObject::setDeferredFileReadOnly), slotOf(&WObject::setDeferredFileReadOnly)},
      {slotOf(&IObject::getCompressionInfo), slotOf(&WObject::getCompressionInfo)},
      {slotOf(&IObject::setCompressionInfo), slotOf(&WObject::setCompressionInfo)},
      {slotOf(&IObject::getTLIObject), slotOf(&WObject::getTLIObject)},
      {slotOf(&IObject::setTLIObject), slotOf(&WObject::setTLIObject)},
      {slotOf(&IObject::queryInterfaceObject), slotOf(&WObject::queryInterfaceObject)},
      {slotOf(&IObject::getObjectReserved), slotOf(&WObject::getObjectReserved)},
  };
  // Stops the test if a row is missing or extra, because the loop checks no more than the rows it
  // is given.
  ASSERT_EQ(slots.size(), size_t(SLOT_COUNT));
  for (size_t i = 0; i < slots.size(); ++i) {
    // The 2 accounts for the destructors: row 0, copy, must be in slot 2 and row 40,
    // getObjectReserved, in slot 42. Inserting an operation in the middle shifts each one behind
    // it and fails from that row on.
    EXPECT_EQ(slots[i].first, i + 2) << "operation " << i;
    EXPECT_EQ(slots[i].second, i + 2) << "wrapper operation " << i;
  }
}

// Samples the long serializer interfaces instead of listing them in full. Adding or removing an
// operation ahead of a sampled one moves it, so the last ones, getSerializerReserved and
// getDeserializerReserved, guard the length of everything before them.
TEST(IObjectLayoutTest, CompanionAndSerializerOperationsFollowInOrder) {
  using zor::IDeserializer;
  using zor::ISerializer;
  using zor::ObjectReserved;
  // The companion has no base operations in front, so its own begin right after the two
  // destructors.
  EXPECT_EQ(slotOf(&ObjectReserved::init_This), 2u);
  EXPECT_EQ(slotOf(&ObjectReserved::release_This), 3u);
  EXPECT_EQ(slotOf(&ObjectReserved::copy_This), 4u);
  EXPECT_EQ(slotOf(&ObjectReserved::readSerialized_This), 5u);
  EXPECT_EQ(slotOf(&ObjectReserved::writeSerialized_This), 6u);
  EXPECT_EQ(slotOf(&ObjectReserved::destroy), 7u);
  // The interfaces' own operations follow IObject's 43 slots.
  EXPECT_EQ(slotOf(&ISerializer::begin), 43u);
  // Written as a sum to show the position within the interface: 43 + 19 is slot 62, the twentieth
  // operation of ISerializer.
  EXPECT_EQ(slotOf(&ISerializer::writeNumberOfItems), 43u + 19);
  EXPECT_EQ(slotOf(&ISerializer::writeHeaderSinglePointerBooleanVariable), 43u + 32);
  EXPECT_EQ(slotOf(&ISerializer::writeSingleBooleanVariable), 43u + 80);
  EXPECT_EQ(slotOf(&ISerializer::writeSingleStringVariable), 43u + 91);
  EXPECT_EQ(slotOf(&ISerializer::writeMultipleStringVariables), 43u + 103);
  EXPECT_EQ(slotOf(&ISerializer::getSerializerReserved), 43u + 106);
  EXPECT_EQ(slotOf(&IDeserializer::begin), 43u);
  EXPECT_EQ(slotOf(&IDeserializer::setWorkingDirectory), 43u + 22);
  EXPECT_EQ(slotOf(&IDeserializer::readSinglePointerBooleanVariable), 43u + 23);
  EXPECT_EQ(slotOf(&IDeserializer::readSingleStringVariable), 43u + 46);
  // Slot 114, which makes this the seventy-second operation of IDeserializer.
  EXPECT_EQ(slotOf(&IDeserializer::getDeserializerReserved), 43u + 71);
}
#endif

TEST(IObjectTypeNamesTest, TheRootsNamesAndTag) {
  EXPECT_EQ(std::string(zor_getNameAssociatedToType<IObject>().getData()), "Object");
  EXPECT_EQ(std::string(zor_getNameAssociatedToType<IObject*>().getData()), "ObjectPtr");
  // Compares addresses: repeated calls must return the same String object, not an equal one built
  // anew.
  EXPECT_EQ(&zor_getNameAssociatedToType<IObject>(), &zor_getNameAssociatedToType<IObject>());
  // The cast compares the number behind the enumerator, so moving the enumerator within its
  // enumeration fails here even though code using its name would still compile.
  EXPECT_EQ(static_cast<int>(zor_getVariableTypeEnum<IObject*>()), 78);
}

// One call of each operation through an IObject pointer, checking what came back.
struct OperationCase {
  // The expected position, which must equal the row's index in operationCases().
  int slot;
  // Answered by the wrapper itself rather than forwarded.
  bool own;
  // The first argument is the object to call, the second the recording object whose members the
  // results are compared with. In the direct run both are the same object.
  std::function<void(IObject*, RecordingObject*)> call;
};

// Supplies the rows for both passes of EveryOperationReachesItsOwnSlot, so the wrapper is held to
// the same answers as the bare implementation.
std::vector<OperationCase> operationCases() {
  // Static because the returned functions run after this one has ended and compare these
  // addresses. It also lets the lambdas use them without a capture.
  static GUID_t guid{};
  static String text("text");
  static zor::List<GUID_t> guids;
  static zor::HashMap<GUID_t, GUID_t> guidMap;
  return {
      {COPY, false,
       [](IObject* o, RecordingObject*) {
         // The marker is no real object, so this works only while neither the wrapper nor the
         // recording object looks into the source.
         o->copy(marker<IObject>(6));
         EXPECT_EQ(g_journal.pointerArgument, marker<IObject>(6));
       }},
      {COPY_UNSAFE, false,
       [](IObject* o, RecordingObject*) {
         o->copyUnsafe(marker<IObject>(7));
         EXPECT_EQ(g_journal.pointerArgument, marker<IObject>(7));
       }},
      {CLONE, false, [](IObject* o, RecordingObject*) { EXPECT_EQ(o->clone(), marker<IObject>(0)); }},
      {CLEAR, false, [](IObject* o, RecordingObject*) { o->clear(); }},
      {GET_CLASS_NAME, false, [](IObject* o, RecordingObject* r) { EXPECT_EQ(&o->getClassName(), &r->m_className); }},
      {GET_CLASS_TEMPLATE_TYPE_NAME, false,
       [](IObject* o, RecordingObject* r) { EXPECT_EQ(&o->getClassTemplateTypeName(), &r->m_templateTypeName); }},
      {GET_CLASS_TEMPLATE_TYPE_ENUM, false,
       [](IObject* o, RecordingObject*) {
         EXPECT_EQ(o->getClassTemplateTypeEnum(), zor::VariableTypeEnum::ZOR_VARIABLE_INT32);
       }},
      {GET_CLASS_TEMPLATE_TYPE_SIZE, false,
       [](IObject* o, RecordingObject*) { EXPECT_EQ(o->getClassTemplateTypeSize(), 4u); }},
      {GET_CLASS_GUID, false, [](IObject* o, RecordingObject* r) { EXPECT_EQ(&o->getClassGUID(), &r->m_classGUID); }},
      {FIND_CLASS_GUID, false,
       [](IObject* o, RecordingObject*) {
         EXPECT_EQ(o->findClassGUID(guid), 7);
         EXPECT_EQ(g_journal.pointerArgument, &guid);
       }},
      {FIND_INTERFACE_OBJECT_BY_CLASS_GUID, false,
       [](IObject* o, RecordingObject*) {
         EXPECT_EQ(o->findInterfaceObjectByClassGUID(guid), marker<IObject>(1));
         EXPECT_EQ(g_journal.pointerArgument, &guid);
       }},
      {COLLECT_RESOURCE_GUID_REFERENCES, false,
       [](IObject* o, RecordingObject*) {
         // No set is built: the reference merely carries the marker's address to the recording
         // object and back into the comparison.
         zor::HashMultiSet<String, GUID_t>& set = *marker<zor::HashMultiSet<String, GUID_t>>(0);
         o->collectResourceGUIDReferences(TRUE, set);
         EXPECT_EQ(g_journal.pointerArgument, &set);
         EXPECT_EQ(g_journal.flagArgument, TRUE);
       }},
      {COLLECT_GUIDS_WHERE_AVAILABLE, false,
       [](IObject* o, RecordingObject*) {
         o->collectGUIDsWhereAvailable(TRUE, guids);
         EXPECT_EQ(g_journal.pointerArgument, &guids);
         EXPECT_EQ(g_journal.flagArgument, TRUE);
       }},
      {REPLACE_GUIDS_WHERE_AVAILABLE, false,
       [](IObject* o, RecordingObject*) {
         o->replaceGUIDsWhereAvailable(TRUE, guidMap);
         EXPECT_EQ(g_journal.pointerArgument, &guidMap);
         EXPECT_EQ(g_journal.flagArgument, TRUE);
       }},
      {GET_VARIABLE_REFERENCE, false,
       [](IObject* o, RecordingObject*) {
         EXPECT_EQ(o->getVariableReference(text), marker<zor::VariableReference>(2));
         EXPECT_EQ(g_journal.pointerArgument, &text);
       }},
      {GET_VARIABLE_REFERENCE_BY_PATH, false,
       [](IObject* o, RecordingObject*) {
         EXPECT_EQ(o->getVariableReferenceByPath(text), marker<zor::VariableReference>(3));
         EXPECT_EQ(g_journal.pointerArgument, &text);
       }},
      {SET_VARIABLE_VALUE, false,
       [](IObject* o, RecordingObject*) {
         EXPECT_EQ(o->setVariableValue(text, marker<zor::VariableValue>(0)), 5);
         EXPECT_EQ(g_journal.textArgument, &text);
         EXPECT_EQ(g_journal.pointerArgument, marker<zor::VariableValue>(0));
       }},
      {SET_VARIABLE_VALUE_BY_PATH, false,
       [](IObject* o, RecordingObject*) {
         EXPECT_EQ(o->setVariableValueByPath(text, marker<zor::VariableValue>(1)), 6);
         EXPECT_EQ(g_journal.textArgument, &text);
         EXPECT_EQ(g_journal.pointerArgument, marker<zor::VariableValue>(1));
       }},
      {READ_SERIALIZED, false,
       [](IObject* o, RecordingObject*) {
         EXPECT_EQ(o->readSerialized(marker<zor::IDeserializer>(0)), 8);
         EXPECT_EQ(g_journal.pointerArgument, marker<zor::IDeserializer>(0));
       }},
      {WRITE_SERIALIZED, false,
       [](IObject* o, RecordingObject*) {
         // A local is enough here because its address is compared before the function returns.
         bool_t flag = FALSE;
         EXPECT_EQ(o->writeSerialized(marker<zor::ISerializer>(0), TRUE, flag), 9);
         EXPECT_EQ(g_journal.pointerArgument, marker<zor::ISerializer>(0));
         EXPECT_EQ(g_journal.flagArgument, TRUE);
         EXPECT_EQ(g_journal.flagReferenceArgument, &flag);
       }},
      {CLEAR_GUID, false,
       [](IObject* o, RecordingObject*) {
         o->clearGUID(TRUE);
         EXPECT_EQ(g_journal.flagArgument, TRUE);
       }},
      {GET_GUID, false, [](IObject* o, RecordingObject* r) { EXPECT_EQ(&o->getGUID(), &r->m_guid); }},
      {REGENERATE_GUIDS_WHERE_AVAILABLE, false,
       [](IObject* o, RecordingObject*) {
         o->regenerateGUIDsWhereAvailable(TRUE);
         EXPECT_EQ(g_journal.flagArgument, TRUE);
       }},
      {REPLACE_GUIDS_WITH_FAKE_COUNTER_GUIDS, false,
       [](IObject* o, RecordingObject*) {
         o->replaceGUIDsWithFakeCounterGUIDs(TRUE);
         EXPECT_EQ(g_journal.flagArgument, TRUE);
       }},
      {GET_REF_COUNT, true, [](IObject* o, RecordingObject*) { EXPECT_EQ(o->getRefCount(), 0u); }},
      {ADD_REF, true,
       [](IObject* o, RecordingObject*) {
         // The result must be the object that was called, so through the wrapper it is the wrapper
         // and not its inner object.
         EXPECT_EQ(o->addRef(), o);
         // Takes the reference back, so that the rows after this one and the final count checks
         // find the counter at 0 again.
         o->release();
       }},
      // Covered with destruction by the reference-counting tests.
      {RELEASE, true,
       [](IObject* o, RecordingObject*) {
         // Without this extra reference the release below would destroy the object while later
         // rows still need it.
         o->addRef();
         // Drops the ADD_REF entry. The direct run looks at the first recorded call, which has to
         // be RELEASE.
         g_journal.calls.clear();
         // The count goes from 1 to 0, so one holder is left and the object lives on.
         EXPECT_EQ(o->release(), 0u);
       }},
      {IS_DIRTY, false, [](IObject* o, RecordingObject*) { EXPECT_EQ(o->isDirty(), 10); }},
      {SET_DIRTY, false,
       [](IObject* o, RecordingObject*) {
         o->setDirty(TRUE);
         EXPECT_EQ(g_journal.flagArgument, TRUE);
       }},
      {IS_DELETE_PENDING, false, [](IObject* o, RecordingObject*) { EXPECT_EQ(o->isDeletePending(), 11); }},
      {SET_DELETE_PENDING, false, [](IObject* o, RecordingObject*) { o->setDeletePending(); }},
      {GET_DEFERRED_FILE, false,
       [](IObject* o, RecordingObject* r) { EXPECT_EQ(o->getDeferredFile(), &r->m_className); }},
      {SET_DEFERRED_FILE, false,
       [](IObject* o, RecordingObject*) {
         o->setDeferredFile(text);
         EXPECT_EQ(g_journal.pointerArgument, &text);
       }},
      {IS_DEFERRED_FILE_READ_ONLY, false,
       [](IObject* o, RecordingObject*) { EXPECT_EQ(o->isDeferredFileReadOnly(), 12); }},
      {SET_DEFERRED_FILE_READ_ONLY, false,
       [](IObject* o, RecordingObject*) {
         o->setDeferredFileReadOnly(TRUE);
         EXPECT_EQ(g_journal.flagArgument, TRUE);
       }},
      {GET_COMPRESSION_INFO, false,
       [](IObject* o, RecordingObject*) {
         EXPECT_EQ(o->getCompressionInfo(TRUE), marker<zor::ICompressionInfo>(4));
         EXPECT_EQ(g_journal.flagArgument, TRUE);
       }},
      {SET_COMPRESSION_INFO, false,
       [](IObject* o, RecordingObject*) {
         o->setCompressionInfo(marker<zor::ICompressionInfo>(5));
         EXPECT_EQ(g_journal.pointerArgument, marker<zor::ICompressionInfo>(5));
       }},
      {GET_TLI_OBJECT, false, [](IObject* o, RecordingObject* r) { EXPECT_EQ(o->getTLIObject(), r->m_tli); }},
      // Hands the object its own TLI object again, which changes nothing.
      {SET_TLI_OBJECT, false,
       [](IObject* o, RecordingObject* r) {
         // Read from the member so that no GET_TLI_OBJECT entry is added; the wrapper run expects
         // SET_TLI_OBJECT as the sole call. The value is the object itself in the direct run and
         // the wrapper in the other.
         IObject* tli = r->m_tli;
         o->setTLIObject(tli);
         EXPECT_EQ(g_journal.pointerArgument, tli);
       }},
      {QUERY_INTERFACE_OBJECT, false,
       [](IObject* o, RecordingObject*) {
         // Stays null, because the recording object notes the address and does not write to it.
         IObject* out = nullptr;
         EXPECT_EQ(o->queryInterfaceObject(guid, &out), marker<IObject>(5));
         EXPECT_EQ(g_journal.pointerArgument, &guid);
         EXPECT_EQ(g_journal.secondPointerArgument, &out);
       }},
      {GET_OBJECT_RESERVED, false,
       [](IObject* o, RecordingObject* r) { EXPECT_EQ(o->getObjectReserved(), &r->m_reserved); }},
  };
}

// Runs the same rows twice, on a bare recording object and then through a wrapper. The first pass
// shows that the recorder itself reports correctly, without which the second would prove little.
TEST_F(WObjectTest, EveryOperationReachesItsOwnSlot) {
  const std::vector<OperationCase> cases = operationCases();
  // Together with the loop below this shows that the rows cover all 41 operations, each once and
  // in order.
  ASSERT_EQ(cases.size(), size_t(SLOT_COUNT));
  for (size_t i = 0; i < cases.size(); ++i) {
    ASSERT_EQ(cases[i].slot, int(i));
  }

  // Directly: the recording implementation answers every operation in its own slot.
  RecordingObject* direct = new RecordingObject();
  for (const OperationCase& c : cases) {
    SCOPED_TRACE("direct, slot " + std::to_string(c.slot));
    // Removes what earlier rows left behind, so the check sees the calls of this row alone.
    g_journal.calls.clear();
    c.call(direct, direct);
    ASSERT_FALSE(g_journal.calls.empty());
    // Only the first call is compared, because the ADD_REF row also releases the object and leaves
    // two entries.
    EXPECT_EQ(g_journal.calls.front(), c.slot);
  }
  // Every row has left the counter at 0, so this one release destroys the object.
  direct->release();

  // Through the wrapper: each forwarded operation reaches exactly the same slot of the inner
  // object once; the wrapper's own operations leave the inner object alone.
  Extension* extension = new Extension();
  RecordingObject* inner = extension->inner();
  IObject* object = extension;
  for (const OperationCase& c : cases) {
    SCOPED_TRACE("wrapper, slot " + std::to_string(c.slot));
    g_journal.calls.clear();
    c.call(object, inner);
    // The whole list is compared, so a forwarded operation that reached the inner object twice or
    // made a second call on the way would fail. For GET_REF_COUNT, ADD_REF and RELEASE the list
    // must be empty.
    EXPECT_EQ(g_journal.calls, c.own ? std::vector<int>() : std::vector<int>{c.slot});
  }
  EXPECT_EQ(extension->getRefCount(), 0u);
  // Read from the member; no row may have left a reference on the inner object.
  EXPECT_EQ(inner->m_refCount, 0u);
  object->release();
}

// Pins the two-step creation: constructing the wrapper alone asks for nothing, and
// initObjectInterface() may be repeated without replacing the inner object.
TEST_F(WObjectTest, ConstructionCreatesNoInnerObjectUntilInitObjectInterface) {
  Extension* extension = new Extension(false);
  EXPECT_EQ(g_journal.created, 0);
  EXPECT_EQ(extension->inner(), nullptr);
  extension->initObjectInterface();
  EXPECT_EQ(g_journal.created, 1);
  RecordingObject* first = extension->inner();
  ASSERT_NE(first, nullptr);
  // The new object was told its TLI object, and nothing else.
  EXPECT_EQ(g_journal.calls, std::vector<int>{SET_TLI_OBJECT});

  // A second call keeps the first inner object.
  extension->initObjectInterface();
  // A second allocation would raise this to 2, and replacing the pointer would lose track of the
  // first object.
  EXPECT_EQ(g_journal.created, 1);
  EXPECT_EQ(extension->inner(), first);
  extension->release();
}

// The inner object must know the outermost object, so that code holding just the inner one can get
// back to the class that extends it.
TEST_F(WObjectTest, TheInnerObjectsTLIObjectIsTheDerivedObject) {
  Extension* extension = new Extension();
  IObject* outer = extension;
  EXPECT_EQ(extension->inner()->m_tli, outer);
  // Before it was told otherwise, the recording object named itself, so this rules out that
  // setTLIObject was left out.
  EXPECT_NE(extension->inner()->m_tli, static_cast<IObject*>(extension->inner()));
  // Asked through the wrapper, the answer comes from the inner object.
  EXPECT_EQ(outer->getTLIObject(), outer);
  outer->release();
}

// Follows both counters through a complete life: the wrapper's from 0 to 1, back to 0 and then
// past it, the inner object's up and down in between.
TEST_F(WObjectTest, TheWrapperCountsItsOwnReferences) {
  Extension* extension = new Extension();
  RecordingObject* inner = extension->inner();
  EXPECT_EQ(extension->getRefCount(), 0u);
  EXPECT_EQ(extension->addRef(), static_cast<IObject*>(extension));
  EXPECT_EQ(extension->getRefCount(), 1u);

  // The inner object's counter moves independently of the wrapper's.
  inner->addRef();
  EXPECT_EQ(inner->m_refCount, 1u);
  EXPECT_EQ(extension->getRefCount(), 1u);
  inner->release();
  EXPECT_EQ(inner->m_refCount, 0u);
  // The inner object's release above has been counted already; starting again at 0 lets the checks
  // below count only what the wrapper's destructor does.
  g_journal.releases = 0;

  // The first release leaves one holder; the second destroys the wrapper, whose destructor
  // releases the inner object exactly once.
  EXPECT_EQ(extension->release(), 0u);
  EXPECT_EQ(Extension::s_destroyed, 0);
  EXPECT_EQ(g_journal.releases, 0);
  // The counter stands at 0, so this release wraps it to UINT32_MAX, the value that tells the
  // caller the object is gone. The pointer must not be used after this line.
  EXPECT_EQ(extension->release(), UINT32_MAX);
  EXPECT_EQ(Extension::s_destroyed, 1);
  EXPECT_EQ(g_journal.releases, 1);
  EXPECT_EQ(g_journal.destroyed, 1);
}

// The wrapper gives up its own reference and does not delete the inner object outright, so another
// holder can keep using it.
TEST_F(WObjectTest, AnInnerObjectHeldElsewhereOutlivesTheWrapper) {
  Extension* extension = new Extension();
  RecordingObject* inner = extension->inner();
  // Raises the count to 1, which means two holders: the wrapper and this test.
  inner->addRef();
  extension->release();
  EXPECT_EQ(Extension::s_destroyed, 1);
  EXPECT_EQ(g_journal.destroyed, 0);
  // The wrapper's destructor took the count from 1 to 0, leaving the test as the single holder.
  EXPECT_EQ(inner->m_refCount, 0u);
  inner->release();
  EXPECT_EQ(g_journal.destroyed, 1);
}

// Eight threads make 10000 pairs of addRef and release each, 80000 in all, on one wrapper. A lost
// update would leave the counter off zero at the end or destroy the object early.
TEST_F(WObjectTest, ReferencesFromManyThreadsBalance) {
  Extension* extension = new Extension();
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    // The test keeps its own reference throughout, and each thread releases only what it has just
    // added. With correct counting the value therefore stays between 0 and 8 and no thread can be
    // the last holder.
    threads.emplace_back([extension] {
      for (int i = 0; i < 10000; ++i) {
        extension->addRef();
        extension->release();
      }
    });
  }
  for (std::thread& thread : threads) {
    // The counter may be judged only once all threads have finished.
    thread.join();
  }
  EXPECT_EQ(extension->getRefCount(), 0u);
  EXPECT_EQ(Extension::s_destroyed, 0);
  extension->release();
  EXPECT_EQ(Extension::s_destroyed, 1);
}

// Calls each service on the wrapper and checks that it ends in the matching companion operation,
// with the arguments and the result unchanged.
TEST_F(WObjectTest, RootObjectServicesRunOnTheInnerObjectsCompanion) {
  Extension* extension = new Extension();
  Extension* source = new Extension();
  // Creating the two wrappers recorded a SET_TLI_OBJECT call each, which would spoil the exact
  // comparison of calls below.
  g_journal.calls.clear();

  extension->init_This();
  extension->release_This();
  extension->copy_This(source);
  // The caller names the source wrapper, but the companion receives that wrapper's inner object.
  EXPECT_EQ(g_journal.pointerArgument, static_cast<IObject*>(source->inner()));
  EXPECT_EQ(extension->readSerialized_This(marker<zor::IDeserializer>(1)), TRUE);
  EXPECT_EQ(g_journal.pointerArgument, marker<zor::IDeserializer>(1));
  bool_t flag = FALSE;
  // The two passes differ, TRUE and FALSE, so exchanging them on the way would be noticed.
  EXPECT_EQ(extension->writeSerialized_This(marker<zor::ISerializer>(1), TRUE, FALSE, flag), FALSE);
  EXPECT_EQ(g_journal.pointerArgument, marker<zor::ISerializer>(1));
  EXPECT_EQ(g_journal.flagArgument, TRUE);
  EXPECT_EQ(g_journal.secondFlagArgument, FALSE);
  EXPECT_EQ(g_journal.flagReferenceArgument, &flag);

  // The full list in order, which also shows that none of the services called destroy.
  EXPECT_EQ(g_journal.reservedCalls,
            (std::vector<int>{INIT_THIS, RELEASE_THIS, COPY_THIS, READ_SERIALIZED_THIS, WRITE_SERIALIZED_THIS}));
  // Every service fetched the companion of this wrapper's inner object (the source's was not
  // asked for its companion: its inner object is passed as it is).
  EXPECT_EQ(g_journal.calls, std::vector<int>(5, GET_OBJECT_RESERVED));
  // Released after the comparisons, because destroying a wrapper adds a RELEASE entry to calls.
  source->release();
  extension->release();
}

// GoogleTest runs suites whose names end in DeathTest ahead of the others, so these cases start
// their child processes before the threaded test has created any threads.
TEST_F(WObjectDeathTest, DestroyingAWrapperWithoutInnerObjectIsAnAssertion) {
  // The statement runs in a child process, so the abort does not end the test run. The expected
  // text is matched against standard error, and dup2 sends standard output there too. The count is
  // 0, so the single release destroys the wrapper, whose destructor insists on an inner object.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        IObject* extension = new Extension(false);
        extension->release();
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(m_interfaceObject != NULL\\)");
}

// Here the wrapper itself is complete, so the assertion can come only from the missing source.
TEST_F(WObjectDeathTest, CopyingFromNoSourceIsAnAssertion) {
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        Extension* extension = new Extension();
        extension->copy_This(nullptr);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(p_src != NULL\\)");
}

// Covers the other way to end up without an inner object: the factory reports the missing
// application data and returns null, and initObjectInterface() then refuses to go on.
TEST_F(WObjectDeathTest, CreatingTheInnerObjectWithoutApplicationDataIsAnAssertion) {
  // The log file is closed first, while the application data can still be reached. Clearing the
  // global pointer happens in the child process, so the fixture of the parent keeps its data. The
  // expected text requires the warning first and the assertion directly after it.
  EXPECT_EXIT(
      {
        zor_closeLogFile(zor_getApplicationData());
        zor_setApplicationData(nullptr);
        dup2(STDERR_FILENO, STDOUT_FILENO);
        new Extension();
      },
      testing::KilledBySignal(SIGABRT),
      "WARN : Application data is NULL, cannot create object from name Object. Return NULL\n"
      "ERROR: assert\\(m_interfaceObject != NULL\\)");
}

}  // namespace
