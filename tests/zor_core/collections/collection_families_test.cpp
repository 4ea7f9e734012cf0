// The collection families' registration by class name and by class GUID and template type name,
// creation by interface, the type names and creation labels, copies, clones and shared copies and
// clearing, checked once over every member of every family.
#include "zor_core/collections/collection_families.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace collection_families {

TYPED_TEST_SUITE(CollectionFamilyTest, CollectionMembers, MemberNames);

TYPED_TEST(CollectionFamilyTest, IsRegisteredByNameAndByClassGUIDWithItsTypeName) {
  typedef Family<TypeParam> F;
  const std::string className = TestFixture::className();
  TypeParam* byInterface = TestFixture::make();
  ASSERT_NE(byInterface, nullptr);
  EXPECT_EQ(std::string(byInterface->getClassName().getData()), className);
  EXPECT_EQ(byInterface->getClassGUID(), F::CLASS_GUID);
  EXPECT_EQ(std::string(byInterface->getClassTemplateTypeName().getData()), F::typeName());
  EXPECT_EQ(static_cast<int>(byInterface->getClassTemplateTypeEnum()), F::KEYED ? typeEnumOf(F::typeName()) : 0);
  EXPECT_TRUE(byInterface->findClassGUID(F::CLASS_GUID));
  EXPECT_EQ(byInterface->findInterfaceObjectByClassGUID(F::CLASS_GUID), byInterface);
  EXPECT_EQ(std::string(zor_getNameAssociatedToType<TypeParam>().getData()), className);

  for (IObject* created : {zor_createObjectFromName(String(className.c_str())),
                           zor_createObjectFromGUIDAndTypeName(F::CLASS_GUID, String(F::typeName().c_str()))}) {
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(typeid(*created), typeid(*byInterface));
    EXPECT_EQ(std::string(created->getClassName().getData()), className);
    created->release();
  }
  byInterface->release();

  // The label a creation without application data reports. Uninstalling destroys the
  // application data, so this comes last.
  zor_setApplicationData(nullptr);
  this->m_appData = nullptr;
  const std::string output = zor_core_test::captureStdout([] { EXPECT_EQ(TestFixture::make(), nullptr); });
  EXPECT_EQ(output, "WARN : Application data is NULL, cannot create object from name " +
                        F::creationLabel(F::NAME) + ". Return NULL\n");
}

TYPED_TEST(CollectionFamilyTest, CopiesAndClonesAreDeepAndSetItemsWithoutCloningShares) {
  typedef typename TestFixture::FamilyItem Item;
  typedef Family<TypeParam> F;
  Item* a = this->makeItem("a");
  Item* b = this->makeItem("b");
  TypeParam* source = TestFixture::makeWith({a, b});
  const std::vector<IObject*> sourceItems = F::items(source);
  ASSERT_EQ(sourceItems.size(), 2u);
  const uint32_t heldA = a->getRefCount();
  const uint32_t heldB = b->getRefCount();
  std::vector<std::string> cloneMarks;
  for (IObject* item : sourceItems) {
    cloneMarks.push_back(TestFixture::cloneMarkOf(item));
  }

  TypeParam* viaCopy = TestFixture::make();
  viaCopy->copy(source);
  TypeParam* viaCopyUnsafe = TestFixture::make();
  viaCopyUnsafe->copyUnsafe(source);
  TypeParam* viaClone = dynamic_cast<TypeParam*>(source->clone());
  ASSERT_NE(viaClone, nullptr);
  for (TypeParam* copy : {viaCopy, viaCopyUnsafe, viaClone}) {
    SCOPED_TRACE(copy == viaCopy ? "copy" : copy == viaClone ? "clone" : "copyUnsafe");
    EXPECT_EQ(typeid(*copy), typeid(*source));
    const std::vector<IObject*> copied = F::items(copy);
    ASSERT_EQ(copied.size(), 2u);
    for (IObject* item : copied) {
      EXPECT_EQ(std::find(sourceItems.begin(), sourceItems.end(), item), sourceItems.end());
    }
    std::vector<std::string> marks = TestFixture::marksOf(copied);
    std::vector<std::string> expected = cloneMarks;
    std::sort(marks.begin(), marks.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(marks, expected);
  }
  // Cloning took no reference on the source's items.
  EXPECT_EQ(a->getRefCount(), heldA);
  EXPECT_EQ(b->getRefCount(), heldB);

  // A shared copy holds the same items, each with as many references as the source holds.
  TypeParam* shared = TestFixture::make();
  shared->setItems(source, FALSE);
  EXPECT_EQ(F::items(shared), sourceItems);
  EXPECT_EQ(a->getRefCount(), 2 * heldA);
  EXPECT_EQ(b->getRefCount(), 2 * heldB);
  // From itself nothing changes.
  shared->setItems(shared, FALSE);
  shared->setItems(shared, TRUE);
  EXPECT_EQ(F::items(shared), sourceItems);
  EXPECT_EQ(a->getRefCount(), 2 * heldA);

  // Clearing gives back exactly the shared copy's references and keeps its GUID.
  const GUID_t sharedGUID = shared->getGUID();
  shared->clear();
  EXPECT_TRUE(F::items(shared).empty());
  EXPECT_EQ(shared->getGUID(), sharedGUID);
  EXPECT_EQ(a->getRefCount(), heldA);
  EXPECT_EQ(b->getRefCount(), heldB);
  EXPECT_EQ(F::items(source), sourceItems);

  for (TypeParam* copy : {viaCopy, viaCopyUnsafe, viaClone, shared, source}) {
    copy->release();
  }
  // The caller's own references are all that is left.
  EXPECT_EQ(a->getRefCount(), 0u);
  EXPECT_EQ(b->getRefCount(), 0u);
  a->release();
  b->release();
}

}  // namespace collection_families
