// Any bytes read as a peer's zbf, XML or JSON page (restricted to the canvas class, its levels to
// the project's element classes), laid out by the compositor at display scalings 1 and 1.5 and
// hit-tested by the tester engine at 16 points of the scene: every opening clip record has its
// closing record, the records nest, every element drawn has a drawn extent whose numbers are
// finite and within the 32-bit range, and every hit is null or an element the frame drew.
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_peer_document.h"
#include "fuzz_scene_modules.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/vector2.h"
#include "zor_common/object/i_object.h"
#include "zor_common/physics/hit_test_event.h"
#include "zor_common/physics/i_tester_engine.h"
#include "zor_common/project/canvas_reserved.h"
#include "zor_common/project/element_2d_reserved.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/unfolded_canvas_element_metadata.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/runtime/object_factory.h"

namespace zor_page_layout_fuzzer {

const char* const FORMATS[] = {"zbf", "xml", "json"};

constexpr double SCENE_WIDTH = 640;
constexpr double SCENE_HEIGHT = 480;

template <typename T>
bool isPixelNumber(T p_value) {
  return std::isfinite(p_value) && p_value >= static_cast<T>(std::numeric_limits<int32_t>::min()) &&
         p_value <= static_cast<T>(std::numeric_limits<int32_t>::max());
}

// The records of one frame: clips open and close in nesting order, and every element drawn has a
// drawn extent of pixel numbers. The elements drawn are gathered in p_drawn.
template <typename T>
void checkRecords(zor::ICanvas<T>* p_canvas, std::set<const zor::IObject*>& p_drawn) {
  typedef zor::UnfoldedCanvasElementMetadata<T> Record;
  const zor::Array<Record>& records =
      p_canvas->getCanvasReserved()->getUnfoldedCanvasMetadata()->m_unfoldedElements;
  std::vector<const zor::IObject*> open;
  for (size_t i = 0; i < records.getSize(); ++i) {
    const Record& record = records[i];
    ZOR_FUZZ_CHECK(record.m_element != nullptr);
    if (record.m_type == Record::BEGIN_CLIP) {
      open.push_back(record.m_element);
    } else if (record.m_type == Record::END_CLIP) {
      ZOR_FUZZ_CHECK(!open.empty() && open.back() == record.m_element);
      open.pop_back();
    } else {
      ZOR_FUZZ_CHECK(record.m_type == Record::DRAW);
      p_drawn.insert(record.m_element);
      const zor::Rect<T>& extent = record.m_element->getElement2DReserved()->getSecondaryRect();
      ZOR_FUZZ_CHECK(isPixelNumber(extent.x) && isPixelNumber(extent.y) && isPixelNumber(extent.width) &&
                     isPixelNumber(extent.height));
    }
  }
  ZOR_FUZZ_CHECK(open.empty());
}

zor::HitTestEvent* hitTest(zor::ITesterEngine* p_tester, const zor::Vector2<double>& p_point, bool p_double) {
  if (p_double) {
    return p_tester->performHitTestToSceneDouble(p_point);
  }
  return p_tester->performHitTestToSceneFloat(
      zor::Vector2<float>(static_cast<float>(p_point.x), static_cast<float>(p_point.y)));
}

template <typename T>
void layOut(zor::ICanvas<T>* p_canvas) {
  zor::IResourcesHandler* handler = zor_createObject<zor::IResourcesHandler>();
  zor::ICompositorEngine* compositor = zor_createObject<zor::ICompositorEngine>();
  zor::ITesterEngine* tester = zor_createObject<zor::ITesterEngine>();
  ZOR_FUZZ_CHECK(handler != nullptr && compositor != nullptr && tester != nullptr);
  ZOR_FUZZ_CHECK(compositor->setResourcesHandler(handler));
  ZOR_FUZZ_CHECK(tester->setResourcesHandler(handler));
  compositor->setCurrentScene(p_canvas);
  compositor->setSceneRect(zor::Rect<double>(0, 0, SCENE_WIDTH, SCENE_HEIGHT));
  tester->setCurrentScene(p_canvas);
  for (double scaling : {1.0, 1.5}) {
    compositor->setDisplayScaling(scaling);
    if (!compositor->beginIteration()) {
      continue;
    }
    if (compositor->updateTransforms()) {
      std::set<const zor::IObject*> drawn;
      checkRecords(p_canvas, drawn);
      for (int i = 0; i < 16; ++i) {
        const zor::Vector2<double> point(SCENE_WIDTH * ((i % 4) + 0.5) / 4, SCENE_HEIGHT * ((i / 4) + 0.5) / 4);
        zor::HitTestEvent* event = hitTest(tester, point, sizeof(T) == sizeof(double));
        if (event != nullptr) {
          ZOR_FUZZ_CHECK(drawn.count(event->getElement()) == 1);
          event->destroy();
        }
      }
    }
    compositor->endIteration();
  }
  // The records hold their elements: the page lets go of them before it goes.
  p_canvas->getCanvasReserved()->clearUnfoldedCanvasMetadata();
  tester->release();
  compositor->release();
  handler->release();
}

}  // namespace zor_page_layout_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_page_layout_fuzzer;
  zor_fuzzInitializeSceneModules();
  const FuzzBytes bytes(p_data, p_data + p_size);
  for (const char* format : FORMATS) {
    zor_fuzzWithPeerCanvas(bytes, format, [](auto* p_canvas) { layOut(p_canvas); });
  }
  return 0;
}
