#include "zor_project/scenes/canvas.h"

#include <iterator>

#include "zor_common/serialization/deserializer_reserved.h"
#include "zor_common/serialization/deserializer_trust.h"

namespace zor {

namespace {

struct CanvasKeys {
  String m_root{"root"};
};

const CanvasKeys& canvasKeys() {
  static const CanvasKeys* const s_keys = new CanvasKeys();
  return *s_keys;
}

// Every class of the project's rows that is a 2D element; both instances of each share its GUID,
// and the canvas's own read tells them apart.
const AllowedClasses& canvasRootClasses() {
  static const GUID_t s_classes[] = {
      ZOR_CONTAINER_VIEW_ELEMENT_2D_CLASS_GUID, ZOR_DOCKING_LAYOUT_ELEMENT_2D_CLASS_GUID,
      ZOR_ELEMENT_2D_CLASS_GUID,                ZOR_INSTANCE_ELEMENT_2D_CLASS_GUID,
      ZOR_MULTI_ASPECT_ELEMENT_2D_CLASS_GUID,   ZOR_SHAPE_ELEMENT_2D_CLASS_GUID,
      ZOR_RECTANGLE_ELEMENT_2D_CLASS_GUID,      ZOR_CIRCLE_ELEMENT_2D_CLASS_GUID,
      ZOR_ELLIPSE_ELEMENT_2D_CLASS_GUID,        ZOR_ARC_ELEMENT_2D_CLASS_GUID,
      ZOR_SPLINE_ELEMENT_2D_CLASS_GUID,         ZOR_PATH_ELEMENT_2D_CLASS_GUID,
      ZOR_GRAPH_ELEMENT_2D_CLASS_GUID,          ZOR_LINE_ELEMENT_2D_CLASS_GUID,
      ZOR_RECT_ELEMENT_2D_CLASS_GUID,           ZOR_CLIENT_AREA_ELEMENT_2D_CLASS_GUID,
      ZOR_FRAMED_RECT_ELEMENT_2D_CLASS_GUID,    ZOR_TEXT_ELEMENT_2D_CLASS_GUID,
  };
  static const AllowedClasses s_allowed = {s_classes, static_cast<uint32_t>(std::size(s_classes))};
  return s_allowed;
}

}  // namespace

namespace CanvasFields {

const String& rootKey() { return canvasKeys().m_root; }
const String& rootName() { return canvasKeys().m_root; }

bool_t readRoot(IDeserializer* p_deserializer, IObject*& p_root, bool_t& p_refused, GUID_t& p_refusedClass) {
  p_root = nullptr;
  p_refused = FALSE;
  zor_setDeserializerHeldClasses(p_deserializer, &canvasRootClasses());
  // A restricted reader keeps only the first class it refused, for its creator: that one is set
  // aside so a refusal of the root itself shows, and put back afterwards.
  DeserializerReserved* reserved = p_deserializer->getDeserializerReserved();
  const bool_t restricted = reserved != nullptr && reserved->isClassRestricted() ? TRUE : FALSE;
  const bool_t refusedBefore = restricted && reserved->hasRefusedClass() ? TRUE : FALSE;
  const GUID_t earlier = refusedBefore ? reserved->getRefusedClassGUID() : GUID_t();
  if (refusedBefore) {
    reserved->forgetRefusedClass();
  }
  IObject* read = nullptr;
  bool_t ok = SceneFields::readObject<IObject>(p_deserializer, rootKey(), SceneFields::noClassName(), read);
  // An empty entry (a canvas written without a root) is refused under the null GUID: no class.
  if (ok && read == nullptr && restricted && reserved->hasRefusedClass() &&
      !(reserved->getRefusedClassGUID() == GUID_t())) {
    p_refused = TRUE;
    p_refusedClass = reserved->getRefusedClassGUID();
    ok = FALSE;
  }
  if (refusedBefore) {
    reserved->forgetRefusedClass();
    reserved->noteRefusedClass(earlier);
  }
  p_root = read;
  return ok;
}

}  // namespace CanvasFields

template class Canvas<float>;
template class Canvas<double>;

}  // namespace zor
