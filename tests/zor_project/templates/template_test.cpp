// Templates: their identity in both instances, the declarations they hold, the content they flag
// as template source, their record in every format and what their reader refuses.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/project/i_element.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/project/i_template_3d.h"
#include "zor_common/project/item_boundary.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_core/core_test_support.h"
#include "zor_core/serialization/support/zbf_reader_document.h"
#include "zor_project/element/element_test_support.h"
#include "zor_project/aspects/widget_seeds.h"
#include "zor_project/project_test_support.h"

namespace zor_template_test {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_element_test::addChild;
using zor_element_test::makeElement;
using zor_element_test::OBJECT_FORMATS;
using zor_element_test::ObjectFormat;
using zor_element_test::readDocument;
using zor_element_test::writeDocument;

// Checks templates in their plain, 2D and 3D forms. makeLook builds a filled template, which a
// test then clones or writes and reads back, and expectLook confirms that the same GUIDs,
// declarations and content arrived, so those two helpers must change together. The remaining tests
// cover creation by name and GUID, the rules for declarations of the same name, the order of the
// written keys and documents altered by hand. References that the tests create or read back are
// released by them, while objects returned by a template's getters are only borrowed.
const GUID_t kWidget{{0xab, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0xcd}};
// Differs from kWidget in every byte, so a reader or clone that swapped the two GUIDs would be
// noticed.
const GUID_t kItem{{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 0xef}};

// The helpers are templates over the interface, so the plain, 2D and 3D forms share one set-up and
// one set of checks.
class TemplateTest : public zor_project_test::ProjectTest {
 protected:
  // The caller owns the returned descriptor and releases it, also after a template has taken it.
  // The path names "label", the child that makeLook puts under its content.
  static VariableDescriptor* declaration(const char* p_name) {
    VariableDescriptor* descriptor =
        zor_createVariableDescriptor<String>(String(p_name), VariableCategoryEnum(), FALSE, nullptr);
    descriptor->pushBackPropagationPath(String("nodes[label].text"));
    return descriptor;
  }
  // A button look: GUIDs, two declarations and a content with one child.
  template <typename Tpl>
  static Tpl* makeLook() {
    Tpl* look = zor_createObject<Tpl>();
    // Not an ASSERT, because gtest's fatal checks cannot be used in a function that returns a
    // value.
    EXPECT_NE(look, nullptr);
    look->setCompatibleClassGUID(kWidget);
    look->setCompatibleItemClassGUID(kItem);
    for (const char* name : {"caption", "tooltip"}) {
      VariableDescriptor* descriptor = declaration(name);
      EXPECT_TRUE(look->insertVariableDescriptor(descriptor));
      // The template holds its own reference after the insert, so the local one can go at once;
      // the content below is handled the same way.
      descriptor->release();
    }
    IElement* content = makeElement("button");
    addChild(content, "label");
    look->setContent(content);
    content->release();
    return look;
  }
  // Leaves the item boundary out, since the plain template is built by the same helper without
  // one; tests that set a boundary check it themselves. A failed ASSERT here leaves only this
  // helper, and the calling test goes on.
  template <typename Tpl>
  static void expectLook(Tpl* p_look) {
    EXPECT_TRUE(p_look->getCompatibleClassGUID() == kWidget);
    EXPECT_TRUE(p_look->getCompatibleItemClassGUID() == kItem);
    EXPECT_EQ(p_look->getVariableDescriptors().getSize(), 2u);
    EXPECT_EQ(p_look->getVariableDescriptors().count(String("tooltip")), 1u);
    // Borrowed from the template, so it is not released here.
    IElement* content = p_look->getContent(FALSE);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(std::string(content->getName().getData()), "button");
    EXPECT_TRUE(content->isTemplateSource());
  }
  template <typename Tpl>
  static Tpl* read(const ObjectFormat& p_format, const std::string& p_bytes) {
    IObject* object = readDocument(p_format.m_deserializer, p_bytes);
    Tpl* look = object != nullptr ? dynamic_cast<Tpl*>(object) : nullptr;
    if (look == nullptr && object != nullptr) {
      object->release();
    }
    return look;
  }
};

// The float and double instances share one GUID and are told apart by the type name alone: the 2D
// GUID with "double" must give "Template2D{double}". The plain template has no type parameter and
// takes an empty one.
TEST_F(TemplateTest, EachInstanceComesFromItsNameAndGUIDAndIsFoundAsATemplate) {
  struct Case {
    const char* m_name;
    const GUID_t& m_guid;
    const char* m_type;
  };
  const Case cases[] = {{"Template", ZOR_TEMPLATE_CLASS_GUID, ""},
                        {"Template2D{float}", ZOR_TEMPLATE_2D_CLASS_GUID, "float"},
                        {"Template2D{double}", ZOR_TEMPLATE_2D_CLASS_GUID, "double"},
                        {"Template3D{float}", ZOR_TEMPLATE_3D_CLASS_GUID, "float"},
                        {"Template3D{double}", ZOR_TEMPLATE_3D_CLASS_GUID, "double"}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.m_name);
    IObject* byName = zor_createObjectFromName(String(row.m_name));
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(std::string(byName->getClassName().getData()), row.m_name);
    // The base GUID must be found on every instance, whichever GUID the class itself is created
    // from.
    EXPECT_TRUE(byName->findClassGUID(ZOR_TEMPLATE_CLASS_GUID));
    EXPECT_NE(dynamic_cast<ITemplate*>(byName), nullptr);
    byName->release();
    IObject* byGUID = zor_createObjectFromGUIDAndTypeName(row.m_guid, String(row.m_type));
    ASSERT_NE(byGUID, nullptr);
    EXPECT_EQ(std::string(byGUID->getClassName().getData()), row.m_name);
    byGUID->release();
  }
}

