// The interface of the record a document holds in place of an object that lives in a file of its
// own: the path of that file, as the writer gave it (absolute, or relative to the document's
// directory), and whether the file is only read, never written back.
//
// The operations follow IObject's and their order is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/object/format_info_reserved.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

#define ZOR_DEFERRED_FILE_OBJECT_OPERATIONS(X)                                                                         \
  X(PLAIN, const String&, getFilePath, (), (), const)                                                                  \
  X(PLAIN, void, setFilePath, (const String& p_path), (p_path), )                                                      \
  X(PLAIN, bool_t, isReadOnly, (), (), const)                                                                          \
  X(PLAIN, void, setReadOnly, (bool_t p_readOnly), (p_readOnly), )                                                     \
  X(PLAIN, DeferredFileObjectReserved*, getDeferredFileObjectReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDeferredFileObject, IObject, ZOR_DEFERRED_FILE_OBJECT_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDeferredFileObject, "DeferredFileObject", Core, DEFERRED_FILE_OBJECT)
