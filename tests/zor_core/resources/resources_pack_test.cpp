// Categories and packs: the two keys of a dynamic resource, lookups by GUID and by name, removal,
// round trips through zbf, content digests (one pinned against the hash library itself),
// reference unfolding with a cycle, and merging one pack into another with its GUID map.
#include <gtest/gtest.h>
#include <xxhash.h>

#include <cstring>
#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/containers/array.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/resources/resource_test_support.h"

namespace resource_test {
namespace {

using zor::Array;
using zor::HashMap;
using zor::HashMultiSet;
using zor::IDynamicResource;
using zor::IObject;
using zor::IResource;
using zor::IResourcesCategory;
using zor::IResourcesPack;
using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// Exercises categories and packs built by hand from a few small resources. The fixture keeps the
// objects it makes in a list and gives up its references at teardown, while categories and packs
// hold references of their own. Most tests build a pack, run one operation such as a save, a
// digest update, a reference walk or a merge, and then look at the resources, the returned map or
// the captured log. The GUID constants differ in their last digit alone, and resources made from
// different names differ in group texts and readme, which matters wherever content digests are
// compared.
const char* const GUID_A = "00000000-0000-4000-8000-00000000000a";
const char* const GUID_B = "00000000-0000-4000-8000-00000000000b";
const char* const GUID_C = "00000000-0000-4000-8000-00000000000c";
const char* const GUID_D = "00000000-0000-4000-8000-00000000000d";

class ResourcesPackTest : public ResourceTest {
 protected:
  // The objects are released before the base teardown, while the core that created them is still
  // up. Releasing in creation order works because a resource held by a category lives on until the
  // category lets go of it.
  void TearDown() override {
    for (IObject* object : m_owned) {
      object->release();
    }
    ResourceTest::TearDown();
  }
  // Returns its argument with the type unchanged, so a creation can be wrapped in place. The list
  // stands for one reference per entry, so the same object must not be entered twice.
  template <typename T>
  T* own(T* p_object) {
    m_owned.push_back(p_object);
    return p_object;
  }
  IResourcesCategory* makeCategory(const char* p_name) {
    IResourcesCategory* category = own(zor_createObject<IResourcesCategory>());
    category->setName(String(p_name));
    return category;
  }
  // A pack with one category holding the given resources.
  IResourcesPack* makePack(const char* p_category, const std::vector<IResource*>& p_resources) {
    IResourcesPack* pack = own(zor_createObject<IResourcesPack>());
    IResourcesCategory* category = makeCategory(p_category);
    for (IResource* resource : p_resources) {
      // The helper returns a value, and GoogleTest's ASSERT macros work only in functions
      // returning void, so a failure here is reported and the pack is still built.
      EXPECT_TRUE(category->pushBackResource(resource));
    }
    EXPECT_TRUE(pack->insertCategory(category));
    return pack;
  }
  // The name also determines the label, group name, group label and readme. Two resources that
  // should be equal in content therefore need the same name, or their group texts and readme
  // copied across.
  IResource* resource(const char* p_name, const char* p_guid) { return own(makeResource(p_name, p_guid)); }

