// Resources and dynamic resources: identity, fields and the dirty flag, copies, the thumbnail
// references under the GUID services, the writing convention, round trips through the object
// formats, and packing to and unpacking from zbf bytes with their log lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/containers/array.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_core/resources/resource_test_support.h"

namespace resource_test {
namespace {

using zor::Array;
using zor::IDynamicResource;
using zor::IObject;
using zor::IResource;
using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// Two different GUIDs that no shown test creates an object under; they serve as thumbnail targets,
// digests and resource GUIDs. The text of OTHER is spelled out again in the text format test, so a
// change here has to be made there too.
const GUID_t TEXTURE = guidOf("11111111-2222-4333-8444-555555555555");
const GUID_t OTHER = guidOf("aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee");

// One row of the identity table. The GUIDs are held by address and the rows are later told apart
// by comparing those addresses, so a row has to point at the global class GUID itself and not at a
// copy with equal bytes.
struct IdentityCase {
  const char* m_className;
  const GUID_t* m_classGUID;
  std::vector<const GUID_t*> m_bases;
};

// Each class is created by name, by GUID and by interface type, and the three ways have to agree
// on what was made.
TEST_F(ResourceTest, EachClassIsRegisteredByNameGUIDAndInterfaceAndAnswersForItsBases) {
  const GUID_t* object = &ZOR_OBJECT_CLASS_GUID;
  const std::vector<IdentityCase> cases = {
      {"Resource", &ZOR_RESOURCE_CLASS_GUID, {object}},
      {"DynamicResource", &ZOR_DYNAMIC_RESOURCE_CLASS_GUID, {&ZOR_RESOURCE_CLASS_GUID, object}},
      {"ResourcesCategory", &ZOR_RESOURCES_CATEGORY_CLASS_GUID, {object}},
      {"ResourcesPack", &ZOR_RESOURCES_PACK_CLASS_GUID, {object}},
  };
  for (const IdentityCase& c : cases) {
    SCOPED_TRACE(c.m_className);
    IObject* byName = zor_createObjectFromName(String(c.m_className));
    ASSERT_NE(byName, nullptr);
    IObject* byGUID = zor_createObjectFromGUIDAndTypeName(*c.m_classGUID, String());
    ASSERT_NE(byGUID, nullptr);
    // The object made by GUID is asked for its name, and the object made by name is asked for its
    // GUID, so the two registrations are checked against each other and not each against itself.
    EXPECT_EQ(text(byGUID->getClassName()), c.m_className);
    EXPECT_TRUE(byName->findClassGUID(*c.m_classGUID));
    for (const GUID_t* base : c.m_bases) {
      EXPECT_TRUE(byName->findClassGUID(*base));
      // A base's GUID has to lead back to the same address as the object, not to a separate part
      // of it.
      EXPECT_EQ(byName->findInterfaceObjectByClassGUID(*base), byName);
    }
    for (const IdentityCase& other : cases) {
      // The row itself is skipped, and so is the Resource GUID, for which DynamicResource rightly
      // answers. The Resource row is thus checked against three other classes, and the
      // DynamicResource row against two: ResourcesCategory and ResourcesPack.
      if (other.m_classGUID != c.m_classGUID && other.m_classGUID != &ZOR_RESOURCE_CLASS_GUID) {
        EXPECT_FALSE(byName->findClassGUID(*other.m_classGUID)) << other.m_className;
      }
    }
    byName->release();
    byGUID->release();
  }
  // The interface type alone picks the class here; the class name shows which one was registered
  // for it.
  IResource* resource = zor_createObject<IResource>();
  IDynamicResource* dynamic = zor_createObject<IDynamicResource>();
  zor::IResourcesCategory* category = zor_createObject<zor::IResourcesCategory>();
  zor::IResourcesPack* pack = zor_createObject<zor::IResourcesPack>();
  EXPECT_EQ(text(resource->getClassName()), "Resource");
  EXPECT_EQ(text(dynamic->getClassName()), "DynamicResource");
  EXPECT_EQ(text(category->getClassName()), "ResourcesCategory");
  EXPECT_EQ(text(pack->getClassName()), "ResourcesPack");
  // The four pointers have different interface types; the vector converts them to IObject* so that
  // one loop can release them.
  for (IObject* created : std::vector<IObject*>{resource, dynamic, category, pack}) {
    created->release();
  }
}

// The dirty flag starts raised, is lowered only by hand, stays down through the descriptive
// setters and is raised again by clear().
TEST_F(ResourceTest, FieldsStartEmptyAndContentDirtyAndClearingKeepsOnlyTheDigest) {
  IResource* resource = zor_createObject<IResource>();
  EXPECT_TRUE(resource->isContentDirty());
  EXPECT_TRUE(resource->getContentDigest().isNull());
  EXPECT_EQ(resource->getThumbnailResourceIDs().getSize(), 0u);
  // A new resource is already dirty, so without lowering the flag first the check after the
  // setters could not show whether they raise it.
  resource->setDirtyContent(FALSE);
  // The setters of the descriptive fields leave the flag alone.
  fill(resource, "brick", nullptr);
  addThumbnail(resource, "small", TEXTURE);
  resource->setContentDigest(OTHER);
  EXPECT_FALSE(resource->isContentDirty());
  EXPECT_EQ(text(resource->getGroupLabel()), "brick group label");
  EXPECT_EQ(text(resource->getReadme()), "brick\nreadme");
  EXPECT_TRUE(resource->getContentDigest() == OTHER);

  // setThumbnailResourceIDs replaces the table, and a table set from itself keeps its entries.
  zor::HashMap<String, zor::ResourceID> thumbnails;
  // "large" is pushed first and is expected first when the table is walked below, so the order of
  // these two calls matters to the test.
  thumbnails.pushBack(String("large"), zor::ResourceID(OTHER, 1), nullptr);
  thumbnails.pushBack(String("tiny"), zor::ResourceID(TEXTURE, 2), nullptr);
  resource->setThumbnailResourceIDs(thumbnails);
  // If the getter hands out the stored table itself, a setter that emptied its table before
  // copying would lose both entries here.
  resource->setThumbnailResourceIDs(resource->getThumbnailResourceIDs());
  // Two entries also prove the replacement: had the new table been merged into the old one,
  // "small" would still be there and the count would be 3.
  ASSERT_EQ(resource->getThumbnailResourceIDs().getSize(), 2u);
  EXPECT_EQ(text(resource->getThumbnailResourceIDs().beginConst()->m_first), "large");

  resource->clear();
  EXPECT_TRUE(resource->isContentDirty());
  EXPECT_EQ(text(resource->getName()), "");
  EXPECT_EQ(text(resource->getReadme()), "");
  EXPECT_EQ(resource->getThumbnailResourceIDs().getSize(), 0u);
  // The digest set before clear() is still there although the texts and the thumbnails are gone
  // and the content counts as dirty again.
  EXPECT_TRUE(resource->getContentDigest() == OTHER);
  resource->release();
}

// Covers both classes: first a plain resource, then a dynamic one that holds that resource and has
// packed bytes of it.
TEST_F(ResourceTest, ClonesCopyTextsThumbnailsAndPackedBytesButNeitherDigestNorUnpackedResource) {
  IResource* resource = makeResource("stone", "00000000-0000-4000-8000-000000000001");
  addThumbnail(resource, "small", TEXTURE);
  // The source gets a digest and a lowered flag so that the copy differs visibly: a clone that
  // copied these two fields would show OTHER and a clean state instead of a null digest and a
  // dirty one.
  resource->setContentDigest(OTHER);
  resource->setDirtyContent(FALSE);
  IResource* copy = dynamic_cast<IResource*>(resource->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, resource);
  EXPECT_EQ(text(copy->getLabel()), "stone label");
  EXPECT_EQ(text(copy->getGroupName()), "stone group");
  // The copy keeps the GUID of its source, so for a while two live objects carry the same one.
  EXPECT_TRUE(copy->getGUID() == resource->getGUID());
  ASSERT_EQ(copy->getThumbnailResourceIDs().getSize(), 1u);
  EXPECT_TRUE(copy->getThumbnailResourceIDs().beginConst()->m_second.m_guid == TEXTURE);
  EXPECT_TRUE(copy->getContentDigest().isNull());
  EXPECT_TRUE(copy->isContentDirty());

  IDynamicResource* dynamic = zor_createObject<IDynamicResource>();
  dynamic->setUnpackedResource(resource);
  dynamic->setReadOnly(TRUE);
  // Packing comes before cloning so that there are bytes to copy. It succeeds although the object
  // is read-only: that flag does not block an explicit pack.
  ASSERT_TRUE(dynamic->packResourceToPackedData());
  IDynamicResource* dynamicCopy = dynamic_cast<IDynamicResource*>(dynamic->clone());
  ASSERT_NE(dynamicCopy, nullptr);
  EXPECT_EQ(text(dynamicCopy->getName()), "stone");
  EXPECT_TRUE(dynamicCopy->getResourceGUID() == resource->getGUID());
  EXPECT_TRUE(dynamicCopy->isReadOnly());
  EXPECT_EQ(dynamicCopy->getPackedData().getSize(), dynamic->getPackedData().getSize());
  // The clone has the bytes but not the object made from them; it would have to unpack them to get
  // a resource of its own.
  EXPECT_EQ(dynamicCopy->getUnpackedResource(FALSE), nullptr);
  EXPECT_TRUE(dynamicCopy->getContentDigest().isNull());
  for (IObject* object : std::vector<IObject*>{resource, copy, dynamic, dynamicCopy}) {
    object->release();
  }
}

// Three thumbnails cover the cases that matter: a reference, an empty one, and a second one to the
// same texture.
TEST_F(ResourceTest, ThumbnailsAreReferencesUnderTexturesAndAnAllZeroOneIsNone) {
  IResource* resource = makeResource("wall", nullptr);
  addThumbnail(resource, "small", TEXTURE);
  addThumbnail(resource, "none", GUID_t());
  addThumbnail(resource, "again", TEXTURE);
  zor::HashMultiSet<String, GUID_t> references;
  resource->collectResourceGUIDReferences(TRUE, references);
  // The three thumbnails give one reference: the all-zero GUID is left out, and the two entries
  // for TEXTURE fall together in the set.
  ASSERT_EQ(references.getSize(), 1u);
  EXPECT_EQ(text(references.beginConst()->m_first), "Textures");
  ASSERT_EQ(references.beginConst()->m_second.getSize(), 1u);
  EXPECT_TRUE(references.check(String("Textures"), TEXTURE));

  // Only the object's own GUID is owned.
  const GUID_t own = resource->getGUID();
  zor::List<GUID_t> owned;
  resource->collectGUIDsWhereAvailable(TRUE, owned);
  // The thumbnail targets belong to other objects, so TEXTURE must not turn up in this list.
  ASSERT_EQ(owned.getSize(), 1u);
  EXPECT_TRUE(*owned.beginConst() == own);

  zor::HashMap<GUID_t, GUID_t> map;
  map.pushBack(TEXTURE, OTHER, nullptr);
  // This entry is a trap: a replacement that looked up empty GUIDs as well would turn the "none"
  // thumbnail into a reference to TEXTURE.
  map.pushBack(GUID_t(), TEXTURE, nullptr);
  resource->replaceGUIDsWhereAvailable(TRUE, map);
  const zor::HashMap<String, zor::ResourceID>& thumbnails = resource->getThumbnailResourceIDs();
  EXPECT_TRUE(thumbnails.findConst(String("small"))->m_second.m_guid == OTHER);
  EXPECT_TRUE(thumbnails.findConst(String("none"))->m_second.m_guid.isNull());
  // Both entries that named TEXTURE have to change; stopping after the first match would leave
  // this one on the old GUID.
  EXPECT_TRUE(thumbnails.findConst(String("again"))->m_second.m_guid == OTHER);
  resource->release();
}

// The recording serializer keeps each write call as text, so the test can check the order of the
// fields, their kind and their values without parsing a document.
TEST_F(ResourceTest, TextFormatsWriteTheTextsAsAttributesAndTheReadmeThumbnailsAndBytesAsElements) {
  IDynamicResource* dynamic = zor_createObject<IDynamicResource>();
  fill(dynamic, "sky", nullptr);
  addThumbnail(dynamic, "small", TEXTURE);
  dynamic->setResourceGUID(OTHER);
  Array<unsigned char> bytes;
  // Ten bytes are not a square number, so the row width shows the rounding: the integer square
  // root of 10 is 3, which the last check expects as perLine=3.
  const unsigned char data[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  bytes.pushBackRange(data, 10);
  dynamic->setPackedData(bytes);
  zor_test::RecordingSerializer serializer(zor_test::RecordingFormatEnum::TEXT);
  zor::bool_t flag = FALSE;
  // No resource is held here, only bytes set by hand. Writing still succeeds and uses these bytes,
  // while an explicit pack without a resource fails.
  ASSERT_TRUE(dynamic->writeSerialized(&serializer, FALSE, flag));
  std::vector<std::string> names;
  for (const std::string& call : serializer.m_calls) {
    // What follows the equals sign is the value; cutting it off leaves the method, the variable
    // name and its options for the comparison.
    names.push_back(call.substr(0, call.find('=')));
  }
  // The order counts: entry i is compared with call i, and the checks further down pick calls by
  // their index in this list.
  const std::vector<std::string> expected = {
      "writeSingleStringVariable guid",
      "writeSingleStringVariable name",
      "writeSingleStringVariable label",
      "writeSingleStringVariable groupName",
      "writeSingleStringVariable groupLabel",
      "writeSingleStringVariable resourceGUID",
      "writeSingleBooleanVariable readOnly",
      "writeSingleStringVariable readme",
  };
  ASSERT_GE(names.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    // rfind from position 0 can match only at the start, so this is a prefix test; the options
    // after the variable name are not compared here.
    EXPECT_EQ(names[i].rfind(expected[i], 0), 0u) << serializer.m_calls[i];
  }
  EXPECT_NE(serializer.m_calls[1].find(" attribute"), std::string::npos) << serializer.m_calls[1];
  EXPECT_NE(serializer.m_calls[5].find("=aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee"), std::string::npos)
      << serializer.m_calls[5];
  EXPECT_NE(serializer.m_calls[7].find(" element"), std::string::npos) << serializer.m_calls[7];
  EXPECT_EQ(serializer.m_calls[8].rfind("beginWriteMultipleVariables thumbnailResourceIDs 1 254", 0), 0u)
      << serializer.m_calls[8];
  // The byte rows are the integer square root of the count wide.
  EXPECT_NE(serializer.m_calls.back().find("packedData"), std::string::npos) << serializer.m_calls.back();
  EXPECT_NE(serializer.m_calls.back().find("perLine=3"), std::string::npos) << serializer.m_calls.back();
  dynamic->release();
}

// The same content goes through each format, so a field that one of them loses or changes fails
// under that format's trace.
TEST_F(ResourceTest, ResourcesReadBackThroughEveryObjectFormat) {
  for (const char* format : {"zbf", "raw", "xml", "json"}) {
    SCOPED_TRACE(format);
    IResource* resource = makeResource("moss", "00000000-0000-4000-8000-0000000000aa");
    addThumbnail(resource, "small", TEXTURE);
    addThumbnail(resource, "large", OTHER);
    IDynamicResource* dynamic = zor_createObject<IDynamicResource>();
    // The thumbnails are added before this call because holding the resource is what copies its
    // descriptive fields into the dynamic one; the test sets none of them on the dynamic resource
    // directly.
    dynamic->setUnpackedResource(resource);
    // The dynamic resource has a GUID of its own besides the GUID of the resource it holds; both
    // are checked after loading, so a mix-up would show.
    const GUID_t guid = dynamic->getGUID();
    Array<unsigned char> document;
    ASSERT_TRUE(zor_saveToData(dynamic, document, String(format), FALSE, String()));
    IObject* loaded = zor_loadFromData(document, String(format), String());
    IDynamicResource* back = dynamic_cast<IDynamicResource*>(loaded);
    // The cast yields null for a failed load as well as for an object of another class, so this
    // one check covers both.
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->getGUID() == guid);
    EXPECT_EQ(text(back->getName()), "moss");
    EXPECT_EQ(text(back->getGroupLabel()), "moss group label");
    EXPECT_EQ(text(back->getReadme()), "moss\nreadme");
    EXPECT_TRUE(back->getResourceGUID() == resource->getGUID());
    ASSERT_EQ(back->getThumbnailResourceIDs().getSize(), 2u);
    const zor::ResourceID& small = back->getThumbnailResourceIDs().findConst(String("small"))->m_second;
    EXPECT_TRUE(small.m_guid == TEXTURE);
    EXPECT_EQ(small.m_subDataID, 3u);
    // Writing rebuilt the packed data from the held resource, and reading keeps it packed.
    EXPECT_GT(back->getPackedData().getSize(), 0u);
    // The getter does not unpack on demand: it gives null although the bytes are there, until the
    // unpack call below has succeeded.
    EXPECT_EQ(back->getUnpackedResource(FALSE), nullptr);
    ASSERT_TRUE(back->unpackResourceFromPackedData());
    IResource* unpacked = back->getUnpackedResource(FALSE);
    // This pointer comes without a reference of its own, so it may be used only until back is
    // released.
    ASSERT_NE(unpacked, nullptr);
    EXPECT_TRUE(unpacked->getGUID() == resource->getGUID());
    EXPECT_EQ(text(unpacked->getLabel()), "moss label");
    back->release();
    dynamic->release();
    resource->release();
  }
}

// An empty attribute is a valid way to say there is no GUID, while text that is only part of one
// must make the whole load fail.
TEST_F(ResourceTest, AnEmptyResourceGUIDReadsAsNoneAndAPartialOneFailsTheRead) {
  IDynamicResource* dynamic = zor_createObject<IDynamicResource>();
  fill(dynamic, "plain", nullptr);
  Array<unsigned char> document;
  ASSERT_TRUE(zor_saveToData(dynamic, document, String("xml"), FALSE, String()));
  // The length is passed explicitly because the document is a byte array and need not end in a
  // zero.
  const std::string xml(reinterpret_cast<const char*>(document.getData()), document.getSize());
  ASSERT_NE(xml.find("resourceGUID=\"\""), std::string::npos) << xml;
  IDynamicResource* back = dynamic_cast<IDynamicResource*>(zor_loadFromData(document, String("xml"), String()));
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->getResourceGUID().isNull());
  back->release();