TEST_F(TemplateTest, ADeclarationOfANameHeldIsRefusedAndKeepsItsCount) {
  ITemplate* look = zor_createObject<ITemplate>();
  ASSERT_NE(look, nullptr);
  VariableDescriptor* first = declaration("caption");
  VariableDescriptor* second = declaration("caption");
  ASSERT_TRUE(look->insertVariableDescriptor(first));
  // Read just before the refused insert, so an unchanged count proves that the template kept no
  // reference to what it turned down.
  const unsigned int held = second->getRefCount();
  EXPECT_FALSE(look->insertVariableDescriptor(second));
  EXPECT_EQ(second->getRefCount(), held);
  // Compares pointers: both descriptors are named "caption", so the name alone would not show
  // which one is held.
  EXPECT_EQ(look->getVariableDescriptors().findConst(String("caption"))->m_second, first);
  EXPECT_FALSE(look->insertVariableDescriptor(nullptr));
  EXPECT_FALSE(look->removeVariableDescriptor(String("tooltip")));
  ASSERT_TRUE(look->removeVariableDescriptor(String("caption")));
  EXPECT_TRUE(look->getVariableDescriptors().isEmpty());
  // The same descriptor that was refused above is accepted now, because the removal freed its
  // name.
  EXPECT_TRUE(look->insertVariableDescriptor(second));
  look->release();
  first->release();
  second->release();
}

// The flag has to reach below the content's root, so the child "label" is looked up and checked as
// well.
TEST_F(TemplateTest, ItsContentAndAClonesContentAreTemplateSources) {
  ITemplate2D<float>* look = makeLook<ITemplate2D<float>>();
  IElement* content = look->getContent(FALSE);
  IElement* label = content->findByNameAndIndex(String("label"), 0xFFFFFFFE, TRUE);
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->isTemplateSource());
  // Changed from its default before cloning, so that the copy's boundary shows it was carried
  // over.
  look->getMutableSuggestedItemBoundary().m_marginLeft = 3.0f;
  ITemplate2D<float>* copy = dynamic_cast<ITemplate2D<float>*>(look->clone());
  ASSERT_NE(copy, nullptr);
  expectLook(copy);
  EXPECT_NE(copy->getContent(FALSE), content);
  EXPECT_EQ(copy->getSuggestedItemBoundary().m_marginLeft, 3.0f);
  // The clone's declarations are its own.
  VariableDescriptor* mine = look->getVariableDescriptors().findConst(String("caption"))->m_second;
  VariableDescriptor* theirs = copy->getVariableDescriptors().findConst(String("caption"))->m_second;
  EXPECT_NE(mine, theirs);
  // Renaming the clone's descriptor must leave the original's name alone, which would fail if both
  // templates shared one object.
  theirs->setName(String("renamed"));
  EXPECT_EQ(std::string(mine->getName().getData()), "caption");
  copy->setContent(nullptr);
  EXPECT_EQ(copy->getContent(TRUE), nullptr);
  copy->release();
  look->release();
}

