// The element aspect: its names and layers, the values it accepts against the shared
// declarations, its record in every format (variables kept when read without their
// declarations), what its reader refuses, its copies and its GUID renewal.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/containers/hash_map.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_core/core_test_support.h"
#include "zor_core/serialization/support/zbf_reader_document.h"
#include "zor_project/element/element_test_support.h"
#include "zor_project/aspects/widget_seeds.h"
#include "zor_project/project_test_support.h"

namespace zor_element_aspect_test {

using namespace zor;
using namespace zor_element_test::document_names;

// Three layer identities that differ in their first byte alone. They stand for layers in a fixed
// order, so a test can tell by GUID which layer was moved, removed or renewed.
const GUID_t kFirst{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}};
const GUID_t kSecond{{2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}};
const GUID_t kThird{{3, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}};

// Provides one set of declarations that the aspects of a test share, along with builders for
// aspects and a check of the standard example. An aspect accepts a value only under a name
// declared in that set, so the tests go through makeAspect unless they want an aspect without
// declarations.
class ElementAspectTest : public zor_project_test::ProjectTest {
 protected:
  void SetUp() override {
    // The base is set up first and torn down last, so the objects made here live entirely within
    // its set-up.
    ProjectTest::SetUp();
    m_descriptors = new AspectVariableDescriptors();
    declare(zor_createVariableDescriptor<String>(String("caption"), VariableCategoryEnum(), FALSE, nullptr));
    declare(zor_createVariableDescriptor<float>(String("size"), VariableCategoryEnum(), FALSE, nullptr));
    declare(zor_createVariableDescriptor<ColorRGBA<float>>(String("color"), VariableCategoryEnum(), FALSE, nullptr));
    // This one passes TRUE where the others pass FALSE, which makes it temporary: it accepts
    // values, but they are not written to a document.
    declare(zor_createVariableDescriptor<float>(String("pageIndex"), VariableCategoryEnum(), TRUE, nullptr));
  }
  void TearDown() override {
    // Each descriptor still has the reference from its creation, which declare did not give back.
    // The loop releases them while the map can still be walked, and the map goes after them.
    for (auto it = m_descriptors->begin(); it != m_descriptors->end(); ++it) {
      it->m_second->release();
    }
    m_descriptors->release();
    ProjectTest::TearDown();
  }
  // Files the descriptor under its own name, the key by which an aspect looks a variable up. The
  // name must be new to the map. A failed ASSERT leaves only this helper and not the test that
  // called it.
  void declare(VariableDescriptor* p_descriptor) {
    ASSERT_TRUE(m_descriptors->pushBack(p_descriptor->getName(), p_descriptor, nullptr));
  }
  // The caller gets the only reference to release; the declarations stay with the fixture and are
  // shared by all aspects made here.
  IElementAspect* makeAspect() {
    IElementAspect* aspect = zor_createObject<IElementAspect>();
    EXPECT_NE(aspect, nullptr);
    aspect->setVariableDescriptors(m_descriptors);
    return aspect;
  }
  // An aspect "MouseOn|Check|Normal" with two layers and three stored variables.
  IElementAspect* makeLook() {
    IElementAspect* aspect = makeAspect();
    aspect->setAction(String("MouseOn"));
    aspect->setState(String("Check"));
    aspect->pushBackElementLayer(kFirst);
    aspect->pushBackElementLayer(kSecond);
    EXPECT_TRUE(aspect->setAspectVariableValueString(String("caption"), String("OK")));
    // 12.5 and the 0.5 of the colour below have exact binary forms, so the exact comparisons in
    // expectLook hold after a trip through text formats too.
    EXPECT_TRUE(aspect->setAspectVariableValueFloat(String("size"), 12.5f));
    EXPECT_TRUE(aspect->setAspectVariableValueColorRGBAFloat(String("color"), ColorRGBA<float>(1, 0.5f, 0, 1)));
    return aspect;
  }
  // Returns the aspect with a reference for the caller, or null when the read failed or gave
  // another class; in the latter case the object is released here.
  static IElementAspect* read(const ObjectFormat& p_format, const std::string& p_bytes) {
    IObject* object = readDocument(p_format.m_deserializer, p_bytes);
    IElementAspect* aspect = object != nullptr ? dynamic_cast<IElementAspect*>(object) : nullptr;
    if (aspect == nullptr && object != nullptr) {
      object->release();
    }
    return aspect;
  }
  // Looks up a stored variable without taking a reference, so the result lives only as long as the
  // aspect keeps it. Null covers both an aspect without any variables and a name that is not
  // stored.
  static const AspectVariable* variable(IElementAspect* p_aspect, const char* p_name) {
    AspectVariablesByName* variables = p_aspect->getAspectVariables(FALSE);
    if (variables == nullptr) {
      return nullptr;
    }
    auto found = variables->find(String(p_name));
    return found != variables->end() ? found->m_second : nullptr;
  }
  // Checks all that makeLook put in, for aspects that were read or cloned. The ASSERTs guard the
  // pointers used next, but on failure they return from this helper alone and the calling test
  // goes on.
  static void expectLook(IElementAspect* p_aspect) {
    EXPECT_EQ(std::string(p_aspect->getAction().getData()), "MouseOn");
    EXPECT_EQ(std::string(p_aspect->getState().getData()), "Check");
    // makeLook never sets the feature, so this is the default carried along.
    EXPECT_EQ(std::string(p_aspect->getFeature().getData()), "Normal");
    ASSERT_EQ(p_aspect->getElementLayers()->getSize(), 2u);
    // Looking at the second layer proves the order as well as the count.
    EXPECT_TRUE((*p_aspect->getElementLayers())[1].getGUID() == kSecond);
    ASSERT_NE(p_aspect->getAspectVariables(FALSE), nullptr);
    EXPECT_EQ(p_aspect->getAspectVariables(FALSE)->getSize(), 3u);
    ASSERT_NE(variable(p_aspect, "caption"), nullptr);
    EXPECT_EQ(std::string(variable(p_aspect, "caption")->getValue()->getValueString().getData()), "OK");
    ASSERT_NE(variable(p_aspect, "size"), nullptr);
    EXPECT_EQ(variable(p_aspect, "size")->getValue()->getValueFloat(), 12.5f);
    ASSERT_NE(variable(p_aspect, "color"), nullptr);
    EXPECT_TRUE(variable(p_aspect, "color")->getValue()->getValueColorRGBAFloat() == ColorRGBA<float>(1, 0.5f, 0, 1));
  }

