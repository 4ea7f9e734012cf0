// The looks of the list view, tree view, property view and menu box: what each template holds,
// where its bars live, what its variables reach on a real instance, the thin border, fresh
// objects on every call, every format through the untrusted reader, refused null bar templates,
// failed creations and the gui table's slots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/gui/gui_functions.h"
#include "zor_common/gui/i_scroll_bar_widget.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/project/i_framed_rect_element_2d.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_gui/aspect_templates/look_checks.h"

namespace zor_list_view_looks_test {

using namespace zor;
using namespace zor_look_checks;

// The order matters: the layer test pairs feature i with the i-th layer root of the content, so a
// reordering here would compare each aspect with another one's layer. The words also end the node
// names, as in "Normal-Normal-ThinBorder".
const char* const kFeatures[] = {"Normal", "NoBorder", "ThinBorder"};

bool selectFeature(IMultiAspectElement2D<float>* p_content, const char* p_feature) {
  (void)p_content->setSelectedAspectAction(String("Normal"));
  (void)p_content->setSelectedAspectState(String("Normal"));
  (void)p_content->setSelectedAspectFeature(String(p_feature));
  IElementAspect* current = p_content->getCurrentAspect();
  return current != nullptr && std::string(current->getFeature().getData()) == p_feature &&
         std::string(current->getAction().getData()) == "Normal" &&
         std::string(current->getState().getData()) == "Normal";
}

// The search resumes behind the inserted text, so a p_to that contains p_from is not replaced
// again. "PropertyViewAspect" with "PropertyView" to "TreeView" becomes "TreeViewAspect" and the
// next search starts at 8. p_from must not be empty: an empty string is found at every position
// and the loop would not end.
std::string replaced(std::string p_text, const std::string& p_from, const std::string& p_to) {
  for (size_t at = p_text.find(p_from); at != std::string::npos; at = p_text.find(p_from, at + p_to.size())) {
    p_text.replace(at, p_from.size(), p_to);
  }
  return p_text;
}

// The variable must be declared in p_descriptors, because the descriptor found is used without a
// null check. The paths are copied out in their declared order, so two looks can be compared as
// plain vectors.
std::vector<std::string> pathsOf(const zor_skin_test::Descriptors& p_descriptors, const std::string& p_name) {
  std::vector<std::string> paths;
  const List<String>& all = zor_skin_test::find(p_descriptors, p_name.c_str())->getPropagationPaths();
  for (List<String>::const_iterator it = all.beginConst(); it != all.endConst(); ++it) {
    paths.push_back((*it).getData());
  }
  return paths;
}

// The signature the four builders share: the crop cell, two inner rectangles, the outer rectangle,
// three materials, then the horizontal and the vertical bar template. Neighbours of one type can
// be swapped without a compile error, so keep the order in mind when calling.
typedef ITemplate2D<float>* (*Look_FUNC)(const Rect<float>&, const Rect<float>&, const Rect<float>&,
                                         const Rect<float>&, IMaterial*, IMaterial*, IMaterial*, ITemplate2D<float>*,
                                         ITemplate2D<float>*);

// One look of the family: its builder, the word its names begin with, its widget class and slot.
struct Kind {
  // Labels the traces and, through looks(), ends the stem of the seed files, as in
  // "look_list_view".
  const char* m_name;
  Look_FUNC m_builder;
  // Also completes the builder's name: "ListView" gives "guiCreateListViewAspectTemplate" in the
  // expected warnings.
  const char* m_word;
  GUID_t m_class;
  GuiModuleSlotEnum m_slot;
  // True when the bars sit inside each layer's container. That moves the first layer root from
  // index 2 to 0 and cuts an aspect's layer list from three entries to one.
  bool m_barsInside;
  // Serves as a flag too: the tests take 68 to mean that the five margin variables are declared on
  // top of the common 63. Changing the count of a look with margins means changing those
  // comparisons as well.
  size_t m_variables;
};

// The tests loop over this table, so a new row is covered by nearly all of them; the abort cases
// name their builders by hand. Lambdas keep references to the rows, which stay valid because the
// table has static storage.
const Kind kKinds[] = {
    {"list_view", &guiCreateListViewAspectTemplate, "ListView", ZOR_LIST_VIEW_WIDGET_CLASS_GUID,
     GuiModuleSlotEnum::CREATE_LIST_VIEW_ASPECT_TEMPLATE, false, 68},
    {"tree_view", &guiCreateTreeViewAspectTemplate, "TreeView", ZOR_TREE_VIEW_WIDGET_CLASS_GUID,
     GuiModuleSlotEnum::CREATE_TREE_VIEW_ASPECT_TEMPLATE, false, 63},
    {"property_view", &guiCreatePropertyViewAspectTemplate, "PropertyView", ZOR_PROPERTY_VIEW_WIDGET_CLASS_GUID,
     GuiModuleSlotEnum::CREATE_PROPERTY_VIEW_ASPECT_TEMPLATE, false, 63},
    {"menu_box", &guiCreateMenuBoxAspectTemplate, "MenuBox", ZOR_MENU_BOX_WIDGET_CLASS_GUID,
     GuiModuleSlotEnum::CREATE_MENU_BOX_ASPECT_TEMPLATE, true, 68},
};

class ListViewLooksTest : public LooksTest {
 protected:
  void SetUp() override {
    // The base fixture comes first, since the bar templates are built with its materials and the
    // gui module. If making the bars fails fatally, gtest skips the test body, so the tests may
    // use m_hBar and m_vBar unchecked.
    LooksTest::SetUp();
    makeScrollBars();
  }

