// The viewer's generated GUI files as the viewer loads them for a test that draws them: read from
// the build's data directory, each file's resources pack merged into one pack of a handler and the
// file renamed after the merge.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "zor_common/containers/hash_map.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"

namespace vyx_viewer_documents {

inline std::string readFile(const std::string& p_path) {
  std::ifstream in(p_path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A resources handler holding one pack, which p_pack is set to; null with the failure added.
inline zor::IResourcesHandler* makeResourcesWithOnePack(zor::IResourcesPack*& p_pack) {
  zor::IResourcesHandler* resources = zor_createObject<zor::IResourcesHandler>();
  zor::IResourcesPack* pack = zor_createObject<zor::IResourcesPack>();
  if (resources == nullptr || pack == nullptr || !resources->getMutableResourcesPacks(FALSE)->pushBack(pack)) {
    ADD_FAILURE() << "no resources handler with a pack";
    if (pack != nullptr) {
      pack->release();
    }
    if (resources != nullptr) {
      resources->release();
    }
    return nullptr;
  }
  pack->release();
  p_pack = pack;
  return resources;
}

// The generated file p_file (a page or a form), its pack merged into p_pack; null with the failure
// added. The caller owns it.
inline zor::IObject* loadViewerDocument(const std::string& p_file, zor::IResourcesPack* p_pack) {
  const std::string bytes = readFile(std::string(VYXVIEWER_DATA_DIR) + "/" + p_file);
  zor::Array<unsigned char> data;
  data.pushBackRange(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  zor::IObject* loaded = zor_loadFromData(data, zor::String("zbf"), zor::String());
  zor::IGuiPage<float>* page = dynamic_cast<zor::IGuiPage<float>*>(loaded);
  zor::IFormWindowWidget<float>* form = dynamic_cast<zor::IFormWindowWidget<float>*>(loaded);
  const zor::IResourcesPack* carried = page != nullptr   ? page->getEmbeddedResourcesPack()
                                       : form != nullptr ? form->getEmbeddedResourcesPack()
                                                         : nullptr;
  zor::HashMap<zor::GUID_t, zor::GUID_t> map;
  if (carried == nullptr || !p_pack->mergeResourcesPack(carried, map)) {
    ADD_FAILURE() << "unable to load " << p_file;
    if (loaded != nullptr) {
      loaded->release();
    }
    return nullptr;
  }
  loaded->replaceGUIDsWhereAvailable(TRUE, map);
  return loaded;
}

}  // namespace vyx_viewer_documents
