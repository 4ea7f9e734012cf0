// A class level with a name and a class GUID and nothing else: the back ends that later work
// replaces are registered under their names over such a level, so that creation by name, the
// display start and the choosers already see them.
#pragma once

#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

#define ZOR_STAND_IN_LEVEL(p_level, p_name, p_classGUID) \
  struct p_level : zor::StatelessLevelSteps {              \
    ZOR_CLASS_IDENTITY(p_name, p_classGUID)                \
  };
