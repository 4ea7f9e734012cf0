// Template2D<T> and Template3D<T>: the templates of 2D and 3D looks. The 2D template adds the
// boundary it suggests for the items it draws; the 3D template adds nothing. The template part is
// the module's Template behind the template wrapper, made directly rather than through the
// project table, since registering a class makes one of it and the table is filled only once
// every class is registered.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/project/i_template.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/project/i_template_3d.h"
#include "zor_common/project/item_boundary.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_items.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_template.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/templates/template.h"

namespace zor {

template <typename I>
class ModuleTemplateWrapperT : public WTemplateT<I, ITemplate> {
 public:
  // Hides the wrapper's creation through the table; a second call keeps the first template.
  void initObjectInterface() {
    if (this->m_interfaceObject != nullptr) {
      return;
    }
    Template* created = new Template();
    created->setTLIObject(this);
    this->m_interfaceObject = created;
  }
};

template <typename T>
struct Template2DLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("Template2D", ZOR_TEMPLATE_2D_CLASS_GUID, T)

  Template2DLevel() = default;
  Template2DLevel(const Template2DLevel&) = delete;
  Template2DLevel& operator=(const Template2DLevel&) = delete;

  void init_This() {}
  void release_This() { m_suggestedItemBoundary = ItemBoundary<T>(); }
  void copy_This(const Template2DLevel& p_src) { m_suggestedItemBoundary = p_src.m_suggestedItemBoundary; }
  // An absent boundary keeps the default.
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    return RecordItems::readNested(p_deserializer, key(), m_suggestedItemBoundary);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const {
    return RecordItems::writeNested(p_serializer, key(), m_suggestedItemBoundary, p_attributePass, p_structurePass,
                                    p_flag);
  }
  static const String& key() {
    static const String* const s_key = new String("suggestedItemBoundary");
    return *s_key;
  }

  ItemBoundary<T> m_suggestedItemBoundary;
};

template <typename T>
class Template2D
    : public WrapperLevelT<Template2D<T>, ModuleTemplateWrapperT<ITemplate2D<T>>, Template2DLevel<T>> {
 public:
  const ItemBoundary<T>& getSuggestedItemBoundary() const override {
    return this->getLevel().m_suggestedItemBoundary;
  }
  ItemBoundary<T>& getMutableSuggestedItemBoundary() override { return this->getLevel().m_suggestedItemBoundary; }
  void setSuggestedItemBoundary(const ItemBoundary<T>& p_boundary) override {
    this->getLevel().m_suggestedItemBoundary = p_boundary;
  }
  Template2DReserved* getTemplate2DReserved() const override { return this->getLevelReserved(); }
};

template <typename T>
struct Template3DLevel : StatelessLevelSteps {
  ZOR_CLASS_TEMPLATE_IDENTITY("Template3D", ZOR_TEMPLATE_3D_CLASS_GUID, T)
};

template <typename T>
class Template3D
    : public WrapperLevelT<Template3D<T>, ModuleTemplateWrapperT<ITemplate3D<T>>, Template3DLevel<T>> {
 public:
  Template3DReserved* getTemplate3DReserved() const override { return this->getLevelReserved(); }
};

extern template class Template2D<float>;
extern template class Template2D<double>;
extern template class Template3D<float>;
extern template class Template3D<double>;

}  // namespace zor