  std::string broken = xml;
  broken.replace(broken.find("resourceGUID=\"\""), 16, "resourceGUID=\"12345678-9abc\"");
  Array<unsigned char> brokenDocument;
  brokenDocument.pushBackRange(reinterpret_cast<const unsigned char*>(broken.data()), broken.size());
  IObject* refused = nullptr;
  const std::string log =
      captureStdout([&] { refused = zor_loadFromData(brokenDocument, String("xml"), String()); });
  // The load gives no object at all, rather than one whose resource GUID was silently left null.
  EXPECT_EQ(refused, nullptr);
  EXPECT_TRUE(contains(log, "Field resourceGUID is not a whole GUID: 12345678-9abc")) << log;
  dynamic->release();
}

// Follows the descriptive fields both ways: from the held resource when it is set, into it when
// packing, and back out of the bytes when unpacking.
TEST_F(ResourceTest, PackingPushesTheDescriptiveFieldsAndUnpackingMirrorsThem) {
  IResource* resource = makeResource("inner", "00000000-0000-4000-8000-0000000000bb");
  IDynamicResource* dynamic = zor_createObject<IDynamicResource>();
  dynamic->setUnpackedResource(resource);
  EXPECT_EQ(text(dynamic->getName()), "inner");
  EXPECT_TRUE(dynamic->getResourceGUID() == resource->getGUID());
  // Two owners exist here, the test and the dynamic resource, yet the count is 1: it does not
  // include the reference an object is created with.
  EXPECT_EQ(resource->getRefCount(), 1u);
  // From here on the two objects differ. Setting a field on the dynamic resource does not reach
  // the held one by itself; packing carries it over.
  dynamic->setName(String("outer"));
  dynamic->setContentDigest(OTHER);
  addThumbnail(dynamic, "small", TEXTURE);
  ASSERT_TRUE(dynamic->packResourceToPackedData());
  EXPECT_EQ(text(resource->getName()), "outer");
  EXPECT_TRUE(resource->getContentDigest() == OTHER);
  EXPECT_EQ(resource->getThumbnailResourceIDs().getSize(), 1u);

  // The packed bytes are a zbf document of the resource.
  IObject* direct = zor_loadFromData(dynamic->getPackedData(), String("zbf"), String());
  ASSERT_NE(direct, nullptr);
  EXPECT_EQ(text(direct->getClassName()), "Resource");
  direct->release();

  // This object is given only the bytes, so each field checked on it below can have come only from
  // unpacking.
  IDynamicResource* other = zor_createObject<IDynamicResource>();
  other->setPackedData(dynamic->getPackedData());
  ASSERT_TRUE(other->unpackResourceFromPackedData());
  IResource* unpacked = other->getUnpackedResource(TRUE);
  ASSERT_NE(unpacked, nullptr);
  // With TRUE the getter adds a reference for the caller, which the next line gives back. The
  // object's owner holds the uncounted first reference, hence 1 and not 2.
  EXPECT_EQ(unpacked->getRefCount(), 1u);
  unpacked->release();
  EXPECT_EQ(text(other->getName()), "outer");
  // The name was changed on the dynamic resource before packing but the readme was not, so the
  // bytes carry "outer" together with the readme of "inner".
  EXPECT_EQ(text(other->getReadme()), "inner\nreadme");
  EXPECT_TRUE(other->getResourceGUID() == resource->getGUID());
  EXPECT_EQ(other->getThumbnailResourceIDs().getSize(), 1u);

  // Dropping the resource keeps what was mirrored; the resource is marked for deletion first.
  resource->addRef();
  dynamic->setUnpackedResource(nullptr);
  EXPECT_TRUE(resource->isDeletePending());
  EXPECT_EQ(dynamic->getUnpackedResource(FALSE), nullptr);
  EXPECT_EQ(text(dynamic->getName()), "outer");
  EXPECT_TRUE(dynamic->getResourceGUID() == resource->getGUID());
  resource->release();
  for (IObject* object : std::vector<IObject*>{resource, dynamic, other}) {
    object->release();
  }
}

// The danger is the order inside the setter: letting go of the old resource before taking the new
// one would destroy the object when both are the same.
TEST_F(ResourceTest, SettingTheHeldResourceAgainKeepsItAlive) {
  IResource* resource = makeResource("kept", nullptr);
  IDynamicResource* dynamic = zor_createObject<IDynamicResource>();
  dynamic->setUnpackedResource(resource);
  resource->release();
  // The dynamic resource holds the only reference now.
  dynamic->setUnpackedResource(dynamic->getUnpackedResource(FALSE));
  IResource* held = dynamic->getUnpackedResource(FALSE);
  ASSERT_NE(held, nullptr);
  // Replacing a held resource by null marks it for deletion, so setting the same one again must
  // not run that step on it.
  EXPECT_FALSE(held->isDeletePending());
  EXPECT_EQ(text(held->getName()), "kept");
  dynamic->release();
}

// After each failure the test looks at both the log line and the state: the held resource and the
// packed bytes have to be what they were before the call.
TEST_F(ResourceTest, PackAndUnpackFailuresLogTheirReasonAndKeepWhatWasThere) {
  IDynamicResource* dynamic = zor_createObject<IDynamicResource>();
  m_appData->m_logLastLine = "";
  std::string log = captureStdout([&] { EXPECT_FALSE(dynamic->unpackResourceFromPackedData()); });
  // Having nothing to unpack is logged as DEBUG, whereas bytes or resources that fail to convert
  // are logged as WARN further down. The expected text includes the function's signature, so
  // changing that breaks the check.
  EXPECT_TRUE(contains(log, " DEBUG core virtual bool_t zor::DynamicResource::unpackResourceFromPackedData() - "
                            "Unable to deserialize resource from empty packed data"))
      << log;
  log = captureStdout([&] { EXPECT_FALSE(dynamic->packResourceToPackedData()); });
  EXPECT_TRUE(contains(log, " DEBUG core virtual bool_t zor::DynamicResource::packResourceToPackedData() - "
                            "Unable to serialize null resource to packed data"))
      << log;

  IResource* resource = makeResource("first", nullptr);
  dynamic->setUnpackedResource(resource);
  ASSERT_TRUE(dynamic->packResourceToPackedData());
  // The size of the last good pack is the yardstick for the failed packs below.
  const size_t packedSize = dynamic->getPackedData().getSize();

  // Bytes of an object that is no resource leave the held resource in place.
  IDynamicResource* holder = zor_createObject<IDynamicResource>();
  Array<unsigned char> notResource;
  IObject* plain = zor_createObject<IObject>();
  // These bytes are a well-formed zbf document, so this case fails on the class of the object and
  // not on the format; the junk bytes further down cover the other case.
  ASSERT_TRUE(zor_saveToData(plain, notResource, String("zbf"), FALSE, String()));
  plain->release();
  // The resource is now held by two dynamic resources at once, and setting the packed data
  // afterwards does not disturb it.
  holder->setUnpackedResource(resource);
  holder->setPackedData(notResource);
  log = captureStdout([&] { EXPECT_FALSE(holder->unpackResourceFromPackedData()); });
  EXPECT_TRUE(contains(log, " WARN  core virtual bool_t zor::DynamicResource::unpackResourceFromPackedData() - "
                            "Unable to deserialize resource from packed data with zbf format"))
      << log;
  EXPECT_EQ(holder->getUnpackedResource(FALSE), resource);
  // The old resource must not be marked for deletion before a new one has been unpacked
  // successfully.
  EXPECT_FALSE(resource->isDeletePending());
  Array<unsigned char> garbage;
  const unsigned char junk[] = {0x13, 0x37, 0x00, 0xff};
  garbage.pushBackRange(junk, 4);
  holder->setPackedData(garbage);
  // This capture expects the message that the previous one already logged, and m_logLastLine is
  // emptied between the two.
  m_appData->m_logLastLine = "";
  log = captureStdout([&] { EXPECT_FALSE(holder->unpackResourceFromPackedData()); });
  EXPECT_TRUE(contains(log, "Unable to deserialize resource from packed data with zbf format")) << log;
  EXPECT_EQ(holder->getUnpackedResource(FALSE), resource);

  // A resource that cannot be saved leaves the packed data of the last good pack.
  UnwritableResource* unwritable = new UnwritableResource();
  // The packed bytes still describe "first" while the held resource is now the unwritable one, so
  // the checks below can tell which of the two was used.
  dynamic->setUnpackedResource(unwritable);
  m_appData->m_logLastLine = "";
  log = captureStdout([&] { EXPECT_FALSE(dynamic->packResourceToPackedData()); });
  EXPECT_TRUE(contains(log, " WARN  core virtual bool_t zor::DynamicResource::packResourceToPackedData() - "
                            "Unable to serialize resource to packed data with zbf format"))
      << log;
  EXPECT_EQ(dynamic->getPackedData().getSize(), packedSize);
  // Writing the dynamic resource rebuilds the bytes too, and fails the same way...
  Array<unsigned char> document;
  m_appData->m_logLastLine = "";
  log = captureStdout([&] { EXPECT_FALSE(zor_saveToData(dynamic, document, String("zbf"), FALSE, String())); });
  EXPECT_TRUE(contains(log, "Unable to serialize resource to packed data with zbf format")) << log;
  EXPECT_EQ(dynamic->getPackedData().getSize(), packedSize);
  // ...unless its packed data is read-only: then the stored bytes are written as they are.
  dynamic->setReadOnly(TRUE);
  // The failed save above may have left bytes in the array; emptying it makes sure that what is
  // loaded next comes from this save.
  document.clear();
  ASSERT_TRUE(zor_saveToData(dynamic, document, String("zbf"), FALSE, String()));
  IDynamicResource* back = dynamic_cast<IDynamicResource*>(zor_loadFromData(document, String("zbf"), String()));
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->isReadOnly());
  ASSERT_TRUE(back->unpackResourceFromPackedData());
  // Reading back "first" proves that the stored bytes were written, since the resource held at
  // that moment cannot be saved.
  EXPECT_EQ(text(back->getUnpackedResource(FALSE)->getName()), "first");
  // The dynamic resource still holds this object, so it lives on until dynamic is released in the
  // loop below.
  unwritable->release();
  for (IObject* object : std::vector<IObject*>{back, holder, dynamic, resource}) {
    object->release();
  }
}

}  // namespace
}  // namespace resource_test
