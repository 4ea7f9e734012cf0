// The wrapper level of IScreenData, for classes of other modules and plug-ins that extend the
// system module's ScreenData: each operation forwards to the inner object with the same arguments
// and returns its result unchanged. WScreenDataT<I, B> is that level for a class handed out as I
// that wraps a B; the typedef wraps and is handed out as IScreenData itself. The inner object is
// the class registered under the class GUID of ScreenData.
#pragma once

#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/system/i_screen_data.h"
#include "zor_common/wrappers/system_wrapper.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

ZOR_SYSTEM_WRAPPER_LEVEL(WScreenDataT, ZOR_SCREEN_DATA_OPERATIONS,
                         ZOR_SCREEN_DATA_CLASS_GUID, "interfaceScreenData != NULL",
                         getScreenDataReserved)

typedef WScreenDataT<IScreenData> WScreenData;

}  // namespace zor
