#include "zor_common/wrappers/w_array_of_objects.h"

namespace zor {

template class WArrayOfObjectsT<IArrayOfObjects>;

}  // namespace zor
