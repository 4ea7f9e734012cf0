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

namespace zor {

// The four rows come first and the aspect part second in each step below. Width has no accessor
// entry in its row, because the class writes that getter and setter by hand to pass T by
// reference.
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
    // The rows get their defaults, such as "Unnamed" and a width of 200. initAspect then
    // overwrites the map pointer without releasing it, so this step is for a level that holds no
    // map.
    RecordFieldTable::init(*this);
    initAspect();
  }
  // The width and the two flags own nothing and keep their last values; the name ends up empty,
  // not "Unnamed".
  void release_This() {
    m_name = String();
    releaseAspect();
  }
  void copy_This(const ViewColumnLevel& p_src) {
    // The variables and the template are not rows, so the table does not carry them over and
    // copyAspect has to.
    RecordFieldTable::copy(*this, p_src);
    copyAspect(p_src);
  }
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    // A failed row read stops here, with the aspect keys not asked for.
    return RecordFieldTable::read(*this, p_deserializer) && readAspect(p_deserializer);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const {
    // The keys go out in the order readSerialized_This asks for them; a change to one order
    // belongs in both.
    return RecordFieldTable::write(*this, p_serializer, p_attributePass, p_structurePass, p_flag) &&
           writeAspect(p_serializer, p_attributePass, p_structurePass, p_flag);
  }
};

template <typename T>
class ViewColumn : public WrapperLevelT<ViewColumn<T>, WObjectT<IViewColumn<T>, IObject>, ViewColumnLevel<T>> {
  typedef WrapperLevelT<ViewColumn<T>, WObjectT<IViewColumn<T>, IObject>, ViewColumnLevel<T>> Helper;

 public:
  void collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const override {
    // p_recursive concerns the base only: the template is reported by its GUID and not entered.
    Helper::collectResourceGUIDReferences(p_recursive, p_out);
    this->getLevel().collectTemplate(p_out);
  }
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override {
    Helper::replaceGUIDsWhereAvailable(p_recursive, p_map);
    this->getLevel().replaceTemplate(p_map);
  }
  // "name", "visible" and "hidden" with nothing after them; the width and the look are not
  // reached by path.
  VariableReference* getVariableReferenceByPath(const String& p_path) override {
    String root;
    String rest;
    String::getStringPathRoot(p_path, root, rest);
    ViewColumnLevel<T>& level = this->getLevel();
    void* field = nullptr;
    // This is the type of both flags, so only the name branch has to change it.
    VariableTypeEnum type = VariableTypeEnum::ZOR_VARIABLE_UINT8;
    if (root == String("name")) {
      field = &level.m_name;
      type = zor_getVariableTypeEnum<String>();
    } else if (root == String("visible")) {
      field = &level.m_visible;
    } else if (root == String("hidden")) {
      field = &level.m_hidden;
    } else {
      // The helper gets the whole path, not the remainder, since the root was not consumed here.
      return Helper::getVariableReferenceByPath(p_path);
    }
    // A known root with something after it answers null without asking the helper. The reference
    // holds the address of the field inside the level, so it must not outlive the column.
    return rest.getLength() != 0 ? nullptr : new VariableReference(type, field);
  }

  // By const reference, as the interface hands a coordinate; a NaN never equals, so it is stored.
  const T& getWidth() const override { return this->getLevel().m_width; }
  // A write through this reference bypasses setWidth: nothing is compared and nothing is marked
  // dirty.
  T& getMutableWidth() override { return this->getLevel().m_width; }
  void setWidth(const T& p_width) override {
    T& width = this->getLevel().m_width;
    // Setting 200 on a column still at its default of 200 returns here and leaves the dirty flag
    // alone; 250 is stored and marks the object.
    if (width == p_width) {
      return;
    }
    width = p_width;
    this->getTLIObject()->setDirty(TRUE);
  }
  AspectVariablesByName* getAspectVariables(bool_t p_addRef) const override {
    return this->getLevel().getVariables(p_addRef);
  }
  // The outer() prefix sends the generated setters through the outermost object, so its override
  // of setAspectVariableValue is the one used.
  ZOR_ASPECT_VARIABLE_SETTER_KINDS(ZOR_ASPECT_VARIABLE_SETTER_OVERRIDE, outer()->)
  bool_t setAspectVariableValue(const String& p_name, VariableValue* p_value) override {
    // The level takes over p_value even when it refuses it, so the caller must not release it
    // after FALSE.
    if (!this->getLevel().setVariable(p_name, p_value)) {
      return FALSE;
    }
    this->getTLIObject()->setDirty(TRUE);
    return TRUE;
  }
  const GUIDReference<ITemplate>& getAspectTemplate() const override { return this->getLevel().m_aspectTemplate; }
  GUIDReference<ITemplate>* getMutableAspectTemplate() override { return &this->getLevel().m_aspectTemplate; }
  void setAspectTemplate(const GUIDReference<ITemplate>& p_template) override {
    // An equal reference is not assigned again, so the held one keeps its state and the object is
    // not marked.
    if (!this->getLevel().isOtherTemplate(p_template)) {
      return;
    }
    this->getLevel().m_aspectTemplate = p_template;
    this->getTLIObject()->setDirty(TRUE);
  }
  // The element leaves as the factory made it; the column's variables reach it through
  // copyAspectVariablesToInstanceElement.
  IElement2D<T>* createInstanceElementToMatchItem() override { return zor_createObject<IInstanceElement2D<T>>(); }
  bool_t updateInstanceElementToMatchItem(IElement2D<T>*) override { return TRUE; }
  // The outermost object's dirty flag and map, so that a column built around this one counts.
  bool_t copyAspectVariablesToInstanceElement(IElement2D<T>* p_element) const override {
    IViewColumn<T>* top = outer();
    // FALSE borrows the map for this call, so there is no reference to give back.
    return zor_copyViewAspectVariables<T>(top->isDirty(), top->getAspectVariables(FALSE), p_element);
  }
  ViewColumnReserved<T>* getViewColumnReserved() const override { return this->getLevelReserved(); }

 private:
  // Never null: without an outermost object, or with one that is no column of this T, the column
  // itself answers. The pointer is borrowed, and the cast drops const because the callers are
  // const methods that need the plain interface.
  IViewColumn<T>* outer() const {
    IObject* tli = this->getTLIObject();
    IViewColumn<T>* column = tli != nullptr ? dynamic_cast<IViewColumn<T>*>(tli) : nullptr;
    return column != nullptr ? column : const_cast<ViewColumn*>(this);
  }
};

}  // namespace zor
