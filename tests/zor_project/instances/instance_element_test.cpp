// Instance elements: values checked against the bound template and pushed into the unfolded
// aspect, the order they are stored in, transient values, the selection passed to a multi-aspect
// look, among siblings and to the view item, feedback values, the record in every format before and after
// unfolding, and what a document cannot make the element hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_element_3d.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_instance_element_3d.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_multi_aspect_element_3d.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/project/i_template_3d.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_common/wrappers/w_instance_element_2d.h"
#include "zor_core/core_test_support.h"
#include "zor_core/recording_fakes.h"
#include "zor_project/aspects/widget_seeds.h"
#include "zor_project/element/element_test_support.h"
#include "zor_project/instances/instance_element.h"
#include "zor_project/project_test_support.h"

namespace zor_instance_test {

using namespace zor;
using namespace zor_element_test::document_names;

// Passed as the index, or as both ends of an index range, when a search should go by name alone.
constexpr uint32_t kAny = 0xFFFFFFFEu;

// Copies into a std::string, so a temporary String may be passed and gtest can compare and print
// the result.
std::string text(const String& p_text) { return std::string(p_text.getData()); }

// Returns a descriptor with one reference, which the caller releases. The paths keep the order
// given, and that order counts: a value is pushed along all of them, but feedback is read from the
// first.
template <typename V>
VariableDescriptor* declare(const char* p_name, std::initializer_list<const char*> p_paths, bool_t p_temporary = FALSE) {
  VariableDescriptor* descriptor =
      zor_createVariableDescriptor<V>(String(p_name), VariableCategoryEnum(), p_temporary, static_cast<const V*>(nullptr));
  for (const char* path : p_paths) {
    descriptor->pushBackPropagationPath(String(path));
  }
  return descriptor;
}

// Flags go through the Boolean factory instead of declare<V> and take exactly one path. The
// reference returned is the caller's to release.
VariableDescriptor* declareFlag(const char* p_name, const char* p_path) {
  VariableDescriptor* descriptor = zor_createBooleanVariableDescriptor(String(p_name), VariableCategoryEnum(), FALSE,
                                                                        static_cast<const bool_t*>(nullptr));
  descriptor->pushBackPropagationPath(String(p_path));
  return descriptor;
}

// What tells the 2D fixture from the 3D one.
template <typename T>
struct Flat {
  typedef IElement2D<T> Element;
  typedef IMultiAspectElement2D<T> Look;
  typedef ITemplate2D<T> Template;
  typedef IInstanceElement2D<T> Instance;
};
// Carries the same four names as Flat, because Button<K> is written against Element, Look,
// Template and Instance alone. A name missing from either struct stops that fixture from
// compiling.
template <typename T>
struct Solid {
  typedef IElement3D<T> Element;
  typedef IMultiAspectElement3D<T> Look;
  typedef ITemplate3D<T> Template;
  typedef IInstanceElement3D<T> Instance;
};

// The GUI's look of a button: two frames, each with a "Label", drawing the aspects
// "Normal|Normal|Normal" (labels shown) and "MouseOn|Normal|Normal" (labels hidden); a template
// holding it that declares the button's variables; and an instance bound to it by hand, as the
// compositor binds one, and unfolded.
template <typename K>
struct Button {
  typedef typename K::Element E;
  // Builds from the inside out: the look with its variables and frames, then the template that
  // holds it, then the instance. bind comes last because it needs both m_template and m_look.
  Button() {
    m_look = zor_createObject<typename K::Look>();
    // Declared before the frames are added, since addFrame gives its new aspect a value for both
    // "hide" and "id". The path matches a label by name, not by frame.
    VariableDescriptor* hide = declareFlag("hide", "nodes[Label].hidden");
    EXPECT_TRUE(m_look->pushBackVariableDescriptor(hide));
    hide->release();
    // Has no propagation path, so unlike "hide" its value is not written into any element.
    VariableDescriptor* id = declare<GUID_t>("id", {});
    EXPECT_TRUE(m_look->pushBackVariableDescriptor(id));
    id->release();
    m_normal = addFrame("normalFrame", "Normal", FALSE);
    m_mouseOn = addFrame("mouseOnFrame", "MouseOn", TRUE);
    m_template = zor_createObject<typename K::Template>();
    m_template->setContent(m_look);
    // The declarations differ in what they exercise: "width" has two paths, "widthAlias" repeats
    // the first of them so that two variables write one field, "identity" has a GUID type that
    // feedback does not support, and "scratch" is temporary so that its value stays out of
    // documents.
    for (VariableDescriptor* descriptor :
         {declare<float>("width", {"solvedRect.width", "nodes[Label].solvedRect.width"}),
          declare<float>("widthAlias", {"solvedRect.width"}), declareFlag("labelHidden", "nodes[Label].hidden"),
          declare<String>("tag", {"nodes[Label].shortcutDepartureTargetName"}),
          declare<uint32_t>("PageIndex", {"nodes[Label].shortcutDepartureTargetIndex"}),
          declare<GUID_t>("identity", {"aspects[Normal|Normal|Normal].id"}), declare<float>("scratch", {"solvedRect.x"}, TRUE)}) {
      // The template keeps its own reference to the descriptor, so the one from declare is given
      // up right after the insertion.
      EXPECT_TRUE(m_template->insertVariableDescriptor(descriptor));
      descriptor->release();
    }
    m_instance = zor_createObject<typename K::Instance>();
    bind(m_instance);
  }
  // Releases the three objects the constructor created. The frames are not released here, because
  // addFrame has already given up its references and the look holds them.
  ~Button() {
    m_instance->release();
    m_template->release();
    m_look->release();
  }
  // A copy would hold the same three pointers and release them a second time, so copying is ruled
  // out.
  Button(const Button&) = delete;
  Button& operator=(const Button&) = delete;

