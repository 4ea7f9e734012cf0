// The physics module's classes, one row each (the kinds: reflection/class_guids.h), in the order of
// its table's slots. A GUID once given never changes, and a slot keeps its number: new rows are
// appended. Included by the code that names these classes.
#pragma once

#include "zor_common/reflection/class_guids.h"

#define ZOR_CLASS_GUID_ROWS_PHYSICS(p_row) \
  p_row(BY_GUID, TesterEngine, TESTER_ENGINE, "e28a5ebf-a1b5-4ec8-95b5-105a69012331") \
  p_row(BY_GUID, PhysicsEngine2D, PHYSICS_ENGINE_2D, "58acca28-3441-41eb-940c-dfa1c72b95cf") \
  p_row(BY_GUID, PhysicsEngine3D, PHYSICS_ENGINE_3D, "36c48e50-6e82-44b7-a832-af920aa0b834") \
  p_row(BY_GUID, HitTestAttribute, HIT_TEST_ATTRIBUTE, "26d5f972-8210-46d8-aaae-d3643cf3ac0f") \
  p_row(TEMPLATE_BY_NAME, Collision3DAttribute, COLLISION_3D_ATTRIBUTE, "10a0d77f-71ad-41aa-8bd6-6b5da4df47b5") \
  p_row(TEMPLATE_BY_NAME, RigidBody3DAttribute, RIGID_BODY_3D_ATTRIBUTE, "511efde9-796d-4777-ac79-2caa755ff3cf")

ZOR_DECLARE_MODULE_CLASS_GUIDS(Physics, ZOR_CLASS_GUID_ROWS_PHYSICS)
