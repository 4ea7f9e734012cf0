// The language module's reader of binary programs: the core's binary reader, wrapped, under the
// module's own name; it adds nothing but its companion.
#pragma once

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/programs/i_program_parser.h"
#include "zor_common/wrappers/w_binary_reader.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_language/programs/language_class_level.h"

namespace zor {

ZOR_EMPTY_LANGUAGE_LEVEL(ProgramBinaryParser)

class ProgramBinaryParser : public WrapperLevelT<ProgramBinaryParser, WBinaryReaderT<IProgramBinaryParser, IBinaryReader>,
                                                 ProgramBinaryParserLevel> {
 public:
  ProgramBinaryParserReserved* getProgramBinaryParserReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