  // Adds a frame with its label, and an aspect that draws that frame. The frame joins the look
  // before the aspect names it by GUID, and the aspect joins the look before its variables are
  // set. The pointer returned is borrowed: it stays valid only while the look holds the frame.
  E* addFrame(const char* p_name, const char* p_action, bool_t p_hide) {
    E* frame = element(p_name);
    E* label = element("Label");
    EXPECT_TRUE(frame->pushBack(label));
    label->release();
    EXPECT_TRUE(m_look->pushBack(frame));
    IElementAspect* aspect = zor_createObject<IElementAspect>();
    // Only the action is set. Feature and state stay "Normal", so "MouseOn" gives the aspect drawn
    // as "MouseOn|Normal|Normal", with the action first.
    aspect->setAction(String(p_action));
    aspect->pushBackElementLayer(frame->getGUID());
    EXPECT_TRUE(m_look->pushBackAspect(aspect));
    EXPECT_TRUE(aspect->setAspectVariableValueBool(String("hide"), p_hide));
    EXPECT_TRUE(aspect->setAspectVariableValueGUID(String("id"), frame->getGUID()));
    aspect->release();
    frame->release();
    return frame;
  }
  // The element comes with one reference, which the caller must release even after adding it to a
  // parent.
  static E* element(const char* p_name) {
    E* created = zor_createObject<E>();
    created->setName(String(p_name));
    return created;
  }
  // Binds p_instance to the template and unfolds the content, as the compositor does.
  void bind(typename K::Instance* p_instance) {
    // The reference gets the object together with its GUID; the GUID is what clones and documents
    // carry on.
    p_instance->getMutableReference().refObject(m_template, m_template->getGUID());
    // Marks the reference as resolved. While it is dirty the instance refuses values and gives no
    // feedback, so leaving this out would make the setters fail.
    p_instance->getMutableReference().setDirty(FALSE);
    // A molded instance ends up with a clone of the look, one that is not molded with m_look
    // itself. A test that wants the shared look must therefore call setMoldedAspect(FALSE) before
    // bind.
    p_instance->setUnfoldedAspect(m_look);
    // Pushes the values the instance already stores into the new look. An instance read from a
    // document has its values before it has a look, and this is where they arrive.
    p_instance->updateUnfoldedAspect();
  }
  // Borrowed from the instance, so callers must not release it. Null when the instance has no
  // unfolded aspect or one of another class.
  typename K::Look* unfolded() const { return dynamic_cast<typename K::Look*>(m_instance->getUnfoldedAspect()); }
  // The labels of the unfolded clone, in document order.
  std::vector<E*> labels() const {
    // Entry 0 is the label under "normalFrame" and entry 1 the one under "mouseOnFrame"; tests
    // index by that. The instance must be unfolded already, since the clone is searched without a
    // null check.
    std::vector<E*> found;
    for (const char* frame : {"normalFrame", "mouseOnFrame"}) {
      IElement* clone = unfolded()->findByNameAndIndex(String(frame), kAny, FALSE);
      found.push_back(dynamic_cast<E*>(clone->findByNameAndIndex(String("Label"), kAny, FALSE)));
    }
    return found;
  }

  typename K::Look* m_look = nullptr;
  // Borrowed frames of the original look, not of the unfolded clone; they live as long as m_look
  // does.
  E* m_normal = nullptr;
  E* m_mouseOn = nullptr;
  typename K::Template* m_template = nullptr;
  typename K::Instance* m_instance = nullptr;
};

typedef Button<Flat<float>> FlatButton;

// A widget: it sets "PageIndex" itself on every update, so the value is never stored.
class PagedWidget : public WInstanceElement2D<float> {
 public:
  PagedWidget() { initObjectInterface(); }
  // Answering TRUE marks the value as transient: it still reaches the unfolded aspect but is left
  // out of the stored variables. Any other name gets FALSE and is stored as usual.
  bool_t setFeedbackValue(const String& p_name) override { return p_name == String("PageIndex"); }
};

// A container-view item that notes each selection handed to it and answers as told.
class NotingViewItem : public zor_core_test::RecordingFake<IViewItem<float>> {
 public:
  bool_t setSelectedAspectFeature(const String& p_value) override { return note("feature", p_value); }
  bool_t setSelectedAspectState(const String& p_value) override { return note("state", p_value); }
  bool_t setSelectedAspectAction(const String& p_value) override { return note("action", p_value); }

  // One "which=value" entry for each call, in call order, so a test can check both the names and
  // their sequence.
  std::vector<std::string> m_selections;
  // What the three setters return. Set it to FALSE to play an item that refuses.
  bool_t m_answer = TRUE;

