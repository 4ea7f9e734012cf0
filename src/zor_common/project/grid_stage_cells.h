// How the 3D physics engine reads a grid stage, written once beside the stage's interface: when
// the stage takes part in collisions at all, and which block and which extent a cell has. Column
// c covers x from c × blockWidth to (c + 1) × blockWidth; row r covers z from −(r + 1) × blockDepth
// to −r × blockDepth, rows advancing along negative z; cell (c, r) is grid entry r × hBlocks + c.
// An entry of 0 is an empty cell and n names block n − 1.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/project/grid_stage_values.h"
#include "zor_common/project/i_grid_scene_stage_3d.h"

namespace zor {

template <typename T>
struct GridStageCellExtent {
  T m_minX = T();
  T m_maxX = T();
  T m_minZ = T();
  T m_maxZ = T();
};

}  // namespace zor

// TRUE when every count and size is non-zero, the grid has at least hBlocks × vBlocks entries and
// there is a block. The product is taken in 64 bits: 65536 × 65536 cells are not 0 cells.
template <typename T>
zor::bool_t zor_isGridStageUsable(const zor::IGridSceneStage3D<T>& p_stage) {
  const uint32_t columns = p_stage.getHBlocks();
  const uint32_t rows = p_stage.getVBlocks();
  const uint64_t cells = static_cast<uint64_t>(columns) * rows;
  return columns != 0 && rows != 0 && p_stage.getBlockWidth() != T() && p_stage.getBlockDepth() != T() &&
                 p_stage.getGrid().getSize() >= cells && p_stage.getBlocks().getSize() != 0
             ? TRUE
             : FALSE;
}

// The block of cell (c, r), null for a cell outside the hBlocks × vBlocks grid, beyond the grid's
// entries, empty, or naming a block past the last one. p_extent receives the cell's extent in
// every case.
template <typename T>
const zor::GridStageBlock<T>* zor_findGridStageCellBlock(const zor::IGridSceneStage3D<T>& p_stage, uint32_t p_column,
                                                         uint32_t p_row, zor::GridStageCellExtent<T>& p_extent) {
  const T width = p_stage.getBlockWidth();
  const T depth = p_stage.getBlockDepth();
  p_extent.m_minX = static_cast<T>(p_column) * width;
  p_extent.m_maxX = (static_cast<T>(p_column) + static_cast<T>(1)) * width;
  p_extent.m_minZ = -(static_cast<T>(p_row) + static_cast<T>(1)) * depth;
  p_extent.m_maxZ = -static_cast<T>(p_row) * depth;
  const uint32_t columns = p_stage.getHBlocks();
  if (p_column >= columns || p_row >= p_stage.getVBlocks()) {
    return nullptr;
  }
  const uint64_t index = static_cast<uint64_t>(p_row) * columns + p_column;
  const zor::Array<uint32_t>& grid = p_stage.getGrid();
  if (index >= grid.getSize()) {
    return nullptr;
  }
  const uint32_t entry = grid[static_cast<size_t>(index)];
  const zor::Array<zor::GridStageBlock<T>>& blocks = p_stage.getBlocks();
  if (entry == 0 || entry > blocks.getSize()) {
    return nullptr;
  }
  return &blocks[entry - 1];
}
