// The level helper for a class of one module that extends another module's class through that
// class's wrapper (a remote message over WObject, an element over WTreeNodeListOfObjects, a TLS
// transport over the core transport). A class X that extends the class behind wrapper W is
//
//   class X : public WrapperLevelT<X, W, XLevel> { the interface's own operations };
//
// with XLevel written exactly as for ObjectLevelT (ZOR_CLASS_IDENTITY, then a field table or the
// steps written out): the helper is ObjectLevelT over the wrapper, so X gets the same identity
// operations, GUID chains, clone, clear, copy, read, write and companion, and a level that lacks a
// step or names another class first does not compile, with the same messages. The wrapped object
// stands for X's base levels: it is created before X's level is initialised, a copy from an
// object of another class (a plain Object, the core class itself) copies its levels only and
// keeps X's, and X's fields are written after the wrapped object's in each pass.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/object/object_level.h"

namespace zor {

// A wrapper W in the shape ObjectLevelT asks of a base: its copy takes the source as an object
// and its read and write steps cover every level of the wrapped object, base level first.
template <typename W>
class WrapperLevelBaseT : public W {
 public:
  // The wrapped object exists before the level above initialises its fields; without the
  // wrapped class the process ends, with the wrapper's assertion.
  WrapperLevelBaseT() { this->initObjectInterface(); }

  // Every level of the wrapped object, copied from the wrapped levels behind p_src: the wrapped
  // object finds them by class GUID, through p_src's forwarding when p_src is a wrapper too, and
  // copies them with its own class's defaults (a collection clones its items).
  void copy_Backwards(const IObject* p_src) { this->m_interfaceObject->copyUnsafe(p_src); }
  // A wrapper without read and write steps of its own wraps a class whose levels above the root
  // store nothing (the transports, the certificate handler, the maps of objects, whose entries
  // are not part of their document): the root level's steps are all of its document.
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {
    if constexpr (requires { W::readSerialized_Backwards(p_deserializer); }) {
      return W::readSerialized_Backwards(p_deserializer);
    } else {
      return W::readSerialized_This(p_deserializer);
    }
  }
  // A tree node's wrapper writes its children: the trailing flag of absent children stays false.
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                   bool_t& p_flag) {
    if constexpr (requires { W::writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag); }) {
      return W::writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag);
    } else if constexpr (requires {
                           W::writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag, FALSE);
                         }) {
      return W::writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag, FALSE);
    } else {
      return W::writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag);
    }
  }
  // The level above asks for the children as a null object with p_withoutNodes.
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                   bool_t& p_flag, bool_t p_withoutNodes) {
    return W::writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag, p_withoutNodes);
  }
};

template <typename Derived, typename W, typename Level,
          template <typename> class ReservedT = ObjectLevelReservedT>
class WrapperLevelT : public ObjectLevelT<Derived, WrapperLevelBaseT<W>, Level, ReservedT> {};

}  // namespace zor
