// The tester engine's hit test of a page: 1,000 unfolded records (20 clipping panels of 48
// targets each, with their opening and closing clip records) walked from the front for a point
// that lies in one panel and hits nothing, so every record is visited; against a direct backward
// loop over the same rectangles and transforms in a plain array, with the same clip stack and the
// same point-in-element test, both in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/vector2.h"
#include "zor_common/physics/i_hit_test_attribute.h"
#include "zor_common/physics/i_tester_engine.h"
#include "zor_common/project/canvas_reserved.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_resources_handler.h"
#include "zor_physics/engines/hit_test_steps.h"
#include "zor_physics/physics_module.h"

namespace {

constexpr int PANELS = 20;
constexpr int TARGETS_PER_PANEL = 48;
// The point lies in panel 0, in the gap after the fourth column and row of its targets (each cell
// of 30 holds a target 20 wide at its start), so it hits nothing; the fixture checks that.
const zor::Vector2<float> POINT(115.0F, 115.0F);

typedef zor::UnfoldedCanvasElementMetadata<float> Record;

// The same record as plain values.
struct PlainRecord {
  uint32_t m_type;
  bool m_collision;
  bool m_target;
  zor::Matrix3x3<float> m_transform;
  zor::Rect<float> m_rect;
};

void layOut(zor::IElement2D<float>* p_element, const zor::Rect<float>& p_rect, float p_x, float p_y) {
  p_element->getElementReserved()->setHitTestable(TRUE);
  p_element->getElementReserved()->setStateFlag1(TRUE);
  p_element->getElement2DReserved()->setSolvedRect(p_rect);
  p_element->getElement2DReserved()->setSecondaryRect(p_rect);
  p_element->getElement2DReserved()->setDisplayScaling(1.0F);
  p_element->getElement2DReserved()->setElementMatrix(zor::Matrix3x3<float>(1, 0, 0, 0, 1, 0, p_x, p_y, 1));
}

struct HitTestFixture {
  zor::ICanvas<float>* m_canvas = nullptr;
  zor::ITesterEngine* m_engine = nullptr;
  std::vector<PlainRecord> m_plain;

  HitTestFixture() {
    zor::ApplicationData* appData = installBenchApplicationData();
    installCore();
    if (!zor::physicsInitialize(appData)) {
      abort();
    }
    m_canvas = zor_createObject<zor::ICanvas<float>>();
    zor::Array<Record>& records = m_canvas->getCanvasReserved()->getMutableUnfoldedCanvasMetadata()->m_unfoldedElements;
    for (int panel = 0; panel < PANELS; ++panel) {
      const float x = static_cast<float>((panel % 5) * 220);
      const float y = static_cast<float>((panel / 5) * 220);
      zor::IElement2D<float>* box = zor_createObject<zor::IElement2D<float>>();
      layOut(box, zor::Rect<float>(0, 0, 200, 200), x, y);
      add(records, Record::BEGIN_CLIP, box, false);
      add(records, Record::DRAW, box, false);
      for (int t = 0; t < TARGETS_PER_PANEL; ++t) {
        zor::IRectElement2D<float>* target = zor_createObject<zor::IRectElement2D<float>>();
        // Seven by seven cells of 30, the targets 20 wide.
        layOut(target, zor::Rect<float>(0, 0, 20, 20), x + static_cast<float>((t % 7) * 30),
               y + static_cast<float>((t / 7) * 30));
        zor::IHitTestAttribute* attribute = zor_createObject<zor::IHitTestAttribute>();
        attribute->setEventString("Target");
        target->setPhysicsAttribute(0, attribute);
        attribute->release();
        add(records, Record::DRAW, target, true);
        target->release();
      }
      add(records, Record::END_CLIP, box, false);
      box->release();
    }
    m_engine = zor_createObject<zor::ITesterEngine>();
    // The hit test only checks that a handler is set: a handler wrapper that is never bound stands
    // in (the engine module is not linked), held by the engine for the whole run, since an unbound
    // wrapper must not be destroyed.
    m_engine->setResourcesHandler(new zor::WResourcesHandler());
    m_engine->setCurrentScene(m_canvas);
    // Both halves must walk every record: a point that hits a target would end them early.
    zor::HitTestEvent* event = m_engine->performHitTestToSceneFloat(POINT);
    if (event != nullptr || plainHit() != nullptr) {
      abort();
    }
  }

  // The direct backward loop over the plain records: the hit, or null.
  const PlainRecord* plainHit() const {
    zor::Array<uint8_t> clips;
    bool current = true;
    for (size_t i = m_plain.size(); i-- > 0;) {
      const PlainRecord& r = m_plain[i];
      if (r.m_type == Record::DRAW) {
        if (current && r.m_collision && r.m_target && zor::zor_isPointInElement(POINT, r.m_transform, r.m_rect)) {
          return &r;
        }
        continue;
      }
      if (!r.m_collision) {
        continue;
      }
      if (r.m_type == Record::END_CLIP) {
        clips.pushBack(current ? 1 : 0);
        current = current && zor::zor_isPointInElement(POINT, r.m_transform, r.m_rect);
      } else if (clips.getSize() != 0) {
        current = clips.popBack() != 0;
      }
    }
    return nullptr;
  }

  void add(zor::Array<Record>& p_records, uint32_t p_type, zor::IElement2D<float>* p_element, bool p_target) {
    Record record;
    record.m_type = p_type;
    record.m_element = p_element;
    p_element->addRef();
    p_records.pushBack(record);
    m_plain.push_back({p_type, true, p_target, p_element->getElement2DReserved()->getElementMatrix(),
                       p_element->getElement2DReserved()->getSecondaryRect()});
  }
};

HitTestFixture& fixture() {
  static HitTestFixture* const s_fixture = new HitTestFixture();
  return *s_fixture;
}

void oursHitTest(benchmark::State& p_state) {
  HitTestFixture& f = fixture();
  for (auto _ : p_state) {
    zor::HitTestEvent* event = f.m_engine->performHitTestToSceneFloat(POINT);
    if (event != nullptr) {
      event->destroy();
    }
    benchmark::DoNotOptimize(event);
  }
}

void plainHitTest(benchmark::State& p_state) {
  const HitTestFixture& f = fixture();
  for (auto _ : p_state) {
    benchmark::DoNotOptimize(f.plainHit());
  }
}

const zor_bench::BenchPair HIT_TEST("HitTest1000CanvasRecordsAgainstPlainBackwardLoop", oursHitTest, plainHitTest,
                                    [](benchmark::internal::Benchmark* p_bench) {
                                      p_bench->Unit(benchmark::kMicrosecond);
                                    });

}  // namespace
