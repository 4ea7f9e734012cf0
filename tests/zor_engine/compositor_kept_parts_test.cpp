// The layout keeps what it finds of each element it passes (where its fields live, its class) from
// one frame to the next, in the order it passes them. After warm frames, an element changed in
// place, or another element put in its turn (of another class, or of the same class and perhaps at
// the same address as the one that went), is laid out from its own fields, and the kept parts hold
// no element of the page alive.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "compositor_test_fixture.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"

namespace zor_compositor_test {

namespace {

enum class ChangeEnum { BOUNDARY_IN_PLACE, ANOTHER_CLASS, SAME_CLASS_ANEW };

// What a layout wrote of an element, compared as bytes.
struct Solved {
  Rect<float> m_solved;
  Rect<float> m_parentRect;
  Vector2<float> m_origin;
  Matrix3x3<float> m_content;
  Matrix3x3<float> m_element;
  Rect<float> m_secondary;

  static Solved of(IElement2D<float>* p_element) {
    Element2DReserved<float>* reserved = p_element->getElement2DReserved();
    return {reserved->getSolvedRect(),   reserved->getParentRect(),   reserved->getSolvedOrigin(),
            reserved->getContentMatrix(), reserved->getElementMatrix(), reserved->getSecondaryRect()};
  }
  bool operator==(const Solved& p_other) const {
    return std::memcmp(&m_solved, &p_other.m_solved, sizeof(m_solved)) == 0 &&
           std::memcmp(&m_parentRect, &p_other.m_parentRect, sizeof(m_parentRect)) == 0 &&
           std::memcmp(&m_origin, &p_other.m_origin, sizeof(m_origin)) == 0 &&
           std::memcmp(m_content.v, p_other.m_content.v, sizeof(m_content.v)) == 0 &&
           std::memcmp(m_element.v, p_other.m_element.v, sizeof(m_element.v)) == 0 &&
           std::memcmp(&m_secondary, &p_other.m_secondary, sizeof(m_secondary)) == 0;
  }
};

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

// A warm frame writes a turn's kept solve again only while everything it was solved from is the
// same. After warm frames, each change below is laid out as a page made with it from the start
// is: the same results, to the bit.
TEST_F(CompositorTest, AChangeAfterWarmFramesIsSolvedAsAPageMadeWithIt) {
  typedef std::function<void(IElement2D<float>*, IElement2D<float>*, ICompositorEngine*)> Change;
  struct Case {
    const char* m_name;
    Change m_change;
  };
  const Case cases[] = {
      {"the element's boundary", [](IElement2D<float>*, IElement2D<float>* p_child,
                                    ICompositorEngine*) { place(p_child, 15, 25, 35, 45); }},
      {"the element's pivot",
       [](IElement2D<float>*, IElement2D<float>* p_child, ICompositorEngine*) {
         p_child->getMutableBoundary().origin.x = 5;
       }},
      {"the element's anchor",
       [](IElement2D<float>*, IElement2D<float>* p_child, ICompositorEngine*) {
         p_child->getMutableBoundary().xAnchor = static_cast<uint8_t>(PositionXAnchorEnum::RIGHT);
       }},
      {"the parent's place", [](IElement2D<float>* p_panel, IElement2D<float>*,
                                ICompositorEngine*) { place(p_panel, 130, 70, 400, 300); }},
      {"the parent's size under a right anchor",
       [](IElement2D<float>* p_panel, IElement2D<float>* p_child, ICompositorEngine*) {
         p_child->getMutableBoundary().xAnchor = static_cast<uint8_t>(PositionXAnchorEnum::RIGHT);
         place(p_panel, 100, 50, 420, 310);
       }},
      {"the element's transform",
       [](IElement2D<float>*, IElement2D<float>* p_child, ICompositorEngine*) {
         p_child->getMutableTransform().position = Vector2<float>(5, 7);
         p_child->getMutableTransform().rotation = 0.25F;
       }},
      {"the parent's transform",
       [](IElement2D<float>* p_panel, IElement2D<float>*, ICompositorEngine*) {
         p_panel->getMutableTransform().scale = Vector2<float>(2, 3);
       }},
      {"not chained to the parent",
       [](IElement2D<float>*, IElement2D<float>* p_child, ICompositorEngine*) { p_child->setParentTransform(FALSE); }},
      {"the display scaling",
       [](IElement2D<float>*, IElement2D<float>*, ICompositorEngine* p_engine) { p_engine->setDisplayScaling(1.5); }},
      {"the offset rectangle",
       [](IElement2D<float>*, IElement2D<float>* p_child, ICompositorEngine*) {
         p_child->setOffsetRect(Rect<float>(1, 2, 3, 4));
       }},
      {"whole pixels no longer",
       [](IElement2D<float>*, IElement2D<float>* p_child, ICompositorEngine* p_engine) {
         p_engine->setDisplayScaling(1.5);
         p_child->setIntegerPixels(FALSE);
       }},
      {"stretched to the boundary",
       [](IElement2D<float>*, IElement2D<float>* p_child, ICompositorEngine*) { p_child->setStretchToBoundary(TRUE); }},
  };
  // The page: a panel holding a rectangle and a text element, each with a fractional boundary.
  const auto makePage = [&](const Change* p_change, IElement2D<float>*& p_panel, IElement2D<float>*& p_rect,
                            IElement2D<float>*& p_text) {
    root()->clearNodes();
    m_engine->setDisplayScaling(1.0);
    p_panel = add<IElement2D<float>>(root(), "panel");
    place(p_panel, 100, 50, 400, 300);
    p_rect = add<IRectElement2D<float>>(p_panel, "rect");
    place(p_rect, 10.5F, 20.25F, 30, 40);
    p_text = add<ITextElement2D<float>>(p_panel, "text");
    place(p_text, 50, 60.75F, 70, 20);
    if (p_change != nullptr) {
      (*p_change)(p_panel, p_rect, m_engine);
      (*p_change)(p_panel, p_text, m_engine);
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    IElement2D<float>* panel = nullptr;
    IElement2D<float>* rect = nullptr;
    IElement2D<float>* text = nullptr;
    makePage(nullptr, panel, rect, text);
    for (int i = 0; i < 3; ++i) {
      (void)logOfFrame();
    }
    const Solved before = Solved::of(rect);
    c.m_change(panel, rect, m_engine);
    c.m_change(panel, text, m_engine);
    (void)logOfFrame();
    const Solved warmPanel = Solved::of(panel);
    const Solved warmRect = Solved::of(rect);
    const Solved warmText = Solved::of(text);
    EXPECT_FALSE(warmRect == before);

    makePage(&c.m_change, panel, rect, text);
    (void)logOfFrame();
    EXPECT_TRUE(Solved::of(panel) == warmPanel);
    EXPECT_TRUE(Solved::of(rect) == warmRect);
    EXPECT_TRUE(Solved::of(text) == warmText);
  }
  m_engine->setDisplayScaling(1.0);
}

// An element that changes frame after frame stops keeping its solve for a while; whatever the
// frames it changes in, moving on, resting or changing once after a rest, each frame solves it
// where it is then.
TEST_F(CompositorTest, AnElementMovedOverManyFramesIsSolvedWhereItIsInEachOfThem) {
  IElement2D<float>* panel = add<IElement2D<float>>(root(), "panel");
  place(panel, 100, 50, 400, 300);
  IElement2D<float>* rect = add<IRectElement2D<float>>(panel, "rect");
  for (int frame = 0; frame < 140; ++frame) {
    // Moving for 40 frames, resting, moving once at 100, resting, then at 120 and 121.
    const float x = frame < 40 ? 10.0F + static_cast<float>(frame) : frame < 100 ? 49.0F : frame < 120 ? 60.0F
                    : frame < 122 ? 61.0F + static_cast<float>(frame - 120) : 62.0F;
    place(rect, x, 20, 30, 40);
    (void)logOfFrame();
    const Rect<float> solved = rect->getElement2DReserved()->getSolvedRect();
    ASSERT_EQ(solved.x, x) << "frame " << frame;
    ASSERT_EQ(solved.width, 30.0F) << "frame " << frame;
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
