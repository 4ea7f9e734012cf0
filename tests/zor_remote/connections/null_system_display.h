// A system display with no clipboard, no screens and no input: what a server connection is started
// with when only its channels that need no display are used (files between two connections). It
// needs no test framework, so the benchmarks start their server connections with it too.
#pragma once

#include "zor_common/system/i_system_display.h"
#include "zor_core/null_levels.h"
#include "zor_core/object/object.h"

namespace zor_server_connection_test {

namespace null_levels {
// The operation list names the framework's types as the interface sees them.
using namespace zor;
ZOR_NULL_LEVEL(NullSystemDisplayLevel, ZOR_SYSTEM_DISPLAY_OPERATIONS)
}  // namespace null_levels

class NullSystemDisplay : public null_levels::NullSystemDisplayLevel<zor::ObjectT<zor::ISystemDisplay>> {
 public:
  zor::IObject* clone() const override { return nullptr; }
};

}  // namespace zor_server_connection_test
