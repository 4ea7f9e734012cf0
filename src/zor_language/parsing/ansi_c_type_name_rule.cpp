/*
 * Reads C type names from the parser's tokens: storage class, qualifier, modifiers and one type
 * word, or a struct, union or enum with its tag and body. The rule sends a leading tag keyword
 * straight to the tag functions and hands other words one by one to a reader object, which gathers
 * flags on a single node and files messages about conflicting words without stopping. Struct
 * bodies and enumerator values go back through parseLine, so nested types come in by recursion.
 * The parser's read position stands behind the word being read. When reading fails, the node built
 * so far is released and the position isn't put back.
 */
#include <utility>

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/language/ast_nodes.h"
#include "zor_common/language/parser_descriptors.h"
#include "zor_common/parsing/token.h"
#include "zor_common/programs/i_program_parser.h"
#include "zor_language/parsing/ansi_c_parser.h"
#include "zor_language/parsing/ansi_c_rule_steps.h"
#include "zor_language/parsing/ansi_c_syntax_rules.h"

namespace zor {

using namespace ansi_c_steps;

namespace {

// The specifier a type name is read against: every modifier is allowed until a type word says
// otherwise.
BuiltinTypeSpecifier defaultSpecifier(const String& p_name) {
  return BuiltinTypeSpecifier(p_name, 1, 1, 1, 1, 1);
}

// The token after a type name or a tag type: a declarator, a terminator, a group, or the comma
// or the brackets after a parameter without a name («int f(int, char *);», «char *f(char[20]);»).
bool_t endsTypeName(const Token* p_token) {
  // An identifier counts as an end even when it is a typedef name; evaluate asks takesTypedefName
  // as well, because size_t in «typedef size_t length_t;» has to be read as the type.
  if (isKind(p_token, TokenTypeEnum::ZOR_TOKEN_TYPE_IDENTIFIER)) {
    return TRUE;
  }
  if (!isKind(p_token, TokenTypeEnum::ZOR_TOKEN_TYPE_PUNCTUATOR)) {
    return FALSE;
  }
  const String text(p_token->m_text);
  return text == ";" || text == "*" || text == "(" || text == ")" || text == "{" || text == "," || text == "["
             ? TRUE
             : FALSE;
}

// The tag type that the keyword token starts.
bool_t parseTagType(IProgramTextParser* p_parser, const Token& p_token, RefPtr<TypeNameASTNode>& p_out) {
  // A keyword other than struct or union is read as an enum, so callers test for a tag keyword
  // first.
  const String keyword(p_token.m_text);
  TypeNameASTNode* parsed = nullptr;
  bool_t ok = FALSE;
  if (keyword == "struct") {
    ok = zor_parseCompositeTagTypeName(p_parser, p_token, "struct", FALSE, parsed);
  } else if (keyword == "union") {
    ok = zor_parseCompositeTagTypeName(p_parser, p_token, "union", TRUE, parsed);
  } else {
    ok = zor_parseEnumTypeName(p_parser, p_token, parsed);
  }
  // parsed stays null when a tag function fails, since finishTag sets it as its last step; p_out
  // is then empty.
  p_out = RefPtr<TypeNameASTNode>::adopt(parsed);
  return ok;
}

bool_t isTagKeyword(const Token* p_token) {
  return isKeyword(p_token, "struct") || isKeyword(p_token, "union") || isKeyword(p_token, "enum") ? TRUE : FALSE;
}

// A pending long or short counts too: lookUp stores it as the type word at first, and it becomes a
// flag later.
bool_t holdsSpecifier(const TypeNameASTNode* p_node) {
  return p_node->typeSpecifier.getLength() != 0 ? TRUE : FALSE;
}

// const, static and typedef do not count, so «const T x;» can still take T as its type, while in
// «typedef unsigned T;» the T is left as the declarator.
bool_t holdsModifier(const TypeNameASTNode* p_node) {
  return p_node->isSigned != 0 || p_node->isUnsigned != 0 || p_node->isShort != 0 || p_node->isLong != 0 ? TRUE
                                                                                                          : FALSE;
}

// Reads the words of one type name; the reports go on the node.
class TypeNameReader {
 public:
  // p_token is the first word of the type name. It is kept by reference as the start of each
  // report's range, so it has to outlive the reader.
  TypeNameReader(IProgramTextParser* p_parser, const Token& p_token)
      : m_parser(p_parser), m_token(p_token), m_specifier(defaultSpecifier(String())) {}

