// The shapes that the companions' interfaces of the project classes repeat, as declarations to
// spell inside the class so that each interface keeps its own frozen order of operations.
#pragma once

#include "zor_common/base/types.h"

// A run-time value of the companion: read, changed in place and replaced.
#define ZOR_RESERVED_VALUE(p_type, p_name)       \
  virtual const p_type& get##p_name() const = 0; \
  virtual p_type& getMutable##p_name() = 0;      \
  virtual void set##p_name(const p_type& p_value) = 0;

// The level's own steps, and the copy, read and write of every level up to it, base level first.
// The write's trailing parameters, each after a comma, are ZOR_RESERVED_LEVEL_SERVICES_WRITING's
// arguments. destroy destroys the companion; the object's destructor calls it. IDeserializer,
// IObject and ISerializer must be declared.
#define ZOR_RESERVED_LEVEL_SERVICES_WRITING(...)                                                 \
  virtual void init_This() = 0;                                                                  \
  virtual void release_This() = 0;                                                               \
  virtual void copy_This(const IObject* p_src) = 0;                                              \
  virtual bool_t readSerialized_This(IDeserializer* p_deserializer) = 0;                         \
  virtual bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,         \
                                      bool_t p_structurePass, bool_t& p_flag __VA_ARGS__) = 0;   \
  virtual void destroy() = 0;

// A level that stands on a tree node (an element, a view item): with p_withoutNodes the children
// are written as a null object.
#define ZOR_RESERVED_LEVEL_SERVICES ZOR_RESERVED_LEVEL_SERVICES_WRITING(, bool_t p_withoutNodes)
// A level that does not stand on a tree node (a scene's, a canvas's).
#define ZOR_RESERVED_OBJECT_LEVEL_SERVICES ZOR_RESERVED_LEVEL_SERVICES_WRITING()
