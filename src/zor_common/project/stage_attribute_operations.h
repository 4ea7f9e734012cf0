// The operations the 2D and 3D stages share, in their frozen order: the arrays of the stage's
// collision and rigid-body attributes, which the physics engines address by index (the blocks
// and edges of a grid stage name them so). Neither array checks its items' class. Each array is
// made on the first getMutable call; with p_addRef the caller receives a reference of its own.
#pragma once

#define ZOR_STAGE_ATTRIBUTE_OPERATIONS(X)                                                         \
  X(PLAIN, IArrayOfObjects*, getCollisionAttributes, (), (), const)                               \
  X(PLAIN, IArrayOfObjects*, getMutableCollisionAttributes, (bool_t p_addRef), (p_addRef), )      \
  X(PLAIN, void, clearCollisionAttributes, (), (), )                                              \
  X(PLAIN, IArrayOfObjects*, getRigidBodyAttributes, (), (), const)                               \
  X(PLAIN, IArrayOfObjects*, getMutableRigidBodyAttributes, (bool_t p_addRef), (p_addRef), )      \
  X(PLAIN, void, clearRigidBodyAttributes, (), (), )
