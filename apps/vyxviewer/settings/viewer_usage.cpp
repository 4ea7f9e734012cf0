#include "apps/vyxviewer/settings/viewer_usage.h"

#include <cstdio>

#include "apps/vyxviewer/resources/about_credits.h"
#include "zor_common/application/version.h"
#include "zor_common/settings/i_settings_handler.h"

namespace vyx {

namespace {

// The switch column of main's own options is as wide as the settings handler makes its own for
// the longest declared switch, so that every colon of the help stands in one column.
constexpr const char* kHelpLines[] = {
    "Usage: vyxviewer [options]",
    "Options and arguments:",
    "-h --help                                      : Print this help text",
    "-v --version                                   : Print the application version",
    "-a --about                                     : Print information about the author",
    "--software-rendering                           : Use software rendering even if the GPU is available",
    "--opengl                                       : Prefer OpenGL for GPU rendering",
    "--software-decoding                            : Use software decoding even if the GPU is available",
    // One literal, so that no comma can go missing between two lines of the table.
    "--monitor                                      : Specify monitor display name on the server (default is \"\" for selecting primary)",
    "--host                                  string : IP address or host name of the remote machine",
    "--username                              string : Username for the authentication",
    "--password                              string : Password for the authentication",
};

void printLine(const char* p_line) {
  fputs(p_line, stdout);
  fputc('\n', stdout);
}

}  // namespace

void printViewerHelp(const zor::ISettingsHandler& p_settingsHandler) {
  for (const char* line : kHelpLines) {
    printLine(line);
  }
  // The handler writes to the same stream; what is buffered here goes out first.
  fflush(stdout);
  p_settingsHandler.printCommandLineArguments(20);
  fflush(stdout);
}

void printViewerVersion() {
  printLine("Version: VYX Viewer 2026.1.0");
  printLine("Features: OpenGL; Cairo; Vulkan; ShaderC; OpenAL; OggVorbis; OpenSSL");
  printf("Compiler: %s\n", zor_getCompilerInfo());
  printf("Orvantis Framework: v%s\n", zor_getFrameworkVersionString());
  printf("Operating System: %s\n", "Linux");
  printf("CPU Architecture: %s\n", "x86_64");
  printLine("Platform Target: 64 bit");
  printLine("Byte Order: Little Endian");
  // The sizes of this build's types in bits, as the build targets them; not measured at run time.
  printf("char: %d, short: %d, int: %d, long: %d, long long: %d\n", 8, 16, 32, 64, 64);
  printf("float: %d, double: %d, long double: %d, void *: %d\n", 32, 64, 128, 64);
  fflush(stdout);
}

void printViewerAbout() {
  for (const char* credit : vyx_resources::kAboutCredits) {
    printLine(credit);
  }
  fflush(stdout);
}

}  // namespace vyx
