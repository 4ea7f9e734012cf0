// The reporting hook of the libFuzzer programs: abort, so that libFuzzer stops and keeps the input.
#include <cstdio>
#include <cstdlib>

#include "fuzz_check.h"

void zor_reportBrokenFuzzProperty(const char* p_file, int p_line, const char* p_condition) {
  fprintf(stderr, "%s:%d: property broken: %s\n", p_file, p_line, p_condition);
  abort();
}
