// The interface of the handler of the loaded plug-in modules that the application data holds. It
// derives from IObject, so the application data gives back its reference through the root
// operations without reinterpretation; the handler's own operations follow IObject's once the
// class that implements them is added.
#pragma once

#include "zor_common/object/i_object.h"

namespace zor {

class IPluginModulesHandler : public IObject {
 public:
  ~IPluginModulesHandler() override = 0;
};

inline IPluginModulesHandler::~IPluginModulesHandler() {}

}  // namespace zor
