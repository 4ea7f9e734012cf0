// The property check of the fuzz programs. A broken property goes to one reporting hook that
// each program defines once: the libFuzzer programs print what broke and abort, so libFuzzer
// keeps the input that shows it; the replay tests record a test failure naming the property and
// leave the input, so the next kept input still runs.
#pragma once

// Never returns into the target: the input's remaining checks would run on a state already known
// to be wrong.
[[noreturn]] void zor_reportBrokenFuzzProperty(const char* p_file, int p_line, const char* p_condition);

#define ZOR_FUZZ_CHECK(p_condition)                                      \
  do {                                                                   \
    if (!(p_condition)) {                                                \
      zor_reportBrokenFuzzProperty(__FILE__, __LINE__, #p_condition);    \
    }                                                                    \
  } while (0)
