// Any bytes read as a raw, zbf, XML or JSON page document, a canvas of either instance with a tree
// of 2D elements under its root, with the project classes registered; a raw or zbf file's checksum
// is renewed first, so that a changed payload reaches the reader. Read as a data file from disk, a
// canvas holds no root or a 2D element of its own instance, and no unfolded data; it writes a
// document that reads back into a canvas of the same instance with as many elements under its
// root, which writes the same bytes (in XML and JSON when that document is well-formed UTF-8: the
// text readers take a malformed lead byte to cover the bytes after it). Read as a peer's page,
// restricted to the canvas class, whatever reads is a canvas, no object of a class outside the
// set that its level names (the 2D element classes for the root and for every element's children)
// is ever built (fuzz_construction_watch.h), and it writes a document that a peer's reader reads
// back into a canvas with as many elements, writing the same bytes.
#include <algorithm>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "fuzz_construction_watch.h"
#include "fuzz_core_module.h"
#include "fuzz_generated.h"
#include "fuzz_object_round_trip.h"
#include "fuzz_peer_document.h"
#include "fuzz_scene_modules.h"
#include "zor_common/application/application_data.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/object/i_object.h"
#include "zor_common/project/canvas_reserved.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/records/file_format_header.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/runtime/serializer_format_registry.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/text/string.h"
#include "zor_project/project_module.h"

namespace zor_page_documents_fuzzer {

const char* const FORMATS[] = {"raw", "zbf", "xml", "json"};

constexpr size_t CONTAINER_HEADER = 32;

bool isBinary(const char* p_format) { return std::string(p_format) == "raw" || std::string(p_format) == "zbf"; }

// A raw or zbf data file carries a checksum of its payload, which almost every change of the
// payload breaks: an input that starts as such a file gets a checksum of its own. Any other input
// stays as it is.
FuzzBytes renewChecksum(const uint8_t* p_data, size_t p_size) {
  for (bool zbf : {false, true}) {
    const FuzzBytes prefix = fuzz_generated::frameDataFile(fuzz_generated::Bytes(), zbf);
    if (p_size >= CONTAINER_HEADER && std::equal(prefix.begin(), prefix.begin() + 16, p_data)) {
      return fuzz_generated::frameDataFile(fuzz_generated::Bytes(p_data + CONTAINER_HEADER, p_data + p_size), zbf);
    }
  }
  return FuzzBytes(p_data, p_data + p_size);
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

// The elements of the tree under p_element, p_element included; 0 for none.
template <typename T>
size_t countElements(const zor::IElement2D<T>* p_element) {
  if (p_element == nullptr) {
    return 0;
  }
  size_t count = 1;
  const zor::IListOfObjects* nodes = p_element->getNodes();
  if (nodes != nullptr) {
    for (zor::IListOfObjects::const_iterator it = nodes->beginConst(); it != nodes->endConst(); ++it) {
      count += countElements(dynamic_cast<const zor::IElement2D<T>*>(*it));
    }
  }
  return count;
}

// The root is a 2D element of the canvas's own instance, and nothing was unfolded.
template <typename T>
void checkCanvas(zor::ICanvas<T>* p_canvas) {
  zor::IElement2D<T>* root = p_canvas->getRoot();
  ZOR_FUZZ_CHECK(root == nullptr || root->getClassTemplateTypeName() == p_canvas->getClassTemplateTypeName());
  const zor::UnfoldedCanvasMetadata<T>* unfolded = p_canvas->getCanvasReserved()->getUnfoldedCanvasMetadata();
  ZOR_FUZZ_CHECK(unfolded->m_unfoldedElements.getSize() == 0);
}

template <typename T>
void checkRoundTrip(zor::ICanvas<T>* p_canvas, const char* p_format) {
  checkCanvas(p_canvas);
  const size_t elements = countElements<T>(p_canvas->getRoot());
  const bool exact = isBinary(p_format) || isWellFormedUTF8(zor_fuzzSaveObject(p_canvas, p_format));
  zor_fuzzCheckObjectRoundTrip(p_canvas, p_format, exact, [&](zor::ICanvas<T>* p_again) {
    checkCanvas(p_again);
    ZOR_FUZZ_CHECK(countElements<T>(p_again->getRoot()) == elements);
  });
}

void checkFromDisk(const FuzzBytes& p_bytes, const char* p_format) {
  zor::IObject* object = zor_fuzzLoadObject<zor::IObject>(p_bytes.data(), p_bytes.size(), p_format);
  if (object == nullptr) {
    return;
  }
  if (auto* flat = dynamic_cast<zor::ICanvas<float>*>(object)) {
    checkRoundTrip(flat, p_format);
  } else if (auto* deep = dynamic_cast<zor::ICanvas<double>*>(object)) {
    checkRoundTrip(deep, p_format);
  }
  object->release();
}

// The document as a peer's page, restricted to the canvas class: the root and every element under
// it are held to the 2D element classes by the lists that hold them, so a page that reads keeps its
// tree, and it writes a document that a peer's reader reads back equal.
template <typename T>
void checkPeerRoundTrip(zor::ICanvas<T>* p_canvas, const char* p_format, const zor::AllowedClasses& p_allowed) {
  checkCanvas(p_canvas);
  const size_t elements = countElements<T>(p_canvas->getRoot());
  const bool exact = isBinary(p_format) || isWellFormedUTF8(zor_fuzzSaveObject(p_canvas, p_format));
  zor_fuzzCheckPeerRoundTrip(p_canvas, p_format, p_allowed, exact, [&](zor::ICanvas<T>* p_again) {
    checkCanvas(p_again);
    ZOR_FUZZ_CHECK(countElements<T>(p_again->getRoot()) == elements);
  });
}

void checkFromPeer(const FuzzBytes& p_bytes, const char* p_format) {
  zor_fuzzWithPeerCanvas(p_bytes, p_format, [p_format](auto* p_canvas) {
    checkPeerRoundTrip(p_canvas, p_format, zor_fuzzPeerCanvasClasses());
  });
}

}  // namespace zor_page_documents_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_page_documents_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::projectInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_registered;
  zor_fuzz::watchRegisteredAllocators();
  const FuzzBytes renewed = renewChecksum(p_data, p_size);
  const FuzzBytes plain(p_data, p_data + p_size);
  for (const char* format : FORMATS) {
    const FuzzBytes& bytes = isBinary(format) ? renewed : plain;
    checkFromDisk(bytes, format);
    checkFromPeer(bytes, format);
  }
  return 0;
}
