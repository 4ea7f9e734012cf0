// Multi-aspect elements: filing aspects by key, selecting by the three names and pushing the
// current aspect's values into its layers, the aspect and node paths, the record in every format
// and what a document cannot make the element hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/project/i_element.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_multi_aspect_element_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_core/core_test_support.h"
#include "zor_project/aspects/widget_seeds.h"
#include "zor_project/element/element_test_support.h"
#include "zor_project/project_test_support.h"

namespace zor_multi_aspect_test {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_element_test::addChild;
using zor_element_test::makeElement;
using zor_element_test::OBJECT_FORMATS;
using zor_element_test::ObjectFormat;
using zor_element_test::readDocument;
using zor_element_test::writeDocument;

// The caller owns the returned value and releases it once setVariableValue has returned.
VariableValue* flag(bool_t p_value) { return zor_createBooleanVariableValue(String("hide"), p_value); }

// A look as the GUI builds one: two frames, each drawing one aspect and holding a "Label", the
// aspects "Normal|Normal|Normal" (hide false) and "MouseOn|Normal|Normal" (hide true), and one
// declaration "hide" that feeds the labels' hidden flag.
template <typename I>
struct Look {
  // The normal frame goes in before the mouse-on one, and tests rely on that order: with no aspect
  // selected, "nodes[Label]" answers with the first Label in the tree, which is then the Normal
  // one's.
  Look() {
    m_look = zor_createObject<I>();
    EXPECT_NE(m_look, nullptr);
    VariableDescriptor* hide = zor_createBooleanVariableDescriptor(String("hide"), VariableCategoryEnum(), FALSE,
                                                                    static_cast<const bool_t*>(nullptr));
    // The path names no frame. It is resolved under the layers of whichever aspect is current, so
    // one declaration serves both frames: with MouseOn current, only the Label below
    // "mouseOnFrame" is changed.
    hide->pushBackPropagationPath(String("nodes[Label].hidden"));
    EXPECT_TRUE(m_look->pushBackVariableDescriptor(hide));
    // Drops only the constructor's own reference; the look goes on holding the declaration until
    // removeVariableDescriptor takes it out.
    hide->release();
    m_normal = addFrame("normalFrame", "Normal", FALSE);
    m_mouseOn = addFrame("mouseOnFrame", "MouseOn", TRUE);
  }
  // Only the look is released here. The two frame pointers are borrowed from it and must not be
  // used or released after this.
  ~Look() { m_look->release(); }
  // A copy would hold the same m_look and release it a second time in its destructor.
  Look(const Look&) = delete;
  Look& operator=(const Look&) = delete;

  // Builds one frame with its Label and files the aspect that draws it. Only the action is set, so
  // state and feature keep their "Normal" and the key for "MouseOn" becomes
  // "MouseOn|Normal|Normal". The returned pointer is borrowed: it stays valid as long as the look
  // holds the frame.
  IElement* addFrame(const char* p_name, const char* p_action, bool_t p_hide) {
    IElement* frame = makeElement(p_name);
    addChild(frame, "Label");
    EXPECT_TRUE(m_look->pushBack(frame));
    IElementAspect* aspect = zor_createObject<IElementAspect>();
    aspect->setAction(String(p_action));
    // The layer stores just the frame's GUID. The frame itself is looked up among the look's
    // children when the aspect is selected, which is why the frame has to be a direct child of the
    // look.
    aspect->pushBackElementLayer(frame->getGUID());
    EXPECT_TRUE(m_look->pushBackAspect(aspect));
    // This stores the value in the aspect and pushes nothing: after construction the mouse-on
    // Label is still shown although its aspect says TRUE. The push comes with the selection.
    EXPECT_TRUE(aspect->setAspectVariableValueBool(String("hide"), p_hide));
    aspect->release();
    frame->release();
    return frame;
  }
  // Reads the field that the "hide" declaration feeds, so a test can tell whether a push reached
  // this frame. The result of the search is used unchecked, so the frame must have a child named
  // "Label".
  static bool_t labelHidden(IElement* p_frame) {
    return p_frame->findByNameAndIndex(String("Label"), 0xFFFFFFFEu, FALSE)->isHidden(TRUE);
  }