 private:
  // Notes the call before answering, so a selection the item refuses is in the list too.
  bool_t note(const char* p_which, const String& p_value) {
    m_selections.push_back(std::string(p_which) + "=" + text(p_value));
    return m_answer;
  }
};

// The helpers below are static and keep no state; each test makes its own Button.
class InstanceElementTest : public zor_project_test::ProjectTest {
 protected:
  // Returns the root with one reference for the caller, or null when the document does not read or
  // its root is not an I. In the second case the object is released here, because the caller sees
  // only null and could not release it.
  template <typename I>
  static I* read(const ObjectFormat& p_format, const std::string& p_bytes) {
    IObject* object = readDocument(p_format.m_deserializer, p_bytes);
    I* read = object != nullptr ? dynamic_cast<I*>(object) : nullptr;
    if (read == nullptr && object != nullptr) {
      object->release();
    }
    return read;
  }
  // Lists the keys in the map's own iteration order, which is the order the tests compare. The map
  // must not be null, so a test has to store a value before calling this.
  static std::vector<std::string> namesOf(const AspectVariablesByName* p_variables) {
    std::vector<std::string> names;
    for (auto it = p_variables->beginConst(); it != p_variables->endConst(); ++it) {
      names.push_back(text(it->m_first));
    }
    return names;
  }
  // Reads the same field that the "solvedRect.width" paths write, which makes it the probe for
  // whether a "width" value arrived.
  static float width(IElement2D<float>* p_element) {
    return p_element->getElement2DReserved()->getSolvedRect().width;
  }
};

TEST_F(InstanceElementTest, ANewInstanceWritesItsDefaultsWithTheKeysInOrder) {
  IInstanceElement2D<float>* fresh = zor_createObject<IInstanceElement2D<float>>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(text(fresh->getClassName()), "InstanceElement2D{float}");
  // With no template resolved yet the reference counts as dirty, and both setter calls below are
  // refused.
  EXPECT_TRUE(fresh->getReference().isDirty());
  EXPECT_TRUE(fresh->isMoldedAspect());
  EXPECT_EQ(fresh->getAspectVariables(TRUE), nullptr);
  EXPECT_EQ(fresh->getUnfoldedAspect(), nullptr);
  EXPECT_FALSE(fresh->setAspectVariableValueFloat(String("width"), 1.0f));
  EXPECT_FALSE(fresh->setSelectedAspectFeature(String("Normal")));
  // The run-time counts stop at zero.
  EXPECT_EQ(fresh->unlockAspectUpdate(), 0u);
  // The unlock at zero above left no debt behind: two locks count to 2, one unlock brings that to
  // 1, and the instance is still locked.
  fresh->lockAspectUpdate();
  fresh->lockAspectUpdate();
  EXPECT_EQ(fresh->unlockAspectUpdate(), 1u);
  EXPECT_TRUE(fresh->isAspectUpdateLocked());
  // The count goes to 1 here; the first end returns 0 and the second stays at 0 instead of
  // wrapping around.
  fresh->beginSkipUnchanged();
  EXPECT_EQ(fresh->endSkipUnchanged(), 0u);
  EXPECT_EQ(fresh->endSkipUnchanged(), 0u);
  EXPECT_FALSE(fresh->isSkipUnchanged());

  const std::string xml = writeDocument("XmlSerializer", fresh);
  // The molded flag is an attribute of the record, the other keys its elements, in order.
  const size_t record = xml.find("InstanceElement2D{float}");
  ASSERT_NE(record, std::string::npos) << xml;
  const size_t molded = xml.find("moldedAspect=\"TRUE\"", record);
  ASSERT_NE(molded, std::string::npos) << xml;
  // The next '>' after the class name closes the record's opening tag, so finding the flag before
  // it proves that it is an attribute and not a child element.
  EXPECT_LT(molded, xml.find('>', record)) << xml;
  // Works as a cursor: each key is searched for just past the start of the previous match, so a
  // key written out of order is not found and the test stops there.
  size_t position = molded;
  for (const char* key : {"<reference guidRef=\"\"", "<selectedAspectFeature> \"Normal\" <",
                          "<selectedAspectState> \"Normal\" <", "<selectedAspectAction> \"Normal\" <",
                          "<aspectVariables />"}) {
    const size_t found = xml.find(key, position);
    ASSERT_NE(found, std::string::npos) << key << "\n" << xml;
    position = found + 1;
  }
  const std::string json = writeDocument("JsonSerializer", fresh);
  // The key is written even though the instance has no variables.
  EXPECT_TRUE(contains(json, "\"aspectVariables\"")) << json;
  fresh->release();
}

TEST_F(InstanceElementTest, AValueIsCheckedAgainstTheBoundTemplateAndPushedAlongEveryPath) {
  FlatButton button;
  IInstanceElement2D<float>* instance = button.m_instance;
  // While the reference waits to be resolved nothing is taken.
  instance->getMutableReference().setDirty(TRUE);
  EXPECT_FALSE(instance->setAspectVariableValueFloat(String("width"), 4.0f));
  instance->getMutableReference().setDirty(FALSE);
  // A refused value does not create the map either, so it is null here rather than empty.
  EXPECT_EQ(instance->getAspectVariables(FALSE), nullptr);
  EXPECT_FALSE(instance->setAspectVariableValueFloat(String("undeclared"), 4.0f));
  // The type must match the declaration exactly: "width" is declared as float, and a double of the
  // same value is refused, not converted.
  EXPECT_FALSE(instance->setAspectVariableValueDouble(String("width"), 4.0));
  EXPECT_FALSE(instance->setAspectVariableValue(String("width"), nullptr));
  EXPECT_EQ(instance->getAspectVariables(FALSE), nullptr);

  // One call writes three fields: the root's width through the first path, and the width of the
  // label in each of the two frames through the second.
  ASSERT_TRUE(instance->setAspectVariableValueFloat(String("width"), 4.0f));
  EXPECT_EQ(width(button.unfolded()), 4.0f);
  for (IElement2D<float>* label : button.labels()) {
    EXPECT_EQ(width(label), 4.0f);
  }
  ASSERT_TRUE(instance->setAspectVariableValueBool(String("labelHidden"), TRUE));
  ASSERT_TRUE(instance->setAspectVariableValueString(String("tag"), String("ok")));
  for (IElement2D<float>* label : button.labels()) {
    EXPECT_TRUE(label->isHidden(TRUE));
    EXPECT_EQ(text(label->getShortcutDepartureTargetName()), "ok");
  }
  // The template's own content is never written.
  EXPECT_EQ(width(button.m_look), 0.0f);
  EXPECT_FALSE(button.m_normal->isHidden(TRUE));
  // The names come in the order they were set. Sorting would put "labelHidden" first, so this also
  // shows that the map is not alphabetical.
  EXPECT_EQ(namesOf(instance->getAspectVariables(FALSE)), (std::vector<std::string>{"width", "labelHidden", "tag"}));
}

TEST_F(InstanceElementTest, TheTypedSettersMakeAValueOfTheirTypeAndOwnOnlyTheOwnedObject) {
  FlatButton button;
  IInstanceElement2D<float>* instance = button.m_instance;
  IObject* object = FlatButton::element("held");
  String* shared = new String("shared");
  // One row for each typed setter: the variable's name, its declaration with one reference to give
  // up, and a call that sets it and returns the setter's answer.
  struct Case {
    const char* m_name;
    VariableDescriptor* m_descriptor;
    std::function<bool_t()> m_set;
  };
  // The declarations have no paths, so the values are stored without being written into the look,
  // and types that fit no element field can be tried.
  const Case cases[] = {
      {"int8", declare<int8_t>("int8", {}), [&] { return instance->setAspectVariableValueInt8(String("int8"), -3); }},
      {"uint64", declare<uint64_t>("uint64", {}),
       [&] { return instance->setAspectVariableValueUInt64(String("uint64"), 1ull << 40); }},
      {"vector", declare<Vector2<float>>("vector", {}),
       [&] { return instance->setAspectVariableValueVector2Float(String("vector"), Vector2<float>(1, 2)); }},
      {"matrix", declare<Matrix3x3<double>>("matrix", {}),
       [&] { return instance->setAspectVariableValueMatrix3x3Double(String("matrix"), Matrix3x3<double>()); }},
      {"extRect", declare<ExtRect<float>>("extRect", {}),
       [&] { return instance->setAspectVariableValueExtRectFloat(String("extRect"), ExtRect<float>()); }},
      {"color", declare<ColorRGBA<float>>("color", {}),
       [&] { return instance->setAspectVariableValueColorRGBAFloat(String("color"), ColorRGBA<float>()); }},
      {"guid", declare<GUID_t>("guid", {}),
       [&] { return instance->setAspectVariableValueGUID(String("guid"), object->getGUID()); }},
      {"text", declare<String*>("text", {}),
       [&] { return instance->setAspectVariableValueStringRef(String("text"), shared); }},
      {"borrowed", declare<IObject*>("borrowed", {}),
       [&] { return instance->setAspectVariableValueObjectRef(String("borrowed"), object); }},
      {"owned", declare<IObject*>("owned", {}),
       [&] { return instance->setAspectVariableValueOwnedObjectRef(String("owned"), object); }},
      {"link", declare<ObjectGUIDReference>("link", {}),
       [&] { return instance->setAspectVariableValueObjectGUIDReference(String("link"), ObjectGUIDReference()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    ASSERT_TRUE(button.m_template->insertVariableDescriptor(c.m_descriptor));
    // The descriptor is still read a few lines below. That works because the template holds it
    // after the insertion.
    c.m_descriptor->release();
    ASSERT_TRUE(c.m_set());
    auto stored = instance->getAspectVariables(FALSE)->findConst(String(c.m_name));
    ASSERT_NE(stored, instance->getAspectVariables(FALSE)->endConst());
    // Checks that the setter made a value of the declared type and gave it the variable's name.
    EXPECT_EQ(stored->m_second->getValue()->getType(), c.m_descriptor->getType());
    EXPECT_EQ(text(stored->m_second->getValue()->getName()), c.m_name);
  }
  // The same object was passed to both setters; only the value made by the owning one reports that
  // it is not borrowed.
  EXPECT_TRUE(instance->getAspectVariables(FALSE)->findConst(String("borrowed"))->m_second->getValue()->isBorrowedObject());
  EXPECT_FALSE(instance->getAspectVariables(FALSE)->findConst(String("owned"))->m_second->getValue()->isBorrowedObject());
  // The test gives up its own references last, after the stored values have been checked.
  shared->release();
  object->release();
}

TEST_F(InstanceElementTest, AVariableSetAgainMovesToTheEndAndTheLastOneWritingAPathWins) {
  FlatButton button;
  IInstanceElement2D<float>* instance = button.m_instance;
  ASSERT_TRUE(instance->setAspectVariableValueFloat(String("width"), 1.0f));
  ASSERT_TRUE(instance->setAspectVariableValueFloat(String("widthAlias"), 2.0f));
  // Setting "width" a second time takes it out of its first place and puts it after "widthAlias",
  // instead of changing the value where it stood.
  ASSERT_TRUE(instance->setAspectVariableValueFloat(String("width"), 3.0f));
  // With TRUE the map comes with a reference that must be released, as is done below; with FALSE
  // it is only borrowed.
  AspectVariablesByName* variables = instance->getAspectVariables(TRUE);
  ASSERT_NE(variables, nullptr);
  EXPECT_EQ(namesOf(variables), (std::vector<std::string>{"widthAlias", "width"}));
  variables->release();
  // Clears the field directly so that the 3 can come only from the update. That pushes
  // "widthAlias" with 2 first and "width" with 3 after it; had "width" kept its first place, the
  // result would be 2.
  button.unfolded()->getElement2DReserved()->getMutableSolvedRect().width = 0.0f;
  instance->updateUnfoldedAspect();
  EXPECT_EQ(width(button.unfolded()), 3.0f);
}

TEST_F(InstanceElementTest, ATransientValueReachesTheUnfoldedAspectButIsNeverStored) {
  FlatButton button;
  PagedWidget* widget = new PagedWidget();
  // The widget shares the button's template but gets a look of its own, so the button's instance
  // is not touched.
  button.bind(widget);
  ASSERT_TRUE(widget->setAspectVariableValueUInt32(String("PageIndex"), 7u));
  ASSERT_TRUE(widget->setAspectVariableValueFloat(String("width"), 2.0f));
  IMultiAspectElement2D<float>* unfolded = dynamic_cast<IMultiAspectElement2D<float>*>(widget->getUnfoldedAspect());
  ASSERT_NE(unfolded, nullptr);
  // A label sits below a frame, not directly below the look, hence the deep search.
  IElement* label = unfolded->findByNameAndIndex(String("Label"), kAny, TRUE);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getShortcutDepartureTargetIndex(), 7u);
  // Both setters returned TRUE, yet only "width" is in the map: the TRUE for "PageIndex" means
  // taken, not stored.
  EXPECT_EQ(namesOf(widget->getAspectVariables(FALSE)), (std::vector<std::string>{"width"}));
  EXPECT_FALSE(contains(writeDocument("XmlSerializer", widget), "PageIndex"));
  // A widget's unfolded aspect hangs under the widget, not under the inner element.
  ITreeNodeListOfObjects* parent = unfolded->getParent(1);
  // The two pointers have different static types, so both are converted to IObject before they are
  // compared.
  EXPECT_EQ(static_cast<IObject*>(parent), static_cast<IObject*>(widget));
  // getParent hands out a reference, which has to be given back.
  if (parent != nullptr) {
    parent->release();
  }
  widget->release();
}

TEST_F(InstanceElementTest, TheSelectionGoesToTheLookAndARefusedNameChangesNothing) {
  FlatButton button;
  IInstanceElement2D<float>* instance = button.m_instance;
  EXPECT_TRUE(instance->setSelectedAspectAction(String("MouseOn")));
  EXPECT_EQ(text(instance->getSelectedAspectAction()), "MouseOn");
  EXPECT_EQ(text(button.unfolded()->getSelectedAspectAction()), "MouseOn");
  // Entry 1 is the label in the frame drawn for "MouseOn", whose aspect sets "hide" to TRUE.
  EXPECT_TRUE(button.labels()[1]->isHidden(TRUE));
  // No aspect has the action "Click", so the call fails and the earlier selection stands in the
  // instance.
  EXPECT_FALSE(instance->setSelectedAspectAction(String("Click")));
  EXPECT_EQ(text(instance->getSelectedAspectAction()), "MouseOn");
  EXPECT_FALSE(instance->setSelectedAspectFeature(String("Disabled")));
  EXPECT_EQ(text(instance->getSelectedAspectFeature()), "Normal");

  // A fresh unfolding gets the stored selection; a name the look lacks falls back to "Normal"
  // there while the instance keeps it.
  IInstanceElement2D<float>* other = zor_createObject<IInstanceElement2D<float>>();
  // Without a look even "Normal" is refused.
  ASSERT_TRUE(other->setSelectedAspectFeature(String("Normal")) == FALSE);
  IInstanceElement2D<float>* copy = dynamic_cast<IInstanceElement2D<float>*>(instance->clone());
  ASSERT_NE(copy, nullptr);
  // A clone takes over the template's GUID and the selection but not the unfolded aspect. Its
  // reference is dirty again, so it has to be bound before it accepts values.
  EXPECT_EQ(copy->getUnfoldedAspect(), nullptr);
  EXPECT_TRUE(copy->getReference().isDirty());
  EXPECT_TRUE(copy->getReference().getGUID() == button.m_template->getGUID());
  EXPECT_EQ(text(copy->getSelectedAspectAction()), "MouseOn");
  button.bind(copy);
  IMultiAspectElement2D<float>* look = dynamic_cast<IMultiAspectElement2D<float>*>(copy->getUnfoldedAspect());
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(text(look->getSelectedAspectAction()), "MouseOn");
  EXPECT_TRUE(look->isUnfoldedAspect());
  copy->release();
  other->release();

  // A shared aspect takes values into the map but is never written nor switched.
  IInstanceElement2D<float>* shared = zor_createObject<IInstanceElement2D<float>>();
  // Must come before bind, which decides there whether the instance gets a clone or the look
  // itself.
  shared->setMoldedAspect(FALSE);
  button.bind(shared);
  EXPECT_EQ(shared->getUnfoldedAspect(), static_cast<IElement2D<float>*>(button.m_look));
  EXPECT_TRUE(shared->setAspectVariableValueFloat(String("width"), 9.0f));
  // The value was accepted, but writing it would change the look shared through the template, so
  // the field stays at 0.
  EXPECT_EQ(width(button.m_look), 0.0f);
  EXPECT_FALSE(shared->setSelectedAspectAction(String("MouseOn")));
  shared->release();
}

TEST_F(InstanceElementTest, TheSelectionAmongSiblingsReachesEveryInstanceAndNeedsAParent) {
  FlatButton button;
  IElement2D<float>* bar = FlatButton::element("bar");
  IInstanceElement2D<float>* options[3];
  for (int i = 0; i < 3; ++i) {
    options[i] = zor_createObject<IInstanceElement2D<float>>();
    // The last one has no look: it refuses every name.
    if (i != 2) {
      // Both options are bound to the same template, but each unfolds its own clone and can
      // therefore show a different action.
      button.bind(options[i]);
    }
    EXPECT_TRUE(bar->pushBack(options[i]));
  }
  // A sibling that is not an instance element; the selection among siblings has to pass over it.
  IElement2D<float>* plain = FlatButton::element("plain");
  EXPECT_TRUE(bar->pushBack(plain));
  plain->release();
  // The first name goes to the element called and the second to its sibling instances. The answer
  // is TRUE although the last option, having no look, refuses its name.
  EXPECT_TRUE(options[1]->setSelectedAspectActionAmongSiblings(String("MouseOn"), String("Normal")));
  EXPECT_EQ(text(options[0]->getSelectedAspectAction()), "Normal");
  EXPECT_EQ(text(options[1]->getSelectedAspectAction()), "MouseOn");
  EXPECT_TRUE(options[0]->setSelectedAspectActionAmongSiblings(String("MouseOn"), String("Normal")));
  EXPECT_EQ(text(options[0]->getSelectedAspectAction()), "MouseOn");
  EXPECT_EQ(text(options[1]->getSelectedAspectAction()), "Normal");
  EXPECT_EQ(text(options[2]->getSelectedAspectAction()), "Normal");
  bar->release();
  // Adding the options to the bar left the creating references with the test, so they are released
  // separately from the bar.
  for (IInstanceElement2D<float>* option : options) {
    option->release();
  }
  IInstanceElement2D<float>* alone = zor_createObject<IInstanceElement2D<float>>();
  // There is no parent to take siblings from, so the call fails.
  EXPECT_FALSE(alone->setSelectedAspectActionAmongSiblings(String("MouseOn"), String("Normal")));
  alone->release();
}

// The item hears the selection the element ended with (the look's own name), never a refused
// one, and its answer is the element's; the element holds one reference, never copied.
TEST_F(InstanceElementTest, TheSelectionTakenIsHandedToTheViewItemWhoseAnswerIsTheElements) {
  FlatButton button;
  IInstanceElement2D<float>* instance = button.m_instance;
  InstanceElement2DReserved<float>* companion = instance->getInstanceElement2DReserved();
  NotingViewItem* item = new NotingViewItem();
  // Taken as a baseline so that the checks compare differences and do not depend on the count a
  // new item starts with.
  const uint32_t alone = item->getRefCount();
  companion->setViewItem(item);
  EXPECT_EQ(item->getRefCount(), alone + 1);
  EXPECT_EQ(companion->getViewItem(FALSE), static_cast<IViewItem<float>*>(item));

  EXPECT_TRUE(instance->setSelectedAspectAction(String("MouseOn")));
  EXPECT_FALSE(instance->setSelectedAspectAction(String("Click")));
  EXPECT_TRUE(instance->setSelectedAspectState(String("Normal")));
  EXPECT_TRUE(instance->setSelectedAspectFeature(String("Normal")));
  // The refused "Click" leaves no entry: the item is called only after the look has taken a name.
  EXPECT_EQ(item->m_selections,
            (std::vector<std::string>{"action=MouseOn", "state=Normal", "feature=Normal"}));
  item->m_answer = FALSE;
  // The item's refusal becomes the answer, but the selection is not rolled back: "Normal" is in
  // place and the item has noted it.
  EXPECT_FALSE(instance->setSelectedAspectAction(String("Normal")));
  EXPECT_EQ(text(instance->getSelectedAspectAction()), "Normal");
  EXPECT_EQ(item->m_selections.back(), "action=Normal");

  IInstanceElement2D<float>* copy = dynamic_cast<IInstanceElement2D<float>*>(instance->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getInstanceElement2DReserved()->getViewItem(FALSE), nullptr);
  copy->release();
  // Setting null gives up the element's reference, so the count returns to the baseline.
  companion->setViewItem(nullptr);
  EXPECT_EQ(item->getRefCount(), alone);
  item->release();
}

TEST_F(InstanceElementTest, AFeedbackValueIsTakenFromTheFirstPathAndResetOnlyWhenAsked) {
  FlatButton button;
  IInstanceElement2D<float>* instance = button.m_instance;
  // Written straight into the clone, past the setters, so a result of 5 must have been read from
  // the unfolded aspect. The labels keep width 0, which shows that the second path is not the one
  // read.
  button.unfolded()->getElement2DReserved()->getMutableSolvedRect().width = 5.0f;
  VariableValue* kept = instance->getFeedbackValue(String("width"), FALSE);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->getValueFloat(), 5.0f);
  EXPECT_EQ(text(kept->getName()), "width");
  kept->release();
  // The call before did not reset, so this one still reads 5. It does reset, and the next call
  // reads 0.
  VariableValue* taken = instance->getFeedbackValue(String("width"), TRUE);
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->getValueFloat(), 5.0f);
  taken->release();
  VariableValue* again = instance->getFeedbackValue(String("width"), TRUE);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->getValueFloat(), 0.0f);
  again->release();