  // Made in SetUp and released in TearDown; tests may add to it through declare.
  AspectVariableDescriptors* m_descriptors = nullptr;
};

// Creates the aspect directly and not through makeAspect, because here the absence of declarations
// is the point.
TEST_F(ElementAspectTest, ANewAspectIsNormalWithoutLayersDeclarationsOrVariables) {
  IElementAspect* aspect = zor_createObject<IElementAspect>();
  ASSERT_NE(aspect, nullptr);
  EXPECT_EQ(std::string(aspect->getClassName().getData()), "ElementAspect");
  for (const String* name : {&aspect->getFeature(), &aspect->getState(), &aspect->getAction()}) {
    EXPECT_EQ(std::string(name->getData()), "Normal");
  }
  EXPECT_EQ(aspect->getElementLayers()->getSize(), 0u);
  // Even when asked with TRUE, an aspect without variables gives null and no empty map, so there
  // is no reference to give back.
  EXPECT_EQ(aspect->getAspectVariables(TRUE), nullptr);
  // Without declarations every value is refused and given back.
  VariableValue* value = zor_createVariableValue<float>(String("size"), 1.0f);
  // The setter consumes one reference, also when it refuses. This second one is meant for it, and
  // the first keeps the value alive so that its count can be read afterwards.
  value->addRef();
  const unsigned int held = value->getRefCount();
  EXPECT_FALSE(aspect->setAspectVariableValue(String("size"), value));
  EXPECT_EQ(value->getRefCount(), held - 1);
  value->release();
  aspect->release();
}

