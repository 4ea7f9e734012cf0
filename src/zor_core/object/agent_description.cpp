#include "zor_core/object/agent_description.h"

namespace zor {

IObject* AgentDescription::clone() const {
  AgentDescription* copy = new AgentDescription();
  copy->copyUnsafe(this);
  return copy;
}

}  // namespace zor
