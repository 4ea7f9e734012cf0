// Any bytes read as a zbf, XML or JSON data file with the project classes registered: a 2D or 3D
// scene, or each scene of a project's levels, is laid out by its geometry engine ten times, and a
// 3D scene is stepped by the 3D physics engine after each layout. No element gets more than three
// loop copies, each run of copies is followed by the element's own record, and every body of the
// space whose stored position, speeds and mass were finite keeps a finite position.
#include <cmath>
#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_object_round_trip.h"
#include "fuzz_scene_modules.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/engine/i_geometry_engine_2d.h"
#include "zor_common/engine/i_geometry_engine_3d.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/physics/i_physics_engine_3d.h"
#include "zor_common/physics/i_rigid_body_3d_attribute.h"
#include "zor_common/project/i_project.h"
#include "zor_common/project/i_scene_2d.h"
#include "zor_common/project/i_scene_3d.h"
#include "zor_common/project/i_scene_level.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_common/runtime/object_factory.h"

namespace zor_scene_step_fuzzer {

const char* const FORMATS[] = {"zbf", "xml", "json"};
constexpr int STEPS = 10;
// The layout and the physics step both take this value, so the two advance together; ten steps add
// up to 10/60, about 0.167.
constexpr double FRAME = 1.0 / 60.0;

// One set of engines serves every scene of every input. The pointers are plain references that
// nothing here releases, so they last as long as the process.
struct Engines {
  zor::IResourcesHandler* m_handler = nullptr;
  zor::IGeometryEngine2D* m_flat = nullptr;
  zor::IGeometryEngine3D* m_deep = nullptr;
  zor::IPhysicsEngine3D* m_physics = nullptr;
};

// The engines are made at the first call, which must come after the modules are initialized, as
// LLVMFuzzerTestOneInput does it. Later calls return the same ones, so a scene left set on them
// would still be there for the next input.
Engines& engines() {
  static Engines s_engines = [] {
    Engines made;
    made.m_handler = zor_createObject<zor::IResourcesHandler>();
    made.m_flat = zor_createObject<zor::IGeometryEngine2D>();
    made.m_deep = zor_createObject<zor::IGeometryEngine3D>();
    made.m_physics = zor_createObject<zor::IPhysicsEngine3D>();
    // Checked before the handler is set, since the calls below go through these pointers.
    ZOR_FUZZ_CHECK(made.m_handler != nullptr && made.m_flat != nullptr && made.m_deep != nullptr &&
                   made.m_physics != nullptr);
    made.m_flat->setResourcesHandler(made.m_handler);
    made.m_deep->setResourcesHandler(made.m_handler);
    made.m_physics->setResourcesHandler(made.m_handler);
    return made;
  }();
  return s_engines;
}

template <typename T>
bool finite3(const zor::Vector3<T>& p_value) {
  return std::isfinite(p_value.x) && std::isfinite(p_value.y) && std::isfinite(p_value.z);
}

// Nothing about the result is asserted here: a 2D scene only has to get through its layouts
// without a crash or a failed check inside the engine.
template <typename T>
void step2D(zor::IScene2D<T>* p_scene) {
  Engines& e = engines();
  e.m_flat->setCurrentScene(p_scene);
  for (int i = 0; i < STEPS; ++i) {
    // An iteration that does not begin ends the loop without endIteration, so the two calls stay
    // paired.
    if (!e.m_flat->beginIteration()) {
      break;
    }
    (void)e.m_flat->updateTransforms();
    e.m_flat->endIteration();
  }
  // The engine outlives this scene, so the scene is taken off it first, and only then are the
  // records kept in the scene cleared.
  e.m_flat->setCurrentScene(nullptr);
  p_scene->getScene2DReserved()->clearUnfoldedElements();
}

// Runs of loop copies: at most three, then the element's own record.
template <typename T>
void checkCopies(const zor::Array<zor::UnfoldedElement3DMetadata<T>>& p_records) {
  // Counts the copies since the last own record. For one element with records copy, copy, own it
  // goes 1, 2 and back to 0; a fourth copy in a row would make it 4 and fail.
  size_t run = 0;
  for (size_t i = 0; i < p_records.getSize(); ++i) {
    const zor::UnfoldedElement3DMetadata<T>& record = p_records[i];
    if (record.m_kind == zor::UnfoldedElement3DMetadata<T>::LOOP_COPY) {
      // A run above 0 means that a record came before this one, so index i - 1 exists.
      ZOR_FUZZ_CHECK(run == 0 || record.m_element == p_records[i - 1].m_element);
      ++run;
      ZOR_FUZZ_CHECK(run <= 3);
      continue;
    }
    // After copies, the own record must be of the same element. With no run open, any element may
    // come next.
    ZOR_FUZZ_CHECK(run == 0 || record.m_element == p_records[i - 1].m_element);
    run = 0;
  }
  // A list that ends in copies leaves run above 0 and fails, as their own record never came. An
  // empty list passes.
  ZOR_FUZZ_CHECK(run == 0);
}

template <typename T>
void step3D(zor::IScene3D<T>* p_scene) {
  Engines& e = engines();
  std::vector<zor::IElement3D<T>*> bodies;
  zor::IElement3D<T>* space = p_scene->getSpace();
  zor::IListOfObjects* nodes = space != nullptr ? space->getNodes() : nullptr;
  // Without nodes the loop starts from a default iterator, which is neither compared nor
  // dereferenced because the condition tests nodes first.
  for (zor::IListOfObjects::iterator it = nodes != nullptr ? nodes->begin() : zor::IListOfObjects::iterator();
       nodes != nullptr && it != nodes->end(); ++it) {
    zor::IElement3D<T>* element = dynamic_cast<zor::IElement3D<T>*>(*it);
    const zor::IRigidBody3DAttribute<T>* body =
        element != nullptr ? dynamic_cast<const zor::IRigidBody3DAttribute<T>*>(element->getPhysicsAttribute(1))
                           : nullptr;
    // A file may store NaN or infinity, and a body that starts so proves nothing about the engine.
    // The choice is made before the first step, from the stored values, and covers only the direct
    // nodes of the space.
    if (body != nullptr && finite3(element->getTransform().position) && finite3(body->getLinearSpeed()) &&
        finite3(body->getAngularSpeed()) && std::isfinite(body->getMass())) {
      bodies.push_back(element);
    }
  }
  e.m_deep->setCurrentScene(p_scene);
  e.m_physics->setCurrentScene(p_scene);
  for (int i = 0; i < STEPS; ++i) {
    if (!e.m_deep->beginIteration()) {
      break;
    }
    (void)e.m_deep->updateTransforms(FRAME);
    checkCopies(p_scene->getScene3DReserved()->getUnfoldedElements().m_elements);
    // The physics step runs inside the layout's iteration, on the transforms just updated. If it
    // does not begin, only the physics of this step is skipped.
    if (e.m_physics->beginIteration(FRAME)) {
      (void)e.m_physics->updateMovements();
      (void)e.m_physics->updateCollisions(nullptr);
      e.m_physics->endIteration();
    }
    e.m_deep->endIteration();
  }
  // Runs after the last step, also when the loop ended early. The pointers are borrowed from the
  // scene, which has to keep its elements until here.
  for (zor::IElement3D<T>* element : bodies) {
    ZOR_FUZZ_CHECK(finite3(element->getTransform().position));
  }
  e.m_physics->setCurrentScene(nullptr);
  e.m_deep->setCurrentScene(nullptr);
  p_scene->getScene3DReserved()->clearUnfoldedElements();
}

// Picks the engine by dimension and the template by number type. Null or an object of another
// class matches no branch and is left alone.
void stepScene(zor::IObject* p_object) {
  if (auto* flat = dynamic_cast<zor::IScene2D<float>*>(p_object)) {
    step2D(flat);
  } else if (auto* flatDouble = dynamic_cast<zor::IScene2D<double>*>(p_object)) {
    step2D(flatDouble);
  } else if (auto* deep = dynamic_cast<zor::IScene3D<float>*>(p_object)) {
    step3D(deep);
  } else if (auto* deepDouble = dynamic_cast<zor::IScene3D<double>*>(p_object)) {
    step3D(deepDouble);
  }
}

// Handles both a scene that is the document itself and the scenes inside a project. A scene level
// read on its own is neither, so nothing is stepped for it.
void stepDocument(zor::IObject* p_object, const char*) {
  stepScene(p_object);
  const zor::IProject* project = dynamic_cast<const zor::IProject*>(p_object);
  const zor::IListOfObjects* levels = project != nullptr ? project->getSceneLevels() : nullptr;
  for (zor::IListOfObjects::const_iterator it = levels != nullptr ? levels->beginConst()
                                                                   : zor::IListOfObjects::const_iterator();
       levels != nullptr && it != levels->endConst(); ++it) {
    const zor::ISceneLevel* level = dynamic_cast<const zor::ISceneLevel*>(*it);
    const zor::IListOfObjects* scenes = level != nullptr ? level->getScenes() : nullptr;
    for (zor::IListOfObjects::const_iterator s = scenes != nullptr ? scenes->beginConst()
                                                                    : zor::IListOfObjects::const_iterator();
         scenes != nullptr && s != scenes->endConst(); ++s) {
      // The list is walked through const iterators, but stepping changes the scene, so const is
      // cast away. A null entry falls through stepScene.
      stepScene(const_cast<zor::IObject*>(*s));
    }
  }
}

}  // namespace zor_scene_step_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_scene_step_fuzzer;
  // Has to come before the document is read and before engines() first creates its objects.
  zor_fuzzInitializeSceneModules();
  zor_fuzzForEachObjectFormat<zor::IObject>(p_data, p_size, FORMATS, stepDocument);
  return 0;
}
