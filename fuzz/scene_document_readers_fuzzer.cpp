// Any bytes read as a zbf, XML or JSON data file of a project, scene level, 2D or 3D scene, grid
// stage or light volume, with the project classes registered: every list holds only the classes
// of its kind at every level (scene levels in a project, scenes in a level, stages of the scene's
// dimension and type, 3D environment parts); the block of any cell of a grid stage, inside the
// grid or past it, is null or one of the stage's blocks; what reads writes a document that reads
// back and writes the same bytes (in XML and JSON only when the document is well-formed UTF-8:
// the text readers take a malformed lead byte to cover the bytes after it).
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_object_round_trip.h"
#include "zor_common/application/application_data.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/object/i_object.h"
#include "zor_common/project/grid_stage_cells.h"
#include "zor_common/project/i_grid_scene_stage_3d.h"
#include "zor_common/project/i_light_volume_scene_environment_part_3d.h"
#include "zor_common/project/i_project.h"
#include "zor_common/project/i_scene.h"
#include "zor_common/project/i_scene_2d.h"
#include "zor_common/project/i_scene_3d.h"
#include "zor_common/project/i_scene_environment_part_3d.h"
#include "zor_common/project/i_scene_level.h"
#include "zor_common/project/i_scene_stage_2d.h"
#include "zor_common/project/i_scene_stage_3d.h"
#include "zor_project/project_module.h"

