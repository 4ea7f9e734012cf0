#include "zor_common/wrappers/w_object.h"

namespace zor {

template class WObjectT<IObject>;

}  // namespace zor
