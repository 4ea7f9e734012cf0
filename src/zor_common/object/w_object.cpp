#include "zor_common/object/w_object.h"

namespace zor {

template class WObjectT<IObject>;

}  // namespace zor
