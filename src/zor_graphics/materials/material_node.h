// The root of every material node, and what every node and stage class of the materials folder
// shares: the class that ends a chain of levels (its clone of its own class, and a copy that
// refuses a source of a base class).
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/graphics/materials/i_material_node.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

// TRUE when p_src may be copied into p_target by the framework's copy: an object of p_target's
// class or of a class derived from it, or an object that is no member of p_family (a plain Object
// gives its root level only, as it does to every class). A node or stage of a base class of
// p_target's is refused with a WARN: p_target's levels would have nothing to copy from.
bool_t zor_acceptMaterialCopySource(const IObject* p_target, const IObject* p_src, const GUID_t& p_family);

// The registered class over the levels Leaf, whose root class is that of p_family's GUID.
template <typename Final, typename Leaf, const GUID_t& (*Family)()>
class MaterialClassT : public Leaf {
 public:
  IObject* clone() const override {
    Final* copy = new Final();
    copy->copyUnsafe(this);
    return copy;
  }
  // A source of this class or of a class derived from it gives this class's levels; any other
  // source is the framework's, once zor_acceptMaterialCopySource lets it through.
  void copy(const IObject* p_src) override {
    const IObject* source = p_src != nullptr ? p_src->getTLIObject() : nullptr;
    if (source != nullptr && source->findClassGUID(this->getClassGUID())) {
      this->copyUnsafe(source);
    } else if (zor_acceptMaterialCopySource(this, p_src, Family())) {
      Leaf::copy(p_src);
    }
  }
};

struct MaterialNodeLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("MaterialNode", ZOR_MATERIAL_NODE_CLASS_GUID)
};

template <typename I>
class MaterialNodeT : public ObjectLevelT<MaterialNodeT<I>, ObjectT<I>, MaterialNodeLevel> {
 public:
  MaterialNodeReserved* getMaterialNodeReserved() const override { return this->getLevelReserved(); }
};

inline const GUID_t& zor_getMaterialNodeClassGUID() { return MaterialNodeLevel::getLevelClassGUID(); }

// A node class handed out as I, with the levels Leaf.
template <typename Final, typename Leaf>
using MaterialNodeClassT = MaterialClassT<Final, Leaf, &zor_getMaterialNodeClassGUID>;

class MaterialNode final : public MaterialNodeClassT<MaterialNode, MaterialNodeT<IMaterialNode>> {};

}  // namespace zor
