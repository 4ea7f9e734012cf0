// IGridSceneStage3D<T>: a 3D stage whose solid geometry is a grid map of hBlocks columns along x
// by vBlocks rows along z, each cell blockWidth by blockDepth, each empty or naming one block
// description (floor and ceiling, four edges, the stage's attributes they use), with the mesh
// element that draws it. The stage stores these values and interprets none of them: the 3D
// physics engine reads them by the rules of grid_stage_cells.h. Nothing keeps the grid's length
// equal to hBlocks × vBlocks. Its operations follow ISceneStage3D's and their order is frozen.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/grid_stage_values.h"
#include "zor_common/project/i_mesh_element_3d.h"
#include "zor_common/project/i_scene_stage_3d.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

typedef ObjectReserved GridSceneStage3DReserved;

// The grid holds one entry per cell, row after row; the mutable getters hand out the stage's own
// arrays. The mesh element is made empty on the first getMutable call; with p_addRef the caller
// receives a reference of its own.
#define ZOR_GRID_SCENE_STAGE_3D_OPERATIONS(X)                                                     \
  X(PLAIN, uint32_t, getHBlocks, (), (), const)                                                   \
  X(PLAIN, void, setHBlocks, (uint32_t p_count), (p_count), )                                     \
  X(PLAIN, uint32_t, getVBlocks, (), (), const)                                                   \
  X(PLAIN, void, setVBlocks, (uint32_t p_count), (p_count), )                                     \
  X(PLAIN, T, getBlockWidth, (), (), const)                                                       \
  X(PLAIN, void, setBlockWidth, (T p_width), (p_width), )                                         \
  X(PLAIN, T, getBlockDepth, (), (), const)                                                       \
  X(PLAIN, void, setBlockDepth, (T p_depth), (p_depth), )                                         \
  X(PLAIN, const Array<uint32_t>&, getGrid, (), (), const)                                        \
  X(PLAIN, Array<uint32_t>&, getMutableGrid, (), (), )                                            \
  X(PLAIN, void, setGrid, (const Array<uint32_t>& p_grid), (p_grid), )                            \
  X(PLAIN, const Array<GridStageBlock<T>>&, getBlocks, (), (), const)                             \
  X(PLAIN, Array<GridStageBlock<T>>&, getMutableBlocks, (), (), )                                 \
  X(PLAIN, void, setBlocks, (const Array<GridStageBlock<T>>& p_blocks), (p_blocks), )             \
  X(PLAIN, IMeshElement3D<T>*, getGraphicsAspect, (), (), const)                                  \
  X(PLAIN, IMeshElement3D<T>*, getMutableGraphicsAspect, (bool_t p_addRef), (p_addRef), )         \
  X(PLAIN, void, clearGraphicsAspect, (), (), )                                                   \
  X(PLAIN, GridSceneStage3DReserved*, getGridSceneStage3DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IGridSceneStage3D, ISceneStage3D<T>, ZOR_GRID_SCENE_STAGE_3D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IGridSceneStage3D, "GridSceneStage3D", Project, GRID_SCENE_STAGE_3D)