  std::vector<IObject*> m_owned;
};

TEST_F(ResourcesPackTest, CategoriesFindResourcesByGUIDAndByTheFirstName) {
  IResourcesCategory* category = makeCategory("Textures");
  // A category without resources has no map at all, so callers must expect null here. The lookups
  // below cope with that and return null themselves.
  EXPECT_EQ(category->getResources(), nullptr);
  EXPECT_EQ(category->getResource(FALSE, guidOf(GUID_A)), nullptr);
  EXPECT_EQ(category->getResourceByName(FALSE, String("a")), nullptr);
  IResource* first = resource("same", GUID_A);
  IResource* second = resource("same", GUID_B);
  ASSERT_TRUE(category->pushBackResource(first));
  // Names may repeat because the GUID is the key. Pushing the first resource again is refused, and
  // its count stays at 1, so the refused push took no reference.
  ASSERT_TRUE(category->pushBackResource(second));
  EXPECT_FALSE(category->pushBackResource(first));
  EXPECT_EQ(first->getRefCount(), 1u);
  EXPECT_EQ(category->getResource(FALSE, guidOf(GUID_B)), second);
  EXPECT_EQ(category->getResourceByName(FALSE, String("same")), first);
  // With TRUE the lookup adds a reference for the caller, taking the count from 1 to 2; the
  // release() below gives it back.
  EXPECT_EQ(category->getResourceByName(TRUE, String("same")), first);
  EXPECT_EQ(first->getRefCount(), 2u);
  first->release();

  // Removing the second resource of a name keeps the index entry of the first.
  EXPECT_TRUE(category->removeResource(guidOf(GUID_B)));
  EXPECT_FALSE(category->removeResource(guidOf(GUID_B)));
  EXPECT_EQ(category->getResourceByName(FALSE, String("same")), first);
  // The last removal drops the map.
  EXPECT_TRUE(category->removeResource(guidOf(GUID_A)));
  EXPECT_EQ(category->getResources(), nullptr);
  EXPECT_EQ(category->getResource(FALSE, guidOf(GUID_A)), nullptr);
  EXPECT_EQ(category->getResourceByName(FALSE, String("same")), nullptr);
}

TEST_F(ResourcesPackTest, ADynamicResourceIsFoundUnderBothKeysAndRemovedByEither) {
  // Both keys are tried, each with new objects, since a removal leaves the category empty.
  for (const char* removeBy : {GUID_C, GUID_D}) {
    SCOPED_TRACE(removeBy);
    IResourcesCategory* category = makeCategory("Templates");
    IDynamicResource* dynamic = own(zor_createObject<IDynamicResource>());
    fill(dynamic, "wrapper", GUID_D);
    // Handing over the wrapped resource sets the resource GUID to GUID_C, while the dynamic
    // resource keeps GUID_D as its own. Those are the two keys it is filed under.
    dynamic->setUnpackedResource(resource("wrapped", GUID_C));
    ASSERT_TRUE(dynamic->getResourceGUID() == guidOf(GUID_C));
    ASSERT_TRUE(category->pushBackResource(dynamic));
    // One object, two entries. Removing it by either key has to take out both, otherwise the map
    // would survive and the null check below would fail.
    EXPECT_EQ(category->getResources()->getSize(), 2u);
    EXPECT_EQ(category->getResource(FALSE, guidOf(GUID_C)), dynamic);
    EXPECT_EQ(category->getResource(FALSE, guidOf(GUID_D)), dynamic);
    EXPECT_TRUE(category->removeResource(guidOf(removeBy)));
    EXPECT_EQ(category->getResources(), nullptr);
    // The count leaves out the creator's reference: 0 means that the category has given up
    // whatever it held, and the test's own reference is still there for teardown.
    EXPECT_EQ(dynamic->getRefCount(), 0u);
  }
  // A dynamic resource read back is filed under its own GUID alone, and still removable.
  IResourcesCategory* category = makeCategory("Templates");
  IDynamicResource* dynamic = own(zor_createObject<IDynamicResource>());
  fill(dynamic, "wrapper", GUID_D);
  // Here the second GUID is set directly, without an unpacked resource, and pushing works from
  // that value too.
  dynamic->setResourceGUID(guidOf(GUID_C));
  ASSERT_TRUE(category->pushBackResource(dynamic));
  Array<unsigned char> document;
  ASSERT_TRUE(zor_saveToData(category, document, String("zbf"), FALSE, String()));
  IResourcesCategory* back = own(dynamic_cast<IResourcesCategory*>(zor_loadFromData(document, String("zbf"), String())));
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->getResources()->getSize(), 1u);
  EXPECT_EQ(back->getResource(FALSE, guidOf(GUID_C)), nullptr);
  // Removal must also succeed when just one of the two keys is in the map, as the single entry
  // after reading shows.
  EXPECT_TRUE(back->removeResource(guidOf(GUID_D)));
  EXPECT_EQ(back->getResources(), nullptr);
}

TEST_F(ResourcesPackTest, PacksKeepCategoriesByNonEmptyUniqueNames) {
  IResourcesPack* pack = own(zor_createObject<IResourcesPack>());
  EXPECT_EQ(pack->getCategories(), nullptr);
  EXPECT_FALSE(pack->insertCategory(nullptr));
  // The name is the key within the pack, so a category must be named before it is inserted.
  EXPECT_FALSE(pack->insertCategory(makeCategory("")));
  IResourcesCategory* textures = makeCategory("Textures");
  EXPECT_TRUE(pack->insertCategory(textures));
  // The second category is refused and the first stays in place, as the lookup on the next line
  // confirms.
  EXPECT_FALSE(pack->insertCategory(makeCategory("Textures")));
  EXPECT_EQ(pack->getCategory(FALSE, String("Textures")), textures);
  EXPECT_EQ(pack->getCategory(FALSE, String("Sounds")), nullptr);
  EXPECT_FALSE(pack->removeCategory(String("Sounds")));
  EXPECT_TRUE(pack->removeCategory(String("Textures")));
  EXPECT_EQ(pack->getCategories(), nullptr);
  // The mutable accessor creates the map on demand, so after this call the pack has an empty map
  // instead of null, until clearCategories() drops it again.
  EXPECT_NE(pack->getMutableCategories(FALSE), nullptr);
  pack->clearCategories();
  EXPECT_EQ(pack->getCategories(), nullptr);
}

TEST_F(ResourcesPackTest, PacksReadBackWithTheirCategoriesResourcesAndDigestTable) {
  IResource* brick = resource("brick", GUID_A);
  addThumbnail(brick, "small", guidOf(GUID_B));
  IResourcesPack* pack = makePack("Textures", {brick, resource("icon", GUID_B)});
  // An empty category is included because it must survive the round trip, and must read back with
  // a null map, not an empty one.
  EXPECT_TRUE(pack->insertCategory(makeCategory("Templates")));
  HashMap<GUID_t, zor::GUIDDigestPair> table;
  table.pushBack(guidOf(GUID_C), zor::GUIDDigestPair(String("c"), guidOf(GUID_C), guidOf(GUID_D)), nullptr);
  pack->setGUIDToDigestMap(table);
  // The same pack goes through each format, so the expectations below may not depend on how a
  // single format stores things.
  for (const char* format : {"zbf", "raw", "xml", "json"}) {
    SCOPED_TRACE(format);
    Array<unsigned char> document;
    ASSERT_TRUE(zor_saveToData(pack, document, String(format), FALSE, String()));
    IResourcesPack* back = own(dynamic_cast<IResourcesPack*>(zor_loadFromData(document, String(format), String())));
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->getCategories(), nullptr);
    EXPECT_EQ(back->getCategories()->getSize(), 2u);
    IResourcesCategory* textures = back->getCategory(FALSE, String("Textures"));
    ASSERT_NE(textures, nullptr);
    ASSERT_NE(textures->getResources(), nullptr);
    EXPECT_EQ(textures->getResources()->getSize(), 2u);
    IResource* brickBack = textures->getResourceByName(FALSE, String("brick"));
    ASSERT_NE(brickBack, nullptr);
    EXPECT_TRUE(brickBack->getGUID() == guidOf(GUID_A));
    EXPECT_EQ(brickBack->getThumbnailResourceIDs().getSize(), 1u);
    IResourcesCategory* templates = back->getCategory(FALSE, String("Templates"));
    ASSERT_NE(templates, nullptr);
    EXPECT_EQ(templates->getResources(), nullptr);
    // The fatal size check guards the next line, which follows the iterator returned by
    // findConst() without comparing it to the end.
    ASSERT_EQ(back->getGUIDToDigestMap().getSize(), 1u);
    const zor::GUIDDigestPair& pair = back->getGUIDToDigestMap().findConst(guidOf(GUID_C))->m_second;
    EXPECT_EQ(text(pair.m_name), "c");
    EXPECT_TRUE(pair.m_digest == guidOf(GUID_D));
  }
  // A copy is deep: its categories and resources are objects of its own.
  IResourcesPack* copy = own(dynamic_cast<IResourcesPack*>(pack->clone()));
  ASSERT_NE(copy, nullptr);
  IResourcesCategory* copied = copy->getCategory(FALSE, String("Textures"));
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, pack->getCategory(FALSE, String("Textures")));
  EXPECT_NE(copied->getResource(FALSE, guidOf(GUID_A)), brick);
  EXPECT_EQ(copy->getGUIDToDigestMap().getSize(), 1u);
}