  std::vector<Look> looks() override {
    std::vector<Look> all;
    for (const Kind& kind : kKinds) {
      // The reference is to the row in kKinds, not to a local copy, so the lambda may run after
      // this loop has ended.
      all.push_back({kind.m_name, [this, &kind] { return build(kind.m_builder); }});
    }
    return all;
  }

  // A cell of 24 × 24 with a 3-unit frame and a 2-unit client inset, unless p_outer says otherwise.
  ITemplate2D<float>* build(Look_FUNC p_builder, const Rect<float>& p_outer = Rect<float>(0, 0, 24, 24)) {
    // The insets follow from the cell: 24 - 2 * 2 = 20 and 24 - 2 * 3 = 18. Only the crop cell
    // lies at (10, 20), so a rectangle cut from it can be told from one in local coordinates. The
    // caller releases the result. This overload hides the base's build by name inside this class.
    return p_builder(Rect<float>(10, 20, 24, 24), Rect<float>(2, 2, 20, 20), Rect<float>(3, 3, 18, 18), p_outer,
                     material(0), material(1), material(2), m_hBar, m_vBar);
  }
};

TEST_F(ListViewLooksTest, EachLookHoldsItsLayersBarsAspectsAndVariables) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.m_name);
    const std::string word = kind.m_word;
    ITemplate2D<float>* made = build(kind.m_builder);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->getCompatibleClassGUID() == kind.m_class);
    IMultiAspectElement2D<float>* content = contentOf(made);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(std::string(content->getName().getData()), word + "TemplateContent");
    EXPECT_TRUE(content->isTemplateSource());
    EXPECT_EQ(content->getBoundary().minWidth, 8.0f);
    // The variables are declared on the template, not on its content; they are counted further
    // down.
    EXPECT_EQ(zor_skin_test::namesOf(*content->getVariableDescriptors()).size(), 0u);

    // The list-like views keep both bars beside the layers; the menu box's sit in every layer's
    // container, the same two objects in all three.
    const std::vector<IElement*> roots = children(content);
    // Index of the first layer among the roots. With the bars beside the layers the roots are two
    // bars and three layers, 5 in all; with the bars inside there are just the 3 layers.
    const size_t first = kind.m_barsInside ? 0 : 2;
    ASSERT_EQ(roots.size(), first + 3);
    std::vector<IScrollBarWidget<float>*> bars;
    if (kind.m_barsInside) {
      for (IElement* layer : roots) {
        const std::vector<IScrollBarWidget<float>*> inside = allOf<IScrollBarWidget<float>>(layer);
        ASSERT_EQ(inside.size(), 2u);
        if (bars.empty()) {
          bars = inside;
        }
        // Compares pointers, so equal copies of the bars in another layer would fail.
        EXPECT_EQ(inside, bars);
      }
    } else {
      bars = {dynamic_cast<IScrollBarWidget<float>*>(roots[0]), dynamic_cast<IScrollBarWidget<float>*>(roots[1])};
      // Counts the whole tree: two in all, both roots, means that no layer holds a further bar.
      EXPECT_EQ(allOf<IScrollBarWidget<float>>(content).size(), 2u);
    }
    ASSERT_NE(bars[0], nullptr);
    ASSERT_NE(bars[1], nullptr);
    EXPECT_EQ(std::string(bars[0]->getName().getData()), word + "HScrollBar");
    EXPECT_EQ(std::string(bars[1]->getName().getData()), word + "VScrollBar");

    for (size_t i = 0; i < 3; ++i) {
      const char* feature = kFeatures[i];
      SCOPED_TRACE(feature);
      // Has to precede getCurrentAspect() below, which answers for the selected feature.
      ASSERT_TRUE(selectFeature(content, feature));
      IElement2D<float>* layer = dynamic_cast<IElement2D<float>*>(roots[first + i]);
      ASSERT_NE(layer, nullptr);
      EXPECT_EQ(std::string(layer->getName().getData()), word + "Aspect");
      const Array<ObjectGUIDReference>& layers = *content->getCurrentAspect()->getElementLayers();
      // Bars inside the container come along with their layer, so the aspect lists the layer
      // alone. Bars beside it must be listed themselves, after the layer: horizontal, then
      // vertical.
      ASSERT_EQ(layers.getSize(), kind.m_barsInside ? 1u : 3u);
      EXPECT_TRUE(layers[0].getGUID() == layer->getGUID());
      if (!kind.m_barsInside) {
        EXPECT_TRUE(layers[1].getGUID() == bars[0]->getGUID());
        EXPECT_TRUE(layers[2].getGUID() == bars[1]->getGUID());
      }
      // The item area ends at the bars, wherever they live.
      EXPECT_EQ(layer->getBoundary().widthAnchor, static_cast<unsigned char>(SizeWidthAnchorEnum::NEXT_LEFT));
      EXPECT_EQ(layer->getBoundary().heightAnchor, static_cast<unsigned char>(SizeHeightAnchorEnum::NEXT_TOP));
      // The neighbours cross over: to the right the layer stops at the vertical bar, below at the
      // horizontal one.
      EXPECT_TRUE(layer->getHConstraintNext().getGUID() == bars[1]->getGUID());
      EXPECT_TRUE(layer->getVConstraintNext().getGUID() == bars[0]->getGUID());
      // The nodes the paths reach carry the look's word and the aspect's name.
      const std::string aspect = std::string("Normal-Normal-") + feature;
      EXPECT_NE(layer->findByNameAndIndex(String((word + "Aspect_ContainerView_" + aspect).c_str()), kAnyIndex, TRUE),
                nullptr);
      // This name carries neither the look's word nor the aspect, so the search starts at the
      // layer; from the content it could find another aspect's rectangle.
      IElement* client = layer->findByNameAndIndex(String("WidgetClientViewRect"), kAnyIndex, TRUE);
      ASSERT_NE(client, nullptr);
      EXPECT_EQ(std::string(client->getShortcutDepartureTargetParentKeyword().getData()), word + "Widget");
      if (kind.m_barsInside) {
        // The bars come last in the container, after its client rectangle.
        IElement* container =
            layer->findByNameAndIndex(String((word + "Aspect_Container_" + aspect).c_str()), kAnyIndex, TRUE);
        ASSERT_NE(container, nullptr);
        const std::vector<IElement*> inside = children(container);
        // Indexing from the end allows any number of nodes before the client rectangle. The size
        // check keeps the unsigned subtractions below from wrapping.
        ASSERT_GE(inside.size(), 3u);
        EXPECT_EQ(inside[inside.size() - 3], client);
        EXPECT_EQ(inside[inside.size() - 2], bars[0]);
        EXPECT_EQ(inside[inside.size() - 1], bars[1]);
      }
    }

    // Every path names this look's nodes; only the list view and the menu box declare margins.
    const zor_skin_test::Descriptors& variables = made->getVariableDescriptors();
    const std::vector<std::string> names = zor_skin_test::namesOf(variables);
    EXPECT_EQ(names.size(), kind.m_variables);
    EXPECT_NE(zor_skin_test::find(variables, "ContainerView_TreeViewMode"), nullptr);
    size_t margins = 0;
    for (const std::string& name : names) {
      // rfind with position 0 tests for a prefix: "ContainerView_MarginLeft" adds 1,
      // "ContainerView_TreeViewMode" adds 0.
      margins += name.rfind("ContainerView_Margin", 0) == 0 ? 1 : 0;
      EXPECT_FALSE(zor_skin_test::find(variables, name.c_str())->isTemporary()) << name;
      for (const std::string& path : pathsOf(variables, name)) {
        EXPECT_EQ(path.rfind("nodes[" + word, 0), 0u) << name << " " << path;
      }
    }
    EXPECT_EQ(margins, kind.m_variables == 68 ? 5u : 0u);
    for (const char* undeclared : {"ContainerView_Item_Text_Font_Underline", "ContainerView_MarginNewcolumn",
                                   "ContainerView_LineCounter"}) {
      EXPECT_EQ(zor_skin_test::find(variables, undeclared), nullptr) << undeclared;
    }
    made->release();
  }
}

