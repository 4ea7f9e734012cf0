// Any bytes read as a raw, zbf, XML or JSON skin file, with the gui module and its dependencies
// registered: as a file of this side (unrestricted) and as a peer's document restricted to a skin
// at the outermost level (fuzz_peer_document.h), so no object of a class outside the set its level
// names is ever built. A skin that reads holds no null page and only GUI pages, each filed under
// its own GUID; every name of its index leads to a page of that name, and each page's name finds a
// page of that name; it writes a document that reads back into a skin with the same pages under
// the same GUIDs, writing the same bytes (in XML and JSON when that document is well-formed UTF-8).
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_construction_watch.h"
#include "fuzz_core_module.h"
#include "fuzz_object_round_trip.h"
#include "fuzz_peer_document.h"
#include "fuzz_text.h"
#include "zor_common/application/application_data.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/gui/i_gui_skin.h"
#include "zor_common/object/i_object.h"
#include "zor_common/project/i_scene.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_gui/gui_module.h"
#include "zor_gui/skin/gui_skin.h"

namespace zor_gui_skin_reader_fuzzer {

const char* const FORMATS[] = {"raw", "zbf", "xml", "json"};

const zor::AllowedClasses& skinFileClasses() {
  static const zor::GUID_t s_skin = ZOR_GUI_SKIN_CLASS_GUID;
  static const zor::AllowedClasses s_allowed = {&s_skin, 1, nullptr, TRUE};
  return s_allowed;
}

// The GUIDs of the skin's pages in its map's order, after the checks of every page and name.
std::vector<zor::GUID_t> checkSkin(zor::IGuiSkin* p_skin) {
  std::vector<zor::GUID_t> guids;
  const zor::IHashMapOfObjects<zor::GUID_t>* pages = p_skin->getGuiPages();
  if (pages != nullptr) {
    for (auto it = pages->beginConst(); it != pages->endConst(); ++it) {
      ZOR_FUZZ_CHECK(it->m_second != nullptr);
      ZOR_FUZZ_CHECK(it->m_second->findClassGUID(ZOR_GUI_PAGE_CLASS_GUID));
      const zor::IScene* page = dynamic_cast<const zor::IScene*>(it->m_second);
      ZOR_FUZZ_CHECK(page != nullptr);
      ZOR_FUZZ_CHECK(page->getGUID() == it->m_first);
      ZOR_FUZZ_CHECK(p_skin->getGuiPage(FALSE, it->m_first) == page);
      const zor::IScene* named = p_skin->getGuiPageByName(FALSE, page->getName());
      ZOR_FUZZ_CHECK(named != nullptr && named->getName() == page->getName());
      guids.push_back(it->m_first);
    }
  }
  zor::GuiSkin* skin = dynamic_cast<zor::GuiSkin*>(p_skin);
  ZOR_FUZZ_CHECK(skin != nullptr);
  const zor::GuiSkinPages& level = skin->getLevel().m_pages;
  ZOR_FUZZ_CHECK(level.m_names.getSize() <= guids.size());
  for (auto it = level.m_names.beginConst(); it != level.m_names.endConst(); ++it) {
    const zor::IScene* indexed = p_skin->getGuiPage(FALSE, it->m_second);
    ZOR_FUZZ_CHECK(indexed != nullptr && indexed->getName() == it->m_first);
    ZOR_FUZZ_CHECK(p_skin->getGuiPageByName(FALSE, it->m_first) == indexed);
  }
  return guids;
}

void checkRoundTrip(zor::IGuiSkin* p_skin, const char* p_format, bool p_peer) {
  const std::vector<zor::GUID_t> guids = checkSkin(p_skin);
  const FuzzBytes saved = zor_fuzzSaveObject(p_skin, p_format);
  std::vector<char32_t> codePoints;
  const bool exact =
      zor_fuzzIsBinaryFormat(p_format) || decodeStrictUTF8(std::string(saved.begin(), saved.end()), codePoints);
  const auto compare = [&](zor::IGuiSkin* p_again) {
    ZOR_FUZZ_CHECK(checkSkin(p_again) == guids);
    ZOR_FUZZ_CHECK(!exact || p_again->getName() == p_skin->getName());
    ZOR_FUZZ_CHECK((p_again->getEmbeddedResourcesPack() == nullptr) ==
                   (p_skin->getEmbeddedResourcesPack() == nullptr));
  };
  if (p_peer) {
    zor_fuzzCheckPeerRoundTrip(p_skin, p_format, skinFileClasses(), exact, compare);
  } else {
    (void)zor_fuzzCheckObjectRoundTrip(p_skin, p_format, exact, compare);
  }
}

void checkFile(const FuzzBytes& p_bytes, const char* p_format) {
  zor::IGuiSkin* skin = zor_fuzzLoadObject<zor::IGuiSkin>(p_bytes.data(), p_bytes.size(), p_format);
  if (skin != nullptr) {
    checkRoundTrip(skin, p_format, false);
    skin->release();
  }
  zor::IObject* object = zor_fuzzReadPeerDocument(p_bytes, p_format, skinFileClasses());
  if (object != nullptr) {
    zor::IGuiSkin* peer = dynamic_cast<zor::IGuiSkin*>(object);
    ZOR_FUZZ_CHECK(peer != nullptr);
    if (peer != nullptr) {
      checkRoundTrip(peer, p_format, true);
    }
    object->release();
  }
}

}  // namespace zor_gui_skin_reader_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_gui_skin_reader_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::guiInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_registered;
  zor_fuzz::watchRegisteredAllocators();
  const FuzzBytes bytes(p_data, p_data + p_size);
  for (const char* format : FORMATS) {
    checkFile(bytes, format);
  }
  return 0;
}