// The digest as the hash library computes it over the raw document of p_resource's digest copy,
// with the version and variant bits of an identifier.
GUID_t expectedDigest(const IResource* p_resource) {
  // Everything below changes the clone, so the resource under test keeps its GUID and texts.
  IResource* copy = dynamic_cast<IResource*>(p_resource->clone());
  // Replacing GUIDs by counter values, and then blanking name and label, removes what may differ
  // between resources of equal content. Without this, two such resources would give different
  // bytes and different hashes.
  copy->replaceGUIDsWithFakeCounterGUIDs(TRUE);
  copy->setName(String());
  copy->setLabel(String());
  zor::ISerializer* serializer = dynamic_cast<zor::ISerializer*>(zor_createObjectFromName(String("RawSerializer")));
  EXPECT_TRUE(serializer->begin());
  serializer->setSaveDeferredFiles(FALSE);
  EXPECT_TRUE(serializer->writeSingleObject(String("fileObject"), copy));
  // The hash is taken before end() and release(), while the serializer still holds its output.
  const XXH128_hash_t hash = XXH3_128bits(serializer->getOutputData(), serializer->getOutputDataSize());
  serializer->end();
  serializer->release();
  copy->release();
  GUID_t digest = GUID_t();
  // Writes each half from its lowest byte up, whatever the machine's byte order. If low64 is
  // 0x0102030405060708, bytes 0 to 7 become 08 07 06 05 04 03 02 01; high64 fills bytes 8 to 15 in
  // the same way.
  for (int i = 0; i < 8; ++i) {
    digest.m_bytes[i] = static_cast<uint8_t>(hash.low64 >> (8 * i));
    digest.m_bytes[8 + i] = static_cast<uint8_t>(hash.high64 >> (8 * i));
  }
  // The high half of byte 6 becomes 4, so 0xAB turns into 0x4B. In byte 8 the top two bits become
  // 10, so 0xFF turns into 0xBF. These six fixed bits leave 122 bits of the hash.
  digest.m_bytes[6] = static_cast<uint8_t>((digest.m_bytes[6] & 0x0F) | 0x40);
  digest.m_bytes[8] = static_cast<uint8_t>((digest.m_bytes[8] & 0x3F) | 0x80);
  return digest;
}

