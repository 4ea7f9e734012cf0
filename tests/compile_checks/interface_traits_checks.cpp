// Creations the interface traits turn into compile errors: compiled alone with one of the CHECK_
// macros defined, this file must fail with the traits' message for that slip; with none it
// compiles, so a refusal is the slip's and not the file's.
#include "zor_common/object/i_agent_description.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/object_factory.h"
#if !defined(CHECK_SLOT_HEADER_NOT_INCLUDED)
#include "zor_common/application/object_factory_slots_core.h"
#endif

namespace zor {

// An interface whose header forgot its traits line.
class IUntraited : public IObject {
 public:
  virtual int32_t count() const = 0;
};

}  // namespace zor

zor::IObject* createSome() {
#if defined(CHECK_NO_TRAITS_LINE)
  return zor_createObject<zor::IUntraited>();
#else
  return zor_createObject<zor::IAgentDescription>();
#endif
}