  // The one owned reference of the struct; the constructor creates it and the destructor gives it
  // back.
  I* m_look = nullptr;
  IElement* m_normal = nullptr;
  IElement* m_mouseOn = nullptr;
};

// Adds two things to the project fixture: a typed read that cannot leak an object of the wrong
// class, and the selection as one string that can be compared with an aspect key.
class MultiAspectElementTest : public zor_project_test::ProjectTest {
 protected:
  // Gives the look as the interface asked for, or null when the read failed or produced another
  // class. The caller has to release only a result that is not null.
  template <typename I>
  static I* read(const ObjectFormat& p_format, const std::string& p_bytes) {
    IObject* object = readDocument(p_format.m_deserializer, p_bytes);
    I* look = object != nullptr ? dynamic_cast<I*>(object) : nullptr;
    // An object that was read but does not have the wanted interface would otherwise be lost,
    // since the caller sees only null.
    if (look == nullptr && object != nullptr) {
      object->release();
    }
    return look;
  }
  static std::string text(const String& p_text) { return std::string(p_text.getData()); }
  // Joins the names in the order of the aspect keys: action, state, feature. It reports the stored
  // names and not the current aspect, so it can read "MouseOn|Normal|Normal" after that aspect has
  // been removed.
  static std::string selection(const IMultiAspectElement2D<float>* p_look) {
    return text(p_look->getSelectedAspectAction()) + "|" + text(p_look->getSelectedAspectState()) + "|" +
           text(p_look->getSelectedAspectFeature());
  }
};

TEST_F(MultiAspectElementTest, AspectsAreFiledOnceByKeyAndANewElementHasNoCurrentAspect) {
  IMultiAspectElement2D<float>* empty = zor_createObject<IMultiAspectElement2D<float>>();
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(text(empty->getClassName()), "MultiAspectElement2D{float}");
  EXPECT_FALSE(empty->pushBackAspect(nullptr));
  // Without a store nothing selects and the names stay.
  EXPECT_FALSE(empty->setSelectedAspectState(String("Check")));
  EXPECT_FALSE(empty->removeAspect(String("Normal|Normal|Normal")));
  EXPECT_EQ(selection(empty), "Normal|Normal|Normal");
  // The three names default to "Normal" on a new element, yet no aspect is current: names and
  // current aspect are separate pieces of state and have to be checked separately.
  EXPECT_EQ(empty->getCurrentAspect(), nullptr);
  EXPECT_EQ(empty->getCurrentAspectElementLayers(), nullptr);
  // Without declarations the element answers with an empty map and not with null, so the size can
  // be asked for directly.
  EXPECT_NE(empty->getVariableDescriptors(), nullptr);
  EXPECT_EQ(empty->getVariableDescriptors()->getSize(), 0u);
  empty->release();

  Look<IMultiAspectElement2D<float>> look;
  IElementAspect* again = zor_createObject<IElementAspect>();
  // The action alone is enough for a clash: with the default state and feature the key is
  // "MouseOn|Normal|Normal", which the look already holds. The refused aspect still belongs to the
  // test, which releases it.
  again->setAction(String("MouseOn"));
  EXPECT_FALSE(look.m_look->pushBackAspect(again));
  again->release();
  // A second declaration of one name is refused; the last one's removal drops the map.
  VariableDescriptor* hide = zor_createBooleanVariableDescriptor(String("hide"), VariableCategoryEnum(), FALSE,
                                                                  static_cast<const bool_t*>(nullptr));
  EXPECT_FALSE(look.m_look->pushBackVariableDescriptor(hide));
  hide->release();
  // Kept for its address only. Removing the last declaration drops this map, so it must not be
  // read after that call.
  AspectVariableDescriptors* shared = look.m_look->getVariableDescriptors();
  EXPECT_TRUE(look.m_look->removeVariableDescriptor(String("hide")));
  EXPECT_FALSE(look.m_look->removeVariableDescriptor(String("hide")));
  EXPECT_NE(look.m_look->getVariableDescriptors(), shared);
  EXPECT_EQ(look.m_look->getVariableDescriptors()->getSize(), 0u);
}

TEST_F(MultiAspectElementTest, SelectingAnActionPushesTheValuesOnceAndAMissingOneKeepsTheSelection) {
  Look<IMultiAspectElement2D<float>> look;
  EXPECT_FALSE(Look<IMultiAspectElement2D<float>>::labelHidden(look.m_mouseOn));
  EXPECT_TRUE(look.m_look->setSelectedAspectAction(String("MouseOn")));
  EXPECT_TRUE(Look<IMultiAspectElement2D<float>>::labelHidden(look.m_mouseOn));
  ASSERT_NE(look.m_look->getCurrentAspectElementLayers(), nullptr);
  // The layer was given nothing but a GUID; after the selection it also holds the frame that the
  // GUID names.
  EXPECT_EQ((*look.m_look->getCurrentAspectElementLayers())[0].getObject(), static_cast<IObject*>(look.m_mouseOn));
  // The aspect that is current already pushes nothing.
  look.m_mouseOn->findByNameAndIndex(String("Label"), 0xFFFFFFFEu, FALSE)->setHidden(FALSE);
  // The Label was shown by hand just before. Selecting the current aspect again succeeds but does
  // not push its TRUE, so the change made by hand survives.
  EXPECT_TRUE(look.m_look->setSelectedAspectAction(String("MouseOn")));
  EXPECT_FALSE(Look<IMultiAspectElement2D<float>>::labelHidden(look.m_mouseOn));
  // "Click|Normal|Normal" is not filed, so the call fails before any of the three names changes.
  EXPECT_FALSE(look.m_look->setSelectedAspectAction(String("Click")));
  EXPECT_EQ(selection(look.m_look), "MouseOn|Normal|Normal");
  // Removing the current aspect clears the current pointer but leaves the names, which from here
  // on name an aspect that is not there.
  EXPECT_TRUE(look.m_look->removeAspect(String("MouseOn|Normal|Normal")));
  EXPECT_EQ(look.m_look->getCurrentAspect(), nullptr);
  EXPECT_EQ(selection(look.m_look), "MouseOn|Normal|Normal");
}

TEST_F(MultiAspectElementTest, ALayerNamingOnlyAGrandchildIsResetAndBindsNothing) {
  Look<IMultiAspectElement2D<float>> look;
  // The Label is a child of the frame and so a grandchild of the look, one level too deep for a
  // layer.
  IElement* grandchild = look.m_normal->findByNameAndIndex(String("Label"), 0xFFFFFFFEu, FALSE);
  IElementAspect* deep = zor_createObject<IElementAspect>();
  deep->setAction(String("Click"));
  deep->pushBackElementLayer(grandchild->getGUID());
  EXPECT_TRUE(look.m_look->pushBackAspect(deep));
  // The selection itself succeeds, because the key is filed; only the binding of the layer comes
  // to nothing.
  EXPECT_TRUE(look.m_look->setSelectedAspectAction(String("Click")));
  EXPECT_EQ(look.m_look->getCurrentAspectElementLayers(), nullptr);
  // The GUID that could not be bound is overwritten with the default one, so the aspect no longer
  // remembers the grandchild.
  EXPECT_TRUE((*deep->getElementLayers())[0].getGUID() == GUID_t());
  EXPECT_EQ((*deep->getElementLayers())[0].getObject(), nullptr);
  deep->release();
}

TEST_F(MultiAspectElementTest, AnAspectPathStoresInEveryMatchAndPushesIntoTheCurrentLayersOnly) {
  Look<IMultiAspectElement2D<float>> look;
  ASSERT_TRUE(look.m_look->setSelectedAspectAction(String("Normal")));
  VariableValue* on = flag(TRUE);
  // The pattern is matched part by part as action, state and feature. Both "Normal|Normal|Normal"
  // and "MouseOn|Normal|Normal" fit and store TRUE, but Normal is current, so only its Label is
  // hidden at once.
  EXPECT_TRUE(look.m_look->setVariableValue(String("aspects[*|*|Normal].hide"), on));
  EXPECT_TRUE(Look<IMultiAspectElement2D<float>>::labelHidden(look.m_normal));
  EXPECT_FALSE(Look<IMultiAspectElement2D<float>>::labelHidden(look.m_mouseOn));
  // No aspect has the action "Click", and a path that matches nothing reports FALSE.
  EXPECT_FALSE(look.m_look->setVariableValue(String("aspects[Click|*|*].hide"), on));
  // Both aspects hold a value of their own: the Normal one reads back through its path.
  VariableReference* reference = look.m_look->getVariableReference(String("aspects[Normal|Normal|Normal].hide"));
  ASSERT_NE(reference, nullptr);
  reference->release();
  // Selecting MouseOn now pushes the value the path stored there.
  EXPECT_TRUE(look.m_look->setSelectedAspectAction(String("MouseOn")));
  EXPECT_TRUE(Look<IMultiAspectElement2D<float>>::labelHidden(look.m_mouseOn));
  on->release();
}

TEST_F(MultiAspectElementTest, ANodeReferenceIsLookedForUnderTheCurrentLayersFirst) {
  typedef Look<IMultiAspectElement2D<float>> L;
  L look;
  // Without a current aspect the element's own tree answers: the first Label, the Normal one's.
  VariableReference* first = look.m_look->getVariableReference(String("nodes[Label].hidden"));
  ASSERT_NE(first, nullptr);
  // The reference writes straight into the Label's own field, so the change shows without any
  // selection.
  EXPECT_TRUE(first->changeValueBool(TRUE));
  first->release();
  EXPECT_TRUE(L::labelHidden(look.m_normal));
  EXPECT_FALSE(L::labelHidden(look.m_mouseOn));
  look.m_normal->findByNameAndIndex(String("Label"), 0xFFFFFFFEu, FALSE)->setHidden(FALSE);
  ASSERT_TRUE(look.m_look->setSelectedAspectAction(String("MouseOn")));
  // Selecting MouseOn has just pushed TRUE into this Label. It is shown again so that the TRUE
  // checked below can come only from the reference.
  look.m_mouseOn->findByNameAndIndex(String("Label"), 0xFFFFFFFEu, FALSE)->setHidden(FALSE);
  VariableReference* current = look.m_look->getVariableReference(String("nodes[Label].hidden"));
  ASSERT_NE(current, nullptr);
  EXPECT_TRUE(current->changeValueBool(TRUE));
  current->release();
  EXPECT_TRUE(L::labelHidden(look.m_mouseOn));
  EXPECT_FALSE(L::labelHidden(look.m_normal));
  // An aspect without a value of its own answers with the field its declaration feeds in the
  // current layers, whichever aspect matched.
  look.m_mouseOn->findByNameAndIndex(String("Label"), 0xFFFFFFFEu, FALSE)->setHidden(FALSE);
  // This aspect is filed without a "hide" value and is never selected, so MouseOn stays current
  // and its Label is the one that the reference below reaches.
  IElementAspect* gray = zor_createObject<IElementAspect>();
  gray->setAction(String("Gray"));
  ASSERT_TRUE(look.m_look->pushBackAspect(gray));
  gray->release();
  VariableReference* fed = look.m_look->getVariableReference(String("aspects[Gray|Normal|Normal].hide"));
  ASSERT_NE(fed, nullptr);
  EXPECT_TRUE(fed->changeValueBool(TRUE));
  fed->release();
  EXPECT_TRUE(L::labelHidden(look.m_mouseOn));
  // A path without a head is the element's own.
  VariableReference* own = look.m_look->getVariableReference(String("hidden"));
  ASSERT_NE(own, nullptr);
  own->release();
  EXPECT_EQ(look.m_look->getVariableReference(String("nodes[Missing].hidden")), nullptr);
}

TEST_F(MultiAspectElementTest, NodeSelectorsReachTheNamedElementsInTheirIndexRange) {
  // A path, and the indices of the children it must hide; an empty list also means that the call
  // must return FALSE.
  struct Case {
    const char* m_path;
    std::vector<uint32_t> m_hidden;
  };
  // Ranges include both ends: "2..4" hides 2, 3 and 4. A missing end is open, so "4.." runs to 5
  // and "..1" starts at 0, and nothing after the comma takes all six. "Item3" finds nothing
  // because the children are all named "Item" and carry the number as their index. An empty
  // selector and the head "node" match nothing either.
  const Case cases[] = {
      {"nodes[Item*,2..4].hidden", {2, 3, 4}}, {"nodes[Item*,4..].hidden", {4, 5}},
      {"nodes[Item*,..1].hidden", {0, 1}},     {"nodes[Item*,3].hidden", {3}},
      {"nodes[Item*,].hidden", {0, 1, 2, 3, 4, 5}}, {"nodes[Item3].hidden", {}},
      {"nodes[].hidden", {}},                  {"node[Item*].hidden", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_path);
    // Each case gets a new element, so flags set by one path cannot count for the next.
    IMultiAspectElement2D<float>* look = zor_createObject<IMultiAspectElement2D<float>>();
    IElement* items[6];
    for (uint32_t i = 0; i < 6; ++i) {
      items[i] = addChild(look, "Item", i);
    }
    VariableValue* on = flag(TRUE);
    // One matching child is enough for TRUE, as with "Item*,3", which hides a single one.
    EXPECT_EQ(look->setVariableValue(String(c.m_path), on), c.m_hidden.empty() ? FALSE : TRUE);
    on->release();
    std::vector<uint32_t> hidden;
    for (uint32_t i = 0; i < 6; ++i) {
      if (items[i]->isHidden(TRUE)) {
        hidden.push_back(i);
      }
    }
    EXPECT_EQ(hidden, c.m_hidden);
    look->release();
  }
}

TEST_F(MultiAspectElementTest, TheSelectionAmongSiblingsFallsBackToNormalAndNeedsAParent) {
  IElement* parent = makeElement("bar");
  IMultiAspectElement2D<float>* buttons[3];
  for (int i = 0; i < 3; ++i) {
    buttons[i] = zor_createObject<IMultiAspectElement2D<float>>();
    for (const char* action : {"Normal", "Click"}) {
      // The third button gets no Click aspect, so it is the one that has to fall back to Normal.
      if (i == 2 && std::string(action) == "Click") {
        continue;
      }
      IElementAspect* aspect = zor_createObject<IElementAspect>();
      aspect->setAction(String(action));
      EXPECT_TRUE(buttons[i]->pushBackAspect(aspect));
      aspect->release();
    }
    EXPECT_TRUE(parent->pushBack(buttons[i]));
  }
  // A sibling that has no aspects at all must not disturb the call.
  addChild(parent, "plain");
  // The first name is for the button itself and the second for its siblings: button 0 takes
  // Normal, button 1 takes Click, and button 2, which lacks Click, takes Normal.
  EXPECT_TRUE(buttons[0]->setSelectedAspectActionAmongSiblings(String("Normal"), String("Click")));
  EXPECT_EQ(selection(buttons[0]), "Normal|Normal|Normal");
  EXPECT_EQ(selection(buttons[1]), "Click|Normal|Normal");
  EXPECT_EQ(selection(buttons[2]), "Normal|Normal|Normal");
  // The names alone prove nothing here, since an untouched button also reads
  // "Normal|Normal|Normal". A current aspect shows that the fallback really selected one.
  EXPECT_NE(buttons[2]->getCurrentAspect(), nullptr);
  // The parent goes first; the buttons outlive it because the test still holds the reference it
  // got when creating each of them.
  parent->release();
  for (IMultiAspectElement2D<float>* button : buttons) {
    button->release();
  }
  IMultiAspectElement2D<float>* alone = zor_createObject<IMultiAspectElement2D<float>>();
  EXPECT_FALSE(alone->setSelectedAspectActionAmongSiblings(String("Click"), String("Normal")));
  alone->release();
}

TEST_F(MultiAspectElementTest, TheLookRoundTripsInEveryFormatAndInstanceKeepingItsSelection) {
  Look<IMultiAspectElement2D<double>> look2D;
  ASSERT_TRUE(look2D.m_look->setSelectedAspectAction(String("MouseOn")));
  // Left without a selection on purpose, so that reading back is covered for a look that was
  // selected and for one that never was.
  Look<IMultiAspectElement3D<float>> look3D;
  Look<IMultiAspectElement2D<float>> seed;
  ASSERT_TRUE(seed.m_look->setSelectedAspectAction(String("MouseOn")));
  zor_widget_test::writeWidgetSeeds(seed.m_look, "look2d");
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    const std::string bytes2D = writeDocument(format.m_serializer, look2D.m_look);
    IMultiAspectElement2D<double>* back2D = read<IMultiAspectElement2D<double>>(format, bytes2D);
    ASSERT_NE(back2D, nullptr);
    EXPECT_EQ(text(back2D->getSelectedAspectAction()), "MouseOn");
    ASSERT_NE(back2D->getCurrentAspect(), nullptr);
    // No selection is made after the read, so the reader itself must have found the current aspect
    // and bound its layers.
    ASSERT_NE(back2D->getCurrentAspectElementLayers(), nullptr);
    EXPECT_EQ(back2D->getVariableDescriptors()->getSize(), 1u);
    // Writing the copy again must give the same bytes, which also covers fields that no check
    // above asks about.
    EXPECT_EQ(writeDocument(format.m_serializer, back2D), bytes2D);
    back2D->release();
    const std::string bytes3D = writeDocument(format.m_serializer, look3D.m_look);
    IMultiAspectElement3D<float>* back3D = read<IMultiAspectElement3D<float>>(format, bytes3D);
    ASSERT_NE(back3D, nullptr);
    // Never selected: the stored "Normal" names the Normal aspect, which becomes current unpushed.
    EXPECT_NE(back3D->getCurrentAspect(), nullptr);
    EXPECT_EQ(writeDocument(format.m_serializer, back3D), bytes3D);
    back3D->release();
  }
}

