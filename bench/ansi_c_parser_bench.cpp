// The C parser over a generated C89 file of 20,000 lines (struct and typedef declarations, tables
// with initialisers, functions with nested blocks, loops, a switch and expressions; no
// preprocessor lines, no comments), through its wrapper from the input bytes to the tree, against
// libclang parsing the same file from memory with no include path. Both halves check that the file
// parses without a diagnostic, so that neither measures an error path.
#include <benchmark/benchmark.h>
#include <clang-c/Index.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_core.h"
#include "bench_pairs.h"
#include "zor_common/application/application_data.h"
#include "zor_common/containers/array.h"
#include "zor_common/wrappers/w_program_parser.h"
#include "zor_language/language_module.h"

namespace {

// One unit of the file: a struct, its typedef, a table and a function; about thirty lines.
void appendUnit(std::string& p_text, int p_index) {
  const std::string n = std::to_string(p_index);
  p_text += "struct rec_" + n + " {\n    int a;\n    int b[4];\n    struct rec_" + n + " *next;\n};\n";
  p_text += "typedef struct rec_" + n + " rec_" + n + "_t;\n";
  p_text += "static int table_" + n + "[8] = {1, 2, 3, 4, 5, 6, 7, " + n + "};\n";
  p_text += "int func_" + n + "(int x, int y)\n{\n    int i;\n    int s;\n    rec_" + n + "_t r;\n    s = 0;\n";
  p_text += "    for (i = 0; i < 8; i++) {\n        if (x > i && y != 0) {\n";
  p_text += "            s = s + table_" + n + "[i] * (x - y) / 2;\n        } else {\n";
  p_text += "            s = s - (i << 1) + (x % 3);\n        }\n";
  p_text += "        while (s > 1000) {\n            s = s / 2;\n        }\n    }\n";
  p_text += "    r.a = s;\n    r.next = 0;\n    switch (x) {\n    case 1:\n        s = s + 1;\n        break;\n";
  p_text += "    default:\n        s = s ? s : -1;\n    }\n    return s + r.a;\n}\n";
}

const std::string& sourceText() {
  static const std::string s_text = [] {
    std::string text;
    size_t lines = 0;
    for (int i = 0; lines < 20000; ++i) {
      const size_t before = text.size();
      appendUnit(text, i);
      for (size_t c = before; c < text.size(); ++c) {
        lines += text[c] == '\n' ? 1 : 0;
      }
    }
    return text;
  }();
  return s_text;
}

void installLanguage() {
  static const bool s_installed = [] {
    installCore();
    zor::ApplicationData* appData = installBenchApplicationData();
    appData->m_languageInitializeFunction = &zor::languageInitialize;
    return appData->languageInitialize() != FALSE;
  }();
  if (!s_installed) {
    std::abort();
  }
}

void oursParse(benchmark::State& p_state) {
  installLanguage();
  const std::string& text = sourceText();
  for (auto _ : p_state) {
    zor::WAnsiCParser* parser = new zor::WAnsiCParser();
    parser->initObjectInterface();
    zor::Array<uint8_t>* input = new zor::Array<uint8_t>();
    input->pushBackRange(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    parser->setInputData(input);
    input->release();
    if (!parser->initialize() || !parser->parse() || !parser->getLogMessages().isEmpty()) {
      p_state.SkipWithError("the generated file does not parse cleanly");
    }
    benchmark::DoNotOptimize(parser->getTranslationUnit());
    parser->release();
  }
  p_state.SetBytesProcessed(static_cast<int64_t>(p_state.iterations() * text.size()));
}

void libclangParse(benchmark::State& p_state) {
  const std::string& text = sourceText();
  CXIndex index = clang_createIndex(0, 0);
  const char* const arguments[] = {"-x", "c", "-std=c89", "-pedantic-errors", "-nostdinc"};
  CXUnsavedFile file = {"bench.c", text.data(), static_cast<unsigned long>(text.size())};
  for (auto _ : p_state) {
    CXTranslationUnit unit = nullptr;
    const CXErrorCode code = clang_parseTranslationUnit2(index, "bench.c", arguments, 5, &file, 1,
                                                         CXTranslationUnit_None, &unit);
    if (code != CXError_Success || unit == nullptr || clang_getNumDiagnostics(unit) != 0) {
      p_state.SkipWithError("libclang does not parse the generated file cleanly");
    }
    benchmark::DoNotOptimize(unit);
    if (unit != nullptr) {
      clang_disposeTranslationUnit(unit);
    }
  }
  clang_disposeIndex(index);
  p_state.SetBytesProcessed(static_cast<int64_t>(p_state.iterations() * text.size()));
}

const zor_bench::BenchPair s_parse("parse/c89_20000_lines", oursParse, libclangParse,
                                   [](benchmark::internal::Benchmark* p_bench) {
                                     p_bench->Unit(benchmark::kMillisecond)->UseRealTime();
                                   });

}  // namespace
