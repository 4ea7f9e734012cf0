// Every kind of message the C parser files, each on a token that does not start its line, with
// the whole message text and excerpt: the numbered source line, then the underline that puts a
// caret under the token the message is about and tildes under the rest of it.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/language/parser_log_message.h"
#include "zor_language/parsing/ansi_c_test_support.h"

namespace zor_ansi_c_messages_test {

using namespace zor_ansi_c_test;

// One source and all it must report. Both are string literals, so tables of cases own nothing that
// has to be released.
struct MessageCase {
  const char* m_source;
  // Each message's text and excerpt, each followed by a line feed.
  const char* m_messages;
};

class AnsiCMessagesTest : public AnsiCParserTest {
 protected:
  // Parses the source with a parser of its own and joins its messages in the order they were
  // filed. Message and excerpt each get one line feed added, and the excerpt has one inside,
  // between source line and underline, so a single message takes three lines of the result. An
  // input without messages gives an empty string.
  std::string parseMessages(const std::string& p_source) {
    makeParser(p_source);
    EXPECT_TRUE(m_parser->initialize());
    // Errors in the source do not make parse() fail: it returns TRUE and the errors are found in
    // the message list, which is why both calls are expected to succeed for faulty input too.
    EXPECT_TRUE(m_parser->parse());
    std::string all;
    const List<ParserLogMessage*>& list = m_parser->getLogMessages();
    for (List<ParserLogMessage*>::const_iterator it = list.beginConst(); it != list.endConst(); ++it) {
      // Copies the text into a std::string, since the list is a reference into the parser, which
      // is released before the result is returned.
      all += std::string((*it)->m_message.getData()) + "\n" + (*it)->m_excerpt.getData() + "\n";
    }
    m_parser->release();
    m_parser = nullptr;
    return all;
  }
};

// The caret column follows from the source column. In the first row the second const starts in
// column 15 of the line; the underline has one separating space after the bar and 14 spaces for
// the columns before it, then the caret and four tildes, which together cover the five letters. A
// one-letter token has a caret and no tilde.
TEST_F(AnsiCMessagesTest, EveryMessageUnderlinesItsToken) {
  // Where two type words clash, the later one is underlined, whichever the text names first: 'void
  // signed' marks signed and 'signed double' marks double. Two longs are legal, so 'long long
  // long' marks the third, in column 13. In 'int b = a, a, c, a' the first a is a use, the next
  // one declares the name, and just the last is a redeclaration. At the end of input there is no
  // token to mark, so the last one read, the equals sign, gets the caret.
  const MessageCase cases[] = {
      // Pointers: from the star to the second const.
      {"  int * const const p;",
       "error 0001: duplicate type-qualifier 'const'\n"
       "    1 |   int * const const p;\n"
       "      |               ^~~~~\n"},
      // Type names: from the first word to the offending one.
      {"  const const int a;",
       "error 0001: duplicate type-qualifier 'const'\n"
       "    1 |   const const int a;\n"
       "      |         ^~~~~\n"},
      {"  signed signed int a;",
       "error 0002: duplicate type-specifier 'signed'\n"
       "    1 |   signed signed int a;\n"
       "      |          ^~~~~~\n"},
      {"  unsigned unsigned a;",
       "error 0002: duplicate type-specifier 'unsigned'\n"
       "    1 |   unsigned unsigned a;\n"
       "      |            ^~~~~~~~\n"},
      {"  long long long a;",
       "error 0002: duplicate type-specifier 'long'\n"
       "    1 |   long long long a;\n"
       "      |             ^~~~\n"},
      {"  short short a;",
       "error 0002: duplicate type-specifier 'short'\n"
       "    1 |   short short a;\n"
       "      |         ^~~~~\n"},
      {"  typedef typedef int t;",
       "error 0003: duplicate storage-class-speficier 'typedef'\n"
       "    1 |   typedef typedef int t;\n"
       "      |           ^~~~~~~\n"},
      {"  static static int s;",
       "error 0003: duplicate storage-class-speficier 'static'\n"
       "    1 |   static static int s;\n"
       "      |          ^~~~~~\n"},
      {"  void signed v;",
       "error 0004: type-specifier 'signed' specified with 'void'\n"
       "    1 |   void signed v;\n"
       "      |        ^~~~~~\n"},
      {"  float unsigned f;",
       "error 0004: type-specifier 'unsigned' specified with 'float'\n"
       "    1 |   float unsigned f;\n"
       "      |         ^~~~~~~~\n"},
      {"  short double d;",
       "error 0004: type-specifier 'short' specified with 'double'\n"
       "    1 |   short double d;\n"
       "      |         ^~~~~~\n"},
      {"  long float f;",
       "error 0004: type-specifier 'long' specified with 'float'\n"
       "    1 |   long float f;\n"
       "      |        ^~~~~\n"},
      {"  signed double d;",
       "error 0004: type-specifier 'signed' has been specified with 'double'\n"
       "    1 |   signed double d;\n"
       "      |          ^~~~~~\n"},
      {"  unsigned void v;",
       "error 0004: type-specifier 'unsigned' has been specified with 'void'\n"
       "    1 |   unsigned void v;\n"
       "      |            ^~~~\n"},
      {"  signed unsigned x;",
       "error 0005: both type-specifiers 'signed' and 'unsigned'\n"
       "    1 |   signed unsigned x;\n"
       "      |          ^~~~~~~~\n"},
      {"  short long x;",
       "error 0005: type-specifier 'long' specified with 'short'\n"
       "    1 |   short long x;\n"
       "      |         ^~~~\n"},
      {"  int char x;",
       "error 0006: two or more type-specifiers in type name\n"
       "    1 |   int char x;\n"
       "      |       ^~~~\n"},
      // Found after a type word, then read as a type word itself.
      {"  int = x;",
       "error 0007: error: expected unqualified-id before '=' token\n"
       "    1 |   int = x;\n"
       "      |       ^\n"
       "error 0007: error: expected unqualified-id before '=' token\n"
       "    1 |   int = x;\n"
       "      |       ^\n"},
      // Scopes: the redeclared name, tag or enumerator.
      {"int a;\n  int a;",
       "error 0008: redeclaration of 'a' in the same block\n"
       "    2 |   int a;\n"
       "      |       ^\n"},
      {"  int b = a, a, c, a;",
       "error 0008: redeclaration of 'a' in the same block\n"
       "    1 |   int b = a, a, c, a;\n"
       "      |                    ^\n"},
      {"  typedef int t;\n  int t;",
       "error 0008: redeclaration of 't' in the same block\n"
       "    2 |   int t;\n"
       "      |       ^\n"},
      {"  struct s { int x; };\n  struct s { int y; };",
       "error 0008: redefinition of struct tag 's' in the same scope\n"
       "    2 |   struct s { int y; };\n"
       "      |          ^\n"},
      {"  union u { int x; };\n  union u { int y; } v;",
       "error 0008: redefinition of union tag 'u' in the same scope\n"
       "    2 |   union u { int y; } v;\n"
       "      |         ^\n"},
      {"  enum e { A };\n  enum e { B };",
       "error 0008: redefinition of enum tag 'e' in the same scope\n"
       "    2 |   enum e { B };\n"
       "      |        ^\n"},
      {"  struct s { int x; };\n  union s { int y; };",
       "error 0008: conflicting declaration of union tag 's' in the same scope\n"
       "    2 |   union s { int y; };\n"
       "      |         ^\n"},
      {"  enum e;",
       "error 0007: forward declaration of enum tag 'e' is not supported\n"
       "    1 |   enum e;\n"
       "      |        ^\n"},
      {"  enum colour { RED, GREEN, RED };",
       "error 0008: redeclaration of 'RED' in the same scope\n"
       "    1 |   enum colour { RED, GREEN, RED };\n"
       "      |                             ^~~\n"},
      // Initializers: the declarator's name.
      {"  int a = \"x\";",
       "error 0009: cannot convert 'const char*' to 'int' in initialization\n"
       "    1 |   int a = \"x\";\n"
       "      |       ^\n"},
      {"  int n, m = {1, 2};",
       "error 0009: cannot convert '{...}' to 'int' in initialization\n"
       "    1 |   int n, m = {1, 2};\n"
       "      |          ^\n"},
      {"  int list[2] = {1, 2, 3};",
       "error 0009: too many initializers for 'int [2]'\n"
       "    1 |   int list[2] = {1, 2, 3};\n"
       "      |       ^~~~\n"},
      {"  union u { int x; int y; } w = {1, 2};",
       "error 0009: too many initializers for 'union u'\n"
       "    1 |   union u { int x; int y; } w = {1, 2};\n"
       "      |                             ^\n"},
      // The rules' own messages.
      {"  int a, *, *c;",
       "error 0007: expected declarator\n"
       "    1 |   int a, *, *c;\n"
       "      |               ^\n"},
      {"void f(int x) {\n  switch (x) { x = 0; case 1: break; }\n}",
       "error 0007: statement before the first case label\n"
       "    2 |   switch (x) { x = 0; case 1: break; }\n"
       "      |                ^\n"},
      {"  int x = ;",
       "error 0007: expected expression before ';' token\n"
       "    1 |   int x = ;\n"
       "      |           ^\n"},
      {"  int x =",
       "error 0007: expected expression at end of input\n"
       "    1 |   int x =\n"
       "      |         ^\n"},
  };
  // Each row gets a fresh parser, so a name declared by one row is not a redeclaration in the
  // next. The whole text is compared, which makes an additional, missing or reordered message fail
  // the row; 'int = x;' accordingly lists its message twice.
  for (const MessageCase& c : cases) {
    EXPECT_EQ(parseMessages(c.m_source), c.m_messages) << c.m_source;
  }
}

// A token at the very start of its line has its caret in the first column.
TEST_F(AnsiCMessagesTest, ATokenAtTheLineStartIsUnderlinedThere) {
  const MessageCase cases[] = {
      {"int a;\nint\na;",
       "error 0008: redeclaration of 'a' in the same block\n"
       "    3 | a;\n"
       "      | ^\n"},
      {"int\nvalue = \"x\";",
       "error 0009: cannot convert 'const char*' to 'int' in initialization\n"
       "    2 | value = \"x\";\n"
       "      | ^~~~~\n"},
      {"int x =\n;",
       "error 0007: expected expression before ';' token\n"
       "    2 | ;\n"
       "      | ^\n"},
  };
  for (const MessageCase& c : cases) {
    EXPECT_EQ(parseMessages(c.m_source), c.m_messages) << c.m_source;
  }
}

}  // namespace zor_ansi_c_messages_test