TEST_F(MultiAspectElementTest, ItsKeysComeInOrderAndASelectionNamingNoAspectReadsBackAsWritten) {
  Look<IMultiAspectElement2D<float>> look;
  const std::string xml = writeDocument("XmlSerializer", look.m_look);
  size_t position = 0;
  // Each search starts just past the previous hit, so a key that is present but comes too early
  // fails the test as well.
  for (const char* key : {"<variableDescriptors", "<aspects", "ListOfObjects", "<selectedAspectFeature",
                          "<selectedAspectState", "<selectedAspectAction"}) {
    const size_t found = xml.find(key, position);
    ASSERT_NE(found, std::string::npos) << key << "\n" << xml;
    position = found + 1;
  }
  // The current aspect is not part of the record; a reader finds it again from the three selected
  // names.
  EXPECT_FALSE(contains(xml, "currentAspect")) << xml;
  // The aspect's own keys, in order.
  position = xml.find("<aspects");
  for (const char* key : {"feature=", "state=", "action=", "<elementLayers", "<aspectVariables"}) {
    const size_t found = xml.find(key, position);
    ASSERT_NE(found, std::string::npos) << key << "\n" << xml;
    position = found + 1;
  }
  // A selection naming no stored aspect.
  IMultiAspectElement2D<float>* other = look.m_look;
  ASSERT_TRUE(other->setSelectedAspectAction(String("MouseOn")));
  ASSERT_TRUE(other->removeAspect(String("MouseOn|Normal|Normal")));
  // Entry 2 of OBJECT_FORMATS has to be the XML one, because it reads what "XmlSerializer" wrote.
  // The tests further down use the same index.
  IMultiAspectElement2D<float>* back = read<IMultiAspectElement2D<float>>(OBJECT_FORMATS[2],
                                                                         writeDocument("XmlSerializer", other));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(selection(back), "MouseOn|Normal|Normal");
  EXPECT_EQ(back->getCurrentAspect(), nullptr);
  EXPECT_EQ(writeDocument("XmlSerializer", back), writeDocument("XmlSerializer", other));
  // The kept names select as they did before the write: the Normal aspect is found again.
  EXPECT_FALSE(back->setSelectedAspectAction(String("Click")));
  ASSERT_TRUE(back->setSelectedAspectAction(String("Normal")));
  EXPECT_NE(back->getCurrentAspect(), nullptr);
  back->release();
}

