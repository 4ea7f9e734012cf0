/*
 * Handles the GUIDs that texture nodes refer to: one helper swaps them in a node's input list, and
 * the image node reports or swaps the GUID of its texture. The image node's overrides run the base
 * class first, then treat their own reference. Null GUIDs are passed over, and a GUID the map
 * lacks stays as it is.
 */
#include "zor_graphics/materials/texture_material_nodes.h"

namespace zor {

void zor_replaceInputGUIDs(Array<ObjectInputGUIDReference>& p_inputs, const HashMap<GUID_t, GUID_t>& p_map) {
  for (size_t i = 0; i < p_inputs.getSize(); ++i) {
    ObjectInputGUIDReference& input = p_inputs[i];
    if (input.getGUID().isNull()) {
      continue;
    }
    HashMap<GUID_t, GUID_t>::const_iterator found = p_map.findConst(input.getGUID());
    if (found != p_map.endConst()) {
      // One lookup per entry, so chains are not followed: with A to B and B to C in the map, A
      // becomes B.
      input.setGUID(found->m_second);
    }
  }
}

void ImageTexture2DMaterialNode::collectResourceGUIDReferences(bool_t p_recursive,
                                                               HashMultiSet<String, GUID_t>& p_references) const {
  MaterialNodeT<IImageTexture2DMaterialNode>::collectResourceGUIDReferences(p_recursive, p_references);
  const GUID_t& texture = getLevel().m_texture.staticValue.getGUID();
  if (!texture.isNull()) {
    static const String s_category("Textures");
    p_references.pushBack(s_category, texture);
  }
}

void ImageTexture2DMaterialNode::replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) {
  MaterialNodeT<IImageTexture2DMaterialNode>::replaceGUIDsWhereAvailable(p_recursive, p_map);
  ObjectGUIDReference& texture = getLevel().m_texture.staticValue;
  if (texture.getGUID().isNull()) {
    return;
  }
  HashMap<GUID_t, GUID_t>::const_iterator found = p_map.findConst(texture.getGUID());
  if (found != p_map.endConst()) {
    texture.setGUID(found->m_second);
  }
}

}  // namespace zor