// Follows one variable through refusals, replacement and lookup by path, and at the end checks who
// holds the map.
TEST_F(ElementAspectTest, ValuesAreStoredOnlyUnderADeclaredNameAndType) {
  IElementAspect* aspect = makeAspect();
  EXPECT_TRUE(aspect->setAspectVariableValueString(String("caption"), String("first")));
  // Another type under a declared name, and an undeclared name, leave the stored text alone.
  EXPECT_FALSE(aspect->setAspectVariableValueInt32(String("caption"), 3));
  EXPECT_FALSE(aspect->setAspectVariableValueString(String("title"), String("x")));
  EXPECT_TRUE(aspect->setAspectVariableValueString(String("caption"), String("second")));
  // Still one entry: the second text replaced the first, and neither refused call left a record
  // behind.
  ASSERT_EQ(aspect->getAspectVariables(FALSE)->getSize(), 1u);
  const AspectVariable* caption = variable(aspect, "caption");
  // Handing the stored value back in with a reference of one's own leaves one reference held.
  VariableValue* stored = caption->getValue();
  stored->addRef();
  const unsigned int held = stored->getRefCount();
  EXPECT_TRUE(aspect->setAspectVariableValue(String("caption"), stored));
  EXPECT_EQ(stored->getRefCount(), held - 1);
  EXPECT_EQ(std::string(caption->getValue()->getValueString().getData()), "second");
  // The record points at the descriptor in the shared map itself, not at a copy.
  EXPECT_EQ(caption->getDescriptor(), m_descriptors->find(String("caption"))->m_second);
  // The whole path names the variable; anything longer goes to the object's own paths.
  VariableReference* reference = aspect->getVariableReferenceByPath(String("caption"));
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(reference->getType(), VariableTypeEnum::ZOR_VARIABLE_STRING);
  reference->release();
  EXPECT_EQ(aspect->getVariableReferenceByPath(String("caption.length")), nullptr);
  EXPECT_EQ(aspect->getVariableReferenceByPath(String("title")), nullptr);
  // With a reference for the caller the map outlives the aspect.
  AspectVariablesByName* variables = aspect->getAspectVariables(TRUE);
  aspect->release();
  // Reading the map after the aspect is gone is allowed only because of the reference taken with
  // TRUE.
  EXPECT_EQ(variables->getSize(), 1u);
  variables->release();
}

// One row per setter group: the declared type, a setter of it, and what the stored value reads.
struct SetterCase {
  // Serves as the trace text and as the name of the variable declared for the row, so labels must
  // differ from each other and from the names declared in SetUp.
  const char* m_label;
  // Makes the descriptor for the given name; the fixture's declare then takes it over.
  VariableDescriptor* (*m_declare)(const String&);
  // Calls the one setter under test with a fixed value and passes on whether it was accepted.
  bool_t (*m_set)(IElementAspect*, const String&);
  // Compares the value where the row has a telling one, and otherwise only the stored type or
  // flag.
  bool (*m_check)(const VariableValue*);
};

// Turns a type into a plain function that fits m_declare, so most rows need no lambda of their own
// for the declaration.
template <typename T>
VariableDescriptor* declareOf(const String& p_name) {
  return zor_createVariableDescriptor<T>(p_name, VariableCategoryEnum(), FALSE, nullptr);
}

