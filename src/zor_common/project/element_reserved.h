// The private companion of an element as the interface layer sees it: the run-time flags that the
// GUI and the engines keep on an element without copying or saving them, the minimized chain that
// the GUI engine keeps on a parent, and the level services that the element wrappers run. The
// project module implements it; the order of its operations is frozen (plug-ins call through it).
#pragma once

#include "zor_common/base/types.h"

namespace zor {

class IDeserializer;
class IListOfObjects;
class IObject;
class ISerializer;

class ElementReserved {
 public:
  virtual ~ElementReserved() = 0;

  // While set, the GUI's widgets leave their focus state as it is.
  virtual bool_t isFocusLocked() const = 0;
  virtual void setFocusLocked(bool_t p_value) = 0;
  // The chain of minimized frame windows kept on this parent; null until first asked for.
  virtual IListOfObjects* getMinimizedChain() const = 0;
  // Creates the chain when missing; with p_addRef the caller receives a reference of its own.
  virtual IListOfObjects* getMutableMinimizedChain(bool_t p_addRef) = 0;
  virtual bool_t isStateFlag1() const = 0;
  virtual void setStateFlag1(bool_t p_value) = 0;
  virtual bool_t isStateFlag2() const = 0;
  virtual void setStateFlag2(bool_t p_value) = 0;
  virtual bool_t isStateFlag3() const = 0;
  virtual void setStateFlag3(bool_t p_value) = 0;
  // The tester engine's hit tests consider the element only while set.
  virtual bool_t isHitTestable() const = 0;
  virtual void setHitTestable(bool_t p_value) = 0;
  // While set, a hidden element answers invisible and not hidden (IElement::isVisible, isHidden).
  virtual bool_t isHidingApplied() const = 0;
  virtual void setHidingApplied(bool_t p_value) = 0;
  virtual bool_t isStateFlag6() const = 0;
  virtual void setStateFlag6(bool_t p_value) = 0;
  virtual bool_t isStateFlag7() const = 0;
  virtual void setStateFlag7(bool_t p_value) = 0;

  // The element level's own steps, and the copy, read and write of every level up to it, base
  // level first. With p_withoutNodes the children are written as a null object.
  virtual void init_This() = 0;
  virtual void release_This() = 0;
  virtual void copy_This(const IObject* p_src) = 0;
  virtual bool_t readSerialized_This(IDeserializer* p_deserializer) = 0;
  virtual bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                      bool_t& p_flag, bool_t p_withoutNodes) = 0;
  // Destroys the companion; the element's destructor calls it.
  virtual void destroy() = 0;
};

inline ElementReserved::~ElementReserved() {}

}  // namespace zor