TEST_F(MultiAspectElementTest, ACloneHasItsOwnAspectsAndDeclarationsButNoSelection) {
  Look<IMultiAspectElement2D<float>> look;
  ASSERT_TRUE(look.m_look->setSelectedAspectAction(String("MouseOn")));
  IObject* object = look.m_look->clone();
  IMultiAspectElement2D<float>* copy = dynamic_cast<IMultiAspectElement2D<float>*>(object);
  ASSERT_NE(copy, nullptr);
  // The source has MouseOn selected, yet the clone starts with the default names and no current
  // aspect, and has to be selected anew.
  EXPECT_EQ(selection(copy), "Normal|Normal|Normal");
  EXPECT_EQ(copy->getCurrentAspect(), nullptr);
  EXPECT_NE(copy->getVariableDescriptors(), look.m_look->getVariableDescriptors());
  EXPECT_EQ(copy->getVariableDescriptors()->getSize(), 1u);
  ASSERT_TRUE(copy->setSelectedAspectAction(String("MouseOn")));
  EXPECT_NE(copy->getCurrentAspect(), look.m_look->getCurrentAspect());
  // The clone's aspect binds the clone's own children.
  ASSERT_NE(copy->getCurrentAspectElementLayers(), nullptr);
  // A clone that bound the source's frame would push its values into the wrong look.
  EXPECT_NE((*copy->getCurrentAspectElementLayers())[0].getObject(), static_cast<IObject*>(look.m_mouseOn));
  copy->release();
}

}  // namespace zor_multi_aspect_test

