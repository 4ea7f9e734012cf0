// What the page and scene targets share: the project, engine and physics modules initialised once
// over the core module, and a peer's page read from a document, restricted to the canvas class,
// handed on as the float or double canvas it is.
#pragma once

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_peer_document.h"
#include "zor_common/application/application_data.h"
#include "zor_common/object/i_object.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_engine/engine_module.h"
#include "zor_physics/physics_module.h"
#include "zor_project/project_module.h"

// The core module, then the project, engine and physics modules, the last three once a run.
inline void zor_fuzzInitializeSceneModules() {
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::projectInitialize(zor_getApplicationData()));
    ZOR_FUZZ_CHECK(zor::engineInitialize(zor_getApplicationData()));
    ZOR_FUZZ_CHECK(zor::physicsInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_registered;
}

// The classes a peer's page may be at its outermost level: the canvas only.
inline const zor::AllowedClasses& zor_fuzzPeerCanvasClasses() {
  static const zor::GUID_t s_canvas = ZOR_CANVAS_CLASS_GUID;
  static const zor::AllowedClasses s_allowed = {&s_canvas, 1};
  return s_allowed;
}

// p_visit(canvas) with the page p_bytes hold as a peer's document in p_format, as ICanvas<float>*
// or ICanvas<double>*; nothing when it does not read. The page is released afterwards.
template <typename Visit>
void zor_fuzzWithPeerCanvas(const FuzzBytes& p_bytes, const char* p_format, Visit p_visit) {
  zor::IObject* object = zor_fuzzReadPeerDocument(p_bytes, p_format, zor_fuzzPeerCanvasClasses());
  if (object == nullptr) {
    return;
  }
  if (auto* flat = dynamic_cast<zor::ICanvas<float>*>(object)) {
    p_visit(flat);
  } else if (auto* deep = dynamic_cast<zor::ICanvas<double>*>(object)) {
    p_visit(deep);
  } else {
    ZOR_FUZZ_CHECK(false);
  }
  object->release();
}