  VariableValue* identity = nullptr;
  // A GUID variable has no feedback: the call returns null and logs a warning, which is captured
  // here to be checked.
  const std::string log = captureStdout([&] { identity = instance->getFeedbackValue(String("identity"), TRUE); });
  EXPECT_EQ(identity, nullptr);
  EXPECT_TRUE(contains(log, "WARN")) << log;
  EXPECT_TRUE(contains(log, "Unsupported variable type:75")) << log;
  EXPECT_EQ(instance->getFeedbackValue(String("undeclared"), TRUE), nullptr);
  instance->getMutableReference().setDirty(TRUE);
  EXPECT_EQ(instance->getFeedbackValue(String("width"), FALSE), nullptr);
}

TEST_F(InstanceElementTest, AResetTextFeedbackHandsItsReferenceOverAndLeavesTheFieldEmpty) {
  String* field = new String("typed");
  // Refers to the pointer variable itself and not just to the text, which lets the reset set field
  // to null.
  VariableReference* reference = new VariableReference(VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE, &field);
  VariableValue* value = zor_takeFeedbackValue(String("text"), reference, TRUE);
  reference->release();
  ASSERT_NE(value, nullptr);
  // The string's single reference has moved into the value, so the test must not release the
  // string through field.
  EXPECT_EQ(field, nullptr);
  ASSERT_NE(value->getValueStringRef(), nullptr);
  EXPECT_EQ(text(*value->getValueStringRef()), "typed");
  // The value holds the last reference: the leak check of the sanitized run sees none left.
  value->release();
}

