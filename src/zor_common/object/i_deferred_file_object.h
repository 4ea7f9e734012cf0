// The interface of the record a document holds in place of an object that lives in a file of its
// own: the path of that file, as the writer gave it (absolute, or relative to the document's
// directory), and whether the file is only read, never written back.
//
// The operations follow IObject's and their order is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/object/format_info_reserved.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

class IDeferredFileObject : public IObject {
 public:
  ~IDeferredFileObject() override = 0;

  virtual const String& getFilePath() const = 0;
  virtual void setFilePath(const String& p_path) = 0;
  virtual bool_t isReadOnly() const = 0;
  virtual void setReadOnly(bool_t p_readOnly) = 0;
  virtual DeferredFileObjectReserved* getDeferredFileObjectReserved() const = 0;
};

inline IDeferredFileObject::~IDeferredFileObject() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDeferredFileObject, "DeferredFileObject", Core, DEFERRED_FILE_OBJECT)
