// ElementAspect: one look of a multi-aspect element. It keeps the look's three names, the GUIDs
// of the element's children that draw it, and the values of the look's variables; the owning
// element shares its descriptor map with it, binds the layers and pushes the values on. A
// variable read from a document is kept whether or not a descriptor of its name is attached yet:
// the descriptor is attached by name once the owner hands its map over.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/object_guid_reference.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/aspects/aspect_variables.h"

namespace zor {

struct ElementAspectLevel {
  ZOR_CLASS_IDENTITY("ElementAspect", ZOR_ELEMENT_ASPECT_CLASS_GUID)

  ElementAspectLevel() = default;
  ElementAspectLevel(const ElementAspectLevel&) = delete;
  ElementAspectLevel& operator=(const ElementAspectLevel&) = delete;

  void init_This();
  void release_This();
  // Names, layers and every variable that has a value (its descriptor shared, its value cloned);
  // not the descriptor map, which belongs to the owner.
  void copy_This(const ElementAspectLevel& p_src);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  // Gives each stored variable the descriptor of its name from the map held, when its type is the
  // variable's; a variable without a match keeps the one it has.
  void attachDescriptors();

  String m_feature;
  String m_state;
  String m_action;
  Array<ObjectGUIDReference> m_elementLayers;
  // One reference held; the owner's.
  AspectVariableDescriptors* m_variableDescriptors = nullptr;
  // One reference held to the map and, through it, to each variable.
  AspectVariablesByName* m_aspectVariables = nullptr;
};

class ElementAspect
    : public WrapperLevelT<ElementAspect, WObjectT<IElementAspect, IObject>, ElementAspectLevel> {
  typedef WrapperLevelT<ElementAspect, WObjectT<IElementAspect, IObject>, ElementAspectLevel> Helper;

 public:
  ElementAspect() = default;

  // The object's GUID first, then every layer GUID found in p_map.
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override;
  // The value of the stored variable named by the whole path, else the object's own paths.
  VariableReference* getVariableReferenceByPath(const String& p_path) override;

  const String& getFeature() const override { return this->getLevel().m_feature; }
  void setFeature(const String& p_feature) override { this->getLevel().m_feature = p_feature; }
  const String& getState() const override { return this->getLevel().m_state; }
  void setState(const String& p_state) override { this->getLevel().m_state = p_state; }
  const String& getAction() const override { return this->getLevel().m_action; }
  void setAction(const String& p_action) override { this->getLevel().m_action = p_action; }
  void pushBackElementLayer(const GUID_t& p_guid) override;
  bool_t removeElementLayer(uint32_t p_index) override;
  void clearAllElementLayers() override { this->getLevel().m_elementLayers.clear(); }
  const Array<ObjectGUIDReference>* getElementLayers() const override { return &this->getLevel().m_elementLayers; }
  Array<ObjectGUIDReference>* getMutableElementLayers() override { return &this->getLevel().m_elementLayers; }
  void setVariableDescriptors(AspectVariableDescriptors* p_descriptors) override;
  AspectVariablesByName* getAspectVariables(bool_t p_addRef) override;

  ZOR_ASPECT_VARIABLE_SETTER_KINDS(ZOR_ASPECT_VARIABLE_SETTER_OVERRIDE, this->)
  bool_t setAspectVariableValue(const String& p_name, VariableValue* p_value) override;
  ElementAspectReserved* getElementAspectReserved() const override { return this->getLevelReserved(); }

};

}  // namespace zor