  // One word; false when a tag type does not parse.
  bool_t read(const Token& p_word, bool_t& p_matched) {
    // Words with a flag of their own and tags are handled first, then a repeated long or short,
    // and what remains goes to lookUp. p_matched turns FALSE only there, while no node exists yet.
    p_matched = TRUE;
    const String text(p_word.m_text);
    const bool_t keyword = isKind(&p_word, TokenTypeEnum::ZOR_TOKEN_TYPE_KEYWORD);
    if (keyword && text == "typedef") {
      flag(p_word, node()->isTypedef, 3, "duplicate storage-class-speficier 'typedef'");
      return TRUE;
    }
    if (keyword && text == "static") {
      flag(p_word, node()->isStatic, 3, "duplicate storage-class-speficier 'static'");
      return TRUE;
    }
    if (keyword && text == "const") {
      flag(p_word, node()->isConst, 1, "duplicate type-qualifier 'const'");
      return TRUE;
    }
    if (keyword && (text == "struct" || text == "union" || text == "enum")) {
      return readTag(p_word);
    }
    if (keyword && (text == "signed" || text == "unsigned")) {
      readSign(p_word, text == "signed" ? TRUE : FALSE);
      return TRUE;
    }
    // The first long sits in typeSpecifier with isLong still 0. Where its table entry allows long,
    // a second one sets isLong and leaves the word, so «long long x;» ends with the raw text long
    // long; a third is reported as a duplicate. short works the same way below.
    if (m_node && m_node->typeSpecifier == "long") {
      if (text == "long") {
        if (m_node->isLong == 0 && m_specifier.m_longAllowed != 0) {
          m_node->isLong = 1;
        } else {
          report(p_word, 2, "duplicate type-specifier 'long'");
        }
        return TRUE;
      }
      if (text == "short" && m_specifier.m_shortAllowed == 0) {
        report(p_word, 5, "type-specifier 'long' specified with 'short'");
        return TRUE;
      }
    } else if (m_node && m_node->typeSpecifier == "short") {
      if (text == "short") {
        if (m_node->isShort == 0 && m_specifier.m_shortAllowed != 0) {
          m_node->isShort = 1;
        } else {
          report(p_word, 2, "duplicate type-specifier 'short'");
        }
        return TRUE;
      }
      if (text == "long" && m_specifier.m_longAllowed == 0) {
        report(p_word, 5, "type-specifier 'long' specified with 'short'");
        return TRUE;
      }
    }
    lookUp(p_word, text, p_matched);
    return TRUE;
  }

  // The finishing step: implied "int" and the raw text. The node passes to the caller.
  TypeNameASTNode* finish() {
    // Call this once, after a word has matched: the node is detached and then used without a null
    // check.
    TypeNameASTNode* node = m_node.detach();
    // A long or short that met no further type word becomes a flag on int. «unsigned long n;»
    // arrives with isUnsigned 1 and typeSpecifier long, and leaves with isLong 1, typeSpecifier
    // int and the raw text unsigned long int. If isLong is already 1, the word stays, as it then
    // stands for the second long.
    if (node->typeSpecifier == "short" && node->isShort == 0) {
      node->isShort = 1;
      node->typeSpecifier = "int";
    } else if (node->typeSpecifier == "long" && node->isLong == 0) {
      node->isLong = 1;
      node->typeSpecifier = "int";
    }
    // A sign alone, as in «unsigned n;», implies int. const or static alone implies nothing and
    // leaves typeSpecifier empty.
    if (node->typeSpecifier.getLength() == 0 && (node->isSigned != 0 || node->isUnsigned != 0)) {
      node->typeSpecifier = "int";
    }
    // The words come out in this fixed order, whatever the source had: «const static int n;» gives
    // static const int. Both arrays run in parallel, so a word added here needs its flag at the
    // same index and a larger loop bound.
    const char* const words[] = {"static ", "typedef ", "const ", "signed ", "unsigned ", "short ", "long "};
    const uint8_t flags[] = {node->isStatic, node->isTypedef, node->isConst, node->isSigned,
                             node->isUnsigned, node->isShort, node->isLong};
    for (size_t i = 0; i < 7; ++i) {
      if (flags[i] != 0) {
        node->raw += words[i];
      }
    }
    node->raw += node->typeSpecifier;
    return node;
  }

