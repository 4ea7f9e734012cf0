/*
 * Reads, writes, copies and releases the values of a grid stage. The level's read goes through the
 * keys in the order in which its write puts them, hands the block list and the mesh element to the
 * helpers above it, and stops at the first that fails, keeping the fields read until then. Its
 * write runs once for each pass that the serializer asks for and picks by the pass flags what goes
 * out. The grid's numbers pass through unchecked against the count of blocks or the stage's
 * dimensions.
 */
#include "zor_project/scenes/grid_scene_stage_3d.h"

#include <cmath>
#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/object/object_clone.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/serialization/record_items.h"

namespace zor {

namespace {

struct GridStageKeys {
  String m_hBlocks{"hBlocks"};
  String m_vBlocks{"vBlocks"};
  String m_blockWidth{"blockWidth"};
  String m_blockDepth{"blockDepth"};
  String m_grid{"grid"};
  String m_blocks{"blocks"};
  String m_graphicsAspect{"graphicsAspect"};
};

const GridStageKeys& gridStageKeys() {
  // Made by the first caller and never deleted, so the keys stay valid for code that still runs
  // while other statics are destroyed.
  static const GridStageKeys* const s_keys = new GridStageKeys();
  return *s_keys;
}

// Every block costs some hundred bytes whether stored or absent, and an absent item costs a few
// bytes of input: the count is bounded before anything grows.
constexpr uint32_t kMaxGridStageBlocks = 1u << 16;

// ⌊√p_count⌋, the row length of the grid in the text formats.
uint32_t rowLength(uint32_t p_count) {
  // The floating-point root is only an estimate, which the two loops correct to the exact floor.
  // The arithmetic is in 64 bits because (root + 1) squared can pass 32 bits: for a count of
  // 4294967295 the root is 65535, and 65536 squared is 4294967296. A count of 10 gives 3, as 9 <=
  // 10 < 16, and 0 gives 0.
  uint64_t root = static_cast<uint64_t>(std::sqrt(static_cast<double>(p_count)));
  while (root * root > p_count) {
    --root;
  }
  while ((root + 1) * (root + 1) <= p_count) {
    ++root;
  }
  return static_cast<uint32_t>(root);
}

template <typename T>
bool_t readScalar(IDeserializer* p_deserializer, const String& p_key, T& p_value) {
  // Decided at compile time, as p_value binds by reference to the exact type and the other branch
  // would not compile for it.
  if constexpr (std::is_same_v<T, float>) {
    return RecordFields::readFloat(p_deserializer, p_key, p_value);
  } else {
    return RecordFields::readDouble(p_deserializer, p_key, p_value);
  }
}

template <typename T>
bool_t writeScalar(ISerializer* p_serializer, const String& p_key, const T& p_value, bool_t p_attributePass,
                   bool_t p_structurePass, bool_t& p_flag) {
  if constexpr (std::is_same_v<T, float>) {
    return RecordFields::writeFloat(p_serializer, p_key, p_value, RecordFieldRoleEnum::ATTRIBUTE, p_attributePass,
                                    p_structurePass, p_flag);
  } else {
    return RecordFields::writeDouble(p_serializer, p_key, p_value, RecordFieldRoleEnum::ATTRIBUTE, p_attributePass,
                                     p_structurePass, p_flag);
  }
}

// The stored count of blocks, each read in its place; an absent one keeps the default block. A
// failed item leaves the blocks read before it.
template <typename T>
bool_t readBlocks(IDeserializer* p_deserializer, const String& p_key, Array<GridStageBlock<T>>& p_blocks) {
  bool_t present = FALSE;
  if (!p_deserializer->beginReadMultipleVariables(p_key, present, nullptr)) {
    return FALSE;
  }
  // A document without the key is no failure: the blocks stay as they were.
  if (!present) {
    return TRUE;
  }
  const uint32_t count = p_deserializer->getNumberOfItems();
  if (count > kMaxGridStageBlocks) {
    ZOR_LOG_WARN("Unable to read %u items of %s: at most %u are accepted", count, p_key.getData(),
                 kMaxGridStageBlocks);
    // The list was opened above, so the refusal closes it too before leaving.
    p_deserializer->endReadMultipleVariables(254);
    return FALSE;
  }
  // The blocks grow as they are read, so a count larger than the items really there allocates
  // nothing for the missing ones.
  bool_t succeeded = p_blocks.resize(0);
  // The resize to 0 above drops earlier blocks, so that item i lands at index i.
  for (uint32_t i = 0; succeeded && i < count; ++i) {
    p_blocks.pushBack(GridStageBlock<T>());
    // An append that did not grow the array shows in its size: after item 2 it must be 3. Without
    // the check, p_blocks[i] below could reach past the end.
    if (p_blocks.getSize() != static_cast<size_t>(i) + 1) {
      succeeded = FALSE;
      break;
    }
    bool_t exists = FALSE;
    if (!p_deserializer->beginReadSingleVariableItem(i, exists)) {
      // Takes back the default block just added for this item. The item was not opened, so only
      // the list is closed, after the loop.
      p_blocks.resize(i);
      succeeded = FALSE;
      break;
    }
    // With three items stored and item 1 absent, the array still ends with three blocks, the
    // middle one a default, and a grid entry of 2 still names the last.
    if (exists) {
      succeeded = p_blocks[i].readSerialized(p_deserializer);
      p_deserializer->endReadSingleVariableItem();
      if (!succeeded) {
        // A half-read block is no block.
        p_blocks.resize(i);
      }
    }
  }
  // Reached by a full read and by each failure inside the loop, so the list is closed once either
  // way.
  p_deserializer->endReadMultipleVariables(254);
  return succeeded;
}

// The aspect must be a mesh element of the stage's type: another class fails the read, named.
template <typename T>
bool_t readGraphicsAspect(IDeserializer* p_deserializer, const String& p_key, IMeshElement3D<T>*& p_member) {
  IObject* read = nullptr;
  if (!SceneFields::readObject<IObject>(p_deserializer, p_key, SceneFields::noClassName(), read)) {
    return FALSE;
  }
  // Nothing stored under the key: the read succeeds and p_member is left as it is.
  if (read == nullptr) {
    return TRUE;
  }
  IMeshElement3D<T>* mesh = dynamic_cast<IMeshElement3D<T>*>(read);
  if (mesh == nullptr) {
    // The message takes the class name from the object, so it has to come before the release.
    ZOR_LOG_WARN("Graphics aspect of class %s under %s is no %s, refused", read->getClassName().getData(),
                 p_key.getData(), zor_getNameAssociatedToType<IMeshElement3D<T>>().getData());
    read->release();
    return FALSE;
  }
  // The reference that came with the read passes to the member, hence no addRef here and no
  // release.
  p_member = mesh;
  return TRUE;
}

}  // namespace

template <typename T>
void GridSceneStage3DLevel<T>::init_This() {
  // Sets the numbers and the pointer only; the two arrays are emptied in release_This.
  m_hBlocks = 0;
  m_vBlocks = 0;
  m_blockWidth = T();
  m_blockDepth = T();
  m_graphicsAspect = nullptr;
}

template <typename T>
void GridSceneStage3DLevel<T>::release_This() {
  // The four numbers keep their values here, as they own nothing; init_This is what sets them to
  // zero.
  m_grid.clear();
  m_blocks.clear();
  SceneFields::release(m_graphicsAspect);
}

template <typename T>
void GridSceneStage3DLevel<T>::copy_This(const GridSceneStage3DLevel& p_src) {
  m_hBlocks = p_src.m_hBlocks;
  m_vBlocks = p_src.m_vBlocks;
  m_blockWidth = p_src.m_blockWidth;
  m_blockDepth = p_src.m_blockDepth;
  m_grid.copy(&p_src.m_grid);
  m_blocks.copy(&p_src.m_blocks);
  // The mesh element is cloned, not shared, so that a change to the copy's aspect leaves the
  // source's alone.
  m_graphicsAspect = zor_cloneAs(p_src.m_graphicsAspect);
}

template <typename T>
bool_t GridSceneStage3DLevel<T>::readSerialized_This(IDeserializer* p_deserializer) {
  const GridStageKeys& k = gridStageKeys();
  bool_t found = FALSE;
  // The chain of && fixes the order and ends at the first failure. A failed block list, for
  // example, leaves the counts, sizes and grid already read in place and the graphics aspect
  // unread.
  return RecordFields::readUInt32(p_deserializer, k.m_hBlocks, m_hBlocks, nullptr) &&
         RecordFields::readUInt32(p_deserializer, k.m_vBlocks, m_vBlocks, nullptr) &&
         readScalar(p_deserializer, k.m_blockWidth, m_blockWidth) &&
         readScalar(p_deserializer, k.m_blockDepth, m_blockDepth) &&
         p_deserializer->readMultipleUInt32Variables(k.m_grid, found, m_grid, nullptr) &&
         readBlocks(p_deserializer, k.m_blocks, m_blocks) &&
         readGraphicsAspect(p_deserializer, k.m_graphicsAspect, m_graphicsAspect);
}

template <typename T>
bool_t GridSceneStage3DLevel<T>::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                      bool_t p_structurePass, bool_t& p_flag) const {
  const GridStageKeys& k = gridStageKeys();
  const bool_t a = p_attributePass;
  const bool_t h = p_structurePass;
  // The four numbers have the attribute role; the pass flags go along with each call, and the
  // helper settles whether this pass writes the value.
  if (!RecordFields::writeUInt32(p_serializer, k.m_hBlocks, m_hBlocks, nullptr, RecordFieldRoleEnum::ATTRIBUTE, a, h,
                                 p_flag) ||
      !RecordFields::writeUInt32(p_serializer, k.m_vBlocks, m_vBlocks, nullptr, RecordFieldRoleEnum::ATTRIBUTE, a, h,
                                 p_flag) ||
      !writeScalar(p_serializer, k.m_blockWidth, m_blockWidth, a, h, p_flag) ||
      !writeScalar(p_serializer, k.m_blockDepth, m_blockDepth, a, h, p_flag)) {
    return FALSE;
  }
  const uint32_t cells = static_cast<uint32_t>(m_grid.getSize());
  // An empty grid is written with a null pointer and a count of 0, without asking the array for
  // its data.
  const uint32_t* values = cells != 0 ? m_grid.getData() : nullptr;
  // The structure pass is tested first and writes only the grid's header. In the other passes the
  // values go out just when the element role is due, so that they do not appear among the
  // attributes.
  if (h) {
    if (!p_serializer->writeHeaderMultipleUInt32Variables(k.m_grid, cells, values, p_flag)) {
      return FALSE;
    }
  } else if (RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, a)) {
    // The row length shapes the text only and is taken from the cell count, not from m_hBlocks: 12
    // cells are laid out in rows of 3, even on a stage of 4 by 3.
    if (!p_serializer->writeMultipleUInt32Variables(k.m_grid, cells, values, rowLength(cells), FALSE)) {
      return FALSE;
    }
  }
  // Blocks before aspect, as the read expects them.
  return RecordItems::writeArray(p_serializer, k.m_blocks, m_blocks, a, h, p_flag) &&
         SceneFields::writeObject<IMeshElement3D<T>>(p_serializer, k.m_graphicsAspect, m_graphicsAspect, a, h,
                                                     p_flag);
}

// The member definitions are in this source only and the header declares these instances extern,
// so a further coordinate type needs its own lines here and there.
template struct GridSceneStage3DLevel<float>;
template struct GridSceneStage3DLevel<double>;
template class GridSceneStage3D<float>;
template class GridSceneStage3D<double>;

}  // namespace zor
