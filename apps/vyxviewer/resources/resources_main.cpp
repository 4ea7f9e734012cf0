// vyxviewer-resources: writes the viewer's GUI files into the directory it is given. It brings up
// the gui module and the modules beneath it on an application data of its own, without a display
// or a graphics device, builds each document, gives its GUIDs derived values so that two runs
// write the same bytes, and saves it. "--xml" also writes each file as XML beside it, for reading.
// Any failed step ends the program with status 1 and a message naming the file and the step; a
// file is written beside its name and renamed, so a failure leaves no partial file.
#include <cstdio>
#include <cstring>

#include "pages.h"
#include "resources_document.h"
#include "zor_common/application/application_data.h"
#include "zor_common/text/string.h"
#include "zor_core/runtime/core_module.h"
#include "zor_gui/gui_module.h"

using namespace zor;

namespace {

struct DocumentRow {
  const char* m_fileName;
  IObject* (*m_build)(vyx_resources::ResourcesDocument& p_document);
};

// In the order the viewer loads them.
const DocumentRow kDocuments[] = {
    {"connect_host.zgp", &vyx_resources::buildConnectHostPage},
    {"connect_usr_pwd.zgp", &vyx_resources::buildConnectUserPasswordPage},
    {"connect_wait.zgp", &vyx_resources::buildConnectWaitPage},
};

int writeDocuments(const String& p_directory, bool_t p_xml) {
  for (const DocumentRow& row : kDocuments) {
    vyx_resources::ResourcesDocument document(row.m_fileName);
    IObject* object = row.m_build(document);
    const bool_t written = !document.hasFailed() && document.finish(object, p_directory, p_xml);
    if (object != nullptr) {
      object->release();
    }
    if (!written) {
      std::fprintf(stderr, "vyxviewer-resources: %s was not written\n", row.m_fileName);
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int p_argc, char** p_argv) {
  const char* directory = nullptr;
  bool_t xml = FALSE;
  for (int i = 1; i < p_argc; ++i) {
    if (std::strcmp(p_argv[i], "--xml") == 0) {
      xml = TRUE;
    } else if (directory == nullptr) {
      directory = p_argv[i];
    } else {
      directory = nullptr;
      break;
    }
  }
  if (directory == nullptr) {
    std::fprintf(stderr, "usage: vyxviewer-resources <output directory> [--xml]\n");
    return 1;
  }

  // The log goes to the standard error stream, so the build shows why a step failed.
  ApplicationData* appData = new ApplicationData(TRUE, FALSE);
  appData->m_logStream = stderr;
  appData->m_logFileOpened = TRUE;
  appData->m_coreInitializeFunction = &coreInitialize;
  zor_setApplicationData(appData);
  int status = 1;
  if (!guiInitialize(appData)) {
    std::fprintf(stderr, "vyxviewer-resources: unable to initialize the gui module\n");
  } else {
    status = writeDocuments(String(directory), xml);
  }
  appData->deinitialize();
  zor_setApplicationData(nullptr);
  return status;
}