TEST_F(InstanceElementTest, ThreeStoredVariablesSurviveEveryFormatBeforeAndAfterUnfolding) {
  FlatButton button;
  IInstanceElement2D<float>* instance = button.m_instance;
  ASSERT_TRUE(instance->setAspectVariableValueFloat(String("width"), 6.0f));
  ASSERT_TRUE(instance->setAspectVariableValueBool(String("labelHidden"), TRUE));
  ASSERT_TRUE(instance->setAspectVariableValueString(String("tag"), String("go")));
  // A temporary declaration's value is not part of the document.
  ASSERT_TRUE(instance->setAspectVariableValueFloat(String("scratch"), 1.0f));
  ASSERT_TRUE(instance->setSelectedAspectAction(String("MouseOn")));
  zor_widget_test::writeWidgetSeeds(instance, "instance2d");
  // The order of setting, without "scratch", although its setter returned TRUE.
  const std::vector<std::string> stored{"width", "labelHidden", "tag"};
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    const std::string bytes = writeDocument(format.m_serializer, instance);
    IInstanceElement2D<float>* back = read<IInstanceElement2D<float>>(format, bytes);
    ASSERT_NE(back, nullptr);
    // The document brings back the template's GUID but no resolved template, so the reference
    // waits just as it does after clone.
    EXPECT_TRUE(back->getReference().isDirty());
    EXPECT_TRUE(back->getReference().getGUID() == button.m_template->getGUID());
    EXPECT_EQ(text(back->getSelectedAspectAction()), "MouseOn");
    ASSERT_NE(back->getAspectVariables(FALSE), nullptr);
    EXPECT_EQ(namesOf(back->getAspectVariables(FALSE)), stored);
    // Writing the read object must give the same bytes, which covers the parts of the record that
    // have no check of their own here.
    EXPECT_EQ(writeDocument(format.m_serializer, back), bytes);
    // Unfolded, the read values find their declarations by name and reach the look.
    button.bind(back);
    IMultiAspectElement2D<float>* look = dynamic_cast<IMultiAspectElement2D<float>*>(back->getUnfoldedAspect());
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(width(look), 6.0f);
    EXPECT_EQ(text(look->getSelectedAspectAction()), "MouseOn");
    EXPECT_EQ(namesOf(back->getAspectVariables(FALSE)), stored);
    // Binding and unfolding add nothing to the document: the bytes match those written before the
    // look existed.
    EXPECT_EQ(writeDocument(format.m_serializer, back), bytes);
    back->release();
  }
}