// The values are picked to show a wrong width: 200 does not fit a signed byte, and -5000000000
// does not fit 32 bits. The lambdas capture nothing, which lets them convert to the function
// pointers of SetterCase.
const SetterCase SETTER_CASES[] = {
    {"Bool",
     [](const String& n) { return zor_createBooleanVariableDescriptor(n, VariableCategoryEnum(), FALSE, nullptr); },
     [](IElementAspect* a, const String& n) { return a->setAspectVariableValueBool(n, TRUE); },
     [](const VariableValue* v) -> bool { return v->getType() == VariableTypeEnum::ZOR_VARIABLE_BOOL && v->getValueBool(); }},
    {"UInt8", declareOf<uint8_t>, [](IElementAspect* a, const String& n) { return a->setAspectVariableValueUInt8(n, 200); },
     [](const VariableValue* v) -> bool { return v->getValueUInt8() == 200; }},
    {"Int64", declareOf<int64_t>,
     [](IElementAspect* a, const String& n) { return a->setAspectVariableValueInt64(n, -5000000000LL); },
     [](const VariableValue* v) -> bool { return v->getValueInt64() == -5000000000LL; }},
    {"Double", declareOf<double>, [](IElementAspect* a, const String& n) { return a->setAspectVariableValueDouble(n, 0.25); },
     [](const VariableValue* v) -> bool { return v->getValueDouble() == 0.25; }},
    {"Vector3Double", declareOf<Vector3<double>>,
     [](IElementAspect* a, const String& n) { return a->setAspectVariableValueVector3Double(n, Vector3<double>(1, 2, 3)); },
     [](const VariableValue* v) -> bool { return v->getValueVector3Double() == Vector3<double>(1, 2, 3); }},
    {"Matrix4x4Float", declareOf<Matrix4x4<float>>,
     [](IElementAspect* a, const String& n) { return a->setAspectVariableValueMatrix4x4Float(n, Matrix4x4<float>()); },
     [](const VariableValue* v) -> bool { return v->getType() == VariableTypeEnum::ZOR_VARIABLE_MATRIX4x4_FLOAT; }},
    {"ExtDimensionHeightDouble", declareOf<ExtDimensionHeight<double>>,
     [](IElementAspect* a, const String& n) {
       // A default-constructed value tells nothing by its contents, so the check of this row looks
       // at the type.
       return a->setAspectVariableValueExtDimensionHeightDouble(n, ExtDimensionHeight<double>());
     },
     [](const VariableValue* v) -> bool { return v->getType() == VariableTypeEnum::ZOR_VARIABLE_EXT_DIMENSION_HEIGHT_DOUBLE; }},
    {"RectInt32", declareOf<Rect<int32_t>>,
     [](IElementAspect* a, const String& n) { return a->setAspectVariableValueRectInt32(n, Rect<int32_t>(1, 2, 3, 4)); },
     [](const VariableValue* v) -> bool { return v->getValueRectInt32() == Rect<int32_t>(1, 2, 3, 4); }},
    {"ExtBoxFloat", declareOf<ExtBox<float>>,
     [](IElementAspect* a, const String& n) { return a->setAspectVariableValueExtBoxFloat(n, ExtBox<float>()); },
     [](const VariableValue* v) -> bool { return v->getType() == VariableTypeEnum::ZOR_VARIABLE_EXT_BOX_FLOAT; }},
    {"ColorRGBDouble", declareOf<ColorRGB<double>>,
     [](IElementAspect* a, const String& n) {
       return a->setAspectVariableValueColorRGBDouble(n, ColorRGB<double>(0.5, 0.25, 1));
     },
     [](const VariableValue* v) -> bool { return v->getValueColorRGBDouble() == ColorRGB<double>(0.5, 0.25, 1); }},
    {"GUID", declareOf<GUID_t>, [](IElementAspect* a, const String& n) { return a->setAspectVariableValueGUID(n, kThird); },
     [](const VariableValue* v) -> bool { return v->getValueGUID() == kThird; }},
    {"StringRef", declareOf<String*>,
     [](IElementAspect* a, const String& n) { return a->setAspectVariableValueStringRef(n, nullptr); },
     [](const VariableValue* v) -> bool { return v->getType() == VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE; }},
    // The owned reference makes the value hold the object, the plain one keeps the factory's flag.
    {"OwnedObjectRef", declareOf<IObject*>,
     [](IElementAspect* a, const String& n) { return a->setAspectVariableValueOwnedObjectRef(n, nullptr); },
     [](const VariableValue* v) -> bool { return !v->isBorrowedObject(); }},
    {"ObjectRef", declareOf<IObject*>,
     [](IElementAspect* a, const String& n) { return a->setAspectVariableValueObjectRef(n, nullptr); },
     [](const VariableValue* v) -> bool {
       // A value fresh from the factory serves as the yardstick, so the row holds whichever way
       // the factory sets the flag.
       VariableValue* fresh = zor_createVariableValue<IObject*>(String(), nullptr);
       const bool same = v->isBorrowedObject() == fresh->isBorrowedObject();
       fresh->release();
       return same;
     }},
    {"ObjectGUIDReference", declareOf<ObjectGUIDReference>,
     [](IElementAspect* a, const String& n) {
       ObjectGUIDReference reference;
       reference.setGUID(kFirst);
       return a->setAspectVariableValueObjectGUIDReference(n, reference);
     },
     [](const VariableValue* v) -> bool { return v->getValueObjectGUIDReference().getGUID() == kFirst; }},
};