namespace zor_scene_document_readers_fuzzer {

const char* const FORMATS[] = {"zbf", "xml", "json"};

// Every item of p_list is an Item (a null entry is none); p_visit(item) for each.
template <typename Item, typename Visit>
void checkItems(const zor::IListOfObjects* p_list, Visit p_visit) {
  if (p_list == nullptr) {
    return;
  }
  for (zor::IListOfObjects::const_iterator it = p_list->beginConst(); it != p_list->endConst(); ++it) {
    if (*it == nullptr) {
      continue;
    }
    const Item* item = dynamic_cast<const Item*>(*it);
    ZOR_FUZZ_CHECK(item != nullptr);
    if (item != nullptr) {
      p_visit(item);
    }
  }
}

// The cells of the grid and a border past it, at most 64 × 64 of them.
template <typename T>
void checkGrid(const zor::IGridSceneStage3D<T>* p_stage) {
  const zor::GridStageBlock<T>* first = p_stage->getBlocks().getData();
  const size_t count = p_stage->getBlocks().getSize();
  const uint32_t columns = p_stage->getHBlocks() < 63 ? p_stage->getHBlocks() + 1 : 64;
  const uint32_t rows = p_stage->getVBlocks() < 63 ? p_stage->getVBlocks() + 1 : 64;
  for (uint32_t r = 0; r < rows; ++r) {
    for (uint32_t c = 0; c < columns; ++c) {
      zor::GridStageCellExtent<T> extent;
      const zor::GridStageBlock<T>* block = zor_findGridStageCellBlock(*p_stage, c, r, extent);
      ZOR_FUZZ_CHECK(block == nullptr || (count != 0 && block >= first && block < first + count));
      ZOR_FUZZ_CHECK(block == nullptr || (c < p_stage->getHBlocks() && r < p_stage->getVBlocks()));
    }
  }
  zor::GridStageCellExtent<T> extent;
  ZOR_FUZZ_CHECK(zor_findGridStageCellBlock(*p_stage, UINT32_MAX, UINT32_MAX, extent) == nullptr);
  if (zor_isGridStageUsable(*p_stage)) {
    ZOR_FUZZ_CHECK(p_stage->getGrid().getSize() >=
                   static_cast<uint64_t>(p_stage->getHBlocks()) * p_stage->getVBlocks());
  }
}

template <typename T>
void checkStage3D(const zor::ISceneStage3D<T>* p_stage) {
  const zor::IGridSceneStage3D<T>* grid = dynamic_cast<const zor::IGridSceneStage3D<T>*>(p_stage);
  if (grid != nullptr) {
    checkGrid(grid);
  }
}

template <typename T>
void checkScene(const zor::IScene* p_scene) {
  if (const auto* flat = dynamic_cast<const zor::IScene2D<T>*>(p_scene)) {
    checkItems<zor::ISceneStage2D<T>>(flat->getStages(), [](const zor::ISceneStage2D<T>*) {});
  }
  if (const auto* deep = dynamic_cast<const zor::IScene3D<T>*>(p_scene)) {
    checkItems<zor::ISceneStage3D<T>>(deep->getStages(), [](const zor::ISceneStage3D<T>* p) { checkStage3D(p); });
    checkItems<zor::ISceneEnvironmentPart3D<T>>(deep->getEnvironmentParts(),
                                                [](const zor::ISceneEnvironmentPart3D<T>*) {});
  }
}

void checkAnyScene(const zor::IScene* p_scene) {
  checkScene<float>(p_scene);
  checkScene<double>(p_scene);
}

void checkLevel(const zor::ISceneLevel* p_level) { checkItems<zor::IScene>(p_level->getScenes(), checkAnyScene); }

void checkDocument(const zor::IObject* p_object) {
  if (const auto* project = dynamic_cast<const zor::IProject*>(p_object)) {
    checkItems<zor::ISceneLevel>(project->getSceneLevels(), checkLevel);
  }
  if (const auto* level = dynamic_cast<const zor::ISceneLevel*>(p_object)) {
    checkLevel(level);
  }
  if (const auto* scene = dynamic_cast<const zor::IScene*>(p_object)) {
    checkAnyScene(scene);
  }
  if (const auto* grid = dynamic_cast<const zor::IGridSceneStage3D<float>*>(p_object)) {
    checkGrid(grid);
  }
  if (const auto* grid = dynamic_cast<const zor::IGridSceneStage3D<double>*>(p_object)) {
    checkGrid(grid);
  }
}

bool isWellFormedUTF8(const FuzzBytes& p_bytes) {
  for (size_t i = 0; i < p_bytes.size();) {
    const uint8_t lead = p_bytes[i];
    const size_t extra =
        lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 4;
    if (extra == 4 || i + extra >= p_bytes.size() + (extra == 0 ? 1 : 0)) {
      return false;
    }
    for (size_t k = 1; k <= extra; ++k) {
      if ((p_bytes[i + k] & 0xC0) != 0x80) {
        return false;
      }
    }
    i += extra + 1;
  }
  return true;
}

// Only the document classes of the project's scenes take part.
bool isSceneDocument(const zor::IObject* p_object) {
  return dynamic_cast<const zor::IProject*>(p_object) != nullptr ||
         dynamic_cast<const zor::ISceneLevel*>(p_object) != nullptr ||
         dynamic_cast<const zor::IScene*>(p_object) != nullptr ||
         dynamic_cast<const zor::IGridSceneStage3D<float>*>(p_object) != nullptr ||
         dynamic_cast<const zor::IGridSceneStage3D<double>*>(p_object) != nullptr ||
         dynamic_cast<const zor::ILightVolumeSceneEnvironmentPart3D<float>*>(p_object) != nullptr ||
         dynamic_cast<const zor::ILightVolumeSceneEnvironmentPart3D<double>*>(p_object) != nullptr;
}

void checkRoundTrip(zor::IObject* p_object, const char* p_format) {
  if (!isSceneDocument(p_object)) {
    return;
  }
  checkDocument(p_object);
  const bool binary = std::string(p_format) == "zbf";
  const bool exact = binary || isWellFormedUTF8(zor_fuzzSaveObject(p_object, p_format));
  zor_fuzzCheckObjectRoundTrip(p_object, p_format, exact, [](zor::IObject* p_again) { checkDocument(p_again); });
}

}  // namespace zor_scene_document_readers_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_scene_document_readers_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::projectInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_registered;
  zor_fuzzForEachObjectFormat<zor::IObject>(p_data, p_size, FORMATS, checkRoundTrip);
  return 0;
}