TEST_F(ListViewLooksTest, FreshBarsAndTheThinBorder) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.m_name);
    const std::string word = kind.m_word;
    // An outer rectangle of 1 × 1: the thin border's client rectangle is empty, never negative.
    ITemplate2D<float>* made = build(kind.m_builder, Rect<float>(0, 0, 1, 1));
    IMultiAspectElement2D<float>* content = contentOf(made);
    IScrollBarWidget<float>* h = dynamic_cast<IScrollBarWidget<float>*>(
        content->findByNameAndIndex(String((word + "HScrollBar").c_str()), kAnyIndex, TRUE));
    IScrollBarWidget<float>* v = dynamic_cast<IScrollBarWidget<float>*>(
        content->findByNameAndIndex(String((word + "VScrollBar").c_str()), kAnyIndex, TRUE));
    ASSERT_NE(h, nullptr);
    ASSERT_NE(v, nullptr);
    expectFreshViewBars(h, v);
    EXPECT_EQ(h->getBoundary().y, -16.0f);
    EXPECT_EQ(h->getBoundary().minWidth, 48.0f);
    EXPECT_EQ(v->getBoundary().x, -16.0f);
    EXPECT_EQ(v->getBoundary().minHeight, 48.0f);

    IElement2D<float>* container = dynamic_cast<IElement2D<float>*>(content->findByNameAndIndex(
        String((word + "Aspect_Container_Normal-Normal-ThinBorder").c_str()), kAnyIndex, TRUE));
    ASSERT_NE(container, nullptr);
    const Rect<float>& inset = container->getOffsetRect();
    // The offset's width and height are added to the parent's size, here 1. The expected offset is
    // therefore (1, 1, -1, -1), giving 1 - 1 = 0; taking one unit off both sides would give 1 - 2
    // = -1.
    EXPECT_EQ(Rect<float>(inset.x, inset.y, 1 + inset.width, 1 + inset.height), Rect<float>(1, 1, 0, 0));
    made->release();
  }

  // The tree view's thin border is a black line; the property view's is cut from the crop cell,
  // one unit inside the outer rectangle. Nothing else tells the two looks apart but their names.
  ITemplate2D<float>* tree = build(&guiCreateTreeViewAspectTemplate);
  ITemplate2D<float>* property = build(&guiCreatePropertyViewAspectTemplate);
  // Left without the look's word so that it fits both names, and so that it marks the one line
  // allowed to differ below.
  const char* thin = "Aspect_FramedRect_Normal-Normal-ThinBorder";
  IElement* line =
      contentOf(tree)->findByNameAndIndex(String((std::string("TreeView") + thin).c_str()), kAnyIndex, TRUE);
  IFramedRectElement2D<float>* framed = dynamic_cast<IFramedRectElement2D<float>*>(
      contentOf(property)->findByNameAndIndex(String((std::string("PropertyView") + thin).c_str()), kAnyIndex, TRUE));
  ASSERT_NE(line, nullptr);
  ASSERT_NE(framed, nullptr);
  // The tree view's node must be of another kind, not merely a framed rectangle with other
  // colours.
  EXPECT_EQ(dynamic_cast<IFramedRectElement2D<float>*>(line), nullptr);
  EXPECT_EQ(zor_skin_test::drawing("", line, 1), " =color(0,0,0,255)");
  EXPECT_EQ(framed->getOuterRect(), Rect<float>(10, 20, 24, 24));
  // One unit in from the crop cell on each side: 10 + 1 = 11, 20 + 1 = 21 and 24 - 2 = 22.
  EXPECT_EQ(framed->getInnerRect(), Rect<float>(11, 21, 22, 22));
  EXPECT_EQ(zor_skin_test::drawing("", framed, 1).find(" ="), 0u);
  const std::vector<std::string> treeLines = zor_skin_test::describe(tree->getContent(FALSE));
  const std::vector<std::string> propertyLines = zor_skin_test::describe(property->getContent(FALSE));
  // Fatal, because the loop indexes both lists with one counter.
  ASSERT_EQ(treeLines.size(), propertyLines.size());
  size_t differing = 0;
  for (size_t i = 0; i < treeLines.size(); ++i) {
    // The property view's words are renamed first, so a line counts as differing only for what it
    // draws or holds.
    if (replaced(propertyLines[i], "PropertyView", "TreeView") != treeLines[i]) {
      ++differing;
      EXPECT_NE(treeLines[i].find(thin), std::string::npos) << treeLines[i];
    }
  }
  // Exactly one: zero would mean that the two thin borders had become the same.
  EXPECT_EQ(differing, 1u);
  const std::vector<std::string> names = zor_skin_test::namesOf(tree->getVariableDescriptors());
  EXPECT_EQ(zor_skin_test::namesOf(property->getVariableDescriptors()), names);
  // The same variables must also reach the same nodes, path by path and in the same order, once
  // the look's word is renamed.
  for (const std::string& name : names) {
    std::vector<std::string> renamed;
    for (const std::string& path : pathsOf(property->getVariableDescriptors(), name)) {
      renamed.push_back(replaced(path, "PropertyView", "TreeView"));
    }
    EXPECT_EQ(renamed, pathsOf(tree->getVariableDescriptors(), name)) << name;
  }
  tree->release();
  property->release();
}