// Each row is tried twice on the same aspect: under "size", where the declared float must refuse
// it, and then under a name declared with the right type. No row sets a float, as that would be
// accepted under "size" and break the first check.
TEST_F(ElementAspectTest, EveryTypedSetterStoresItsTypeAndOnlyThere) {
  for (const SetterCase& row : SETTER_CASES) {
    SCOPED_TRACE(row.m_label);
    const String name(row.m_label);
    IElementAspect* aspect = makeAspect();
    // Declared as a float, the name refuses every other type.
    EXPECT_FALSE(row.m_set(aspect, String("size")));
    // The declarations pile up in the fixture's map from row to row and are released together in
    // TearDown.
    declare(row.m_declare(name));
    // Hands the declarations over again now that the map holds the new name.
    aspect->setVariableDescriptors(m_descriptors);
    ASSERT_TRUE(row.m_set(aspect, name));
    const AspectVariable* stored = variable(aspect, row.m_label);
    ASSERT_NE(stored, nullptr);
    // The stored value carries the variable's name itself, not only the map key.
    EXPECT_EQ(std::string(stored->getValue()->getName().getData()), row.m_label);
    EXPECT_TRUE(row.m_check(stored->getValue()));
    aspect->release();
  }
}

// Three layers have the indexes 0 to 2, so 3 is the first one past the end. Removing index 0 must
// move the second and third layers down to 0 and 1 without changing their order.
TEST_F(ElementAspectTest, LayersAreRemovedInPlaceAndAnIndexPastTheCountIsRefused) {
  IElementAspect* aspect = makeAspect();
  for (const GUID_t& guid : {kFirst, kSecond, kThird}) {
    aspect->pushBackElementLayer(guid);
  }
  EXPECT_FALSE(aspect->removeElementLayer(3));
  ASSERT_TRUE(aspect->removeElementLayer(0));
  ASSERT_EQ(aspect->getElementLayers()->getSize(), 2u);
  EXPECT_TRUE((*aspect->getElementLayers())[0].getGUID() == kSecond);
  EXPECT_TRUE((*aspect->getElementLayers())[1].getGUID() == kThird);
  // A layer added by GUID alone has no object bound to it, and moving it must not change that.
  EXPECT_EQ((*aspect->getElementLayers())[0].getObject(), nullptr);
  // Only layer GUIDs found in the map are renewed.
  HashMap<GUID_t, GUID_t> renewed;
  // Only the third layer is in the map: it takes the GUID of the layer removed above, while the
  // second stays as it is.
  ASSERT_TRUE(renewed.pushBack(kThird, kFirst, nullptr));
  aspect->replaceGUIDsWhereAvailable(TRUE, renewed);
  EXPECT_TRUE((*aspect->getElementLayers())[0].getGUID() == kSecond);
  EXPECT_TRUE((*aspect->getElementLayers())[1].getGUID() == kFirst);
  aspect->clearAllElementLayers();
  EXPECT_EQ(aspect->getElementLayers()->getSize(), 0u);
  aspect->release();
}

// Checks the layout of the written record in a text format and in ZBF, since the order of the keys
// is part of what is stored.
TEST_F(ElementAspectTest, ItsKeysComeInOrderWithTheNamesInTheAttributePass) {
  IElementAspect* aspect = makeLook();
  // A temporary variable is never stored.
  ASSERT_TRUE(aspect->setAspectVariableValueFloat(String("pageIndex"), 4.0f));
  const std::string xml = writeDocument("XmlSerializer", aspect);
  // The closing bracket in the searched text shows that the three names stand together, in this
  // order, as the last attributes of the element, and that a default "Normal" is written as well.
  EXPECT_TRUE(contains(xml, "feature=\"Normal\" state=\"Check\" action=\"MouseOn\">")) << xml;
  // Each search starts just past the previous hit, so a key that comes too early is not found and
  // the order is proved along with the presence.
  size_t position = 0;
  for (const char* key : {"<elementLayers", "<aspectVariables", "caption", "size", "color"}) {
    const size_t found = xml.find(key, position);
    ASSERT_NE(found, std::string::npos) << key << "\n" << xml;
    position = found + 1;
  }
  EXPECT_FALSE(contains(xml, "pageIndex")) << xml;
  const std::string zbf = writeDocument("ZbfSerializer", aspect);
  position = 0;
  for (const char* key : {"feature", "state", "action", "elementLayers", "aspectVariables"}) {
    // Names are searched in their base64 form here, as the ZBF document does not show them as
    // plain text.
    const size_t found = zbf.find(zor_zbf_test::base64(key), position);
    ASSERT_NE(found, std::string::npos) << key;
    position = found + 1;
  }
  EXPECT_FALSE(contains(zbf, zor_zbf_test::base64("pageIndex")));
  aspect->release();
}

