// C snippets parsed through the parser's wrapper against the golden trees and messages of
// tests/data/language/ansi_c/snippets.txt, and gcc in strict C89 mode as an independent judge of
// which snippets are valid C. Setting ZOR_ANSI_C_SNIPPETS_UPDATE=1 rewrites the golden lines from
// the parser's output (to be reviewed before committing).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "zor_common/language/parser_log_message.h"
#include "zor_common/support/required_tool.h"
#include "zor_common/support/temporary_directory.h"
#include "zor_language/parsing/ansi_c_parser.h"
#include "zor_language/parsing/ansi_c_test_support.h"

namespace zor_ansi_c_snippets_test {

using namespace zor_ansi_c_test;

// Runs a table of C snippets through the parser and holds the results against recorded lines and
// against gcc. loadSnippets() reads the table into these records, with escapes left as written.
// The first test parses each snippet after its supporting declarations and compares the lines from
// parse(), or writes them back in update mode. The second gives each snippet to gcc and checks the
// exit status and the recorded messages against the marking in m_gcc.
struct Snippet {
  std::string m_name;
  // `valid`: gcc accepts and the parser files nothing. `design`: gcc accepts but the parser files
  // a message. `invalid`: gcc refuses. `lenient`: gcc refuses but the parser files nothing.
  std::string m_gcc;
  // `function` makes gccText() wrap the source in a function body; with other values it stands at
  // file level.
  std::string m_scope;
  // Declarations the source relies on. They are parsed along with it, but their trees are left out
  // of the golden lines.
  std::string m_before;
  std::string m_source;
  // Whole lines with their `json: `, `message: ` or `excerpt: ` prefix, in the order parse() gives
  // them.
  std::vector<std::string> m_results;
};

std::string snippetsPath() { return std::string(ZOR_LANGUAGE_TEST_DATA_DIR) + "/ansi_c/snippets.txt"; }

// Turns the two-character forms `\n` and `\t` into a line break and a tab. Other backslashes,
// including one at the very end, are copied unchanged, so `\0` stays two characters.
std::string unescape(const std::string& p_text) {
  std::string text;
  for (size_t i = 0; i < p_text.size(); ++i) {
    if (p_text[i] == '\\' && i + 1 < p_text.size() && (p_text[i + 1] == 'n' || p_text[i + 1] == 't')) {
      text += p_text[i + 1] == 'n' ? '\n' : '\t';
      // Steps over the letter just consumed; the loop's own step covers the backslash.
      ++i;
    } else {
      text += p_text[i];
    }
  }
  return text;
}

// Keeps a multi-line excerpt on one line, since the table is read line by line.
std::string escape(const std::string& p_text) {
  std::string text;
  for (char c : p_text) {
    text += c == '\n' ? std::string("\\n") : c == '\t' ? std::string("\\t") : std::string(1, c);
  }
  return text;
}

// The cases, and the file's leading comment.
std::vector<Snippet> loadSnippets(std::string& p_header) {
  std::ifstream in(snippetsPath());
  std::vector<Snippet> snippets;
  std::string line;
  // The comment runs up to the first empty line.
  bool inHeader = true;
  while (std::getline(in, line)) {
    if (inHeader) {
      // The empty line itself is not kept in the header. The update writes a line break before
      // each `# `, which puts it back.
      inHeader = !line.empty();
      if (inHeader) {
        p_header += line + "\n";
      }
      continue;
    }
    if (line.rfind("# ", 0) == 0) {
      snippets.push_back({line.substr(2), "", "", "", "", {}});
      continue;
    }
    if (snippets.empty()) {
      continue;
    }
    Snippet& s = snippets.back();
    // Splits at the first `: ` only, so a value may contain that pair itself, as in `source: a ? b
    // : c`. Lines without it, such as the empty ones between cases, are skipped.
    const size_t colon = line.find(": ");
    if (colon == std::string::npos) {
      continue;
    }
    const std::string key = line.substr(0, colon);
    const std::string value = line.substr(colon + 2);
    if (key == "gcc") {
      s.m_gcc = value;
    } else if (key == "scope") {
      s.m_scope = value;
    } else if (key == "before") {
      s.m_before = value;
    } else if (key == "source") {
      s.m_source = value;
    } else {
      // Any other key counts as a golden line and keeps its prefix, ready for direct comparison
      // with parse().
      s.m_results.push_back(line);
    }
  }
  return snippets;
}

class AnsiCSnippetsTest : public AnsiCParserTest {
 protected:
  // The body of p_text's translation unit from node p_skip on, then every message with its
  // excerpt, as golden lines.
  std::vector<std::string> parse(const std::string& p_text, size_t p_skip) {
    makeParser(p_text);
    EXPECT_TRUE(m_parser->initialize());
    // Expected to succeed for faulty snippets too: their errors show up in the log, not in the
    // return value.
    EXPECT_TRUE(m_parser->parse());
    std::vector<std::string> lines;
    const TranslationUnitASTNode* unit = m_parser->getTranslationUnit();
    size_t index = 0;
    for (List<ASTNode*>::const_iterator it = unit->body.beginConst(); it != unit->body.endConst(); ++it, ++index) {
      // Skips the trees of the supporting declarations. Messages are not skipped, so one filed for
      // those declarations would be listed as well.
      if (index >= p_skip) {
        lines.push_back("json: " + compactJson(*it));
      }
    }
    const List<ParserLogMessage*>& messages = m_parser->getLogMessages();
    for (List<ParserLogMessage*>::const_iterator it = messages.beginConst(); it != messages.endConst(); ++it) {
      lines.push_back("message: " + std::string((*it)->m_message.getData()));
      lines.push_back("excerpt: " + escape((*it)->m_excerpt.getData()));
    }
    // Everything needed has been copied into strings by now. Resetting the pointer leaves no
    // reference to the released parser before the next one is made.
    m_parser->release();
    m_parser = nullptr;
    return lines;
  }