TEST_F(ResourcesPackTest, TheDigestIsTheHashOfTheRawDigestCopyAndIgnoresIdentityNamesAndLabels) {
  IResource* brick = resource("brick", GUID_A);
  IResource* twin = resource("twin", GUID_B);
  // After these three copies, twin differs from brick in GUID, name and label, which are exactly
  // the parts the digest must ignore.
  twin->setGroupName(brick->getGroupName());
  twin->setGroupLabel(brick->getGroupLabel());
  twin->setReadme(brick->getReadme());
  IResource* other = resource("other", GUID_C);
  IResourcesPack* pack = makePack("Textures", {brick, twin, other});
  // A pack without categories reports FALSE. This differs from an unknown GUID in a filled pack,
  // which reports TRUE further down.
  EXPECT_FALSE(own(zor_createObject<IResourcesPack>())->updateResourceContentDigest(guidOf(GUID_A)));

  const GUID_t expected = expectedDigest(brick);
  for (const char* guid : {GUID_A, GUID_B, GUID_C}) {
    ASSERT_TRUE(pack->updateResourceContentDigest(guidOf(guid)));
  }
  EXPECT_TRUE(brick->getContentDigest() == expected);
  EXPECT_FALSE(brick->isContentDirty());
  EXPECT_TRUE(twin->getContentDigest() == expected);
  EXPECT_FALSE(other->getContentDigest() == expected);
  // A resource that is not dirty keeps its digest; an unknown GUID changes nothing.
  brick->setReadme(String("changed"));
  // Changing the readme does not mark the content dirty, so the update succeeds but leaves the old
  // digest. Code that edits a resource must call setDirtyContent(TRUE) before the new content
  // counts.
  EXPECT_TRUE(pack->updateResourceContentDigest(guidOf(GUID_A)));
  EXPECT_TRUE(brick->getContentDigest() == expected);
  EXPECT_TRUE(pack->updateResourceContentDigest(guidOf(GUID_D)));
  brick->setDirtyContent(TRUE);
  EXPECT_TRUE(pack->updateResourceContentDigest(guidOf(GUID_A)));
  EXPECT_FALSE(brick->getContentDigest() == expected);
}

