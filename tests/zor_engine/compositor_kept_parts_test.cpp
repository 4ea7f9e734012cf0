// The layout keeps what it finds of each element it passes (where its fields live, its class) from
// one frame to the next, in the order it passes them. After warm frames, an element changed in
// place, or another element put in its turn (of another class, or of the same class and perhaps at
// the same address as the one that went), is laid out from its own fields, and the kept parts hold
// no element of the page alive.
#include <gtest/gtest.h>

#include "compositor_test_fixture.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"

namespace zor_compositor_test {

namespace {

enum class ChangeEnum { BOUNDARY_IN_PLACE, ANOTHER_CLASS, SAME_CLASS_ANEW };

}  // namespace

TEST_F(CompositorTest, AChangeAfterWarmFramesIsLaidOutFromTheElementsOwnFields) {
  struct Case {
    const char* m_name;
    ChangeEnum m_change;
  };
  for (const Case& c : {Case{"boundary changed in place", ChangeEnum::BOUNDARY_IN_PLACE},
                        Case{"another class in its turn", ChangeEnum::ANOTHER_CLASS},
                        Case{"the same class made anew", ChangeEnum::SAME_CLASS_ANEW}}) {
    SCOPED_TRACE(c.m_name);
    root()->clearNodes();
    IElement2D<float>* panel = add<IElement2D<float>>(root(), "panel");
    place(panel, 100, 50, 400, 300);
    IElement2D<float>* child = add<IRectElement2D<float>>(panel, "child");
    place(child, 10, 20, 30, 40);
    IElement2D<float>* after = add<IElement2D<float>>(panel, "after");
    place(after, 1, 2, 3, 4);
    for (int i = 0; i < 2; ++i) {
      (void)logOfFrame();
    }
    ASSERT_EQ(child->getElement2DReserved()->getSolvedRect(), Rect<float>(10, 20, 30, 40));

    IElement2D<float>* laidOut = child;
    if (c.m_change == ChangeEnum::BOUNDARY_IN_PLACE) {
      place(child, 15, 25, 35, 45);
    } else {
      // The turn's element goes (the page held it alone) and another takes its place in the walk.
      EXPECT_TRUE(panel->remove(child));
      EXPECT_TRUE(panel->remove(after));
      if (c.m_change == ChangeEnum::ANOTHER_CLASS) {
        laidOut = add<ITextElement2D<float>>(panel, "child");
      } else {
        laidOut = add<IRectElement2D<float>>(panel, "child");
      }
      EXPECT_TRUE(panel->pushBack(after));
      place(laidOut, 15, 25, 35, 45);
      laidOut->setClipContent(TRUE);
    }
    (void)logOfFrame();

    Element2DReserved<float>* reserved = laidOut->getElement2DReserved();
    EXPECT_EQ(reserved->getSolvedRect(), Rect<float>(15, 25, 35, 45));
    // The content matrix chains the panel's translation and the element's own.
    EXPECT_FLOAT_EQ(reserved->getContentMatrix().v[6], 115.0F);
    EXPECT_FLOAT_EQ(reserved->getContentMatrix().v[7], 75.0F);
    EXPECT_FLOAT_EQ(reserved->getSecondaryRect().width, 35.0F);
    EXPECT_EQ(after->getElement2DReserved()->getSolvedRect(), Rect<float>(1, 2, 3, 4));
    typedef UnfoldedCanvasElementMetadata<float> R;
    const bool_t clipped = c.m_change != ChangeEnum::BOUNDARY_IN_PLACE ? TRUE : FALSE;
    std::vector<RecordView> expected = {{R::DRAW, panel, nullptr}};
    if (clipped) {
      expected.push_back({R::BEGIN_CLIP, laidOut, nullptr});
    }
    expected.push_back({R::DRAW, laidOut, panel});
    if (clipped) {
      expected.push_back({R::END_CLIP, laidOut, nullptr});
    }
    expected.push_back({R::DRAW, after, panel});
    EXPECT_EQ(records(), expected);
  }
}

// The begin walk tells a hidden element from its kept parts: hiding or showing it again after
// warm frames decides at once whether the instance below it is bound.
TEST_F(CompositorTest, HidingAPanelAfterWarmFramesStopsItsInstanceFromBeingBoundUntilItIsShown) {
  ITemplate2D<float>* first = addTemplate("first");
  ITemplate2D<float>* second = addTemplate("second");
  IElement2D<float>* panel = add<IElement2D<float>>(root(), "panel");
  IInstanceElement2D<float>* instance = add<IInstanceElement2D<float>>(panel, "instance");
  instance->getMutableReference().setGUID(first->getGUID());
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(logOfFrame(), "");
  }
  ASSERT_EQ(instance->getReference().getObject(), first);

