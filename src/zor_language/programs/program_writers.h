// The language module's names for the framework's binary and text writers: each wraps the
// framework's writer, created through the core's table, and adds nothing but its companion.
#pragma once

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/programs/i_program_writer.h"
#include "zor_common/wrappers/w_binary_writer.h"
#include "zor_common/wrappers/w_text_writer.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_language/programs/language_class_level.h"

namespace zor {

ZOR_EMPTY_LANGUAGE_LEVEL(ProgramBinaryWriter)
ZOR_EMPTY_LANGUAGE_LEVEL(ProgramTextWriter)

class ProgramBinaryWriter : public WrapperLevelT<ProgramBinaryWriter, WBinaryWriterT<IProgramBinaryWriter, IBinaryWriter>,
                                                 ProgramBinaryWriterLevel> {
 public:
  ProgramBinaryWriterReserved* getProgramBinaryWriterReserved() const override { return getLevelReserved(); }
};

class ProgramTextWriter
    : public WrapperLevelT<ProgramTextWriter, WTextWriterT<IProgramTextWriter, ITextWriter>, ProgramTextWriterLevel> {
 public:
  ProgramTextWriterReserved* getProgramTextWriterReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
