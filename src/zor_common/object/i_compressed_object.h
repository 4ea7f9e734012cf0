// The interface of the record a document holds in place of an object stored compressed: the
// compression settings (the object-level ones, IObject::getCompressionInfo) and the compressed
// bytes of a complete nested document of the object.
//
// The operations follow IObject's and their order is frozen.
#pragma once

#include "zor_common/containers/array.h"
#include "zor_common/object/format_info_reserved.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

class ICompressedObject : public IObject {
 public:
  ~ICompressedObject() override = 0;

  virtual const Array<unsigned char>& getCompressedData() const = 0;
  virtual Array<unsigned char>& getMutableCompressedData() = 0;
  // Frees the held bytes, then copies the source's; the array stays empty when it cannot take
  // the source's size.
  virtual void setCompressedData(const Array<unsigned char>& p_data) = 0;
  virtual CompressedObjectReserved* getCompressedObjectReserved() const = 0;
};

inline ICompressedObject::~ICompressedObject() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(ICompressedObject, "CompressedObject", Core, COMPRESSED_OBJECT)
