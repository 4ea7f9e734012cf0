// The property check of the fuzz programs: a broken property prints what broke and aborts, so
// libFuzzer keeps the input that shows it.
#pragma once

#include <cstdio>
#include <cstdlib>

#define ZOR_FUZZ_CHECK(p_condition)                                                           \
  do {                                                                                        \
    if (!(p_condition)) {                                                                     \
      fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #p_condition);      \
      abort();                                                                                \
    }                                                                                         \
  } while (0)