TEST_F(ListViewLooksTest, VariablesReachTheContainerViewsOfEveryAspect) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.m_name);
    ITemplate2D<float>* made = build(kind.m_builder);
    IInstanceElement2D<float>* instance = show(made);
    ASSERT_TRUE(instance->setAspectVariableValueFloat(String("ContainerView_Item_Text_Font_Size"), 17.0f));
    ASSERT_TRUE(instance->setAspectVariableValueInt32(String("ContainerView_TreeViewMode"), 2));
    // Margins the look does not declare keep the values the template gave them.
    (void)instance->setAspectVariableValueFloat(String("ContainerView_MarginLeft"), 5.0f);
    // Checks only that the bar's variable can be set through the instance; no value is read back.
    ASSERT_TRUE(instance->setAspectVariableValueFloat(String("HScrollBar_Value"), 0.0f));
    const std::vector<IContainerViewElement2D<float>*> views =
        allOf<IContainerViewElement2D<float>>(instance->getUnfoldedAspect());
    // One view per feature: the walk covers the layers of all three aspects, not just the current
    // one, so a variable that misses a hidden aspect is caught.
    ASSERT_EQ(views.size(), 3u);
    for (IContainerViewElement2D<float>* view : views) {
      SCOPED_TRACE(view->getName().getData());
      EXPECT_EQ(view->getItemTextFont().m_size, 17.0f);
      EXPECT_EQ(view->getTreeViewMode(), TreeViewModeEnum::EXPLORER);
      EXPECT_EQ(view->getMarginLeft(), kind.m_variables == 68 ? 5.0f : 0.0f);
    }
    instance->release();
    made->release();
  }
}