TEST_F(TemplateTest, ANewTemplateWritesEmptyGUIDsAndItsKeysAfterTheResourcesInTheSecondPass) {
  ITemplate2D<float>* look = zor_createObject<ITemplate2D<float>>();
  const std::string xml = writeDocument("XmlSerializer", look);
  EXPECT_FALSE(contains(xml, "compatibleClassGUID=")) << xml;
  // Each search starts just past the previous match, so the loop proves the order of the keys as
  // well as their presence.
  size_t position = 0;
  // A null content leaves no trace in XML.
  for (const char* key : {"<compatibleClassGUID> \"\" <", "<compatibleItemClassGUID> \"\" <",
                          "<variableDescriptors />", "<suggestedItemBoundary"}) {
    const size_t found = xml.find(key, position);
    ASSERT_NE(found, std::string::npos) << key << "\n" << xml;
    position = found + 1;
  }
  const std::string zbf = writeDocument("ZbfSerializer", look);
  // Names are searched for in base64 form in this format. If this first key were missing, position
  // would be npos and the searches below would fail too.
  position = zbf.find(zor_zbf_test::base64("compatibleClassGUID"));
  // Unlike in XML, the "content" key is expected here even though the content is null.
  for (const char* key : {"compatibleItemClassGUID", "variableDescriptors", "content", "suggestedItemBoundary",
                          "ItemBoundary{float}"}) {
    const size_t found = zbf.find(zor_zbf_test::base64(key), position);
    ASSERT_NE(found, std::string::npos) << key;
    position = found + 1;
  }
  // Entry 1 of OBJECT_FORMATS reads the ZBF text written above; entry 2, used further down, reads
  // XML.
  ITemplate2D<float>* back = read<ITemplate2D<float>>(OBJECT_FORMATS[1], zbf);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->getCompatibleClassGUID().isNull());
  EXPECT_TRUE(back->getVariableDescriptors().isEmpty());
  EXPECT_EQ(back->getContent(FALSE), nullptr);
  EXPECT_EQ(back->getSuggestedItemBoundary().m_maxWidth, 65536.0f);
  back->release();
  look->release();
}

TEST_F(TemplateTest, EveryValueRoundTripsInEveryFormatAndInstance) {
  ITemplate2D<double>* look2D = makeLook<ITemplate2D<double>>();
  look2D->getMutableSuggestedItemBoundary().m_minHeight = 7.5;
  ITemplate3D<float>* look3D = makeLook<ITemplate3D<float>>();
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    const std::string bytes2D = writeDocument(format.m_serializer, look2D);
    ITemplate2D<double>* back2D = read<ITemplate2D<double>>(format, bytes2D);
    ASSERT_NE(back2D, nullptr);
    expectLook(back2D);
    EXPECT_EQ(back2D->getSuggestedItemBoundary().m_minHeight, 7.5);
    // Writing the object read must reproduce the first document byte for byte, which also catches
    // fields that expectLook does not look at.
    EXPECT_EQ(writeDocument(format.m_serializer, back2D), bytes2D);
    back2D->release();
    const std::string bytes3D = writeDocument(format.m_serializer, look3D);
    ITemplate3D<float>* back3D = read<ITemplate3D<float>>(format, bytes3D);
    ASSERT_NE(back3D, nullptr);
    expectLook(back3D);
    EXPECT_EQ(writeDocument(format.m_serializer, back3D), bytes3D);
    back3D->release();
  }
  zor_widget_test::writeWidgetSeeds(look2D, "template2d");
  zor_widget_test::writeWidgetSeeds(look3D, "template3d");
  look3D->release();
  look2D->release();
}

TEST_F(TemplateTest, OfTwoStoredDeclarationsOfOneNameTheFirstWinsAndAForeignItemFailsTheRead) {
  ITemplate* look = makeLook<ITemplate>();
  // Marks the second declaration, so that once both carry the same name the survivor can be
  // identified: if the later one won, isTemporary would be true.
  look->getVariableDescriptors().findConst(String("tooltip"))->m_second->setTemporary(TRUE);
  const std::string xml = writeDocument("XmlSerializer", look);
  std::string twice = xml;
  // The 9 is the length of "tooltip" with its two quotes. The loop ends because the replacement
  // never contains the text searched for.
  for (size_t found = twice.find("\"tooltip\""); found != std::string::npos; found = twice.find("\"tooltip\"")) {
    twice.replace(found, 9, "\"caption\"");
  }
  ITemplate* back = read<ITemplate>(OBJECT_FORMATS[2], twice);
  ASSERT_NE(back, nullptr) << twice;
  ASSERT_EQ(back->getVariableDescriptors().getSize(), 1u);
  EXPECT_FALSE(back->getVariableDescriptors().findConst(String("caption"))->m_second->isTemporary());
  back->release();
  // The quotes are part of the search, so the key variableDescriptors cannot match.
  const std::string item = "\"VariableDescriptor\"";
  const size_t at = xml.find(item);
  ASSERT_NE(at, std::string::npos) << xml;
  std::string forged = xml;
  forged.replace(at, item.size(), "\"VariableValue\"");
  // Only the first declaration's type was changed, yet the whole read must give null. The capture
  // wraps just this read, so the message checked next comes from it.
  const std::string log = captureStdout([&] { EXPECT_EQ(read<ITemplate>(OBJECT_FORMATS[2], forged), nullptr); });
  EXPECT_TRUE(contains(log, "holds type VariableValue, not VariableDescriptor")) << log;
  look->release();
}

}  // namespace zor_template_test
