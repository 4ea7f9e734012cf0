// IOStreamJoin, a combined stream made of any input stream and any output stream, given to it
// once: serializers that read one stream and write another see them as one. It keeps them until
// it is destroyed.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/stream/i_io_stream_join.h"
#include "zor_core/object/object_level.h"
#include "zor_core/stream/io_stream.h"
#include "zor_core/stream/stream_level.h"

namespace zor {

// Holds nothing but its companion: the streams are the IOStream level's.
struct IOStreamJoinLevel : ObjectIdentityLevelSteps {
  void init_This() {}
  void release_This() {}
};

class IOStreamJoin : public ObjectLevelT<IOStreamJoin, IOStreamT<IIOStreamJoin>, IOStreamJoinLevel> {
 public:
  // Refused when streams are already held, when either is null, or when their isSeekAvailable
  // answers differ.
  bool_t setInputOutputStreams(IInputStream* p_input, IOutputStream* p_output) override;
  IOStreamJoinReserved* getIOStreamJoinReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
