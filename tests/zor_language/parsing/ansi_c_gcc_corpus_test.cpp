// Small C programs of everyday kinds (tests/data/language/ansi_c/accepted) that gcc, in strict C89
// mode, accepts without a word; the C parser must accept each as well: no message, and a
// translation unit that holds only declarations and function definitions, as C's does.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "zor_common/language/parser_log_message.h"
#include "zor_common/support/required_tool.h"
#include "zor_common/support/temporary_directory.h"
#include "zor_language/parsing/ansi_c_test_support.h"

extern char** environ;

namespace zor_ansi_c_gcc_corpus_test {

using namespace zor_ansi_c_test;

std::string corpusDirectory() { return std::string(ZOR_LANGUAGE_TEST_DATA_DIR) + "/ansi_c/accepted"; }

std::vector<std::string> corpusFiles() {
  std::vector<std::string> files;
  DIR* directory = opendir(corpusDirectory().c_str());
  if (directory == nullptr) {
    return files;
  }
  for (dirent* entry = readdir(directory); entry != nullptr; entry = readdir(directory)) {
    const std::string name(entry->d_name);
    if (name.size() > 2 && name.compare(name.size() - 2, 2, ".c") == 0) {
      files.push_back(corpusDirectory() + "/" + name);
    }
  }
  closedir(directory);
  std::sort(files.begin(), files.end());
  return files;
}

struct ProgramRun {
  // -1 when the program could not be started.
  int m_status = -1;
  // Standard output and standard error together.
  std::string m_output;
};

// p_arguments[0] looked up on the PATH, run in a child process with both outputs in a file.
ProgramRun runProgram(const std::vector<std::string>& p_arguments) {
  ProgramRun run;
  const zor_test::TemporaryDirectory directory;
  const std::string outputPath = directory.path() + "/output";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::vector<char*> argv;
  for (const std::string& argument : p_arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    return run;
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) {
    return run;
  }
  run.m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(outputPath);
  std::stringstream text;
  text << in.rdbuf();
  run.m_output = text.str();
  return run;
}

std::string readFile(const std::string& p_path) {
  std::ifstream in(p_path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class AnsiCGccCorpusTest : public AnsiCParserTest {};

TEST_F(AnsiCGccCorpusTest, GccAndTheParserAcceptEveryProgram) {
  const ProgramRun version = runProgram({"gcc", "--version"});
  if (version.m_status != 0) {
    ZOR_MISSING_TEST_TOOL("gcc", "gcc --version did not run");
  }
  const std::vector<std::string> files = corpusFiles();
  ASSERT_FALSE(files.empty()) << corpusDirectory();
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const ProgramRun gcc = runProgram({"gcc", "-fsyntax-only", "-std=c89", "-pedantic", file});
    EXPECT_EQ(gcc.m_status, 0);
    // Not even a warning: the programs are plain C89.
    EXPECT_EQ(gcc.m_output, "");

    makeParser(readFile(file));
    ASSERT_TRUE(m_parser->initialize());
    ASSERT_TRUE(m_parser->parse());
    EXPECT_EQ(messages(), "");
    const TranslationUnitASTNode* unit = m_parser->getTranslationUnit();
    ASSERT_NE(unit, nullptr);
    EXPECT_FALSE(unit->body.isEmpty());
    for (List<ASTNode*>::const_iterator it = unit->body.beginConst(); it != unit->body.endConst(); ++it) {
      const ASTNodeKindEnum kind = (*it)->getKind();
      EXPECT_TRUE(kind == ZOR_AST_NODE_KIND_VARIABLE_AND_OR_FUNCTION_DECLARATION ||
                  kind == ZOR_AST_NODE_KIND_FUNCTION_DEFINITION)
          << compactJson(*it);
    }
    m_parser->release();
    m_parser = nullptr;
  }
}

}  // namespace zor_ansi_c_gcc_corpus_test
