/*
 * Holds the key "root", which doubles as the name of a root made on first use, and the guarded
 * read of the object stored there; both Canvas instances are compiled here.
 */
#include "zor_project/scenes/canvas.h"

#include "zor_common/project/element_classes.h"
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

}  // namespace

namespace CanvasFields {

const String& rootKey() { return canvasKeys().m_root; }
const String& rootName() { return canvasKeys().m_root; }

bool_t readRoot(IDeserializer* p_deserializer, IObject*& p_root) {
  p_root = nullptr;
  // Set before the read below, since the object's class is decided during it.
  zor_setDeserializerHeldClasses(p_deserializer, &zor_getElement2DClasses());
  return SceneFields::readObject<IObject>(p_deserializer, rootKey(), SceneFields::noClassName(), p_root);
}

}  // namespace CanvasFields

template class Canvas<float>;
template class Canvas<double>;

}  // namespace zor
