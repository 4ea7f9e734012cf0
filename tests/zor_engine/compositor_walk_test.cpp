// The compositor's walk and the unfolded list it writes: clip records around a clipped subtree,
// no records below a layout that asks for none, the content rectangle gathered from relevant
// children and kept through layouts without one, and the children of a client area's shortcut
// target moved by its scroll offset into its extents, overlayed children excepted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/project/i_client_area_element_2d.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_engine/compositor_test_fixture.h"

namespace zor_compositor_test {

// Type 0 records an element being drawn; types 2 and 3 open and close a clip. The clipped
// element's own type 0 record follows its opening record, so it lies inside its own clip, and the
// closing record comes only after the last descendant. Elements directly under the root are
// recorded with a null parent.
TEST_F(CompositorTest, AClippedElementEnclosesItsSubtreeBetweenItsClipRecords) {
  IElement2D<float>* clipped = add<IElement2D<float>>(root(), "clipped");
  IElement2D<float>* first = add<IElement2D<float>>(clipped, "first");
  IElement2D<float>* second = add<IElement2D<float>>(clipped, "second");
  IElement2D<float>* grandchild = add<IElement2D<float>>(first, "grandchild");
  IElement2D<float>* after = add<IElement2D<float>>(root(), "after");
  clipped->setClipContent(TRUE);
  ASSERT_TRUE(frame());
  const std::vector<RecordView> expected = {{2, clipped, nullptr}, {0, clipped, nullptr}, {0, first, clipped},
                                            {0, grandchild, first}, {0, second, clipped}, {3, clipped, nullptr},
                                            {0, after, nullptr}};
  EXPECT_EQ(records(), expected);
  // These per-frame values can only be read while the iteration is open, so the checks stand
  // between frame() and endIteration().
  EXPECT_TRUE(second->isTransformUpdated());
  // The previous element is the sibling before it, not the last one drawn: grandchild is recorded
  // just before second, yet second points to first. In the same way after points to clipped, not
  // to second.
  EXPECT_EQ(second->getElement2DReserved()->getPreviousElement(), first);
  EXPECT_EQ(after->getElement2DReserved()->getPreviousElement(), clipped);
  // The end of the frame clears what the frame set on every drawn element; the list stays.
  m_engine->endIteration();
  for (const IElement2D<float>* element : {clipped, first, second, grandchild, after}) {
    EXPECT_FALSE(element->isTransformUpdated());
    EXPECT_EQ(element->getElement2DReserved()->getPreviousElement(), nullptr);
  }
  EXPECT_EQ(records().size(), expected.size());
  // The next frame starts the list afresh.
  ASSERT_TRUE(frame());
  EXPECT_EQ(records(), expected);
  m_engine->endIteration();
}

// Calls the layout step directly inside an open iteration. Of its last two arguments, the first
// suppresses records and the second leaves the updated flag unset; the two calls below keep the
// first TRUE and change only the second.
TEST_F(CompositorTest, ALayoutWithoutRecordsLaysTheWholeSubtreeOutAndAppendsNothing) {
  IElement2D<float>* top = add<IElement2D<float>>(root(), "top");
  IElement2D<float>* child = add<IElement2D<float>>(top, "child");
  IElement2D<float>* grandchild = add<IElement2D<float>>(child, "grandchild");
  // Clipping is on so that an empty list also proves that no clip records were written, not just
  // no drawing records.
  top->setClipContent(TRUE);
  place(grandchild, 4, 0, 8, 8);
  ASSERT_TRUE(m_engine->beginIteration());
  ASSERT_TRUE(m_engine->updateTransforms());
  m_canvas->getCanvasReserved()->clearUnfoldedCanvasMetadata();
  // The frame above has already filled the list and set the flags. Both are reset so that what is
  // checked next can come only from the direct calls; otherwise the frame's own flags would fail
  // the EXPECT_FALSE checks.
  for (IElement2D<float>* element : {top, child, grandchild}) {
    element->setTransformUpdated(FALSE);
  }
  // Without the updated flag, the next regular turn computes the layout again.
  implementation()->updateElementTransform<float>(m_canvas->getCanvasReserved(), top, nullptr,
                                                  Rect<float>(0, 0, 100, 100), TRUE, TRUE);
  EXPECT_TRUE(records().empty());
  EXPECT_FALSE(top->isTransformUpdated());
  EXPECT_FALSE(grandchild->isTransformUpdated());
  EXPECT_FLOAT_EQ(grandchild->getElement2DReserved()->getSolvedRect().x, 4);
  // With the flag, the subtree counts as laid out for the frame.
  implementation()->updateElementTransform<float>(m_canvas->getCanvasReserved(), top, nullptr,
                                                  Rect<float>(0, 0, 100, 100), TRUE, FALSE);
  EXPECT_TRUE(records().empty());
  EXPECT_TRUE(top->isTransformUpdated());
  EXPECT_TRUE(grandchild->isTransformUpdated());
  m_engine->endIteration();
}

// Two frames over the same tree: the first gathers a rectangle from two relevant children, the
// second has none to gather from and must leave the stored rectangle as it was.
TEST_F(CompositorTest, TheContentRectangleCoversTheRelevantChildrenAndSurvivesLayoutsWithoutThem) {
  IElement2D<float>* parent = add<IElement2D<float>>(root(), "parent");
  IElement2D<float>* left = add<IElement2D<float>>(parent, "left");
  IElement2D<float>* right = add<IElement2D<float>>(parent, "right");
  IElement2D<float>* ignored = add<IElement2D<float>>(parent, "ignored");
  place(parent, 0, 0, 500, 500);
  place(left, 5, 5, 10, 10);
  place(right, 40, 2, 10, 30);
  place(ignored, 200, 200, 10, 10);
  left->setRelevantForContentRect(TRUE);
  right->setRelevantForContentRect(TRUE);
  ignored->setRelevantForContentRect(FALSE);
  EXPECT_EQ(logOfFrame(), "");
  // left spans 5 to 15 both ways, right spans 40 to 50 across and 2 to 32 down. Their union starts
  // at (5, 2) and is 50 - 5 = 45 wide and 32 - 2 = 30 high; ignored, at 200, would have stretched
  // it to 210. The rectangle is still readable after endIteration().
  EXPECT_TRUE(parent->getElement2DReserved()->getContentRect() == Rect<float>(5, 2, 45, 30));
  left->setRelevantForContentRect(FALSE);
  right->setRelevantForContentRect(FALSE);
  EXPECT_EQ(logOfFrame(), "");
  EXPECT_TRUE(parent->getElement2DReserved()->getContentRect() == Rect<float>(5, 2, 45, 30));
  // A width of -1 shows that this frame gathered nothing. The bounding rectangle is thus per
  // layout, while the content rectangle above keeps its last gathered value.
  EXPECT_EQ(parent->getElement2DReserved()->getChildrenBoundingRect().width, -1);
}

// The layers are ordinary children of look, but an aspect decides which of them are walked. The
// restriction stops at look's own children: a chosen layer brings its whole subtree, which is why
// label is expected under mouseOn.
TEST_F(CompositorTest, AMultiAspectElementDrawsItsCurrentAspectsOnlyNotItsChildren) {
  IMultiAspectElement2D<float>* look = add<IMultiAspectElement2D<float>>(root(), "look");
  IElement2D<float>* normal = add<IElement2D<float>>(look, "normal");
  IElement2D<float>* mouseOn = add<IElement2D<float>>(look, "mouseOn");
  IElement2D<float>* label = add<IElement2D<float>>(mouseOn, "label");
  const char* const actions[] = {"Normal", "MouseOn"};
  const IElement2D<float>* const frames[] = {normal, mouseOn};
  for (int i = 0; i < 2; ++i) {
    IElementAspect* aspect = zor_createObject<IElementAspect>();
    aspect->setAction(String(actions[i]));
    // An aspect refers to its layer by GUID, not by pointer, so the element itself stays in the
    // tree as a child of look.
    aspect->pushBackElementLayer(frames[i]->getGUID());
    EXPECT_TRUE(look->pushBackAspect(aspect));
    aspect->release();
  }
  // Without a current aspect, only the element itself.
  ASSERT_TRUE(frame());
  EXPECT_EQ(records(), (std::vector<RecordView>{{0, look, nullptr}}));
  m_engine->endIteration();
  ASSERT_TRUE(look->setSelectedAspectAction(String("MouseOn")));
  ASSERT_TRUE(frame());
  const std::vector<RecordView> expected = {{0, look, nullptr}, {0, mouseOn, look}, {0, label, mouseOn}};
  EXPECT_EQ(records(), expected);
  // The layer that was not chosen is not merely missing from the list; it was not laid out in this
  // frame either.
  EXPECT_FALSE(normal->isTransformUpdated());
  m_engine->endIteration();
}

// Here the aspects are told apart by state instead of action. The selection changes after one
// frame has ended and before the next begins, and the new frame must drop the old layer from the
// list.
TEST_F(CompositorTest, AnAspectSelectedBetweenFramesIsTheOneLaidOutInTheNextFrame) {
  IMultiAspectElement2D<float>* look = add<IMultiAspectElement2D<float>>(root(), "look");
  IElement2D<float>* normal = add<IElement2D<float>>(look, "normal");
  IElement2D<float>* checked = add<IElement2D<float>>(look, "checked");
  const char* const states[] = {"Normal", "Check"};
  const IElement2D<float>* const layers[] = {normal, checked};
  for (int i = 0; i < 2; ++i) {
    IElementAspect* aspect = zor_createObject<IElementAspect>();
    aspect->setState(String(states[i]));
    aspect->pushBackElementLayer(layers[i]->getGUID());
    EXPECT_TRUE(look->pushBackAspect(aspect));
    aspect->release();
  }
  ASSERT_TRUE(look->setSelectedAspectState(String("Normal")));
  ASSERT_TRUE(frame());
  EXPECT_EQ(records(), (std::vector<RecordView>{{0, look, nullptr}, {0, normal, look}}));
  m_engine->endIteration();
  ASSERT_TRUE(look->setSelectedAspectState(String("Check")));
  ASSERT_TRUE(frame());
  EXPECT_EQ(records(), (std::vector<RecordView>{{0, look, nullptr}, {0, checked, look}}));
  // Proves that checked was laid out in this very frame, as endIteration() clears the flag on
  // drawn elements.
  EXPECT_TRUE(checked->isTransformUpdated());
  m_engine->endIteration();
}

// Calls by hand the two static call-backs, in the order needed: first the reference is bound,
// which gives the item its unfolded aspect, then the item is laid out and that aspect is recorded
// beneath it.
TEST_F(CompositorTest, TheStepsAContainerViewCallsBackBindAndLayOutItsItemsUnderTheItemsContainer) {
  ITemplate2D<float>* look = addTemplate("item look");
  IElement2D<float>* items = add<IElement2D<float>>(root(), "ContainerViewElement2DItemsContainer");
  IInstanceElement2D<float>* item = add<IInstanceElement2D<float>>(items, "item");
  item->getMutableReference().setGUID(look->getGUID());
  ASSERT_TRUE(frame());
  CompositorEngine::updateInstanceElementReferenceCallback<float>(m_engine, item, items);
  ASSERT_NE(item->getUnfoldedAspect(), nullptr);
  m_canvas->getCanvasReserved()->clearUnfoldedCanvasMetadata();
  // The frame has already marked and listed elements, so the list and the item's flag are reset
  // and the records checked below come from the call-back alone. Both trailing FALSE arguments ask
  // for records and for the updated flag.
  item->setTransformUpdated(FALSE);
  CompositorEngine::updateElementTransformCallback<float>(m_engine, m_canvas->getCanvasReserved(), item, items,
                                                          Rect<float>(0, 0, 300, 20), FALSE, FALSE);
  const std::vector<RecordView> expected = {{0, item, items}, {0, item->getUnfoldedAspect(), item}};
  EXPECT_EQ(records(), expected);
  // The rectangle handed to the call-back is kept as the item's parent rectangle.
  EXPECT_TRUE(item->getElement2DReserved()->getParentRect() == Rect<float>(0, 0, 300, 20));
  // Anything but the compositor is ignored.
  CompositorEngine::updateElementTransformCallback<float>(m_canvas, m_canvas->getCanvasReserved(), item, items,
                                                          Rect<float>(0, 0, 300, 20), FALSE, FALSE);
  // The canvas was passed where the engine belongs. Had the call been carried out, the item and
  // its aspect would have been added again, making four records.
  EXPECT_EQ(records().size(), 2u);
  m_engine->endIteration();
}

// A size the client area keeps by name.
Vector2<float> clientAreaSize(IElement2D<float>* p_area, const char* p_name) {
  // The reference belongs to the caller and must be released on the path that returns a size. An
  // unknown name fails the expectation and yields a default vector, so the calling test goes on
  // instead of crashing.
  VariableReference* reference = p_area->getVariableReferenceByPath(String(p_name));
  EXPECT_NE(reference, nullptr);
  if (reference == nullptr) {
    return Vector2<float>();
  }
  // The size is copied before the release, since the pointer is reached through the reference. The
  // cast is unchecked: p_name must name a RectSize<float>.
  const RectSize<float> size = *static_cast<const RectSize<float>*>(reference->getPointer());
  reference->release();
  return Vector2<float>(size.width, size.height);
}

// Traces one scroll offset through layout and measurement. The offset is in pixels and boundaries
// are in logical units, so at a display scaling of 2 the offset (5, 40) moves a child by (2.5,
// 20).
TEST_F(CompositorTest, AClientAreaScrollsItsTargetsChildrenAndMeasuresThemOverlaysExcepted) {
  root()->setShortcutArrivalKeyword(String("page"));
  IClientAreaElement2D<float>* area = add<IClientAreaElement2D<float>>(root(), "area");
  IElement2D<float>* content = add<IElement2D<float>>(root(), "content");
  IElement2D<float>* scrolled = add<IElement2D<float>>(content, "scrolled");
  IElement2D<float>* overlay = add<IElement2D<float>>(content, "overlay");
  // Hidden, content is not drawn in its own place under the root; its children reach the list only
  // through the area.
  content->setHidden(TRUE);
  area->setShortcutDepartureTarget(String("page"), String("content"), 0);
  // Checked before any frame, because the later expectations all depend on the keyword and name
  // leading to content.
  ASSERT_EQ(area->findByShortcut(), content);
  place(area, 0, 0, 200, 100);
  place(scrolled, 20, 0, 50, 300);
  place(overlay, 20, 0, 10, 10);
  overlay->setOverlayed(TRUE);
  area->setOffsetPosition(Vector2<float>(5, 40));
  m_engine->setDisplayScaling(2);
  EXPECT_EQ(logOfFrame(), "");
  // Moved by the scroll offset in logical units, its boundary given back afterwards.
  EXPECT_FLOAT_EQ(scrolled->getElement2DReserved()->getSolvedRect().x, 17.5f);
  // Across, 20 - 5 / 2 = 17.5; down, 0 - 40 / 2 = -20.
  EXPECT_FLOAT_EQ(scrolled->getElement2DReserved()->getSolvedRect().y, -20.0f);
  EXPECT_FLOAT_EQ(scrolled->getBoundary().x, 20);
  EXPECT_FLOAT_EQ(overlay->getElement2DReserved()->getSolvedRect().x, 20);
  // The area's 200 × 100 logical units times the scaling of 2, so the sizes kept by name are in
  // pixels.
  EXPECT_TRUE(clientAreaSize(area, "containerSizeOnScreen") == Vector2<float>(400, 200));
  // Zero although scrolled now starts at -20: what is above the area only because of scrolling
  // does not count.
  EXPECT_TRUE(clientAreaSize(area, "maxUnderContainerSize") == Vector2<float>(0, 0));
  // 2 × 17.5 + 5 + 2 × 50 across, 2 × -20 + 40 + 2 × 300 down.
  EXPECT_TRUE(clientAreaSize(area, "maxOverContainerSize") == Vector2<float>(140, 600));
  // The target's children are drawn under the area, the target takes the area's geometry.
  ASSERT_TRUE(frame());
  // content has no record of its own, and its children name the area as their parent.
  const std::vector<RecordView> expected = {{0, area, nullptr}, {0, scrolled, area}, {0, overlay, area}};
  EXPECT_EQ(records(), expected);
  EXPECT_TRUE(content->getElement2DReserved()->getSolvedRect() == area->getElement2DReserved()->getSolvedRect());
  m_engine->endIteration();
}

}  // namespace zor_compositor_test