// An aspect may be read before its declarations are known. Its variables must then be complete,
// survive another write, and be tied to their descriptors once the declarations arrive.
TEST_F(ElementAspectTest, EveryStoredVariableRoundTripsAndTakesItsDeclarationByName) {
  IElementAspect* aspect = makeLook();
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    const std::string bytes = writeDocument(format.m_serializer, aspect);
    IElementAspect* back = read(format, bytes);
    ASSERT_NE(back, nullptr);
    // Read without declarations, every variable is kept and written back.
    expectLook(back);
    EXPECT_EQ(variable(back, "caption")->getDescriptor(), nullptr);
    // Equal bytes mean that nothing was lost or reordered, although the aspect that was read knows
    // no declarations yet.
    EXPECT_EQ(writeDocument(format.m_serializer, back), bytes);
    // This call ties the variables already stored to the descriptors of the same name.
    back->setVariableDescriptors(m_descriptors);
    EXPECT_EQ(variable(back, "size")->getDescriptor(), m_descriptors->find(String("size"))->m_second);
    // A new value is accepted now that "size" is declared, and it replaces the stored one, so the
    // count stays at three.
    EXPECT_TRUE(back->setAspectVariableValueFloat(String("size"), 14.0f));
    EXPECT_EQ(back->getAspectVariables(FALSE)->getSize(), 3u);
    back->release();
  }
  zor_widget_test::writeWidgetSeeds(aspect, "element_look_layers");
  aspect->release();
}

// The clone carries the stored values but not the right to change them: until it is given
// declarations, its setters refuse even names it already holds.
TEST_F(ElementAspectTest, AClonesVariablesAreItsOwnAndItHasNoDeclarations) {
  IElementAspect* aspect = makeLook();
  IElementAspect* copy = dynamic_cast<IElementAspect*>(aspect->clone());
  ASSERT_NE(copy, nullptr);
  expectLook(copy);
  // Equal contents in different objects, so a later change to one aspect cannot show in the other.
  EXPECT_NE(variable(copy, "size")->getValue(), variable(aspect, "size")->getValue());
  EXPECT_FALSE(copy->setAspectVariableValueFloat(String("size"), 1.0f));
  copy->release();
  aspect->release();
}

// Both halves edit the written XML text to get records that the setters would never produce, then
// read it as the third object format, which has to be the XML one.
TEST_F(ElementAspectTest, AStoredVariableOfAnotherTypeFailsTheReadAndADuplicateNameKeepsTheFirst) {
  IElementAspect* aspect = makeLook();
  const std::string xml = writeDocument("XmlSerializer", aspect);
  const std::string item = "\"AspectVariable\"";
  const size_t at = xml.find(item);
  ASSERT_NE(at, std::string::npos) << xml;
  std::string forged = xml;
  // Only the first variable's class name is swapped; one bad record must be enough to refuse the
  // whole aspect.
  forged.replace(at, item.size(), "\"ElementAspect\"");
  std::string log = captureStdout([&] { EXPECT_EQ(read(OBJECT_FORMATS[2], forged), nullptr); });
  EXPECT_TRUE(contains(log, "holds type ElementAspect, not AspectVariable")) << log;
  aspect->release();
  // Renamed, the caption's record comes first under "size" and the float's record is dropped.
  std::string twice = xml;
  // Every quoted "caption" is renamed, wherever the record repeats its name. The 9 characters
  // replaced are the 7 letters and two quotes, and the loop ends because the new text contains no
  // match.
  for (size_t found = twice.find("\"caption\""); found != std::string::npos; found = twice.find("\"caption\"")) {
    twice.replace(found, 9, "\"size\"");
  }
  IElementAspect* back = read(OBJECT_FORMATS[2], twice);
  ASSERT_NE(back, nullptr) << twice;
  // Three records under the names size, size and color leave two variables.
  EXPECT_EQ(back->getAspectVariables(FALSE)->getSize(), 2u);
  // The text "OK" under "size" shows that the first record won; the dropped one held the float
  // 12.5. With no declarations at hand, a string under that name is not refused.
  EXPECT_EQ(std::string(variable(back, "size")->getValue()->getValueString().getData()), "OK");
  back->release();
}

}  // namespace zor_element_aspect_test