TEST_F(ListViewLooksTest, EveryCallMakesFreshObjectsThatReadBackEqualInEveryFormat) {
  // The signless-zero option stays off, so the sign of a zero must survive every format too.
  expectEveryLookFreshAndReadBackEqual(looks());
}

TEST_F(ListViewLooksTest, ANullBarTemplateIsRefusedNamingItBeforeAnythingIsMade) {
  // One valid rectangle in all four places, which leaves the null template as the only thing to
  // refuse.
  const Rect<float> r(0, 0, 24, 24);
  std::vector<NullCase> cases;
  for (const Kind& kind : kKinds) {
    const std::string name = std::string("guiCreate") + kind.m_word + "AspectTemplate";
    const Look_FUNC builder = kind.m_builder;
    // Copies builder and r, since the case runs after this iteration's locals are gone; the bar
    // template is read through this at the time of the call.
    cases.push_back({name, "p_hScrollBarTemplate", [=, this] {
                       return builder(r, r, r, r, material(0), material(1), material(2), nullptr, m_vBar);
                     }});
    cases.push_back({name, "p_vScrollBarTemplate", [=, this] {
                       return builder(r, r, r, r, material(0), material(1), material(2), m_hBar, nullptr);
                     }});
  }
  expectRefusedBeforeAnythingIsMade(cases);
  // The counter sees what a build makes.
  g_made = 0;
  // Without this build, the zero counts above would also pass if the counting allocators were
  // never called. They stay installed after the refusal check, so only the counter needs
  // resetting.
  ITemplate2D<float>* made = build(&guiCreateMenuBoxAspectTemplate);
  EXPECT_GT(g_made.load(), 0u);
  made->release();
}

