// The forwarding wrappers of the resource, dynamic resource, category and pack interfaces: each
// operation reaches the same operation of the wrapped object with the same arguments and hands
// back its result, and the wrapper's level services run on the wrapped object's levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "zor_common/wrappers/w_dynamic_resource.h"
#include "zor_common/wrappers/w_resource.h"
#include "zor_common/wrappers/w_resources_category.h"
#include "zor_common/wrappers/w_resources_pack.h"
#include "zor_core/resources/dynamic_resource.h"
#include "zor_core/resources/resource_test_support.h"
#include "zor_core/resources/resources_category.h"
#include "zor_core/resources/resources_pack.h"
#include "zor_core/wrapper_test_support.h"

namespace resource_test {
namespace {

using zor::Array;
using zor::HashMap;
using zor::HashMultiSet;
using zor::IResource;
using zor::ResourceID;
using zor::String;

// Checks that the forwarding wrappers hand their calls to the wrapped core objects. The recording
// subclasses append an operation's name to this shared vector and then run the base
// implementation, so the objects behave as the core's own while leaving a trace. A test first
// installs the recorders as allocators for the interfaces, then creates the wrappers, drives them
// through interface pointers, and compares the trace, with adjacent repeats folded, against the
// expected names. Because the vector outlives a single test, the fixture empties it before each
// one.
std::vector<std::string> g_calls;

// The core's own classes, noting each own operation of their interface before running it.
#define NOTE(p_name) g_calls.push_back(p_name)

// Each override joins the note and the base call with the comma operator, which finishes its left
// side first, so the name is in the trace before the operation starts. The qualified base call
// bypasses virtual dispatch; an unqualified one would call the override again without end.
class RecordingDynamicResource : public zor::DynamicResource {
 public:
  const String& getName() const override { return NOTE("getName"), DynamicResource::getName(); }
  void setName(const String& p_name) override { NOTE("setName"), DynamicResource::setName(p_name); }
  const String& getLabel() const override { return NOTE("getLabel"), DynamicResource::getLabel(); }
  void setLabel(const String& p_label) override { NOTE("setLabel"), DynamicResource::setLabel(p_label); }
  const String& getGroupName() const override { return NOTE("getGroupName"), DynamicResource::getGroupName(); }
  void setGroupName(const String& p_name) override { NOTE("setGroupName"), DynamicResource::setGroupName(p_name); }
  const String& getGroupLabel() const override { return NOTE("getGroupLabel"), DynamicResource::getGroupLabel(); }
  void setGroupLabel(const String& p_label) override { NOTE("setGroupLabel"), DynamicResource::setGroupLabel(p_label); }
  const String& getReadme() const override { return NOTE("getReadme"), DynamicResource::getReadme(); }
  void setReadme(const String& p_readme) override { NOTE("setReadme"), DynamicResource::setReadme(p_readme); }
  const GUID_t& getContentDigest() const override { return NOTE("getContentDigest"), DynamicResource::getContentDigest(); }
  // The comma expression keeps the right operand's reference, so the caller gets the base object's
  // own field and not a copy. The test's address comparisons depend on this in the mutable
  // accessors.
  GUID_t& getMutableContentDigest() override {
    return NOTE("getMutableContentDigest"), DynamicResource::getMutableContentDigest();
  }
  void setContentDigest(const GUID_t& p_digest) override {
    NOTE("setContentDigest"), DynamicResource::setContentDigest(p_digest);
  }
  const HashMap<String, ResourceID>& getThumbnailResourceIDs() const override {
    return NOTE("getThumbnailResourceIDs"), DynamicResource::getThumbnailResourceIDs();
  }
  HashMap<String, ResourceID>& getMutableThumbnailResourceIDs() override {
    return NOTE("getMutableThumbnailResourceIDs"), DynamicResource::getMutableThumbnailResourceIDs();
  }
  void setThumbnailResourceIDs(const HashMap<String, ResourceID>& p_map) override {
    NOTE("setThumbnailResourceIDs"), DynamicResource::setThumbnailResourceIDs(p_map);
  }
  zor::bool_t isContentDirty() const override { return NOTE("isContentDirty"), DynamicResource::isContentDirty(); }
  void setDirtyContent(zor::bool_t p_dirty) override { NOTE("setDirtyContent"), DynamicResource::setDirtyContent(p_dirty); }
  zor::ResourceReserved* getResourceReserved() const override {
    return NOTE("getResourceReserved"), DynamicResource::getResourceReserved();
  }
  const GUID_t& getResourceGUID() const override { return NOTE("getResourceGUID"), DynamicResource::getResourceGUID(); }
  void setResourceGUID(const GUID_t& p_guid) override { NOTE("setResourceGUID"), DynamicResource::setResourceGUID(p_guid); }
  zor::bool_t isReadOnly() const override { return NOTE("isReadOnly"), DynamicResource::isReadOnly(); }
  void setReadOnly(zor::bool_t p_readOnly) override { NOTE("setReadOnly"), DynamicResource::setReadOnly(p_readOnly); }
  const Array<unsigned char>& getPackedData() const override {
    return NOTE("getPackedData"), DynamicResource::getPackedData();
  }
  Array<unsigned char>& getMutablePackedData() override {
    return NOTE("getMutablePackedData"), DynamicResource::getMutablePackedData();
  }
  void setPackedData(const Array<unsigned char>& p_data) override {
    NOTE("setPackedData"), DynamicResource::setPackedData(p_data);
  }
  // The reference flag goes through unchanged, so the base alone decides whether the caller
  // receives a reference that it must release.
  IResource* getUnpackedResource(zor::bool_t p_addRef) const override {
    return NOTE("getUnpackedResource"), DynamicResource::getUnpackedResource(p_addRef);
  }
  void setUnpackedResource(IResource* p_resource) override {
    NOTE("setUnpackedResource"), DynamicResource::setUnpackedResource(p_resource);
  }
  // The name is noted whether the base reports TRUE or FALSE, so the trace shows that the call
  // arrived, and the result has to be checked separately.
  zor::bool_t unpackResourceFromPackedData() override {
    return NOTE("unpackResourceFromPackedData"), DynamicResource::unpackResourceFromPackedData();
  }
  zor::bool_t packResourceToPackedData() override {
    return NOTE("packResourceToPackedData"), DynamicResource::packResourceToPackedData();
  }
  zor::DynamicResourceReserved* getDynamicResourceReserved() const override {
    return NOTE("getDynamicResourceReserved"), DynamicResource::getDynamicResourceReserved();
  }
};

// Shares the trace with RecordingPack, so calls that a pack makes on its category land between the
// pack's own entries in the order they happen.
class RecordingCategory : public zor::ResourcesCategory {
 public:
  const String& getName() const override { return NOTE("getName"), ResourcesCategory::getName(); }
  void setName(const String& p_name) override { NOTE("setName"), ResourcesCategory::setName(p_name); }
  IResource* getResource(zor::bool_t p_addRef, const GUID_t& p_guid) const override {
    return NOTE("getResource"), ResourcesCategory::getResource(p_addRef, p_guid);
  }
  IResource* getResourceByName(zor::bool_t p_addRef, const String& p_name) const override {
    return NOTE("getResourceByName"), ResourcesCategory::getResourceByName(p_addRef, p_name);
  }
  zor::IHashMapOfObjects<GUID_t>* getResources() const override {
    return NOTE("getResources"), ResourcesCategory::getResources();
  }
  zor::bool_t pushBackResource(IResource* p_resource) override {
    return NOTE("pushBackResource"), ResourcesCategory::pushBackResource(p_resource);
  }
  zor::bool_t removeResource(const GUID_t& p_guid) override {
    return NOTE("removeResource"), ResourcesCategory::removeResource(p_guid);
  }
  void clearResources() override { NOTE("clearResources"), ResourcesCategory::clearResources(); }
  zor::ResourcesCategoryReserved* getResourcesCategoryReserved() const override {
    return NOTE("getResourcesCategoryReserved"), ResourcesCategory::getResourcesCategoryReserved();
  }
};

// Works like the other recorders. An operation that reaches further recorded operations during its
// base call leaves its own name first and theirs after it, which is why a long walk gives more
// than one entry.
class RecordingPack : public zor::ResourcesPack {
 public:
  zor::bool_t insertCategory(zor::IResourcesCategory* p_category) override {
    return NOTE("insertCategory"), ResourcesPack::insertCategory(p_category);
  }
  zor::bool_t removeCategory(const String& p_name) override {
    return NOTE("removeCategory"), ResourcesPack::removeCategory(p_name);
  }
  zor::IResourcesCategory* getCategory(zor::bool_t p_addRef, const String& p_name) const override {
    return NOTE("getCategory"), ResourcesPack::getCategory(p_addRef, p_name);
  }
  zor::IHashMapOfObjects<String>* getCategories() const override {
    return NOTE("getCategories"), ResourcesPack::getCategories();
  }
  zor::IHashMapOfObjects<String>* getMutableCategories(zor::bool_t p_addRef) override {
    return NOTE("getMutableCategories"), ResourcesPack::getMutableCategories(p_addRef);
  }
  void clearCategories() override { NOTE("clearCategories"), ResourcesPack::clearCategories(); }
  const HashMap<GUID_t, zor::GUIDDigestPair>& getGUIDToDigestMap() const override {
    return NOTE("getGUIDToDigestMap"), ResourcesPack::getGUIDToDigestMap();
  }
  HashMap<GUID_t, zor::GUIDDigestPair>& getMutableGUIDToDigestMap() override {
    return NOTE("getMutableGUIDToDigestMap"), ResourcesPack::getMutableGUIDToDigestMap();
  }
  void setGUIDToDigestMap(const HashMap<GUID_t, zor::GUIDDigestPair>& p_map) override {
    NOTE("setGUIDToDigestMap"), ResourcesPack::setGUIDToDigestMap(p_map);
  }
  void unfoldCollectedGUIDReferences(const HashMultiSet<String, GUID_t>& p_collected,
                                     HashMultiSet<String, GUID_t>& p_unfolded) const override {
    NOTE("unfoldCollectedGUIDReferences"), ResourcesPack::unfoldCollectedGUIDReferences(p_collected, p_unfolded);
  }
  zor::bool_t updateResourceContentDigest(const GUID_t& p_guid) const override {
    return NOTE("updateResourceContentDigest"), ResourcesPack::updateResourceContentDigest(p_guid);
  }
  zor::bool_t mergeResourcesPack(const zor::IResourcesPack* p_source, HashMap<GUID_t, GUID_t>& p_map) override {
    return NOTE("mergeResourcesPack"), ResourcesPack::mergeResourcesPack(p_source, p_map);
  }
  zor::ResourcesPackReserved* getResourcesPackReserved() const override {
    return NOTE("getResourcesPackReserved"), ResourcesPack::getResourcesPackReserved();
  }
};

#undef NOTE

class ResourceWrapperTest : public ResourceTest {
 protected:
  // Clearing comes after the base setup, so anything noted while the core started, or by an
  // earlier test, is gone before the test body makes its first call.
  void SetUp() override {
    ResourceTest::SetUp();
    g_calls.clear();
  }
};

// Calls each operation of the dynamic resource interface on the wrapper, then compares the whole
// trace, and finally tries the copy and clear services on a second wrapper.
TEST_F(ResourceWrapperTest, TheDynamicResourceWrapperForwardsEveryOperationInOrder) {
  // The allocator must be in place before the wrapper is created, so that the inner object it
  // obtains for the interface is a recorder. With an ordinary inner object the trace would stay
  // empty and the comparison below would fail.
  zor_setInterfaceAllocator<zor::IDynamicResource>(
      m_appData, &zor_core_test::allocateAs<zor::IDynamicResource, RecordingDynamicResource>);
  auto* wrapper = new zor_core_test::ExtendedWrapper<zor::WDynamicResource>();
  zor::IDynamicResource* outer = wrapper;
  outer->setName(String("n"));
  // Each text gets a value of its own (n, l, g, gl, r) and is read back at once. If setLabel were
  // forwarded to setGroupName, for example, getLabel would not return l.
  EXPECT_EQ(text(outer->getName()), "n");
  outer->setLabel(String("l"));
  EXPECT_EQ(text(outer->getLabel()), "l");
  outer->setGroupName(String("g"));
  EXPECT_EQ(text(outer->getGroupName()), "g");
  outer->setGroupLabel(String("gl"));
  EXPECT_EQ(text(outer->getGroupLabel()), "gl");
  outer->setReadme(String("r"));
  EXPECT_EQ(text(outer->getReadme()), "r");
  const GUID_t digest = guidOf("01020304-0506-4708-890a-0b0c0d0e0f10");
  outer->setContentDigest(digest);
  EXPECT_TRUE(outer->getContentDigest() == digest);
  // The inner object is read first, into a value of its own: the order in which a comparison's two
  // sides run is the compiler's choice, and the recorded order must not depend on it.
  const GUID_t* innerDigest = &wrapper->inner()->getContentDigest();
  // Equal addresses show that the wrapper exposes the inner object's field itself. Reading the
  // inner side first leaves getContentDigest twice in a row, which folds to one entry; the other
  // order would put a second getContentDigest after getMutableContentDigest and break the expected
  // list.
  EXPECT_EQ(&outer->getMutableContentDigest(), innerDigest);
  HashMap<String, ResourceID> thumbnails;
  thumbnails.pushBack(String("t"), ResourceID(digest, 1), nullptr);
  outer->setThumbnailResourceIDs(thumbnails);
  EXPECT_EQ(outer->getThumbnailResourceIDs().getSize(), 1u);
  const HashMap<String, ResourceID>* innerThumbnails = &wrapper->inner()->getThumbnailResourceIDs();
  EXPECT_EQ(&outer->getMutableThumbnailResourceIDs(), innerThumbnails);
  outer->setDirtyContent(FALSE);
  EXPECT_FALSE(outer->isContentDirty());
  // Both sides note the same name here, so whichever runs first, the two entries are adjacent and
  // fold into one.
  EXPECT_EQ(outer->getResourceReserved(), wrapper->inner()->getResourceReserved());
  outer->setResourceGUID(digest);
  EXPECT_TRUE(outer->getResourceGUID() == digest);
  // The flag stays set until the end of the test, where the copy into the second wrapper is
  // checked for it.
  outer->setReadOnly(TRUE);
  EXPECT_TRUE(outer->isReadOnly());
  Array<unsigned char> bytes;
  bytes.pushBack(7);
  outer->setPackedData(bytes);
  EXPECT_EQ(outer->getPackedData().getSize(), 1u);
  const Array<unsigned char>* innerBytes = &wrapper->inner()->getPackedData();
  EXPECT_EQ(&outer->getMutablePackedData(), innerBytes);
  IResource* resource = makeResource("inside", nullptr);
  outer->setUnpackedResource(resource);
  // FALSE asks for no extra reference, so there is nothing to release after this read.
  EXPECT_EQ(outer->getUnpackedResource(FALSE), resource);
  // Packing goes before unpacking so that the latter works on data made from the resource, not on
  // the single byte 7 stored above.
  EXPECT_TRUE(outer->packResourceToPackedData());
  EXPECT_TRUE(outer->unpackResourceFromPackedData());
  EXPECT_EQ(outer->getDynamicResourceReserved(), wrapper->inner()->getDynamicResourceReserved());
  // Repeats fold into one: the checks read the inner object directly too.
  std::vector<std::string> reached;
  // An entry is kept if it differs from the last one kept: getName, getName, setLabel becomes
  // getName, setLabel. The emptiness test must come first, because back() on an empty vector is
  // undefined.
  for (const std::string& call : g_calls) {
    if (reached.empty() || reached.back() != call) {
      reached.push_back(call);
    }
  }
  // Each override of RecordingDynamicResource appears here once, in the order of the calls above.
  // An operation added to the interface needs an override, a call on the wrapper and an entry at
  // the matching place.
  const std::vector<std::string> expected = {
      "setName", "getName", "setLabel", "getLabel", "setGroupName", "getGroupName", "setGroupLabel",
      "getGroupLabel", "setReadme", "getReadme", "setContentDigest", "getContentDigest", "getMutableContentDigest",
      "setThumbnailResourceIDs", "getThumbnailResourceIDs", "getMutableThumbnailResourceIDs", "setDirtyContent", "isContentDirty", "getResourceReserved", "setResourceGUID",
      "getResourceGUID", "setReadOnly", "isReadOnly", "setPackedData", "getPackedData", "getMutablePackedData",
      "setUnpackedResource", "getUnpackedResource", "packResourceToPackedData",
      "unpackResourceFromPackedData", "getDynamicResourceReserved"};
  // Comparing whole vectors checks length and order too, so an additional recorded call from
  // inside an operation fails the test just as a lost one does.
  EXPECT_EQ(reached, expected);
  // The level services run on the inner object: a copy between wrappers copies its fields.
  auto* other = new zor_core_test::ExtendedWrapper<zor::WDynamicResource>();
  other->copy_Backwards(wrapper);
  // The wrapper's name was first set to n, yet the copy reads inside: the inner object took over
  // the name of the resource given to it. That happened without the virtual setName, since no such
  // entry follows setUnpackedResource in the trace.
  EXPECT_EQ(text(other->inner()->getName()), "inside");
  EXPECT_TRUE(other->inner()->isReadOnly());
  // This empties the fields of the inner object but leaves the object in place, so the next line
  // can still read it; the release() after that gives up the wrapper itself.
  other->release_This();
  EXPECT_EQ(other->inner()->getPackedData().getSize(), 0u);
  other->release();
  wrapper->release();
  resource->release();
}

// Covers two wrappers together because most pack operations need a category to work on. The trace
// is checked exactly up to insertCategory, and after that by the presence of names and by its last
// entry.
TEST_F(ResourceWrapperTest, TheCategoryAndPackWrappersForwardEveryOperationInOrder) {
  zor_setInterfaceAllocator<zor::IResourcesCategory>(
      m_appData, &zor_core_test::allocateAs<zor::IResourcesCategory, RecordingCategory>);
  zor_setInterfaceAllocator<zor::IResourcesPack>(m_appData,
                                                 &zor_core_test::allocateAs<zor::IResourcesPack, RecordingPack>);
  auto* category = new zor_core_test::ExtendedWrapper<zor::WResourcesCategory>();
  auto* pack = new zor_core_test::ExtendedWrapper<zor::WResourcesPack>();
  zor::IResourcesCategory* outerCategory = category;
  zor::IResourcesPack* outerPack = pack;
  IResource* resource = makeResource("r", nullptr);
  outerCategory->setName(String("Textures"));
  EXPECT_EQ(text(outerCategory->getName()), "Textures");
  EXPECT_TRUE(outerCategory->pushBackResource(resource));
  EXPECT_EQ(outerCategory->getResource(FALSE, resource->getGUID()), resource);
  EXPECT_EQ(outerCategory->getResourceByName(FALSE, String("r")), resource);
  EXPECT_EQ(outerCategory->getResources(), category->inner()->getResources());
  EXPECT_EQ(outerCategory->getResourcesCategoryReserved(), category->inner()->getResourcesCategoryReserved());
  EXPECT_TRUE(outerPack->insertCategory(outerCategory));
  // The pack hands back the wrapper that was inserted, not the inner category, so the identity of
  // the outermost object survives the insertion.
  EXPECT_EQ(outerPack->getCategory(FALSE, String("Textures")), outerCategory);
  EXPECT_EQ(outerPack->getCategories(), pack->inner()->getCategories());
  // The two sides note different names in an unspecified order. That does no harm here, because
  // the checks below do not fix the order of entries after insertCategory.
  EXPECT_EQ(outerPack->getMutableCategories(FALSE), pack->inner()->getCategories());
  HashMap<GUID_t, zor::GUIDDigestPair> table;
  table.pushBack(resource->getGUID(), zor::GUIDDigestPair(String("r"), resource->getGUID(), GUID_t()), nullptr);
  outerPack->setGUIDToDigestMap(table);
  EXPECT_EQ(outerPack->getGUIDToDigestMap().getSize(), 1u);
  EXPECT_EQ(&outerPack->getMutableGUIDToDigestMap(), &pack->inner()->getGUIDToDigestMap());
  EXPECT_TRUE(outerPack->updateResourceContentDigest(resource->getGUID()));
  HashMultiSet<String, GUID_t> collected;
  HashMultiSet<String, GUID_t> unfolded;
  collected.pushBack(String("Textures"), resource->getGUID());
  outerPack->unfoldCollectedGUIDReferences(collected, unfolded);
  // The resource has no thumbnails to follow, so the unfolded set must at least hold the starting
  // reference, under the same category name.
  EXPECT_TRUE(unfolded.check(String("Textures"), resource->getGUID()));
  HashMap<GUID_t, GUID_t> map;
  // Source and destination are the same pack, which is enough to show that the call is forwarded
  // and succeeds; the merge rules themselves are tested with the packs.
  EXPECT_TRUE(outerPack->mergeResourcesPack(outerPack, map));
  EXPECT_EQ(outerPack->getResourcesPackReserved(), pack->inner()->getResourcesPackReserved());
  EXPECT_TRUE(outerCategory->removeResource(resource->getGUID()));
  // The removal above already took out the sole resource, so this call runs on an empty category,
  // as clearCategories() below runs on an empty pack.
  outerCategory->clearResources();
  EXPECT_TRUE(outerPack->removeCategory(String("Textures")));
  outerPack->clearCategories();
  // The pack's walks reach the category and itself through their outermost objects.
  std::vector<std::string> own;
  for (const std::string& call : g_calls) {
    if (own.empty() || own.back() != call) {
      own.push_back(call);
    }
  }
  // The exact part ends with insertCategory because its name is noted before its base call runs;
  // whatever the pack then asks of the category comes later in the trace.
  const std::vector<std::string> expectedStart = {"setName", "getName", "pushBackResource", "getResource",
                                                  "getResourceByName", "getResources", "getResourcesCategoryReserved",
                                                  "insertCategory"};
  // A fatal check is needed, since the next line forms an iterator that many entries past the
  // beginning and would overrun a shorter vector.
  ASSERT_GE(own.size(), expectedStart.size());
  EXPECT_EQ(std::vector<std::string>(own.begin(), own.begin() + expectedStart.size()), expectedStart);
  EXPECT_EQ(own.back(), "clearCategories");
  // With the start list and the final clearCategories, these names cover each override of the two
  // recorders, so a new override needs an entry in one of the places.
  for (const char* name : {"getCategory", "getCategories", "getMutableCategories", "setGUIDToDigestMap",
                           "getGUIDToDigestMap", "getMutableGUIDToDigestMap", "updateResourceContentDigest",
                           "unfoldCollectedGUIDReferences", "mergeResourcesPack", "getResourcesPackReserved",
                           "removeResource", "clearResources", "removeCategory"}) {
    EXPECT_NE(std::find(own.begin(), own.end(), name), own.end()) << name;
  }
  // Containers are released before their contents: the pack, then the category, then the resource
  // that the test created.
  pack->release();
  category->release();
  resource->release();
}

}  // namespace
}  // namespace resource_test