TEST_F(ResourcesPackTest, ThumbnailsEnterTheDigestByTheContentOfWhatTheyReferTo) {
  // Two equal textures under other GUIDs, each the thumbnail of an otherwise equal resource.
  IResource* first = resource("icon", GUID_A);
  IResource* second = resource("icon", GUID_B);
  IResource* thumbnailOfFirst = resource("one", GUID_C);
  IResource* thumbnailOfSecond = resource("two", GUID_D);
  // The thumbnails are named one and two, so their texts must be made equal; name and label may
  // stay different, as they do not enter the digest.
  thumbnailOfSecond->setReadme(thumbnailOfFirst->getReadme());
  thumbnailOfSecond->setGroupName(thumbnailOfFirst->getGroupName());
  thumbnailOfSecond->setGroupLabel(thumbnailOfFirst->getGroupLabel());
  addThumbnail(first, "small", guidOf(GUID_C));
  addThumbnail(second, "small", guidOf(GUID_D));
  IResourcesPack* pack = makePack("Textures", {first, second, thumbnailOfFirst, thumbnailOfSecond});
  ASSERT_TRUE(pack->updateResourceContentDigest(guidOf(GUID_A)));
  ASSERT_TRUE(pack->updateResourceContentDigest(guidOf(GUID_B)));
  // The thumbnails were brought up to date on the way.
  EXPECT_FALSE(thumbnailOfFirst->isContentDirty());
  // The two resources refer to GUID_C and GUID_D, so their raw references differ. Equal digests
  // show that the content of the thumbnails is used in place of their GUIDs.
  EXPECT_TRUE(first->getContentDigest() == second->getContentDigest());
  EXPECT_FALSE(first->getContentDigest() == thumbnailOfFirst->getContentDigest());
}

TEST_F(ResourcesPackTest, ReferenceWalksFollowEveryResourceOnceAndCutACycleWithAWarning) {
  IResource* a = resource("a", GUID_A);
  IResource* b = resource("b", GUID_B);
  IResource* c = resource("c", GUID_C);
  // The references form a to b, b back to a, b to c, and c to a GUID the pack lacks. The walk from
  // a must therefore reach three resources, stop at the way back to a, and pass over the last
  // reference.
  addThumbnail(a, "small", guidOf(GUID_B));
  addThumbnail(b, "small", guidOf(GUID_A));
  addThumbnail(b, "large", guidOf(GUID_C));
  // A reference to a resource the pack does not hold is skipped.
  addThumbnail(c, "small", guidOf(GUID_D));
  IResourcesPack* pack = makePack("Textures", {a, b, c});
  HashMultiSet<String, GUID_t> collected;
  collected.pushBack(String("Textures"), guidOf(GUID_A));
  HashMultiSet<String, GUID_t> unfolded;
  std::string log = captureStdout([&] { pack->unfoldCollectedGUIDReferences(collected, unfolded); });
  ASSERT_EQ(unfolded.getSize(), 1u);
  std::vector<GUID_t> found;
  for (auto it = unfolded.beginConst()->m_second.beginConst(); it != unfolded.beginConst()->m_second.endConst(); ++it) {
    found.push_back(*it);
  }
  // Checked fatally because the next lines index the vector. GUID_D must not be counted, as no
  // resource in the pack has it.
  ASSERT_EQ(found.size(), 3u);
  EXPECT_TRUE(found[0] == guidOf(GUID_A));
  EXPECT_TRUE(found[1] == guidOf(GUID_B));
  EXPECT_TRUE(found[2] == guidOf(GUID_C));
  EXPECT_TRUE(contains(log, " WARN  core ")) << log;
  EXPECT_TRUE(contains(log, "the cycle is cut")) << log;

  // The remembered last line is emptied between the two captures, so the first walk's warning is
  // not left over when the same text is expected again.
  m_appData->m_logLastLine = "";
  // Updating a alone also updates b and c, which it reaches through thumbnails, and the cycle must
  // not leave any of the three dirty.
  log = captureStdout([&] { EXPECT_TRUE(pack->updateResourceContentDigest(guidOf(GUID_A))); });
  EXPECT_TRUE(contains(log, "the cycle is cut")) << log;
  EXPECT_FALSE(a->isContentDirty());
  EXPECT_FALSE(b->isContentDirty());
  EXPECT_FALSE(c->isContentDirty());
}

