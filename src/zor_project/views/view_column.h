// ViewColumn<T>: one column of a container view, with its name, width, two flags, the template
// that draws its header and its own values for that template's variables.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_view_column.h"
#include "zor_common/project/project_value_fields.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/views/view_aspect_fields.h"
#include "zor_project/views/view_aspect_object.h"

namespace zor {

template <typename T>
struct ViewColumnLevel : ViewAspectFields {
  ZOR_CLASS_TEMPLATE_IDENTITY("ViewColumn", ZOR_VIEW_COLUMN_CLASS_GUID, T)

#define ZOR_VIEW_COLUMN_FIELDS(p_row)                                                                 \
  p_row(String, m_name, "name", ATTRIBUTE, String("Unnamed"), GET_SET_CHANGED(getName, setName))    \
  p_row(Scalar<T>, m_width, "width", ELEMENT, T(200))                                                \
  p_row(Boolean, m_visible, "visible", ATTRIBUTE, TRUE, GET_SET_TOUCHED(isVisible, setVisible))     \
  p_row(Boolean, m_hidden, "hidden", ATTRIBUTE, FALSE, GET_SET_TOUCHED(isHidden, setHidden))
  ZOR_RECORD_FIELDS(ViewColumnLevel, ZOR_VIEW_COLUMN_FIELDS)
#undef ZOR_VIEW_COLUMN_FIELDS

  void init_This() {
    RecordFieldTable::init(*this);
    initAspect();
  }
  void release_This() {
    m_name = String();
    releaseAspect();
  }
  void copy_This(const ViewColumnLevel& p_src) {
    RecordFieldTable::copy(*this, p_src);
    copyAspect(p_src);
  }
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    return RecordFieldTable::read(*this, p_deserializer) && readAspect(p_deserializer);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const {
    return RecordFieldTable::write(*this, p_serializer, p_attributePass, p_structurePass, p_flag) &&
           writeAspect(p_serializer, p_attributePass, p_structurePass, p_flag);
  }
};

template <typename T>
class ViewColumn
    : public ViewAspectObjectT<T, ViewColumn<T>,
                               WrapperLevelT<ViewColumn<T>, WObjectT<IViewColumn<T>, IObject>, ViewColumnLevel<T>>,
                               IViewColumn<T>> {
  typedef WrapperLevelT<ViewColumn<T>, WObjectT<IViewColumn<T>, IObject>, ViewColumnLevel<T>> Helper;

 public:
  // "name", "visible" and "hidden" with nothing after them; the width and the look are not
  // reached by path.
  VariableReference* getVariableReferenceByPath(const String& p_path) override {
    String root;
    String rest;
    String::getStringPathRoot(p_path, root, rest);
    ViewColumnLevel<T>& level = this->getLevel();
    void* field = nullptr;
    VariableTypeEnum type = VariableTypeEnum::ZOR_VARIABLE_UINT8;
    if (root == String("name")) {
      field = &level.m_name;
      type = zor_getVariableTypeEnum<String>();
    } else if (root == String("visible")) {
      field = &level.m_visible;
    } else if (root == String("hidden")) {
      field = &level.m_hidden;
    } else {
      return Helper::getVariableReferenceByPath(p_path);
    }
    return rest.getLength() != 0 ? nullptr : new VariableReference(type, field);
  }

  // By const reference, as the interface hands a coordinate; a NaN never equals, so it is stored.
  const T& getWidth() const override { return this->getLevel().m_width; }
  T& getMutableWidth() override { return this->getLevel().m_width; }
  void setWidth(const T& p_width) override {
    T& width = this->getLevel().m_width;
    if (width == p_width) {
      return;
    }
    width = p_width;
    this->getTLIObject()->setDirty(TRUE);
  }
  IElement2D<T>* createInstanceElementToMatchItem() override { return zor_createObject<IInstanceElement2D<T>>(); }
  ViewColumnReserved<T>* getViewColumnReserved() const override { return this->getLevelReserved(); }
};

}  // namespace zor
