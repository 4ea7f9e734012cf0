// GridSceneStage3D<T>: a 3D stage laid out as a grid of cells naming block descriptions, with the
// mesh element that draws it. It stores, copies and serializes its values and interprets none of
// them (grid_stage_cells.h says how the 3D physics engine reads them). It stands on the module's
// SceneStage3D<T> behind that class's wrapper.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/project/grid_stage_values.h"
#include "zor_common/project/i_grid_scene_stage_3d.h"
#include "zor_common/project/i_mesh_element_3d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/wrappers/w_scene_stage_3d.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/scenes/scene_3d.h"
#include "zor_project/scenes/scene_fields.h"
#include "zor_project/scenes/scene_wrapper_level.h"

namespace zor {

// Keys "hBlocks", "vBlocks", "blockWidth", "blockDepth" (attributes of the text formats), then
// "grid", "blocks", "graphicsAspect".
template <typename T>
struct GridSceneStage3DLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("GridSceneStage3D", ZOR_GRID_SCENE_STAGE_3D_CLASS_GUID, T)

  GridSceneStage3DLevel() = default;
  GridSceneStage3DLevel(const GridSceneStage3DLevel&) = delete;
  GridSceneStage3DLevel& operator=(const GridSceneStage3DLevel&) = delete;

  void init_This();
  void release_This();
  void copy_This(const GridSceneStage3DLevel& p_src);
  // The blocks take the stored count: an item stored as absent stays a default block in its
  // place, so the grid's entries keep naming the blocks they were written with.
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  uint32_t m_hBlocks = 0;
  uint32_t m_vBlocks = 0;
  T m_blockWidth = T();
  T m_blockDepth = T();
  Array<uint32_t> m_grid;
  Array<GridStageBlock<T>> m_blocks;
  // One reference held.
  IMeshElement3D<T>* m_graphicsAspect = nullptr;
};

template <typename T>
class GridSceneStage3D
    : public WrapperLevelT<
          GridSceneStage3D<T>,
          ModuleSceneWrapperT<WSceneStage3DT<T, IGridSceneStage3D<T>, ISceneStage3D<T>>, SceneStage3D<T>>,
          GridSceneStage3DLevel<T>> {
 public:
  uint32_t getHBlocks() const override { return this->getLevel().m_hBlocks; }
  void setHBlocks(uint32_t p_count) override { this->getLevel().m_hBlocks = p_count; }
  uint32_t getVBlocks() const override { return this->getLevel().m_vBlocks; }
  void setVBlocks(uint32_t p_count) override { this->getLevel().m_vBlocks = p_count; }
  T getBlockWidth() const override { return this->getLevel().m_blockWidth; }
  void setBlockWidth(T p_width) override { this->getLevel().m_blockWidth = p_width; }
  T getBlockDepth() const override { return this->getLevel().m_blockDepth; }
  void setBlockDepth(T p_depth) override { this->getLevel().m_blockDepth = p_depth; }
  const Array<uint32_t>& getGrid() const override { return this->getLevel().m_grid; }
  Array<uint32_t>& getMutableGrid() override { return this->getLevel().m_grid; }
  void setGrid(const Array<uint32_t>& p_grid) override { this->getLevel().m_grid.copy(&p_grid); }
  const Array<GridStageBlock<T>>& getBlocks() const override { return this->getLevel().m_blocks; }
  Array<GridStageBlock<T>>& getMutableBlocks() override { return this->getLevel().m_blocks; }
  void setBlocks(const Array<GridStageBlock<T>>& p_blocks) override { this->getLevel().m_blocks.copy(&p_blocks); }
  IMeshElement3D<T>* getGraphicsAspect() const override { return this->getLevel().m_graphicsAspect; }
  IMeshElement3D<T>* getMutableGraphicsAspect(bool_t p_addRef) override {
    return SceneFields::createdOnFirstUse(this->getLevel().m_graphicsAspect, p_addRef, ZOR_FUNCTION,
                                          "m_graphicsAspect != NULL");
  }
  void clearGraphicsAspect() override { SceneFields::release(this->getLevel().m_graphicsAspect); }
  GridSceneStage3DReserved* getGridSceneStage3DReserved() const override { return this->getLevelReserved(); }
};

extern template struct GridSceneStage3DLevel<float>;
extern template struct GridSceneStage3DLevel<double>;
extern template class GridSceneStage3D<float>;
extern template class GridSceneStage3D<double>;

}  // namespace zor