TEST_F(ResourcesPackTest, MergingAPackIntoItselfFindsEveryResourcePresent) {
  IResourcesPack* pack = makePack("Textures", {resource("a", GUID_A), resource("b", GUID_B)});
  HashMap<GUID_t, GUID_t> map;
  const std::string log = captureStdout([&] { EXPECT_TRUE(pack->mergeResourcesPack(pack, map)); });
  // A resource found under its own GUID needs no translation, so the map stays empty, and the
  // category keeps its two resources instead of gaining copies.
  EXPECT_EQ(map.getSize(), 0u);
  EXPECT_EQ(pack->getCategory(FALSE, String("Textures"))->getResources()->getSize(), 2u);
  // The log line carries the full signature of the logging function, so a change to the parameters
  // of mergeResourcesPack changes the text expected here.
  const std::string function =
      " DEBUG core virtual bool_t zor::ResourcesPack::mergeResourcesPack(const zor::IResourcesPack*, "
      "zor::HashMap<GUID_t, GUID_t>&) - ";
  EXPECT_TRUE(contains(log, function + "Imported resources category:Textures")) << log;
  EXPECT_TRUE(contains(log, function + "    Imported resource:a {" + GUID_A +
                                "} already exists in resources pack. Nothing to do"))
      << log;
  // A null source is refused with FALSE and not treated as an empty pack.
  EXPECT_FALSE(pack->mergeResourcesPack(nullptr, map));
}

TEST_F(ResourcesPackTest, MergingImportsNewResourcesAsCopiesAndRecyclesEqualContent) {
  IResource* texture = resource("texture", GUID_A);
  IResourcesPack* destination = makePack("Textures", {texture});
  // The source has a texture equal in content to the destination's, a new one, a category the
  // destination lacks, and a template whose thumbnail is the equal texture.
  IResource* equal = resource("other name", GUID_B);
  // With readme and group texts copied, this resource matches the destination's texture in all
  // that counts for the digest, in spite of its other name and GUID.
  equal->setReadme(texture->getReadme());
  equal->setGroupName(texture->getGroupName());
  equal->setGroupLabel(texture->getGroupLabel());
  IResource* fresh = resource("fresh", GUID_C);
  IResourcesPack* source = makePack("Textures", {equal, fresh});
  IResourcesCategory* templates = makeCategory("Templates");
  IResource* withThumbnail = resource("template", GUID_D);
  addThumbnail(withThumbnail, "small", guidOf(GUID_B));
  EXPECT_TRUE(templates->pushBackResource(withThumbnail));
  EXPECT_TRUE(source->insertCategory(templates));

  HashMap<GUID_t, GUID_t> map;
  // Neither pack had its digests updated beforehand, so the merge itself must bring them up to
  // date to recognise equal content.
  const std::string log = captureStdout([&] { EXPECT_TRUE(destination->mergeResourcesPack(source, map)); });
  // The map holds just the GUID that changed, GUID_B to GUID_A. The resources with GUID_C and
  // GUID_D are imported under their old GUIDs and get no entry.
  ASSERT_EQ(map.getSize(), 1u);
  EXPECT_TRUE(map.findConst(guidOf(GUID_B))->m_second == guidOf(GUID_A));
  EXPECT_TRUE(contains(log, std::string("    Imported resource:other name {") + GUID_B +
                                "} has the same content of existing resource:texture {" + GUID_A +
                                "}. Recycle the existing resource"))
      << log;
  EXPECT_TRUE(contains(log, std::string("    Imported resource:fresh {") + GUID_C +
                                "} doesn't exist in resources pack. Add it to resources pack"))
      << log;

  IResourcesCategory* textures = destination->getCategory(FALSE, String("Textures"));
  // One texture was there and one came in, which makes two; the recycled one is not added.
  EXPECT_EQ(textures->getResources()->getSize(), 2u);
  IResource* copy = textures->getResource(FALSE, guidOf(GUID_C));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, fresh);
  EXPECT_EQ(textures->getResource(FALSE, guidOf(GUID_B)), nullptr);
  // The missing category was created under the source's name; its copy refers to the recycled
  // texture.
  IResourcesCategory* created = destination->getCategory(FALSE, String("Templates"));
  ASSERT_NE(created, nullptr);
  IResource* templateCopy = created->getResource(FALSE, guidOf(GUID_D));
  ASSERT_NE(templateCopy, nullptr);
  EXPECT_NE(templateCopy, withThumbnail);
  // The category's reference is the sole one left: the merge has given up the reference it had as
  // creator of the copy, so the test must not release it.
  EXPECT_EQ(templateCopy->getRefCount(), 0u);
  // The template's thumbnail pointed to GUID_B, which was recycled as GUID_A, so the copy is
  // rewritten. The source's own template still has GUID_B, because the change is made to the copy.
  EXPECT_TRUE(templateCopy->getThumbnailResourceIDs().beginConst()->m_second.m_guid == guidOf(GUID_A));
  EXPECT_TRUE(withThumbnail->getThumbnailResourceIDs().beginConst()->m_second.m_guid == guidOf(GUID_B));
}