// Writes and reads both the template and the instance in all four formats for one choice of
// dimension and number type. It returns void because the ASSERT macros need that, and a fatal
// failure leaves only this call, not the test that made it. A null p_seed skips the seed files.
template <typename K>
void roundTripsBound(const char* p_seed) {
  Button<K> button;
  ASSERT_TRUE(button.m_instance->setAspectVariableValueBool(String("labelHidden"), TRUE));
  ASSERT_TRUE(button.m_instance->setSelectedAspectAction(String("MouseOn")));
  if (p_seed != nullptr) {
    zor_widget_test::writeWidgetSeeds(button.m_instance, p_seed);
  }
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    for (IObject* object : std::initializer_list<IObject*>{button.m_template, button.m_instance}) {
      const std::string bytes = writeDocument(format.m_serializer, object);
      IObject* back = readDocument(format.m_deserializer, bytes);
      ASSERT_NE(back, nullptr);
      EXPECT_EQ(text(back->getClassName()), text(object->getClassName()));
      // Comparing the rewritten bytes checks any class without knowing its fields, so one loop
      // serves both objects.
      EXPECT_EQ(writeDocument(format.m_serializer, back), bytes);
      back->release();
    }
  }
}

TEST_F(InstanceElementTest, TheButtonsTemplateAndInstanceRoundTripInBothInstancesIn2DAnd3D) {
  roundTripsBound<Flat<float>>(nullptr);
  roundTripsBound<Flat<double>>("instance2d_double");
  roundTripsBound<Solid<float>>("instance3d");
  roundTripsBound<Solid<double>>(nullptr);
}

