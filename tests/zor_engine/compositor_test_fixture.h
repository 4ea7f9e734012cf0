// A page for the compositor engine: the engine module up, a resources handler holding one pack
// with a "Templates" category, a compositor created by class GUID with that handler, and a float
// canvas as its current scene over a 1600 × 900 scene rectangle; helpers to build element trees,
// templates and dynamic templates, run frames and read the unfolded list back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/base/log.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/project/canvas_reserved.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/resources/i_dynamic_resource.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_engine/compositor_engine.h"
#include "zor_engine/engine_module.h"
#include "zor_engine/scene_engine_test.h"

namespace zor_compositor_test {

using namespace zor;

struct RecordView {
  uint32_t m_type;
  const IElement2D<float>* m_element;
  const IElement2D<float>* m_parent;
  bool operator==(const RecordView& p_other) const {
    return m_type == p_other.m_type && m_element == p_other.m_element && m_parent == p_other.m_parent;
  }
};

inline std::ostream& operator<<(std::ostream& p_out, const RecordView& p_record) {
  return p_out << "{" << p_record.m_type << ", " << p_record.m_element << ", " << p_record.m_parent << "}";
}

inline size_t occurrences(const std::string& p_text, const std::string& p_part) {
  size_t count = 0;
  for (size_t at = p_text.find(p_part); at != std::string::npos; at = p_text.find(p_part, at + 1)) {
    ++count;
  }
  return count;
}

// Public, so that tables of cases can build their pages through it.
class CompositorTest : public zor_scene_engine_test::SceneEngineTest<ICompositorEngine, ICanvas<float>, IElement2D<float>> {
 public:
  void SetUp() override {
    SceneEngineTest::SetUp();
    m_canvas = m_scene;
    IResourcesPack* pack = zor_createObject<IResourcesPack>();
    m_templates = zor_createObject<IResourcesCategory>();
    m_templates->setName(String("Templates"));
    EXPECT_TRUE(pack->insertCategory(m_templates));
    EXPECT_TRUE(m_handler->getMutableResourcesPacks(FALSE)->pushBack(pack));
    pack->release();
    m_engine->setSceneRect(Rect<double>(0, 0, 1600, 900));
  }
  void TearDown() override {
    m_templates->release();
    SceneEngineTest::TearDown();
  }

  CompositorEngine* implementation() const { return dynamic_cast<CompositorEngine*>(m_engine); }
  IElement2D<float>* root() { return m_canvas->getMutableRoot(FALSE); }

  // A rectangle at p_x, p_y of p_width × p_height, anchored to the parent's top left.
  static void place(IElement2D<float>* p_element, float p_x, float p_y, float p_width, float p_height) {
    ExtRect<float>& boundary = p_element->getMutableBoundary();
    boundary.x = p_x;
    boundary.y = p_y;
    boundary.width = p_width;
    boundary.height = p_height;
  }

  // A 2D template with a content element named p_content, in the "Templates" category.
  template <typename T = float>
  ITemplate2D<T>* addTemplate(const char* p_content) {
    ITemplate2D<T>* made = zor_createObject<ITemplate2D<T>>();
    IElement2D<T>* content = zor_createObject<IElement2D<T>>();
    content->setName(String(p_content));
    made->setContent(content);
    content->release();
    EXPECT_TRUE(m_templates->pushBackResource(made));
    made->release();
    return made;
  }
  // A dynamic resource in the category whose packed data is a template with content p_content.
  IDynamicResource* addDynamicTemplate(const char* p_content) {
    ITemplate2D<float>* made = zor_createObject<ITemplate2D<float>>();
    IElement2D<float>* content = zor_createObject<IElement2D<float>>();
    content->setName(String(p_content));
    made->setContent(content);
    content->release();
    IDynamicResource* dynamic = zor_createObject<IDynamicResource>();
    dynamic->setUnpackedResource(made);
    made->release();
    EXPECT_TRUE(dynamic->packResourceToPackedData());
    dynamic->setUnpackedResource(nullptr);
    EXPECT_TRUE(m_templates->pushBackResource(dynamic));
    dynamic->release();
    return dynamic;
  }
  // An instance element under the root naming p_guid.
  IInstanceElement2D<float>* addInstance(const GUID_t& p_guid) {
    IInstanceElement2D<float>* instance = add<IInstanceElement2D<float>>(root(), "instance");
    instance->getMutableReference().setGUID(p_guid);
    return instance;
  }

  bool frame() { return m_engine->beginIteration() && m_engine->updateTransforms(); }
  // One whole frame, its log returned.
  std::string logOfFrame() {
    return zor_core_test::captureStdout([&] {
      EXPECT_TRUE(frame());
      m_engine->endIteration();
    });
  }

  std::vector<RecordView> records() const {
    std::vector<RecordView> views;
    const Array<UnfoldedCanvasElementMetadata<float>>& list =
        m_canvas->getCanvasReserved()->getUnfoldedCanvasMetadata()->m_unfoldedElements;
    for (size_t i = 0; i < list.getSize(); ++i) {
      views.push_back({list[i].m_type, list[i].m_element, list[i].m_parent});
    }
    return views;
  }

  // The current scene, as the canvas it is.
  ICanvas<float>* m_canvas = nullptr;
  IResourcesCategory* m_templates = nullptr;
};

}  // namespace zor_compositor_test