namespace zor_multi_aspect_test {

// Changes the first occurrence only and leaves later ones alone. The text is taken by value, so
// the caller's document stays as it was and can be altered again.
std::string replaced(std::string p_text, const std::string& p_from, const std::string& p_to) {
  const size_t found = p_text.find(p_from);
  EXPECT_NE(found, std::string::npos) << p_from;
  // The expectation above does not stop the function, and replacing at npos would throw
  // std::out_of_range. A missing text therefore fails the test and comes back unchanged.
  if (found != std::string::npos) {
    p_text.replace(found, p_from.size(), p_to);
  }
  return p_text;
}

TEST_F(MultiAspectElementTest, AFileKeepsTheFirstAspectOfAKeyAndRefusesAnItemThatIsNoAspect) {
  Look<IMultiAspectElement2D<float>> look;
  const std::string xml = writeDocument("XmlSerializer", look.m_look);
  // The second aspect renamed to the first one's key.
  const std::string twice = replaced(xml, "action=\"MouseOn\"", "action=\"Normal\"");
  IMultiAspectElement2D<float>* back = nullptr;
  const std::string log =
      captureStdout([&] { back = read<IMultiAspectElement2D<float>>(OBJECT_FORMATS[2], twice); });
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(contains(log, "A second aspect under the key Normal|Normal|Normal is left out")) << log;
  ASSERT_TRUE(back->setSelectedAspectAction(String("Normal")));
  VariableReference* reference = back->getVariableReference(String("aspects[Normal|Normal|Normal].hide"));
  ASSERT_NE(reference, nullptr);
  reference->release();
  // Both aspects had the same key in the file, so the key cannot tell which one was kept. The
  // frame behind the layer can: "normalFrame" belongs to the first.
  IElement* layer = dynamic_cast<IElement*>((*back->getCurrentAspectElementLayers())[0].getObject());
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(text(layer->getName()), "normalFrame");
  EXPECT_FALSE(back->setSelectedAspectAction(String("MouseOn")));
  back->release();

  // An element filed among the aspects fails the read.
  const std::string foreign = replaced(replaced(xml, "className=\"ElementAspect\"", "className=\"Element\""),
                                       "1d98fc6a-966d-4ebe-b13a-6881ab81893a", "4c6f09e9-49c1-4876-b18f-a4925847008a");
  // Each replacement touches one place, so the other item is still a proper aspect. A single
  // foreign item must be enough to refuse the whole document, unlike a repeated key, which costs
  // only the repeated aspect.
  IMultiAspectElement2D<float>* refused = nullptr;
  const std::string warned =
      captureStdout([&] { refused = read<IMultiAspectElement2D<float>>(OBJECT_FORMATS[2], foreign); });
  EXPECT_EQ(refused, nullptr);
  EXPECT_TRUE(contains(warned, "An item of class Element among the aspects: read refused")) << warned;
  // Reached with an object only when the expectation above has failed; it is then released so that
  // the failure does not leave a leak as well.
  if (refused != nullptr) {
    refused->release();
  }
}

}  // namespace zor_multi_aspect_test