  bool_t hasNode() const { return m_node ? TRUE : FALSE; }

  // Whether the identifier p_word is this type name's specifier rather than the declarator after
  // it: a typedef name read while no type word has been («typedef size_t length_t;», «const T x;»).
  bool_t takesTypedefName(const Token& p_word) const {
    // In «typedef size_t length_t;» size_t is taken because no type word has been read so far. At
    // length_t typeSpecifier is set, so it is left for the declarator even if it is a known
    // typedef name itself.
    return m_node && !holdsSpecifier(m_node.get()) && !holdsModifier(m_node.get()) &&
                   isKind(&p_word, TokenTypeEnum::ZOR_TOKEN_TYPE_IDENTIFIER) &&
                   zor_isAnsiCTypedefName(m_parser, String(p_word.m_text))
               ? TRUE
               : FALSE;
  }

  void unexpected(const Token& p_word) {
    report(p_word, 7, String::newFormatted("error: expected unqualified-id before '%s' token",
                                           String(p_word.m_text).getData()));
  }

 private:
  // The node is made for the first word that needs it. While m_node is empty, lookUp knows that it
  // looks at a first word, which may be no type at all.
  TypeNameASTNode* node() {
    if (!m_node) {
      m_node = newNode<TypeNameASTNode>();
    }
    return m_node.get();
  }

  // The range runs from the first word of the type name to p_word, so the excerpt shows the words
  // that clash.
  void report(const Token& p_word, uint32_t p_code, const String& p_text) {
    zor_fileAnsiCMessage(m_parser, m_token, p_word, p_code, p_text, node());
  }

  // A repeated word is reported but changes nothing, and reading goes on.
  void flag(const Token& p_word, uint8_t& p_flag, uint32_t p_code, const char* p_duplicate) {
    if (p_flag != 0) {
      report(p_word, p_code, String(p_duplicate));
    } else {
      p_flag = 1;
    }
  }

  // The whole tag type is read, body included, before m_node is looked at. Its tokens are
  // therefore consumed even when the result is dropped as a second type word.
  bool_t readTag(const Token& p_word) {
    RefPtr<TypeNameASTNode> tag;
    if (!parseTagType(m_parser, p_word, tag)) {
      return FALSE;
    }
    if (!m_node) {
      m_node = std::move(tag);
      m_specifier = defaultSpecifier(String(p_word.m_text));
      return TRUE;
    }
    // Flags read earlier, such as const in «const struct point p;», live on m_node. The parts of
    // the tag type are copied over to it, because replacing the node would lose them.
    if (!holdsSpecifier(m_node.get()) && !holdsModifier(m_node.get()) && m_node->isStruct == 0 &&
        m_node->isUnion == 0 && m_node->isEnum == 0) {
      m_node->isStruct = tag->isStruct;
      m_node->isUnion = tag->isUnion;
      m_node->isEnum = tag->isEnum;
      m_node->typeSpecifier = tag->typeSpecifier;
      m_node->structTagName = tag->structTagName;
      for (List<ASTNode*>::const_iterator it = tag->structFields.beginConst(); it != tag->structFields.endConst();
           ++it) {
        ZOR_ASSERT(*it != NULL);
        // The members get a new reference, since tag gives up its own node when this method ends.
        m_node->structFields.pushBack(static_cast<ASTNode*>((*it)->addRef()));
      }
      m_specifier = defaultSpecifier(String(p_word.m_text));
    } else {
      report(p_word, 6, String("two or more type-specifiers in type name"));
    }
    return TRUE;
  }