  panel->setHidden(TRUE);
  (void)logOfFrame();
  instance->getMutableReference().setGUID(second->getGUID());
  instance->getMutableReference().setDirty(TRUE);
  (void)logOfFrame();
  // Not walked: the reference still holds the first template, its change waiting.
  EXPECT_EQ(instance->getReference().getObject(), first);
  EXPECT_TRUE(instance->getReference().isDirty());
  EXPECT_TRUE(records().empty());

  panel->setHidden(FALSE);
  (void)logOfFrame();
  EXPECT_EQ(instance->getReference().getObject(), second);
  EXPECT_FALSE(instance->getReference().isDirty());
  ASSERT_GE(records().size(), 2u);
  EXPECT_EQ(records()[1].m_element, instance);
  // The template was clean when it was bound: the instance shows its content all the same.
  ASSERT_NE(instance->getUnfoldedAspect(), nullptr);
  EXPECT_STREQ(instance->getUnfoldedAspect()->getName().getData(), "second");

  // Set to the template it already holds, the reference keeps the aspect it has.
  IElement2D<float>* shown = instance->getUnfoldedAspect();
  instance->getMutableReference().setGUID(second->getGUID());
  (void)logOfFrame();
  EXPECT_EQ(instance->getUnfoldedAspect(), shown);
}

// The end of the frame resets each drawn element's previous-element link and updated flag, in
// place where the frame's layout noted the element's fields beside its record. After warm frames,
// an element made anew in its turn is reset in its own fields, and a record appended after the
// frame's layout (which leaves the entries behind the records) is reset all the same.
TEST_F(CompositorTest, TheEndOfAFrameResetsTheElementsItsLayoutDrewAfterWarmFrames) {
  for (const bool appendsAfterLayout : {false, true}) {
    SCOPED_TRACE(appendsAfterLayout ? "a record appended after the layout" : "an element made anew in its turn");
    root()->clearNodes();
    IElement2D<float>* panel = add<IElement2D<float>>(root(), "panel");
    place(panel, 100, 50, 400, 300);
    IElement2D<float>* first = add<IRectElement2D<float>>(panel, "first");
    IElement2D<float>* second = add<IRectElement2D<float>>(panel, "second");
    for (int i = 0; i < 2; ++i) {
      (void)logOfFrame();
    }
    EXPECT_TRUE(panel->remove(second));
    second = add<IRectElement2D<float>>(panel, "second");
    IElement2D<float>* extra = add<IElement2D<float>>(root(), "extra");
    extra->setHidden(TRUE);
    ASSERT_TRUE(frame());
    ASSERT_TRUE(second->isTransformUpdated());
    ASSERT_EQ(second->getElement2DReserved()->getPreviousElement(), first);
    std::vector<IElement2D<float>*> drawn = {panel, first, second};
    if (appendsAfterLayout) {
      extra->setHidden(FALSE);
      extra->getElement2DReserved()->setPreviousElement(panel);
      implementation()->updateElementTransform<float>(m_canvas->getCanvasReserved(), extra, nullptr,
                                                      Rect<float>(0, 0, 1600, 900), FALSE, FALSE);
      ASSERT_TRUE(extra->isTransformUpdated());
      drawn.push_back(extra);
    }
    ASSERT_EQ(records().size(), drawn.size());
    m_engine->endIteration();
    for (IElement2D<float>* element : drawn) {
      SCOPED_TRACE(element->getName().getData());
      EXPECT_FALSE(element->isTransformUpdated());
      EXPECT_EQ(element->getElement2DReserved()->getPreviousElement(), nullptr);
    }
  }
}

TEST_F(CompositorTest, TheKeptPartsHoldNoElementOfThePage) {
  IElement2D<float>* panel = add<IElement2D<float>>(root(), "panel");
  IElement2D<float>* child = add<IRectElement2D<float>>(panel, "child");
  (void)logOfFrame();
  (void)logOfFrame();
  ASSERT_NE(child, nullptr);
  panel->addRef();
  m_canvas->getCanvasReserved()->clearUnfoldedCanvasMetadata();
  root()->clearNodes();
  // Only the test's own reference is left.
  EXPECT_EQ(panel->getRefCount(), 0u);
  panel->release();
  // The next frame, over an empty page, lays nothing out.
  (void)logOfFrame();
  EXPECT_TRUE(records().empty());
}

}  // namespace zor_compositor_test
