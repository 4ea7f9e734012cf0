// ReadbackContext, the base of a device context that reads textures back into system memory: it
// has no state and answers neutrally; device modules derive from its wrapper. Other modules see it
// as IReadbackContext.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/picture/i_readback_context.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_picture/frame/picture_level_reserved.h"

namespace zor {

struct ReadbackContextLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("ReadbackContext", ZOR_READBACK_CONTEXT_CLASS_GUID)
};

class ReadbackContext : public ObjectLevelT<ReadbackContext, ObjectT<IReadbackContext>, ReadbackContextLevel,
                                            PictureLevelReserved<ReadbackContextReserved>::T> {
 public:
  uint64_t getAdapterID() const override { return 0; }
  bool_t initialize(void*) override { return FALSE; }
  ReadbackContextReserved* getReadbackContextReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