TEST_F(ResourcesPackTest, ASourceOfDigestsOnlyMapsByDigestAndNameBeforeDigestBeforeName) {
  IResource* byName = resource("wanted", GUID_A);
  IResource* byDigest = resource("digest only", GUID_B);
  IResource* byBoth = resource("wanted", GUID_C);
  // The two resources now share a digest but not a name, while byName keeps its own texts and so
  // matches by name alone.
  for (IResource* sameContent : {byDigest, byBoth}) {
    sameContent->setReadme(String("content"));
    sameContent->setGroupName(String("group"));
    sameContent->setGroupLabel(String("group label"));
  }
  // The order of insertion decides between equal matches: byName comes before byBoth for the name,
  // and byDigest before byBoth for the digest.
  IResourcesPack* destination = makePack("Textures", {byName, byDigest, byBoth});
  // Just byDigest is updated here, to learn the common digest. The first case still expects byBoth
  // to match by digest, so the merge has to compute that one itself.
  ASSERT_TRUE(destination->updateResourceContentDigest(guidOf(GUID_B)));
  const GUID_t content = byDigest->getContentDigest();
  const GUID_t unknown = guidOf(GUID_D);

  struct Case {
    const char* m_name;
    GUID_t m_digest;
    const char* m_expected;
  };
  // In the first case the digest fits GUID_B and GUID_C and the name fits GUID_A and GUID_C; the
  // result is GUID_C, which fits both, though it was inserted last. The others drop one criterion
  // at a time.
  const std::vector<Case> cases = {
      {"wanted", content, GUID_C},      // digest and name
      {"nobody", content, GUID_B},      // the first digest match
      {"wanted", unknown, GUID_A},      // the first name match
      {"nobody", unknown, nullptr},     // nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.m_name) + " " + (c.m_expected != nullptr ? c.m_expected : "none"));
    // The source has no categories, just one table entry, so nothing can be imported and the merge
    // can do no more than map the key. A new source and map per case keep the results apart.
    IResourcesPack* source = own(zor_createObject<IResourcesPack>());
    const GUID_t key = guidOf("99999999-0000-4000-8000-000000000001");
    source->getMutableGUIDToDigestMap().pushBack(key, zor::GUIDDigestPair(String(c.m_name), key, c.m_digest),
                                                 nullptr);
    HashMap<GUID_t, GUID_t> map;
    // The merge reports TRUE even if the entry matches nothing; an unmatched key shows as an empty
    // map, so callers must look there.
    EXPECT_TRUE(destination->mergeResourcesPack(source, map));
    if (c.m_expected == nullptr) {
      EXPECT_EQ(map.getSize(), 0u);
    } else {
      ASSERT_EQ(map.getSize(), 1u);
      EXPECT_TRUE(map.findConst(key)->m_second == guidOf(c.m_expected));
    }
  }
}

}  // namespace
}  // namespace resource_test
