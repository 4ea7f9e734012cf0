#include "zor_project/views/container_view_element.h"

namespace zor {

// replaced by the serializer
bool_t ContainerViewSteps::convertViewMode(String& p_text, uint8_t& p_value, bool_t p_toValue) {
  (void)p_text;
  (void)p_value;
  (void)p_toValue;
  return FALSE;
}

// replaced by the serializer
bool_t ContainerViewSteps::convertTreeViewMode(String& p_text, uint8_t& p_value, bool_t p_toValue) {
  (void)p_text;
  (void)p_value;
  (void)p_toValue;
  return FALSE;
}

// replaced by the serializer: the stored values only, no lists
template <typename T>
bool_t ContainerViewElement2DLevel<T>::readSerialized_This(IDeserializer* p_deserializer) {
  return RecordFieldTable::read(*this, p_deserializer);
}

// replaced by the serializer: the stored values only, no lists
template <typename T>
bool_t ContainerViewElement2DLevel<T>::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                            bool_t p_structurePass, bool_t& p_flag) const {
  return RecordFieldTable::write(*this, p_serializer, p_attributePass, p_structurePass, p_flag);
}

template bool_t ContainerViewElement2DLevel<float>::readSerialized_This(IDeserializer*);
template bool_t ContainerViewElement2DLevel<double>::readSerialized_This(IDeserializer*);
template bool_t ContainerViewElement2DLevel<float>::writeSerialized_This(ISerializer*, bool_t, bool_t, bool_t&) const;
template bool_t ContainerViewElement2DLevel<double>::writeSerialized_This(ISerializer*, bool_t, bool_t, bool_t&) const;

}  // namespace zor
