// The tester engine's hit test over a canvas's unfolded records, and the 2D physics engine's over
// a 2D scene's: one table of pages and points with what each hit answers, the refusals with
// their lines, and the separator bars of docking layout elements on their own.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/vector2.h"
#include "zor_common/physics/i_physics_engine_2d.h"
#include "zor_common/physics/i_tester_engine.h"
#include "zor_physics/engines/hit_test_steps.h"
#include "zor_physics/engines/hit_test_fixture.h"

namespace zor_tester_engine_test {

using zor::Matrix3x3;
using zor::Rect;
using zor::Vector2;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_hit_test_fixture::describe;
// Builds pages of named rectangles, asks an engine what a point hits, and compares a short text of
// the answer with the expected one. In that text "a on A to -" means that event string "a" was hit
// on element "A" and goes to no event parent. The canvas cases come from a table and each gets a
// fresh page and engine, while the refusal and 2D scene tests reconfigure one engine step by step,
// so there the order of calls matters. The separator bar test needs neither engine nor page.
typedef zor_hit_test_fixture::HitTestPage<float> Page;
typedef Rect<float> R;

class TesterEngineTest : public zor_hit_test_fixture::HitTestTest {
 protected:
  // Uses a new engine for each hit, so neither scene nor handler carries over from an earlier
  // case. Both must be set before the hit test, which refuses to run without them. The engine is
  // released before the event is returned, so the event has to stay readable without it.
  zor::HitTestEvent* hitCanvas(Page& p_page, const Vector2<float>& p_point) {
    zor::ITesterEngine* engine = zor_createObject<zor::ITesterEngine>();
    EXPECT_TRUE(engine->setResourcesHandler(m_handler));
    engine->setCurrentScene(p_page.getCanvas());
    zor::HitTestEvent* event = engine->performHitTestToSceneFloat(p_point);
    engine->release();
    return event;
  }
};

// A translation by (p_x, p_y).
Matrix3x3<float> moved(float p_x, float p_y) { return Matrix3x3<float>(1, 0, 0, 0, 1, 0, p_x, p_y, 1); }

struct PageCase {
  const char* m_name;
  std::function<void(Page&)> m_build;
  Vector2<float> m_point;
  const char* m_expected;
};

// A page's builders that several cases share.
void drawSquareA(Page& p_page) { p_page.draw(p_page.target("A", R(10, 10, 20, 20), "a")); }
// The rectangle ends up at x 50 to 60. To test a point the move is undone: (55, 5) becomes (5, 5),
// inside (0, 0, 10, 10), while (5, 5) becomes (-45, 5), outside it. The 1 asks for the direct
// parent as event parent; A has none, so the answer still ends in "-".
void drawMovedA(Page& p_page) { p_page.draw(p_page.target("A", R(0, 0, 10, 10), "a", 1, moved(50, 0))); }
// C spans 0 to 40 and D 30 to 70 on both axes. At (35, 35) both contain the point and D, drawn
// later, wins; at (50, 50) only D's rectangle contains it, but the clip cuts D off and "Back"
// answers.
void drawClippedChild(Page& p_page) {
  zor::IRectElement2D<float>* clip = p_page.target("C", R(0, 0, 40, 40), "c");
  p_page.beginClip(clip);
  p_page.draw(clip);
  p_page.draw(p_page.target("D", R(30, 30, 40, 40), "d"));
  p_page.endClip(clip);
}

// The target "B" in (10, 10, 10, 10), reporting to p_eventParent levels up, as a child of
// p_parent, drawn there.
void drawChildB(Page& p_page, zor::IElement2D<float>* p_parent, uint32_t p_eventParent) {
  zor::IRectElement2D<float>* b = p_page.target("B", R(10, 10, 10, 10), "b", p_eventParent);
  EXPECT_TRUE(p_parent->pushBack(b));
  p_page.draw(b, p_parent);
}

// Behind every page lies "Back", hit anywhere in (0, 0, 100, 100).
const PageCase CASES[] = {
    {"the far corner is inside", drawSquareA, {30, 30}, "a on A to -"},
    {"the near corner is inside", drawSquareA, {10, 10}, "a on A to -"},
    {"just past the right edge is outside", drawSquareA,
     {30.01f, 20}, "back on Back to -"},
    {"just past the bottom edge is outside", drawSquareA,
     {20, 30.01f}, "back on Back to -"},
    {"the point goes back through the element's transform",
     drawMovedA, {55, 5}, "a on A to -"},
    {"a moved element is not where its rectangle alone would be",
     drawMovedA, {5, 5}, "back on Back to -"},
    {"a transform squeezed to a line contains nothing",
     [](Page& p) { p.draw(p.target("A", R(0, 0, 10, 10), "a", 1, Matrix3x3<float>(1, 0, 0, 0, 0, 0, 0, 0, 1))); },
     {5, 0}, "back on Back to -"},
    {"the later record wins",
     [](Page& p) {
       p.draw(p.target("A", R(0, 0, 50, 50), "a"));
       p.draw(p.target("B", R(10, 10, 10, 10), "b"));
     },
     {15, 15}, "b on B to -"},
    {"a disabled element absorbs the point",
     [](Page& p) {
       p.draw(p.target("A", R(0, 0, 50, 50), "a"));
       zor::IRectElement2D<float>* b = p.target("B", R(10, 10, 10, 10), "b");
       // With this flag cleared B counts as disabled. It still stops the point, so the answer is
       // "null" and not A, which lies beneath it.
       b->getElementReserved()->setStateFlag1(FALSE);
       p.draw(b);
     },
     {15, 15}, "null"},
    {"a disabled but process-hidden element is hit as enabled",
     [](Page& p) {
       zor::IRectElement2D<float>* b = p.target("B", R(10, 10, 10, 10), "b");
       b->getElementReserved()->setStateFlag1(FALSE);
       // The flag cleared above would alone give "null", as in the case before; this one makes B
       // answer again.
       b->getElementReserved()->setStateFlag3(TRUE);
       p.draw(b);
     },
     {15, 15}, "b on B to -"},
    {"a rigid body in slot 0 is transparent",
     [](Page& p) {
       zor::IRectElement2D<float>* b = p.target("B", R(10, 10, 10, 10), "b");
       zor::IRigidBody3DAttribute<float>* body = zor_createObject<zor::IRigidBody3DAttribute<float>>();
       // With the body in slot 0 the point passes through B to "Back".
       b->setPhysicsAttribute(0, body);
       body->release();
       p.draw(b);
     },
     {15, 15}, "back on Back to -"},
    {"an element without effective collision is transparent",
     [](Page& p) {
       zor::IRectElement2D<float>* b = p.target("B", R(10, 10, 10, 10), "b");
       // Differs from a disabled element: B does not absorb the point, which goes on to "Back"
       // behind it.
       b->getElementReserved()->setHitTestable(FALSE);
       p.draw(b);
     },
     {15, 15}, "back on Back to -"},
    {"event parent 0 goes to nobody",
     [](Page& p) { drawChildB(p, p.element("P"), 0); },
     {15, 15}, "b on B to -"},
    {"event parent 1 goes to the parent",
     [](Page& p) { drawChildB(p, p.element("P"), 1); },
     {15, 15}, "b on B to P"},
    {"event parent 2 goes two levels up",
     [](Page& p) {
       // The chain is G above P above B, so one level up from B is P and two levels up is G.
       zor::IElement2D<float>* top = p.element("G");
       zor::IElement2D<float>* parent = p.element("P", R(), top);
       drawChildB(p, parent, 2);
     },
     {15, 15}, "b on B to G"},
    {"a multi-aspect parent stands aside for its own parent",
     [](Page& p) {
       zor::IElement2D<float>* top = p.element("G");
       // M is B's direct parent, one level up. As a multi-aspect element it is passed over, and
       // the event goes to G, the parent of M.
       zor::IElement2D<float>* aspects = p.element<zor::IMultiAspectElement2D<float>>("M", R(), top);
       drawChildB(p, aspects, 1);
     },
     {15, 15}, "b on B to G"},
    {"inside its clip a clipped child is reached",
     drawClippedChild,
     {35, 35}, "d on D to -"},
    {"outside its clip a clipped child and the clipping element are unreachable",
     drawClippedChild,
     {50, 50}, "back on Back to -"},
    {"nested clips narrow each other",
     [](Page& p) {
       // The clips span 0 to 40 and 20 to 60, so together they leave 20 to 40. The point (10, 10)
       // is within the outer clip and D, but the inner clip misses it.
       zor::IElement2D<float>* outer = p.element("O", R(0, 0, 40, 40));
       zor::IElement2D<float>* inner = p.element("I", R(20, 20, 40, 40));
       p.beginClip(outer);
       p.beginClip(inner);
       p.draw(p.target("D", R(0, 0, 100, 100), "d"));
       p.endClip(inner);
       p.endClip(outer);
     },
     {10, 10}, "back on Back to -"},
    {"seventy nested clips inside one that misses the point keep it from all of them",
     [](Page& p) {
       // Only the outermost clip, 0 to 40, misses (50, 50); the 69 inside it contain the point.
       // The outer miss must still count 69 levels further in, where D is drawn.
       std::vector<zor::IElement2D<float>*> clips{p.element("O", R(0, 0, 40, 40))};
       for (int i = 0; i < 69; ++i) {
         clips.push_back(p.element("I", R(0, 0, 100, 100)));
       }
       for (zor::IElement2D<float>* clip : clips) {
         p.beginClip(clip);
       }
       p.draw(p.target("D", R(0, 0, 100, 100), "d"));
       for (auto it = clips.rbegin(); it != clips.rend(); ++it) {
         p.endClip(*it);
       }
     },
     {50, 50}, "back on Back to -"},
    {"the seventieth nested clip, missing the point, hides only what it holds",
     [](Page& p) {
       std::vector<zor::IElement2D<float>*> clips;
       for (int i = 0; i < 69; ++i) {
         clips.push_back(p.element("I", R(0, 0, 100, 100)));
         p.beginClip(clips.back());
       }
       // E is drawn under the 69 clips that contain the point, before the seventieth opens. It
       // spans 45 to 55 and must answer, although D is drawn later and also contains the point.
       p.draw(p.target("E", R(45, 45, 10, 10), "e"));
       clips.push_back(p.element("C", R(0, 0, 40, 40)));
       p.beginClip(clips.back());
       p.draw(p.target("D", R(0, 0, 100, 100), "d"));
       for (auto it = clips.rbegin(); it != clips.rend(); ++it) {
         p.endClip(*it);
       }
     },
     {50, 50}, "e on E to -"},
    {"what is drawn after a clip closes is not clipped by it",
     [](Page& p) {
       zor::IElement2D<float>* clip = p.element("C", R(0, 0, 40, 40));
       p.beginClip(clip);
       p.draw(p.target("D", R(0, 0, 10, 10), "d"));
       p.endClip(clip);
       p.draw(p.target("E", R(45, 45, 10, 10), "e"));
     },
     {50, 50}, "e on E to -"},
    {"a clip after an unclipped front element leaves that element reachable",
     [](Page& p) {
       zor::IElement2D<float>* clip = p.element("C", R(0, 0, 40, 40));
       // F is drawn before the clip opens, and the clip holds nothing. The clip misses (65, 65),
       // but this must not carry over to F, which stands outside the pair.
       p.draw(p.target("F", R(60, 60, 10, 10), "f"));
       p.beginClip(clip);
       p.endClip(clip);
     },
     {65, 65}, "f on F to -"},
    {"a clipping element without effective collision does not clip",
     [](Page& p) {
       zor::IElement2D<float>* clip = p.element("C", R(0, 0, 40, 40));
       // The clip spans 0 to 40 and would otherwise cut D off at (50, 50), as in the clipped child
       // cases.
       clip->getElementReserved()->setHitTestable(FALSE);
       p.beginClip(clip);
       p.draw(p.target("D", R(30, 30, 40, 40), "d"));
       p.endClip(clip);
     },
     {50, 50}, "d on D to -"},
};

TEST_F(TesterEngineTest, EachPageAnswersTheFrontMostTargetUnderThePointOrNull) {
  for (const PageCase& c : CASES) {
    SCOPED_TRACE(c.m_name);
    Page page;
    // Drawn first to lie behind whatever the case adds. It tells two outcomes apart: a point that
    // passes through everything gives "back on Back to -", while an absorbed one gives "null".
    page.draw(page.target("Back", R(0, 0, 100, 100), "back", 0));
    c.m_build(page);
    EXPECT_EQ(describe(hitCanvas(page, c.m_point)), c.m_expected);
  }
}

TEST_F(TesterEngineTest, AnEmptyListAndAPointOffEveryElementAnswerNullSilently) {
  Page page;
  std::string empty;
  // Nothing has been drawn yet, not even a "Back". An empty list is an ordinary miss and logs
  // nothing, unlike a missing scene, which is refused with a line.
  const std::string log = captureStdout([&] { empty = describe(hitCanvas(page, {1, 1})); });
  EXPECT_EQ(empty, "null");
  page.draw(page.target("A", R(0, 0, 10, 10), "a"));
  EXPECT_EQ(describe(hitCanvas(page, {-1, 5})), "null");
  EXPECT_EQ(log, "");
}

TEST_F(TesterEngineTest, RefusalsComeInTheirOrderWithTheirLines) {
  Page page;
  zor_hit_test_fixture::HitTestPage<double> doublePage;
  zor::ITesterEngine* engine = zor_createObject<zor::ITesterEngine>();
  ASSERT_NE(engine, nullptr);
  // m_double picks the double or the float hit test. The rows without a handler show that its
  // check runs first: its line comes whether or not there is a scene.
  struct Refusal {
    const char* m_name;
    zor::IResourcesHandler* m_handler;
    zor::IScene* m_scene;
    bool m_double;
    const char* m_line;
  };
  const Refusal refusals[] = {
      {"no handler comes first", nullptr, page.getCanvas(), false,
       "Physics engine doesn't have a resources handler. Cannot do anything."},
      {"no handler, double", nullptr, nullptr, true, "Physics engine doesn't have a resources handler. Cannot do anything."},
      {"no scene", m_handler, nullptr, false, "Current scene is NULL. Cannot do anything."},
      {"no scene, double", m_handler, nullptr, true, "Scene is NULL. Cannot do anything."},
      {"a double scene to the float test", m_handler, doublePage.getCanvas(), false,
       "class variable type:0xB is not compatible with point float type"},
      {"a float scene to the double test", m_handler, page.getCanvas(), true,
       "class variable type:0xA is not compatible with point double type"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.m_name);
    // One engine serves every row, so both setters are called each time, with null too, to replace
    // what the row before left behind.
    engine->setResourcesHandler(r.m_handler);
    engine->setCurrentScene(r.m_scene);
    zor::HitTestEvent* event = nullptr;
    const std::string log = captureStdout([&] {
      event = r.m_double ? engine->performHitTestToSceneDouble({1, 1}) : engine->performHitTestToSceneFloat({1, 1});
    });
    // The caller sees a refusal as null, the same as a miss; only the logged line tells the
    // reason.
    EXPECT_EQ(event, nullptr);
    EXPECT_TRUE(contains(log, r.m_line)) << log;
  }
  engine->release();
}

TEST_F(TesterEngineTest, TheDoubleTestWalksADoubleCanvas) {
  zor_hit_test_fixture::HitTestPage<double> page;
  page.draw(page.target("A", Rect<double>(0, 0, 10, 10), "a"));
  zor::ITesterEngine* engine = zor_createObject<zor::ITesterEngine>();
  engine->setResourcesHandler(m_handler);
  engine->setCurrentScene(page.getCanvas());
  EXPECT_EQ(describe(engine->performHitTestToSceneDouble({10, 10})), "a on A to -");
  // TRUE asks for a reference of the caller's own, hence the release below.
  zor::IScene* scene = engine->getCurrentScene(TRUE);
  EXPECT_EQ(scene, page.getCanvas());
  scene->release();
  engine->release();
}

TEST_F(TesterEngineTest, TheEngineHoldsItsSceneAndHandlerUntilReplacedOrGone) {
  Page page;
  zor::IScene* canvas = page.getCanvas();
  // The counts are compared with these starting values, since the page and the fixture may hold
  // references of their own.
  const uint32_t sceneCount = canvas->getRefCount();
  const uint32_t handlerCount = m_handler->getRefCount();
  zor::ITesterEngine* engine = zor_createObject<zor::ITesterEngine>();
  engine->setCurrentScene(canvas);
  EXPECT_TRUE(engine->setResourcesHandler(m_handler));
  EXPECT_EQ(canvas->getRefCount(), sceneCount + 1);
  EXPECT_EQ(m_handler->getRefCount(), handlerCount + 1);
  // Setting the scene it already holds must not add a second reference: the count stays one above
  // the start.
  engine->setCurrentScene(canvas);
  EXPECT_EQ(canvas->getRefCount(), sceneCount + 1);
  engine->release();
  EXPECT_EQ(canvas->getRefCount(), sceneCount);
  EXPECT_EQ(m_handler->getRefCount(), handlerCount);
}

// The 2D physics engine: the same element test over a 2D scene's records, with no clips.
TEST_F(TesterEngineTest, ThePhysicsEngine2DTestsEveryRecordOfA2DSceneFrontMostFirst) {
  Page page;
  zor::IPhysicsEngine2D* engine = zor_createObject<zor::IPhysicsEngine2D>();
  ASSERT_NE(engine, nullptr);
  engine->setResourcesHandler(m_handler);
  engine->setCurrentScene(page.getScene2D());
  EXPECT_EQ(describe(engine->performHitTestToSceneFloat({5, 5})), "null");
  page.drawIn2DScene(page.target("A", R(0, 0, 50, 50), "a"));
  page.drawIn2DScene(page.target("B", R(0, 0, 10, 10), "b"));
  // C is drawn last and disabled, over the corner 40 to 50 of A. At (45, 45) it absorbs the point
  // and A behind it is not reported; at (30, 30) only A contains the point.
  zor::IRectElement2D<float>* disabled = page.target("C", R(40, 40, 10, 10), "c");
  disabled->getElementReserved()->setStateFlag1(FALSE);
  page.drawIn2DScene(disabled);
  EXPECT_EQ(describe(engine->performHitTestToSceneFloat({5, 5})), "b on B to -");
  EXPECT_EQ(describe(engine->performHitTestToSceneFloat({30, 30})), "a on A to -");
  EXPECT_EQ(describe(engine->performHitTestToSceneFloat({45, 45})), "null");
  // A canvas is no 2D scene.
  engine->setCurrentScene(page.getCanvas());
  EXPECT_EQ(describe(engine->performHitTestToSceneFloat({5, 5})), "null");
  engine->setResourcesHandler(nullptr);
  const std::string log = captureStdout([&] { EXPECT_EQ(engine->performHitTestToSceneFloat({5, 5}), nullptr); });
  EXPECT_TRUE(contains(log, "Physics engine doesn't have a resources handler. Cannot do anything.")) << log;
  engine->release();
}

// The bars of a docking layout element, at scaling 2 and thickness 4 (bars 8 thick), its
// rectangle at (100, 0): horizontal separators at y 10 and 30, vertical ones at x 20.
TEST(DockingSeparatorBars, ABarNeedsBothAnchorBitsAnIndexInRangeAndHorizontalBarsComeFirst) {
  typedef zor::DockingSeparatorBars<float>::Use Use;
  // The two anchor bits, 0x80000000 for the position and 0x40000000 for the size, share a word
  // with the bar index: both | 1 names bar 1.
  const uint32_t both = zor::DockingSeparatorBars<float>::NAMED_BY_POSITION_AND_SIZE;
  zor::Array<float> ys;
  ys.pushBack(10);
  ys.pushBack(30);
  zor::Array<float> xs;
  xs.pushBack(20);
  struct Case {
    const char* m_name;
    uint32_t m_hFlags;
    uint32_t m_vFlags;
    Vector2<float> m_point;
    const char* m_expected;
  };
  // Index 2 is past the two horizontal positions and index 1 past the single vertical one. Points
  // at x 150 lie beyond vertical bar 0, which ends at 144, so it cannot answer in place of a
  // missing horizontal bar; y 80 likewise lies beyond horizontal bar 1, which ends at 64.
  const Case cases[] = {
      // Horizontal bar 1: x 100 + 2 * 5 = 110 to 110 + 2 * 50, y 2 * 30 - 4 = 56 to 64.
      {"on horizontal bar 1", both | 1, both | 0, {150, 60}, "H1"},
      {"on its upper edge", both | 1, both | 0, {110, 56}, "H1"},
      {"just above it", both | 1, both | 0, {150, 55.9f}, "none"},
      {"a position anchor only", 0x80000000u | 1, both | 0, {150, 60}, "none"},
      {"a size anchor only", 0x40000000u | 1, both | 0, {150, 60}, "none"},
      {"an index past the positions", both | 2, both | 0, {150, 60}, "none"},
      // Vertical bar 0: x 100 + 40 - 4 = 136 to 144, y 2 * 5 = 10 to 110.
      {"on vertical bar 0", both | 1, both | 0, {140, 80}, "V0"},
      {"where bars cross the horizontal one wins", both | 1, both | 0, {140, 60}, "H1"},
      {"a vertical index past the positions", both | 1, both | 1, {140, 80}, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    zor::Array<Use> hUses;
    // The vector holds the bar's start and length along its own direction, before scaling: 5 and
    // 50 become 10 and 100 at scaling 2. The origin is added unscaled, so the horizontal bar runs
    // from 110 to 210.
    hUses.pushBack(Use(Vector2<float>(5, 50), c.m_hFlags));
    zor::Array<Use> vUses;
    vUses.pushBack(Use(Vector2<float>(5, 50), c.m_vFlags));
    zor::DockingSeparatorBars<float> bars;
    bars.m_scaling = 2;
    bars.m_thickness = 4;
    bars.m_origin = Vector2<float>(100, 0);
    bars.m_hPositions = &ys;
    bars.m_vPositions = &xs;
    bars.m_hUses = &hUses;
    bars.m_vUses = &vUses;
    // Neither list has an entry 99, so a bar reported without its index being set would show in
    // the text.
    uint32_t index = 99;
    zor::bool_t horizontal = FALSE;
    const std::string found = zor::zor_findSeparatorBar(c.m_point, bars, index, horizontal)
                                  ? std::string(horizontal ? "H" : "V") + std::to_string(index)
                                  : "none";
    EXPECT_EQ(found, c.m_expected);
  }
}

}  // namespace zor_tester_engine_test