  void readSign(const Token& p_word, bool_t p_signed) {
    TypeNameASTNode* node = this->node();
    // own refers into the node so that the last branch can set it. The order of the tests picks
    // the message: a repeated sign first, then a type word that forbids it, then the opposite
    // sign. In these three cases the flag keeps its value.
    uint8_t& own = p_signed ? node->isSigned : node->isUnsigned;
    const uint8_t other = p_signed ? node->isUnsigned : node->isSigned;
    // This catches a sign behind the type word. A sign in front of it is checked at the end of
    // lookUp, once the type word is known.
    const uint8_t allowed = p_signed ? m_specifier.m_signedAllowed : m_specifier.m_unsignedAllowed;
    const char* word = p_signed ? "signed" : "unsigned";
    if (own != 0) {
      report(p_word, 2, String::newFormatted("duplicate type-specifier '%s'", word));
    } else if (allowed == 0) {
      report(p_word, 4, String::newFormatted("type-specifier '%s' specified with '%s'", word,
                                             m_specifier.m_name.getData()));
    } else if (other != 0) {
      report(p_word, 5, String("both type-specifiers 'signed' and 'unsigned'"));
    } else {
      own = 1;
    }
  }

  void lookUp(const Token& p_word, const String& p_text, bool_t& p_matched) {
    const HashMap<String, BuiltinTypeSpecifier>& builtins = m_parser->getBuiltinTypeSpecifiers();
    HashMap<String, BuiltinTypeSpecifier>::const_iterator found = builtins.findConst(p_text);
    if (found != builtins.endConst()) {
      const BuiltinTypeSpecifier& entry = (*found).m_second;
      bool_t replace = TRUE;
      if (m_node) {
        // A pending short or long is settled by the word after it. For «long int» the entry of int
        // is asked whether it allows long, isLong becomes 1 and int replaces long as the type
        // word. If the entry refuses, that is reported, but the new word still takes over.
        if (m_node->typeSpecifier == "short" && m_node->isShort == 0) {
          if (entry.m_shortAllowed != 0) {
            m_node->isShort = 1;
          } else {
            report(p_word, 4, String::newFormatted("type-specifier 'short' specified with '%s'", entry.m_name.getData()));
          }
        } else if (m_node->typeSpecifier == "long" && m_node->isLong == 0) {
          if (entry.m_longAllowed != 0) {
            m_node->isLong = 1;
          } else {
            report(p_word, 4, String::newFormatted("type-specifier 'long' specified with '%s'", entry.m_name.getData()));
          }
        } else if (holdsSpecifier(m_node.get())) {
          // A second type word is reported and dropped; the first one and its limits stay in
          // force.
          report(p_word, 6, String("two or more type-specifiers in type name"));
          replace = FALSE;
        }
      }
      if (replace) {
        // m_specifier has to change together with typeSpecifier, because later checks of signs,
        // long and short take their limits from it.
        node()->typeSpecifier = p_text;
        m_specifier = entry;
      }
    } else if (isKind(&p_word, TokenTypeEnum::ZOR_TOKEN_TYPE_IDENTIFIER) && zor_isAnsiCTypedefName(m_parser, p_text)) {
      TypeNameASTNode* node = this->node();
      if (holdsSpecifier(node) || holdsModifier(node)) {
        report(p_word, 6, String("two or more type-specifiers in type name"));
      } else {
        // The typedef name is stored as written, without a look at the type behind it, and gets
        // the default limits.
        node->typeSpecifier = p_text;
        m_specifier = defaultSpecifier(p_text);
      }
    } else if (!m_node) {
      // No node and no message exist at this point, so the rule can answer NOT_MATCHED and the
      // token goes to the next rule untouched.
      p_matched = FALSE;
      return;
    } else {
      unexpected(p_word);
    }
    if (!m_node) {
      return;
    }
    // Signs read before the type word meet its limits here. If unsigned came before a word whose
    // entry forbids it, the report is filed and the flag cleared, so that finish leaves unsigned
    // out of the raw text.
    if (m_node->isSigned != 0 && m_specifier.m_signedAllowed == 0) {
      report(p_word, 4, String::newFormatted("type-specifier 'signed' has been specified with '%s'",
                                             m_specifier.m_name.getData()));
      m_node->isSigned = 0;
    } else if (m_node->isUnsigned != 0 && m_specifier.m_unsignedAllowed == 0) {
      report(p_word, 4, String::newFormatted("type-specifier 'unsigned' has been specified with '%s'",
                                             m_specifier.m_name.getData()));
      m_node->isUnsigned = 0;
    }
  }

