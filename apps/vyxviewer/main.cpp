// The remote-desktop viewer's program entry.
#include <cstdio>

#include "zor_common/runtime/log.h"

int main(int, char**) {
  ZOR_LOG_INFO("vyxviewer starting");
  return 0;
}
