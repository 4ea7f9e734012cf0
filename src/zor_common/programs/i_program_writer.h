// The interfaces of the language module's writers: its names for the framework's binary and text
// writers, which add nothing but their companions.
//
// The operations follow the writers' own; their order is frozen.
#pragma once

#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/class_guids_language.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/serialization/i_binary_writer.h"
#include "zor_common/serialization/i_text_writer.h"

namespace zor {

typedef ObjectReserved ProgramBinaryWriterReserved;
typedef ObjectReserved ProgramTextWriterReserved;

#define ZOR_PROGRAM_BINARY_WRITER_OPERATIONS(X) \
  X(PLAIN, ProgramBinaryWriterReserved*, getProgramBinaryWriterReserved, (), (), const)
#define ZOR_PROGRAM_TEXT_WRITER_OPERATIONS(X) \
  X(PLAIN, ProgramTextWriterReserved*, getProgramTextWriterReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IProgramBinaryWriter, IBinaryWriter, ZOR_PROGRAM_BINARY_WRITER_OPERATIONS)
ZOR_DECLARE_INTERFACE(IProgramTextWriter, ITextWriter, ZOR_PROGRAM_TEXT_WRITER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IProgramBinaryWriter, "ProgramBinaryWriter", Language, PROGRAM_BINARY_WRITER)
ZOR_INTERFACE_TRAITS_BY_GUID(IProgramTextWriter, "ProgramTextWriter", Language, PROGRAM_TEXT_WRITER)