  IProgramTextParser* m_parser;
  const Token& m_token;
  RefPtr<TypeNameASTNode> m_node;
  // The limits of the type word accepted last; until there is one, they allow every modifier.
  BuiltinTypeSpecifier m_specifier;
};

// Reads member lines up to the closing "}" of a struct or union body into p_node's fields.
bool_t readMembers(IProgramTextParser* p_parser, TypeNameASTNode* p_node) {
  AnsiCTemporaryScope scope(p_parser);
  // One turn reads one member line. If the "}" is missing, the last line leaves the position at
  // the end of the tokens, and the null check below ends the loop.
  while (!isPunctuator(p_parser->getCurrentToken(), "}")) {
    if (p_parser->getCurrentToken() == nullptr) {
      return FALSE;
    }
    Token* exitToken = nullptr;
    ParserExitReasonEnum exitReason = ZOR_PARSER_EXIT_REASON_END_OF_TOKENS;
    size_t exitPosition = 0;
    const RefPtr<ASTNode> line = RefPtr<ASTNode>::adopt(
        p_parser->parseLine(0, nullptr, nullptr, nullptr, exitToken, exitReason, exitPosition));
    ZOR_ASSERT(line != NULL);
    // A rule error or a node that is no declaration gives up the whole body; the caller then
    // releases the node with the members taken so far.
    const bool_t taken =
        exitReason != ZOR_PARSER_EXIT_REASON_RULE_ERROR && zor_collectCompositeTagFields(p_node, line.get()) ? TRUE
                                                                                                           : FALSE;
    if (!taken) {
      return FALSE;
    }
    // At a ";" parseLine leaves the position on the ";" itself and gives the place behind it as
    // exitPosition. Without this step the next turn would start on the same ";".
    p_parser->setCurrentTokenPos(exitPosition);
  }
  advance(p_parser);
  return TRUE;
}

// The keyword and, with a tag, a blank and the tag; false for a bare keyword. p_out receives the
// node.
bool_t finishTag(RefPtr<TypeNameASTNode> p_node, const char* p_keyword, TypeNameASTNode*& p_out) {
  // «struct;» and «struct {}» fail alike, having neither tag nor member. p_out is then left as it
  // was, and p_node, taken by value, releases the node.
  if (p_node->structTagName.getLength() == 0 && p_node->structFields.isEmpty()) {
    return FALSE;
  }
  // typeSpecifier gets the keyword alone and the tag stays in structTagName; for «struct point»
  // just raw holds both words.
  p_node->typeSpecifier = p_keyword;
  p_node->raw = p_keyword;
  if (p_node->structTagName.getLength() != 0) {
    p_node->raw += " ";
    p_node->raw += p_node->structTagName;
  }
  p_out = p_node.detach();
  return TRUE;
}

// The tag after the keyword, when there is one.
void readTagName(IProgramTextParser* p_parser, TypeNameASTNode* p_node) {
  const Token* tag = p_parser->getCurrentToken();
  // Without an identifier the type has no tag, and the position stays where it is, on the "{" if a
  // body follows.
  if (isKind(tag, TokenTypeEnum::ZOR_TOKEN_TYPE_IDENTIFIER)) {
    p_node->structTagName = String(tag->m_text);
    advance(p_parser);
  }
}

// One enumerator's value after "=": an expression that a "," or the closing "}" ends; the read
// position stays on the token that ended it.
bool_t readEnumeratorValue(IProgramTextParser* p_parser, PropertyASTNode* p_enumerator) {
  Token* exitToken = nullptr;
  ParserExitReasonEnum exitReason = ZOR_PARSER_EXIT_REASON_END_OF_TOKENS;
  size_t exitPosition = 0;
  const String closing("}");
  // Minimum precedence 1 makes parseLine stop at a separator of precedence 0 instead of starting a
  // list. In «{A = 1, B}» it returns the literal 1 and leaves the position on the ",".
  // exitPosition, one behind that token, is not used, because the caller tests the token itself.
  const RefPtr<ASTNode> value =
      RefPtr<ASTNode>::adopt(p_parser->parseLine(1, nullptr, &closing, nullptr, exitToken, exitReason, exitPosition));
  ZOR_ASSERT(value != NULL);
  if (exitReason == ZOR_PARSER_EXIT_REASON_RULE_ERROR) {
    return FALSE;
  }
  if (isNodeKind(value.get(), ZOR_AST_NODE_KIND_LIST_RESERVED)) {
    SequenceExpressionASTNode* sequence = new SequenceExpressionASTNode();
    shareFirstOfEach(sequence->expressions, value.get());
    p_enumerator->value = sequence;
  } else {
    p_enumerator->value = shareFirst(value.get());
  }
  return TRUE;
}

}  // namespace

bool_t zor_collectCompositeTagFields(TypeNameASTNode* p_typeName, ASTNode* p_line) {
  if (p_typeName == nullptr || p_line == nullptr) {
    return FALSE;
  }
  if (p_line->getKind() == ZOR_AST_NODE_KIND_QUEUE_RESERVED) {
    const QueueReservedASTNode* queue = static_cast<const QueueReservedASTNode*>(p_line);
    for (List<ASTNode*>::const_iterator it = queue->list.beginConst(); it != queue->list.endConst(); ++it) {
      // Nodes are tested one at a time, so members before a bad node have already been added when
      // FALSE is returned.
      if (!isNodeKind(*it, ZOR_AST_NODE_KIND_VARIABLE_AND_OR_FUNCTION_DECLARATION)) {
        return FALSE;
      }
      p_typeName->structFields.pushBack(static_cast<ASTNode*>((*it)->addRef()));
    }
    return TRUE;
  }
  if (p_line->getKind() == ZOR_AST_NODE_KIND_LIST_RESERVED) {
    const ListReservedASTNode* list = static_cast<const ListReservedASTNode*>(p_line);
    // Items go through this same function, so a line cut by separators adds its declarations in
    // source order.
    for (List<ASTNode*>::const_iterator it = list->list.beginConst(); it != list->list.endConst(); ++it) {
      if (!zor_collectCompositeTagFields(p_typeName, *it)) {
        return FALSE;
      }
    }
    return TRUE;
  }
  return FALSE;
}

bool_t zor_parseCompositeTagTypeName(IProgramTextParser* p_parser, const Token& p_token, const char* p_keyword,
                                     bool_t p_isUnion, TypeNameASTNode*& p_out) {
  if (p_parser == nullptr || String(p_token.m_text) != p_keyword) {
    return FALSE;
  }
  RefPtr<TypeNameASTNode> node = newNode<TypeNameASTNode>();
  node->isUnion = p_isUnion ? 1 : 0;
  node->isStruct = p_isUnion ? 0 : 1;
  readTagName(p_parser, node.get());
  // The body is optional. «struct point p;» has a tag and stops here at p; «struct {int x;} p;»
  // has no tag but a member. Either is enough for finishTag.
  if (isPunctuator(p_parser->getCurrentToken(), "{")) {
    advance(p_parser);
    if (!readMembers(p_parser, node.get())) {
      return FALSE;
    }
  }
  return finishTag(std::move(node), p_keyword, p_out);
}

bool_t zor_parseEnumTypeName(IProgramTextParser* p_parser, const Token& p_token, TypeNameASTNode*& p_out) {
  if (p_parser == nullptr || String(p_token.m_text) != "enum") {
    return FALSE;
  }
  RefPtr<TypeNameASTNode> node = newNode<TypeNameASTNode>();
  node->isEnum = 1;
  readTagName(p_parser, node.get());
  if (isPunctuator(p_parser->getCurrentToken(), "{")) {
    advance(p_parser);
    // Enumerators are kept as properties in structFields, with the name as key. In «{A, B = 5,}» A
    // gets no value and B gets 5; the last "," leads back to the test for "}", so a trailing comma
    // is accepted.
    for (;;) {
      const Token* token = p_parser->getCurrentToken();
      if (isPunctuator(token, "}")) {
        break;
      }
      if (!isKind(token, TokenTypeEnum::ZOR_TOKEN_TYPE_IDENTIFIER)) {
        return FALSE;
      }
      PropertyASTNode* enumerator = new PropertyASTNode();
      IdentifierExpressionASTNode* key = new IdentifierExpressionASTNode();
      key->name = String(token->m_text);
      enumerator->key = key;
      // From here on node owns the enumerator, so the early return below releases it as well.
      node->structFields.pushBack(enumerator);
      advance(p_parser);
      if (isPunctuator(p_parser->getCurrentToken(), "=")) {
        advance(p_parser);
        if (!readEnumeratorValue(p_parser, enumerator)) {
          return FALSE;
        }
      }
      if (isPunctuator(p_parser->getCurrentToken(), ",")) {
        advance(p_parser);
      }
    }
    advance(p_parser);
  }
  return finishTag(std::move(node), "enum", p_out);
}

SyntaxRuleStateEnum TypeNameAnsiCSyntaxRule::evaluate(IProgramTextParser* p_parser, QueueReservedASTNode*, uint32_t,
                                                      ASTNode*, const String*, const Token& p_token, ASTNode*& p_node,
                                                      String*&) {
  // A leading tag keyword bypasses the reader, which meets tags just behind other words, as in
  // «const struct point p;».
  if (isTagKeyword(&p_token)) {
    RefPtr<TypeNameASTNode> node;
    if (!parseTagType(p_parser, p_token, node)) {
      return ZOR_SYNTAX_RULE_STATE_ERROR;
    }
    // What follows has to be able to come after a type, like p in «struct point p;». A keyword
    // there is an error, and the tag type is released with node.
    if (!endsTypeName(p_parser->getCurrentToken())) {
      return ZOR_SYNTAX_RULE_STATE_ERROR;
    }
    p_node = node.detach();
    return ZOR_SYNTAX_RULE_STATE_MATCHED;
  }
  // A keyword goes to the reader whatever it is; one that is no type word comes back with matched
  // FALSE.
  if (!isKind(&p_token, TokenTypeEnum::ZOR_TOKEN_TYPE_KEYWORD) &&
      !(isKind(&p_token, TokenTypeEnum::ZOR_TOKEN_TYPE_IDENTIFIER) &&
        zor_isTypedefNameDeclarationStart(p_parser, p_token))) {
    return ZOR_SYNTAX_RULE_STATE_NOT_MATCHED;
  }
  TypeNameReader reader(p_parser, p_token);
  const Token* word = &p_token;
  for (;;) {
    bool_t matched = TRUE;
    if (!reader.read(*word, matched)) {
      return ZOR_SYNTAX_RULE_STATE_ERROR;
    }
    if (!matched) {
      return ZOR_SYNTAX_RULE_STATE_NOT_MATCHED;
    }
    const Token* next = p_parser->getCurrentToken();
    // Tokens that run out inside a type name end it.
    const bool_t typedefName = next != nullptr ? reader.takesTypedefName(*next) : FALSE;
    // With size_t a known typedef name, «const size_t n;» runs like this: const is read, then
    // size_t would end the type name as an identifier, but takesTypedefName claims it. After that
    // typeSpecifier is set, so n ends the loop and stays the current token for the declarator.
    if (next == nullptr || (endsTypeName(next) && !typedefName)) {
      break;
    }
    if (!isKind(next, TokenTypeEnum::ZOR_TOKEN_TYPE_KEYWORD) && !typedefName) {
      reader.unexpected(*next);
    }
    // The position moves on before the word is read, because the tag functions expect it behind
    // the keyword.
    advance(p_parser);
    word = next;
  }
  p_node = reader.finish();
  return ZOR_SYNTAX_RULE_STATE_MATCHED;
}

}  // namespace zor