TEST_F(ListViewLooksTest, AFailedCreationIsAnAssertionThatAbortsNamingTheBuilder) {
  // The line names the builder and its parameters, from the rectangles to the bar templates.
  const auto where = [](const char* p_word) {
    // The text becomes part of a regular expression, hence the escaped stars and parentheses. The
    // first ".*" skips the middle parameters, the last one whatever the log puts between the
    // signature and " - assert(".
    return std::string("zor::ITemplate2D<float>\\* zor::guiCreate") + p_word +
           "AspectTemplate\\(const Rect<float>&, .*ITemplate2D<float>\\*\\).*";
  };
  // Turns a builder into a call without arguments, as AbortCase wants. The inner lambda copies
  // p_builder, which is gone once the outer one returns.
  const auto building = [this](Look_FUNC p_builder) { return [this, p_builder] { (void)build(p_builder); }; };
  // Each case removes one allocator in its own child process, so the next case starts with all of
  // them in place. The conditions are the text of the builders' assertions: renaming a checked
  // local variable there means changing it here.
  expectAbortsNamingTheBuilder({
      {InterfaceSlot<IMultiAspectElement2D<float>>::SLOT, where("ListView"), "listViewTemplateContent != NULL",
       building(&guiCreateListViewAspectTemplate)},
      {InterfaceSlot<IElementAspect>::SLOT, where("TreeView"), "treeViewAspect != NULL",
       building(&guiCreateTreeViewAspectTemplate)},
      {InterfaceSlot<ITemplate2D<float>>::SLOT, where("PropertyView"), "propertyViewTemplate != NULL",
       building(&guiCreatePropertyViewAspectTemplate)},
      {InterfaceSlot<IMultiAspectElement2D<float>>::SLOT, where("MenuBox"), "menuBoxTemplateContent != NULL",
       building(&guiCreateMenuBoxAspectTemplate)},
      {InterfaceSlot<IElementAspect>::SLOT, where("MenuBox"), "menuBoxAspect != NULL",
       building(&guiCreateMenuBoxAspectTemplate)},
  });
}

// Four threads, three rounds and four looks make 48 builds that must all match. They share the
// fixture's materials and bar templates, so a builder that changed those would do it from several
// threads at once.
TEST_F(ListViewLooksTest, FourThreadsBuildEveryLookAtOnce) { expectEveryLookBuiltOnFourThreadsAtOnce(looks()); }

TEST_F(ListViewLooksTest, TheGuiTableHandsOutEachLookThroughItsSlot) {
  std::vector<SlotCase> cases;
  for (const Kind& kind : kKinds) {
    // The slot holds the builder itself; a stranger is not called.
    cases.push_back({kind.m_slot, kind.m_class, [this, &kind](ModuleFunction_FUNC p_f) -> ITemplate2D<float>* {
                       // Compared before the call, because calling a function through a pointer of
                       // the wrong type is undefined. The null returned on a mismatch then stops
                       // the table check at its own assertion.
                       if (reinterpret_cast<Look_FUNC>(p_f) != kind.m_builder) {
                         ADD_FAILURE() << kind.m_name << ": another builder in its slot";
                         return nullptr;
                       }
                       return build(reinterpret_cast<Look_FUNC>(p_f));
                     }});
  }
  expectTableHandsOutEachLook(cases);
}

}  // namespace zor_list_view_looks_test
