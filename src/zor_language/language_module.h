// The language module's entry points: the initialise function that registers the language
// classes (programs, writers, compilers, executors and parsers) by name and class GUID, and its
// deinitialise function. The module starts only as a dependency: a module that needs it stores
// languageInitialize in the application data's language entry and has the application data run it.
#pragma once

#include "zor_common/application/application_data.h"
#include "zor_common/base/types.h"

namespace zor {

// FALSE, logged, without application data, for a framework of another major or minor version,
// or when the common or core module cannot be initialised.
bool_t languageInitialize(ApplicationData* p_appData);
void languageDeinitialize();

}  // namespace zor
