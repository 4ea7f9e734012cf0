/*
 * Holds one plain global pointer; installing overwrites it without releasing the previous object,
 * and null uninstalls.
 */
#include "zor_common/runtime/application_data.h"

namespace {
zor::ApplicationData* g_applicationData = nullptr;
}  // namespace

zor::ApplicationData* zor_getApplicationData() { return g_applicationData; }

void zor_setApplicationData(zor::ApplicationData* p_applicationData) { g_applicationData = p_applicationData; }
