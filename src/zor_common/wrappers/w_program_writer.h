// The forwarding wrappers of the language module's writers, over the binary and text writers'.
#pragma once

#include "zor_common/programs/i_program_writer.h"
#include "zor_common/wrappers/language_wrapper.h"
#include "zor_common/wrappers/w_binary_writer.h"
#include "zor_common/wrappers/w_text_writer.h"

ZOR_DEFINE_LANGUAGE_WRAPPER_LEVEL(ProgramBinaryWriter, WBinaryWriterT, ZOR_PROGRAM_BINARY_WRITER_OPERATIONS,
                                  ZOR_WRAPPER_LEVEL_COPY_SERVICES)
ZOR_DEFINE_LANGUAGE_WRAPPER_LEVEL(ProgramTextWriter, WTextWriterT, ZOR_PROGRAM_TEXT_WRITER_OPERATIONS,
                                  ZOR_WRAPPER_LEVEL_COPY_SERVICES)
