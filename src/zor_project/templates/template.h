// Template: a resource holding a piece of element tree (its content), the declarations of the
// variables that tree exposes, by name, and the class GUIDs of the elements and items it suits.
// Instance elements show its content, or molded clones of it, and give its variables values. The
// resource part is the core module's resource behind the resource wrapper.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/project/i_element.h"
#include "zor_common/project/i_template.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_common/wrappers/w_resource.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

struct TemplateLevel {
  ZOR_CLASS_IDENTITY("Template", ZOR_TEMPLATE_CLASS_GUID)

  TemplateLevel() = default;
  TemplateLevel(const TemplateLevel&) = delete;
  TemplateLevel& operator=(const TemplateLevel&) = delete;

  void init_This();
  void release_This();
  // Both GUIDs, a clone of every descriptor and of the content, flagged as template source.
  void copy_This(const TemplateLevel& p_src);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  // Takes a reference to p_descriptor under its name; FALSE, nothing taken, when the name is held.
  bool_t insert(VariableDescriptor* p_descriptor);
  void clearDescriptors();

  GUID_t m_compatibleClassGUID = GUID_t();
  GUID_t m_compatibleItemClassGUID = GUID_t();
  VariableDescriptorsByName m_variableDescriptors;
  // One reference held.
  IElement* m_content = nullptr;
  // The template whose level this is, set once by its construction: its top-level object tells
  // the kind of content a restricted reader may make.
  const IObject* m_template = nullptr;
};

class Template : public WrapperLevelT<Template, WResourceT<ITemplate, IResource>, TemplateLevel> {
  typedef WrapperLevelT<Template, WResourceT<ITemplate, IResource>, TemplateLevel> Helper;

 public:
  Template() { this->getLevel().m_template = this; }

  // The resource's, then the content's; the descriptors hold no GUID.
  void collectResourceGUIDReferences(bool_t p_flag, HashMultiSet<String, GUID_t>& p_out) const override;
  void collectGUIDsWhereAvailable(bool_t p_flag, List<GUID_t>& p_out) const override;
  void replaceGUIDsWhereAvailable(bool_t p_flag, HashMap<GUID_t, GUID_t>& p_map) override;

  const GUID_t& getCompatibleClassGUID() const override { return this->getLevel().m_compatibleClassGUID; }
  void setCompatibleClassGUID(const GUID_t& p_guid) override { this->getLevel().m_compatibleClassGUID = p_guid; }
  const GUID_t& getCompatibleItemClassGUID() const override { return this->getLevel().m_compatibleItemClassGUID; }
  void setCompatibleItemClassGUID(const GUID_t& p_guid) override {
    this->getLevel().m_compatibleItemClassGUID = p_guid;
  }
  const VariableDescriptorsByName& getVariableDescriptors() const override {
    return this->getLevel().m_variableDescriptors;
  }
  // Null is refused.
  bool_t insertVariableDescriptor(VariableDescriptor* p_descriptor) override;
  bool_t removeVariableDescriptor(const String& p_name) override;
  void clearAllVariableDescriptors() override { this->getLevel().clearDescriptors(); }
  IElement* getContent(bool_t p_addRef) override;
  void setContent(IElement* p_content) override;
  TemplateReserved* getTemplateReserved() const override { return this->getLevelReserved(); }
};

}  // namespace zor