  // Parses the supporting declarations alone to learn how many top-level nodes they give, which is
  // the count parse() must skip.
  size_t countBody(const std::string& p_text) {
    if (p_text.empty()) {
      return 0;
    }
    makeParser(p_text);
    EXPECT_TRUE(m_parser->initialize());
    EXPECT_TRUE(m_parser->parse());
    const size_t count = m_parser->getTranslationUnit()->body.getSize();
    m_parser->release();
    m_parser = nullptr;
    return count;
  }

  static std::string snippetText(const Snippet& p_snippet) {
    return unescape(p_snippet.m_before.empty() ? p_snippet.m_source : p_snippet.m_before + "\n" + p_snippet.m_source);
  }

  // The text gcc reads: the declarations, then the snippet alone or as a function's body.
  static std::string gccText(const Snippet& p_snippet) {
    std::string text = unescape(p_snippet.m_before) + "\n";
    // gcc takes statements only inside a function, whereas the golden test gives them to the
    // parser unwrapped.
    if (p_snippet.m_scope == "function") {
      text += "void zor_snippet(void) {\n" + unescape(p_snippet.m_source) + "\n}\n";
    } else {
      text += unescape(p_snippet.m_source) + "\n";
    }
    return text;
  }
};

TEST_F(AnsiCSnippetsTest, SnippetsGiveTheirGoldenTreesAndMessages) {
  std::string header;
  std::vector<Snippet> snippets = loadSnippets(header);
  ASSERT_FALSE(snippets.empty());
  // Presence is what counts: any value of the variable, even 0, turns the update on.
  const bool update = std::getenv("ZOR_ANSI_C_SNIPPETS_UPDATE") != nullptr;
  for (Snippet& s : snippets) {
    // countBody() finishes and releases its parser before parse() makes another, as it is
    // evaluated as an argument.
    const std::vector<std::string> lines = parse(snippetText(s), countBody(unescape(s.m_before)));
    if (update) {
      s.m_results = lines;
    } else {
      EXPECT_EQ(lines, s.m_results) << s.m_name;
    }
  }
  if (update) {
    // Opening the stream empties the table, so this waits until all snippets have been read and
    // parsed. The fields are still in escaped form and go back unchanged.
    std::ofstream out(snippetsPath());
    out << header;
    for (const Snippet& s : snippets) {
      out << "\n# " << s.m_name << "\ngcc: " << s.m_gcc << "\nscope: " << s.m_scope << "\n";
      if (!s.m_before.empty()) {
        out << "before: " << s.m_before << "\n";
      }
      out << "source: " << s.m_source << "\n";
      for (const std::string& line : s.m_results) {
        out << line << "\n";
      }
    }
  }
}

// gcc's verdict on each snippet, in strict C89, agrees with the table's marking; a valid snippet
// also parses without a message inside the declarations and function it needs.
TEST_F(AnsiCSnippetsTest, GccAgreesWithTheMarkings) {
  if (std::system("gcc --version > /dev/null 2>&1") != 0) {
    ZOR_MISSING_TEST_TOOL("gcc", "gcc --version did not run");
  }
  std::string header;
  const std::vector<Snippet> snippets = loadSnippets(header);
  const zor_test::TemporaryDirectory directory;
  const std::string path = directory.path() + "/snippet.c";
  for (const Snippet& s : snippets) {
    {
      std::ofstream out(path);
      out << gccText(s);
    }
    // With -pedantic-errors, breaches of strict C89 that would otherwise be warnings change the
    // exit status; -fsyntax-only keeps gcc from producing output files.
    const int status = std::system(("gcc -std=c89 -pedantic-errors -fsyntax-only '" + path + "' 2> /dev/null").c_str());
    bool filed = false;
    // Reads the recorded lines instead of parsing again, so this check is about the table; the
    // golden test ties the table to the parser.
    for (const std::string& line : s.m_results) {
      filed = filed || line.rfind("message: ", 0) == 0;
    }
    if (s.m_gcc == "valid" || s.m_gcc == "design") {
      EXPECT_EQ(status, 0) << s.m_name << "\n" << gccText(s);
    } else {
      // A marking outside the four known ones stops the test here.
      ASSERT_TRUE(s.m_gcc == "invalid" || s.m_gcc == "lenient") << s.m_name;
      EXPECT_NE(status, 0) << s.m_name << "\n" << gccText(s);
    }
    if (s.m_gcc == "valid") {
      EXPECT_FALSE(filed) << s.m_name;
      // Parses the same text gcc read, function wrapper included, from the first node on. The
      // trees are ignored; a message line is what fails.
      const std::vector<std::string> whole = parse(gccText(s), 0);
      for (const std::string& line : whole) {
        EXPECT_NE(line.rfind("message: ", 0), 0u) << s.m_name << ": " << line;
      }
    } else if (s.m_gcc == "design") {
      EXPECT_TRUE(filed) << s.m_name;
    } else if (s.m_gcc == "lenient") {
      EXPECT_FALSE(filed) << s.m_name;
    }
  }
  std::remove(path.c_str());
}

}  // namespace zor_ansi_c_snippets_test
