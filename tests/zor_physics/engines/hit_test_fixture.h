// A page for the hit tests: elements laid out by hand (the effective flags, transform and
// rectangle the compositor would write on their companions) and the unfolded records a test lists
// in drawing order, on a canvas, or on a 2D scene for the 2D physics engine.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/physics/hit_test_event.h"
#include "zor_common/physics/i_hit_test_attribute.h"
#include "zor_common/physics/i_rigid_body_3d_attribute.h"
#include "zor_common/project/canvas_reserved.h"
#include "zor_common/project/element_2d_reserved.h"
#include "zor_common/project/element_reserved.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_scene_2d.h"
#include "zor_common/project/scene_2d_reserved.h"
#include "zor_common/project/unfolded_canvas_element_metadata.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_core/recording_fakes.h"
#include "zor_physics/physics_module.h"

namespace zor_hit_test_fixture {

template <typename T>
class HitTestPage {
 public:
  typedef zor::UnfoldedCanvasElementMetadata<T> Record;

  HitTestPage() : m_canvas(zor_createObject<zor::ICanvas<T>>()), m_scene(zor_createObject<zor::IScene2D<T>>()) {
    EXPECT_NE(m_canvas, nullptr);
    EXPECT_NE(m_scene, nullptr);
  }
  ~HitTestPage() {
    m_canvas->getCanvasReserved()->clearUnfoldedCanvasMetadata();
    m_scene->getScene2DReserved()->clearUnfoldedElements();
    for (zor::IObject* object : m_owned) {
      object->release();
    }
    m_canvas->release();
    m_scene->release();
  }
  HitTestPage(const HitTestPage&) = delete;
  HitTestPage& operator=(const HitTestPage&) = delete;

  // An element laid out in p_rect at the transform p_transform, colliding, enabled, with a
  // hit-test attribute in slot 0 reporting p_event to p_eventParent levels up.
  zor::IRectElement2D<T>* target(const char* p_name, const zor::Rect<T>& p_rect, const char* p_event,
                                 uint32_t p_eventParent = 1, const zor::Matrix3x3<T>& p_transform = {}) {
    zor::IRectElement2D<T>* element = own(zor_createObject<zor::IRectElement2D<T>>());
    element->setName(p_name);
    layOut(element, p_rect, p_transform);
    zor::IHitTestAttribute* attribute = zor_createObject<zor::IHitTestAttribute>();
    attribute->setEventString(p_event);
    attribute->setEventParent(p_eventParent);
    element->setPhysicsAttribute(0, attribute);
    attribute->release();
    EXPECT_EQ(element->getPhysicsAttribute(0), attribute);
    return element;
  }
  // A plain element, colliding and enabled, laid out in p_rect; p_parent adopts it when given.
  template <typename E = zor::IElement2D<T>>
  E* element(const char* p_name, const zor::Rect<T>& p_rect = {}, zor::IElement2D<T>* p_parent = nullptr) {
    E* element = own(zor_createObject<E>());
    element->setName(p_name);
    layOut(element, p_rect, zor::Matrix3x3<T>());
    if (p_parent != nullptr) {
      EXPECT_TRUE(p_parent->pushBack(element));
    }
    return element;
  }
  static void layOut(zor::IElement2D<T>* p_element, const zor::Rect<T>& p_rect, const zor::Matrix3x3<T>& p_transform) {
    p_element->getElementReserved()->setHitTestable(TRUE);
    p_element->getElementReserved()->setStateFlag1(TRUE);
    p_element->getElement2DReserved()->setSolvedRect(p_rect);
    p_element->getElement2DReserved()->setSecondaryRect(p_rect);
    p_element->getElement2DReserved()->setElementMatrix(p_transform);
    p_element->getElement2DReserved()->setDisplayScaling(T(1));
  }

  // Records of the canvas, appended in drawing order; each holds its references.
  void draw(zor::IElement2D<T>* p_element, zor::IElement2D<T>* p_parent = nullptr) {
    add(Record::DRAW, p_element, p_parent);
  }
  void beginClip(zor::IElement2D<T>* p_element) { add(Record::BEGIN_CLIP, p_element, nullptr); }
  void endClip(zor::IElement2D<T>* p_element) { add(Record::END_CLIP, p_element, nullptr); }
  // A record of the 2D scene.
  void drawIn2DScene(zor::IElement2D<T>* p_element) {
    zor::UnfoldedElement2DMetadata<T> record;
    p_element->addRef();
    record.m_element = p_element;
    m_scene->getScene2DReserved()->getMutableUnfoldedElements().m_elements.pushBack(record);
  }

  zor::ICanvas<T>* getCanvas() const { return m_canvas; }
  zor::IScene2D<T>* getScene2D() const { return m_scene; }

 private:
  template <typename E>
  E* own(E* p_object) {
    EXPECT_NE(p_object, nullptr);
    m_owned.push_back(p_object);
    return p_object;
  }
  void add(uint32_t p_type, zor::IElement2D<T>* p_element, zor::IElement2D<T>* p_parent) {
    Record record;
    record.m_type = p_type;
    record.m_element = p_element;
    record.m_parent = p_parent;
    p_element->addRef();
    if (p_parent != nullptr) {
      p_parent->addRef();
    }
    m_canvas->getCanvasReserved()->getMutableUnfoldedCanvasMetadata()->m_unfoldedElements.pushBack(record);
  }

  zor::ICanvas<T>* m_canvas;
  zor::IScene2D<T>* m_scene;
  std::vector<zor::IObject*> m_owned;
};

// What a hit answers, as text: "<event> on <element> to <event parent or ->[ #<index>][ disabled]",
// or "null".
inline std::string describe(zor::HitTestEvent* p_event) {
  if (p_event == nullptr) {
    return "null";
  }
  std::string text = std::string(p_event->getEventString().getData()) + " on " + p_event->getElement()->getName().getData() +
                     " to " +
                     (p_event->getEventParentElement() != nullptr ? p_event->getEventParentElement()->getName().getData()
                                                                  : "-");
  if (p_event->getIndex() != 0) {
    text += " #" + std::to_string(p_event->getIndex());
  }
  if (p_event->isDisabled()) {
    text += " disabled";
  }
  p_event->destroy();
  return text;
}

// The physics module up, with a resources handler to give the engines.
class HitTestTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(zor::physicsInitialize(m_appData));
    m_handler = new zor_core_test::RecordingFake<zor::IResourcesHandler>();
  }
  void TearDown() override {
    m_handler->release();
    InstalledApplicationData::TearDown();
  }

  zor::IResourcesHandler* m_handler = nullptr;
};

}  // namespace zor_hit_test_fixture