TEST_F(InstanceElementTest, TheTemplateGUIDIsCollectedAndReplacedAndTheUnfoldedAspectSearched) {
  FlatButton button;
  IInstanceElement2D<float>* instance = button.m_instance;
  HashMultiSet<String, GUID_t> found;
  instance->collectResourceGUIDReferences(TRUE, found);
  EXPECT_TRUE(found.check(String("Templates"), button.m_template->getGUID()));
  // A map that lacks the template's GUID must leave the reference as it was, still resolved.
  HashMap<GUID_t, GUID_t> unrelated;
  instance->replaceGUIDsWhereAvailable(TRUE, unrelated);
  EXPECT_FALSE(instance->getReference().isDirty());
  HashMap<GUID_t, GUID_t> moved;
  GUID_t next;
  next.m_bytes[0] = 9;
  // Maps the template's GUID to the new one. The replacement makes the reference dirty, because
  // the template it was resolved to no longer matches.
  moved.pushBack(button.m_template->getGUID(), next, nullptr);
  instance->replaceGUIDsWhereAvailable(TRUE, moved);
  EXPECT_TRUE(instance->getReference().getGUID() == next);
  EXPECT_TRUE(instance->getReference().isDirty());

  // The search looks into the unfolded aspect once the instance has children of its own.
  IElement2D<float>* child = FlatButton::element("Label");
  EXPECT_TRUE(instance->pushBack(child));
  child->release();
  button.unfolded()->setName(String("look"));
  IListOfObjects* labels = instance->findElementsByNameAndIndexRange(String("Label"), kAny, kAny, TRUE, nullptr);
  ASSERT_NE(labels, nullptr);
  // Three matches: the child just added and the two labels inside the unfolded look.
  EXPECT_EQ(labels->getSize(), 3u);
  labels->release();
  // Finds the unfolded look itself by its name, with the deep search off and with an index range
  // this test never gave it.
  IListOfObjects* look = instance->findElementsByNameAndIndexRange(String("look"), 5, 6, FALSE, nullptr);
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->getSize(), 1u);
  look->release();
}

TEST_F(InstanceElementTest, ADocumentCannotFileAnotherClassAmongTheVariables) {
  FlatButton button;
  ASSERT_TRUE(button.m_instance->setAspectVariableValueFloat(String("width"), 6.0f));
  std::string xml = writeDocument("XmlSerializer", button.m_instance);
  const size_t type = xml.find("\"AspectVariable\"");
  ASSERT_NE(type, std::string::npos) << xml;
  // Changes only the first occurrence, the class name of the single stored variable's record, and
  // leaves the rest of the document valid.
  xml.replace(type, std::string("\"AspectVariable\"").size(), "\"ElementAspect\"");
  IObject* back = nullptr;
  const std::string log = captureStdout([&] { back = readDocument("XmlDeserializer", xml); });
  // The whole document is refused, rather than read with that variable left out.
  EXPECT_EQ(back, nullptr);
  EXPECT_TRUE(contains(log, "ElementAspect")) << log;
  if (back != nullptr) {
    back->release();
  }
}

}  // namespace zor_instance_test
