// Two siblings naming each other as constraint neighbours: the layout binds each one's reference to
// the other, and each binding holds a count. The parent that holds them lets go of those bindings
// as it lets go of its children, so the pair goes with the page instead of keeping each other.
#include <gtest/gtest.h>

#include "zor_common/layout/layout_enums.h"
#include "compositor_test_fixture.h"

namespace zor_compositor_test {

TEST_F(CompositorTest, SiblingsBoundToEachOtherGoWithTheirParent) {
  struct Case {
    const char* m_name;
    bool m_previous;
  };
  for (const Case& c : {Case{"previous neighbours", true}, Case{"next neighbours", false}}) {
    SCOPED_TRACE(c.m_name);
    IElement2D<float>* panel = add<IElement2D<float>>(root(), "panel");
    place(panel, 0, 0, 100, 100);
    IElement2D<float>* a = add<IElement2D<float>>(panel, "a");
    IElement2D<float>* b = add<IElement2D<float>>(panel, "b");
    place(a, 1, 0, 10, 10);
    place(b, 2, 0, 20, 10);
    const uint8_t anchor = static_cast<uint8_t>(c.m_previous ? PositionXAnchorEnum::PREV_RIGHT
                                                             : PositionXAnchorEnum::NEXT_LEFT);
    a->getMutableBoundary().xAnchor = anchor;
    b->getMutableBoundary().xAnchor = anchor;
    ObjectGUIDReference& aToB = c.m_previous ? a->getMutableHConstraintPrev() : a->getMutableHConstraintNext();
    ObjectGUIDReference& bToA = c.m_previous ? b->getMutableHConstraintPrev() : b->getMutableHConstraintNext();
    aToB.setGUID(b->getGUID());
    bToA.setGUID(a->getGUID());
    (void)logOfFrame();
    ASSERT_EQ(aToB.getObject(), b);
    ASSERT_EQ(bToA.getObject(), a);
    // Kept by the test only, past the page's hold on them.
    a->addRef();
    b->addRef();
    m_canvas->getCanvasReserved()->clearUnfoldedCanvasMetadata();
    root()->clearNodes();
    // Each is held by the test alone: the bindings went with the parent, the GUIDs stay.
    EXPECT_EQ(a->getRefCount(), 0u);
    EXPECT_EQ(b->getRefCount(), 0u);
    EXPECT_EQ(aToB.getObject(), nullptr);
    EXPECT_EQ(aToB.getGUID(), b->getGUID());
    a->release();
    b->release();
  }
}

}  // namespace zor_compositor_test
