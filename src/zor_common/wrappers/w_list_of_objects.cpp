#include "zor_common/wrappers/w_list_of_objects.h"

namespace zor {

template class WListOfObjectsT<IListOfObjects>;

}  // namespace zor
