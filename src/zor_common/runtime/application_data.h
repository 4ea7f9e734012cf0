// The process-wide application data: one per process, installed first by main and reached from
// everywhere through zor_getApplicationData.
#pragma once

namespace zor {
class ApplicationData;
}  // namespace zor

// The installed object, or null before one is installed.
zor::ApplicationData* zor_getApplicationData();
void zor_setApplicationData(zor::ApplicationData* p_applicationData);
