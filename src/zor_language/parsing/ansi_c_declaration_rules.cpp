/*
 * Builds declaration nodes for the C parser, starting from an identifier that follows a type name
 * in the queue. Usually the rest of the line is parsed as ordinary expressions and each result is
 * then read again as a declarator: an assignment becomes an initialised variable, a subscript
 * chain an array, a call a function declarator. A name directly followed by "(" takes a shorter
 * way, with its parameters scanned from the tokens and the general rules used only when the scan
 * gives up. Both ways end by offering a lone function declarator to the completion, which may turn
 * it into a definition. Nodes are reference counted, and the new tree takes its own references to
 * what it shares with the parsed one.
 */
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/language/ast_nodes.h"
#include "zor_common/parsing/token.h"
#include "zor_common/programs/i_program_parser.h"
#include "zor_language/parsing/ansi_c_parser.h"
#include "zor_language/parsing/ansi_c_rule_steps.h"
#include "zor_language/parsing/ansi_c_syntax_rules.h"

namespace zor {

using namespace ansi_c_steps;

namespace {

// Reports "error 0007: expected declarator" at p_token; the rule then fails.
SyntaxRuleStateEnum expectedDeclarator(IProgramTextParser* p_parser, const Token& p_token) {
  zor_fileAnsiCMessage(p_parser, p_token, p_token, ZOR_ANSI_C_UNSUPPORTED_ERROR, String("expected declarator"),
                       nullptr);
  return ZOR_SYNTAX_RULE_STATE_ERROR;
}

// The declarator that an identifier or a subscript chain names, sharing p_name's nodes; NULL for
// any other node.
VariableDeclaratorASTNode* makeVariableDeclarator(ASTNode* p_name) {
  // The result carries one reference that the caller owns. The name gets an extra one because
  // p_name still belongs to the parsed tree, which is released separately.
  if (isNodeKind(p_name, ZOR_AST_NODE_KIND_IDENTIFIER_EXPRESSION)) {
    VariableDeclaratorASTNode* declarator = new VariableDeclaratorASTNode();
    declarator->name = static_cast<ASTNode*>(p_name->addRef());
    return declarator;
  }
  if (!isNodeKind(p_name, ZOR_AST_NODE_KIND_MEMBER_EXPRESSION)) {
    return nullptr;
  }
  MemberExpressionASTNode* member = static_cast<MemberExpressionASTNode*>(p_name);
  ASTNode* root = member->getRootIdentifier();
  // Only a subscript chain that starts at an identifier can be declared; a member access such as
  // «a.b» cannot.
  if (member->computed == 0 || root == nullptr) {
    return nullptr;
  }
  StaticArrayASTNode* array = new StaticArrayASTNode();
  zor_fromMemberAccess(array, member);
  VariableDeclaratorASTNode* declarator = new VariableDeclaratorASTNode();
  // For «a[2][3]» the declarator's name is the root «a», and the subscripts live in the static
  // array node.
  declarator->name = static_cast<ASTNode*>(root->addRef());
  declarator->staticArray = array;
  return declarator;
}

// Whether p_node is the type name «void» alone, which as the only parameter means none.
bool_t isVoidList(const ASTNode* p_node) {
  if (!isNodeKind(p_node, ZOR_AST_NODE_KIND_TYPE_NAME)) {
    return FALSE;
  }
  const TypeNameASTNode* type = static_cast<const TypeNameASTNode*>(p_node);
  // The raw text is compared as well, so that a modified type such as «const void» does not count
  // as the empty list.
  return type->typeSpecifier == "void" && type->raw == "void" ? TRUE : FALSE;
}

// One declarator of a declaration's list as the rules parsed it; NULL when it declares nothing.
ASTNode* makeDeclarator(ASTNode* p_node) {
  if (isNodeKind(p_node, ZOR_AST_NODE_KIND_ASSIGNMENT_EXPRESSION)) {
    AssignmentExpressionASTNode* assignment = static_cast<AssignmentExpressionASTNode*>(p_node);
    VariableDeclaratorASTNode* declarator = makeVariableDeclarator(assignment->left);
    if (declarator == nullptr) {
      return nullptr;
    }
    declarator->init = zor_shareASTNode(assignment->right);
    // For a plain variable this casts null to null, and the size step below is passed over.
    StaticArrayASTNode* array = static_cast<StaticArrayASTNode*>(declarator->staticArray);
    // An array without a size takes it from its initialiser: «int a[] = {1, 2, 3}» has no
    // dimensions yet, so it gets the dimension 3 and the raw text "[3]". With a written size the
    // list is not empty and stays as it is.
    if (array != nullptr && array->dimensions.isEmpty() &&
        isNodeKind(assignment->right, ZOR_AST_NODE_KIND_ARRAY_EXPRESSION)) {
      const uint64_t count = static_cast<const ArrayExpressionASTNode*>(assignment->right)->elements.getSize();
      array->dimensions.pushBack(count);
      array->raw = String::newFormatted("[%llu]", static_cast<unsigned long long>(count));
    }
    return declarator;
  }
  // In a declarator's place «f(int a)» was parsed as a call, so the callee is the function's name
  // and the arguments are its parameters. A callee that is not a plain identifier declares nothing
  // here.
  if (isNodeKind(p_node, ZOR_AST_NODE_KIND_CALL_EXPRESSION)) {
    const CallExpressionASTNode* call = static_cast<const CallExpressionASTNode*>(p_node);
    if (!isNodeKind(call->callee, ZOR_AST_NODE_KIND_IDENTIFIER_EXPRESSION)) {
      return nullptr;
    }
    FunctionDeclaratorASTNode* declarator = new FunctionDeclaratorASTNode();
    declarator->name = static_cast<ASTNode*>(call->callee->addRef());
    for (List<ASTNode*>::const_iterator it = call->arguments.beginConst(); it != call->arguments.endConst(); ++it) {
      ZOR_ASSERT(*it != NULL);
      if (isNodeKind(*it, ZOR_AST_NODE_KIND_TYPE_NAME) || isNodeKind(*it, ZOR_AST_NODE_KIND_PARAMETER_DECLARATION)) {
        // A parameter without a name, as the parameter list of a prototype holds it; a lone
        // «void» is the empty list.
        if (call->arguments.getSize() != 1 || !isVoidList(*it)) {
          // The argument still belongs to the call, so the list needs a reference of its own; the
          // parameter node built further down is new and goes in with the one it was created with.
          declarator->parameters.pushBack(static_cast<ASTNode*>((*it)->addRef()));
        }
        continue;
      }
      if (!isNodeKind(*it, ZOR_AST_NODE_KIND_VARIABLE_AND_OR_FUNCTION_DECLARATION)) {
        continue;
      }
      const VariableAndOrFunctionDeclarationASTNode* argument =
          static_cast<const VariableAndOrFunctionDeclarationASTNode*>(*it);
      if (argument->declarators.getSize() != 1 ||
          !isNodeKind(argument->declarators.frontConst(), ZOR_AST_NODE_KIND_VARIABLE_DECLARATOR)) {
        continue;
      }
      const VariableDeclaratorASTNode* variable =
          static_cast<const VariableDeclaratorASTNode*>(argument->declarators.frontConst());
      // The argument holds the type on the declaration and the rest on its declarator; a parameter
      // node holds both, so the parts are gathered from the two and shared.
      ParameterDeclarationASTNode* parameter = new ParameterDeclarationASTNode();
      parameter->name = zor_shareASTNode(variable->name);
      parameter->typeName = zor_shareASTNode(argument->typeName);
      parameter->pointers = zor_shareASTNode(variable->pointers);
      parameter->staticArray = zor_shareASTNode(variable->staticArray);
      declarator->parameters.pushBack(parameter);
    }
    return declarator;
  }
  return makeVariableDeclarator(p_node);
}

// Offers the declaration's one function declarator to the completion: MATCHED when it has none,
// COMPLETED when it has one, with p_definition set when a body followed, ERROR when the
// completion failed.
SyntaxRuleStateEnum completeDeclaration(IProgramTextParser* p_parser,
                                        VariableAndOrFunctionDeclarationASTNode* p_declaration,
                                        RefPtr<FunctionDefinitionASTNode>& p_definition) {
  // With more than one declarator, as in «int a, f(void)», nothing is offered to the completion,
  // so no body can follow.
  if (p_declaration->declarators.getSize() != 1 ||
      !isNodeKind(p_declaration->declarators.frontConst(), ZOR_AST_NODE_KIND_FUNCTION_DECLARATOR)) {
    return ZOR_SYNTAX_RULE_STATE_MATCHED;
  }
  FunctionDefinitionASTNode* definition = nullptr;
  TypeNameASTNode* typeName = isNodeKind(p_declaration->typeName, ZOR_AST_NODE_KIND_TYPE_NAME)
                                  ? static_cast<TypeNameASTNode*>(p_declaration->typeName)
                                  : nullptr;
  if (!zor_completeFunctionDeclarator(
          p_parser, typeName, static_cast<FunctionDeclaratorASTNode*>(p_declaration->declarators.front()),
          definition)) {
    return ZOR_SYNTAX_RULE_STATE_ERROR;
  }
  // Takes over the reference the completion handed out. A null definition leaves p_definition
  // empty, which is how the callers tell a prototype from a function with a body.
  p_definition = RefPtr<FunctionDefinitionASTNode>::adopt(definition);
  return ZOR_SYNTAX_RULE_STATE_COMPLETED;
}

// The parameters a quick look at the tokens reads: built-in types, typedef names and modifiers,
// stars and "const", a name, and pointers to functions whose own list is skipped. False at
// anything else; p_index is then undefined.
bool_t scanParameters(IProgramTextParser* p_parser, size_t& p_index, List<ASTNode*>& p_parameters) {
  const Array<Token*>& tokens = p_parser->getTokens();
  const size_t count = tokens.getSize();
  // Answers null beyond the last token, so looking ahead to p_index + 1 never reads outside the
  // array.
  auto at = [&](size_t p_at) -> const Token* { return p_at < count ? tokens[p_at] : nullptr; };
  if (p_index >= count) {
    return TRUE;
  }
  // On success the closing bracket is consumed too, because the caller continues parsing at
  // p_index.
  if (isPunctuator(at(p_index), ")")) {
    ++p_index;
    return TRUE;
  }
  for (;;) {
    RefPtr<TypeNameASTNode> type = newNode<TypeNameASTNode>();
    bool_t word = FALSE;
    // Collects the type's words in whatever order they come and stops at the first token that
    // cannot belong to a type, leaving p_index on it.
    for (const Token* token = at(p_index); token != nullptr; token = at(p_index)) {
      const String text(token->m_text);
      if (isKind(token, TokenTypeEnum::ZOR_TOKEN_TYPE_KEYWORD)) {
        uint8_t* flag = text == "static"     ? &type->isStatic
                        : text == "const"    ? &type->isConst
                        : text == "signed"   ? &type->isSigned
                        : text == "unsigned" ? &type->isUnsigned
                        : text == "short"    ? &type->isShort
                        : text == "long"     ? &type->isLong
                                             : nullptr;
        if (flag != nullptr) {
          *flag = 1;
        } else if (text == "void" || text == "char" || text == "int" || text == "float" || text == "double") {
          type->typeSpecifier = text;
        } else {
          break;
        }
      } else if (isKind(token, TokenTypeEnum::ZOR_TOKEN_TYPE_IDENTIFIER) && type->typeSpecifier.getLength() == 0 &&
                 zor_isAnsiCTypedefName(p_parser, text)) {
        // A typedef name counts as the type only while none has been read. In «Real Real» the
        // first word is the type, and the second ends the loop and becomes the parameter's name.
        type->typeSpecifier = text;
      } else {
        break;
      }
      word = TRUE;
      ++p_index;
    }
    // No type word at all, as for «...», ends the quick look; the caller then parses the list with
    // the general rules.
    if (!word) {
      return FALSE;
    }
    // Modifiers alone mean int: «unsigned n» gets the type specifier "int".
    if (type->typeSpecifier.getLength() == 0) {
      type->typeSpecifier = "int";
    }
    const bool_t modified = type->isStatic != 0 || type->isConst != 0 || type->isSigned != 0 ||
                                    type->isUnsigned != 0 || type->isShort != 0 || type->isLong != 0
                                ? TRUE
                                : FALSE;
    // «(void)» ends the list without adding a parameter. In «void *p» the next token is a star and
    // not the bracket, so reading goes on.
    if (isPunctuator(at(p_index), ")") && type->typeSpecifier == "void" && !modified) {
      ++p_index;
      return TRUE;
    }
    // The two arrays run in parallel and must keep the same order and length. The raw text is
    // rebuilt in this fixed order, whatever order was written: «long unsigned x» gives "unsigned
    // long int".
    const char* const words[] = {"static ", "const ", "signed ", "unsigned ", "short ", "long "};
    const uint8_t flags[] = {type->isStatic, type->isConst, type->isSigned, type->isUnsigned, type->isShort,
                             type->isLong};
    for (size_t i = 0; i < 6; ++i) {
      if (flags[i] != 0) {
        type->raw += words[i];
      }
    }
    type->raw += type->typeSpecifier;

    const bool_t isFunctionPointer = isPunctuator(at(p_index), "(") && isPunctuator(at(p_index + 1), "*") ? TRUE : FALSE;
    // For «int (*cb)(int)» the opening bracket is stepped over, so that the pointer reader starts
    // at the star.
    if (isFunctionPointer) {
      ++p_index;
    }
    RefPtr<PointersASTNode> pointers = RefPtr<PointersASTNode>::adopt(zor_readAnsiCParameterPointers(tokens, p_index));
    const Token* name = at(p_index);
    // A name is required: «char *» without one fails here and is left to the general rules, which
    // know abstract declarators.
    bool_t ok = isKind(name, TokenTypeEnum::ZOR_TOKEN_TYPE_IDENTIFIER);
    if (ok) {
      ++p_index;
    }
    if (ok && isFunctionPointer) {
      ok = isPunctuator(at(p_index), ")") && isPunctuator(at(p_index + 1), "(") ? TRUE : FALSE;
      p_index += 2;
      // The depth starts at 1 for the bracket just passed and the list ends when it reaches 0:
      // «(int (*)(int), char)» goes 1, 2, 1, 2, 1, 0. The increment still runs after the last
      // bracket, so p_index ends up behind it. The skipped list leaves no trace in the parameter.
      for (uint32_t depth = 1; ok && depth != 0; ++p_index) {
        const Token* token = at(p_index);
        if (token == nullptr) {
          ok = FALSE;
        } else if (isPunctuator(token, "(")) {
          ++depth;
        } else if (isPunctuator(token, ")")) {
          --depth;
        }
      }
    }
    if (!ok) {
      return FALSE;
    }
    // Plain pointers are used only from here on, after the last failure that could drop the type
    // or the stars; until then their RefPtrs release them on an early return.
    VariableAndOrFunctionDeclarationASTNode* parameter = new VariableAndOrFunctionDeclarationASTNode();
    parameter->typeName = type.detach();
    VariableDeclaratorASTNode* declarator = new VariableDeclaratorASTNode();
    IdentifierExpressionASTNode* identifier = new IdentifierExpressionASTNode();
    identifier->name = String(name->m_text);
    declarator->name = identifier;
    declarator->pointers = pointers.detach();
    parameter->declarators.pushBack(declarator);
    // Added before the next token is checked, so a FALSE result can leave parameters in the list,
    // and the caller has to release them.
    p_parameters.pushBack(parameter);
    if (isPunctuator(at(p_index), ",")) {
      ++p_index;
      continue;
    }
    if (isPunctuator(at(p_index), ")")) {
      ++p_index;
      return TRUE;
    }
    return FALSE;
  }
}

}  // namespace

// Reads a run of stars and "const" and leaves p_index on the first other token. Returns null when
// there is none, otherwise a new node that the caller owns.
PointersASTNode* zor_readAnsiCParameterPointers(const Array<Token*>& p_tokens, size_t& p_index) {
  auto at = [&](size_t p_at) -> const Token* { return p_at < p_tokens.getSize() ? p_tokens[p_at] : nullptr; };
  PointersASTNode* pointers = nullptr;
  uint8_t isConst = 0;
  for (const Token* token = at(p_index); isText(token, "*") || isKeyword(token, "const"); token = at(++p_index)) {
    if (pointers == nullptr) {
      pointers = new PointersASTNode();
    } else {
      pointers->raw += " ";
    }
    pointers->raw += String(token->m_text);
    // One const flag per star, as for the declarators of a declaration.
    if (isText(token, "*")) {
      // A star's flag is known only once the next star or the end is reached, so each later star
      // stores the flag of the one before, and the last flag is stored after the loop. «* const *»
      // stores nothing at the first star, 1 at the second and 0 at the end, giving {1, 0}.
      if (pointers->raw.getLength() > 1) {
        pointers->constFlags.pushBack(isConst);
      }
      isConst = 0;
    } else {
      isConst = 1;
    }
  }
  if (pointers != nullptr) {
    pointers->constFlags.pushBack(isConst);
  }
  return pointers;
}

// Returns a reference the caller owns, or null for anything but a queue.
ASTNode* zor_shareAnsiCParameter(const ASTNode* p_item) {
  if (!isNodeKind(p_item, ZOR_AST_NODE_KIND_QUEUE_RESERVED)) {
    return nullptr;
  }
  const QueueReservedASTNode* queue = static_cast<const QueueReservedASTNode*>(p_item);
  // A named parameter is already a single declaration node, since the identifier rule took the
  // type out of the queue, so a queue that does not start with a type and something after it is
  // shared by its first node.
  if (queue->list.getSize() < 2 || !isNodeKind(queue->list.frontConst(), ZOR_AST_NODE_KIND_TYPE_NAME)) {
    return shareFirst(p_item);
  }
  // A type name with stars or array brackets but no name: «char *», «char[20]», «char *[]».
  List<ASTNode*>::const_iterator it = queue->list.beginConst();
  RefPtr<ParameterDeclarationASTNode> parameter = newNode<ParameterDeclarationASTNode>();
  parameter->typeName = static_cast<ASTNode*>((*it)->addRef());
  ++it;
  // Stars and array brackets are each optional but come in this order: «char *[]» fills both,
  // «char[20]» only the array.
  if (it != queue->list.endConst() && isNodeKind(*it, ZOR_AST_NODE_KIND_POINTERS)) {
    parameter->pointers = static_cast<ASTNode*>((*it)->addRef());
    ++it;
  }
  if (it != queue->list.endConst() && isNodeKind(*it, ZOR_AST_NODE_KIND_STATIC_ARRAY)) {
    parameter->staticArray = static_cast<ASTNode*>((*it)->addRef());
    ++it;
  }
  if (it != queue->list.endConst()) {
    // Something else follows the type: not an abstract declarator this parser knows.
    return shareFirst(p_item);
  }
  return parameter.detach();
}

// Takes both shapes a parsed parameter list can have, a single queue or a list of queues; any
// other result adds nothing. p_result is only read, and p_to receives its own references.
void zor_shareAnsiCParameters(List<ASTNode*>& p_to, const ASTNode* p_result) {
  if (isNodeKind(p_result, ZOR_AST_NODE_KIND_QUEUE_RESERVED)) {
    ASTNode* parameter = zor_shareAnsiCParameter(p_result);
    if (parameter != nullptr) {
      p_to.pushBack(parameter);
    }
    return;
  }
  if (!isNodeKind(p_result, ZOR_AST_NODE_KIND_LIST_RESERVED)) {
    return;
  }
  const ListReservedASTNode* list = static_cast<const ListReservedASTNode*>(p_result);
  for (List<ASTNode*>::const_iterator it = list->list.beginConst(); it != list->list.endConst(); ++it) {
    ASTNode* parameter = zor_shareAnsiCParameter(*it);
    if (parameter != nullptr) {
      p_to.pushBack(parameter);
    }
  }
}

void zor_appendFunctionDeclaratorParameters(FunctionDeclaratorASTNode* p_declarator, ASTNode* p_parsed) {
  if (isNodeKind(p_parsed, ZOR_AST_NODE_KIND_LIST_RESERVED)) {
    const ListReservedASTNode* list = static_cast<const ListReservedASTNode*>(p_parsed);
    for (List<ASTNode*>::const_iterator it = list->list.beginConst(); it != list->list.endConst(); ++it) {
      ZOR_ASSERT(*it != NULL);
      ZOR_ASSERT((*it)->getKind() == ZOR_AST_NODE_KIND_QUEUE_RESERVED);
    }
  }
  zor_shareAnsiCParameters(p_declarator->parameters, p_parsed);
}

// TRUE means that parsing can go on, whether or not anything was promoted; FALSE is returned only
// when a rule failed inside the parameters. To be promoted, the declaration must have exactly one
// variable declarator, with a name but no array or initialiser, and the parser must stand at "(".
bool_t zor_promoteSingleVariableDeclaratorToFunctionDeclarator(IProgramTextParser* p_parser,
                                                               VariableAndOrFunctionDeclarationASTNode* p_declaration) {
  if (p_parser == nullptr || p_declaration == nullptr || p_declaration->declarators.getSize() != 1 ||
      !isPunctuator(p_parser->getCurrentToken(), "(")) {
    return TRUE;
  }
  const ASTNode* old = p_declaration->declarators.frontConst();
  if (!isNodeKind(old, ZOR_AST_NODE_KIND_VARIABLE_DECLARATOR)) {
    return TRUE;
  }
  const VariableDeclaratorASTNode* variable = static_cast<const VariableDeclaratorASTNode*>(old);
  if (variable->name == nullptr || variable->staticArray != nullptr || variable->init != nullptr) {
    return TRUE;
  }
  RefPtr<FunctionDeclaratorASTNode> function = newNode<FunctionDeclaratorASTNode>();
  function->name = zor_shareASTNode(variable->name);
  function->pointers = zor_shareASTNode(variable->pointers);
  // One past the opening bracket. The position is kept apart from index because the fallback has
  // to start here again after a failed scan has moved index.
  const size_t start = p_parser->getCurrentTokenPos() + 1;
  size_t index = start;
  if (scanParameters(p_parser, index, function->parameters)) {
    p_parser->setCurrentTokenPos(index);
  } else {
    // A failed scan may have added the parameters it read before giving up; they must go before
    // the whole list is parsed again, or they would appear twice.
    zor_releaseASTNodeList(function->parameters);
    p_parser->setCurrentTokenPos(start);
    Token* exitToken = nullptr;
    ParserExitReasonEnum exitReason = ZOR_PARSER_EXIT_REASON_END_OF_TOKENS;
    size_t exitPosition = start;
    const String closing(")");
    const String separator(",");
    RefPtr<ASTNode> group;
    {
      // The inner block ends the temporary scope as soon as the parameters are parsed.
      AnsiCTemporaryScope scope(p_parser);
      group = RefPtr<ASTNode>::adopt(
          p_parser->parseLine(0, nullptr, &closing, &separator, exitToken, exitReason, exitPosition));
    }
    ZOR_ASSERT(group != NULL);
    // The declaration has not been touched yet, so it keeps its variable declarator, and the new
    // function node is released on return.
    if (exitReason == ZOR_PARSER_EXIT_REASON_RULE_ERROR) {
      return FALSE;
    }
    zor_appendFunctionDeclaratorParameters(function.get(), group.get());
    p_parser->setCurrentTokenPos(exitPosition);
  }
  // The function declarator takes the variable declarator's place.
  const RefPtr<ASTNode> oldDeclarator = RefPtr<ASTNode>::adopt(p_declaration->declarators.front());
  // The list's reference was adopted above, so removing the entry neither leaks the old declarator
  // nor releases it early. Its name and pointers live on through the references the function
  // declarator took.
  p_declaration->declarators.popFront();
  p_declaration->declarators.pushBack(function.detach());
  return TRUE;
}

// The identifier is already consumed when the rule runs, so the parser's current token is the one
// after it. The outcome is a label, a plain identifier expression or a whole declaration,
// depending on what stands before and after the name.
SyntaxRuleStateEnum IdentifierAnsiCSyntaxRule::evaluate(IProgramTextParser* p_parser, QueueReservedASTNode* p_queue,
                                                        uint32_t, ASTNode* p_parent, const String* p_closingGrouper,
                                                        const Token& p_token, ASTNode*& p_node, String*&) {
  if (!isKind(&p_token, TokenTypeEnum::ZOR_TOKEN_TYPE_IDENTIFIER)) {
    return ZOR_SYNTAX_RULE_STATE_NOT_MATCHED;
  }
  // A typedef name that starts a declaration is a type and not a name, so it is left to another
  // rule.
  if (zor_isTypedefNameDeclarationStart(p_parser, p_token)) {
    return ZOR_SYNTAX_RULE_STATE_NOT_MATCHED;
  }
  const String name(p_token.m_text);
  const bool_t queueEmpty = p_queue == nullptr || p_queue->list.isEmpty() ? TRUE : FALSE;
  AnsiCParser* c = zor_findAnsiCParser(p_parser);
  // A label is possible only at the start of a statement: no parent, nothing queued and a colon
  // next. The parser can also refuse labels through its counter; without an AnsiCParser the first
  // three conditions decide alone.
  if (p_parent == nullptr && queueEmpty && isPunctuator(p_parser->getCurrentToken(), ":") &&
      (c == nullptr || c->getLabelsRefused() == 0)) {
    advance(p_parser);
    LabeledStatementASTNode* label = new LabeledStatementASTNode();
    IdentifierExpressionASTNode* identifier = new IdentifierExpressionASTNode();
    identifier->name = name;
    label->name = identifier;
    p_node = label;
    return ZOR_SYNTAX_RULE_STATE_COMPLETED;
  }

  ASTNode* typeName = nullptr;
  RefPtr<ASTNode> pointers;
  // A type name as parent means that this rule was reached again through the line parse further
  // down. The name is then one of that declaration's declarators and has to come out as a plain
  // identifier, not start another declaration.
  if (!isNodeKind(p_parent, ZOR_AST_NODE_KIND_TYPE_NAME) && !queueEmpty) {
    ASTNode* last = p_queue->list.back();
    if (isNodeKind(last, ZOR_AST_NODE_KIND_TYPE_NAME)) {
      typeName = takeBack(p_queue);
    } else if (isNodeKind(last, ZOR_AST_NODE_KIND_POINTERS)) {
      // Two entries are needed before the iterator can step back twice from the end.
      if (p_queue->list.getSize() < 2) {
        return ZOR_SYNTAX_RULE_STATE_ERROR;
      }
      List<ASTNode*>::const_iterator before = p_queue->list.endConst();
      --before;
      --before;
      if (!isNodeKind(*before, ZOR_AST_NODE_KIND_TYPE_NAME)) {
        return ZOR_SYNTAX_RULE_STATE_ERROR;
      }
      // The stars are last in the queue, so they come off first and the type after them.
      pointers = RefPtr<ASTNode>::adopt(takeBack(p_queue));
      typeName = takeBack(p_queue);
    }
  }
  // No type before the name: it is an ordinary identifier, and MATCHED lets the expression around
  // it go on.
  if (typeName == nullptr) {
    IdentifierExpressionASTNode* identifier = new IdentifierExpressionASTNode();
    identifier->name = name;
    p_node = identifier;
    return ZOR_SYNTAX_RULE_STATE_MATCHED;
  }

  RefPtr<VariableAndOrFunctionDeclarationASTNode> declaration = newNode<VariableAndOrFunctionDeclarationASTNode>();
  // The declaration takes over the type's reference at once, so each later return, failed or not,
  // releases it with the declaration.
  declaration->typeName = typeName;
  RefPtr<FunctionDefinitionASTNode> definition;
  // The short way for «int f(...)»: a variable declarator is set up first, because the promotion
  // works on one and carries its name and stars over to the function.
  if (isPunctuator(p_parser->getCurrentToken(), "(")) {
    VariableDeclaratorASTNode* declarator = new VariableDeclaratorASTNode();
    IdentifierExpressionASTNode* identifier = new IdentifierExpressionASTNode();
    identifier->name = name;
    declarator->name = identifier;
    declarator->pointers = pointers.detach();
    declaration->declarators.pushBack(declarator);
    if (!zor_promoteSingleVariableDeclaratorToFunctionDeclarator(p_parser, declaration.get())) {
      return ZOR_SYNTAX_RULE_STATE_ERROR;
    }
    const SyntaxRuleStateEnum state = completeDeclaration(p_parser, declaration.get(), definition);
    if (state == ZOR_SYNTAX_RULE_STATE_ERROR) {
      return state;
    }
    // When a body was parsed, the definition becomes the result and the declaration is dropped.
    if (definition) {
      p_node = definition.detach();
      return state;
    }
    if (state == ZOR_SYNTAX_RULE_STATE_COMPLETED) {
      // A declaration without a body ends at its terminator.
      const Token* current = p_parser->getCurrentToken();
      if (current != nullptr && p_parser->isLineTerminator(String(current->m_text), nullptr)) {
        advance(p_parser);
      }
    }
    p_node = declaration.detach();
    return ZOR_SYNTAX_RULE_STATE_COMPLETED;
  }

  // Steps back onto the name, so that the line parse below sees the first declarator whole, as it
  // does the later ones. For «int a = 1, b» that makes the first item the assignment and not just
  // what follows «a».
  p_parser->setCurrentTokenPos(p_parser->getCurrentTokenPos() - 1);
  Token* exitToken = nullptr;
  ParserExitReasonEnum exitReason = ZOR_PARSER_EXIT_REASON_END_OF_TOKENS;
  size_t exitPosition = 0;
  const String brace("{");
  const RefPtr<ASTNode> parsed = RefPtr<ASTNode>::adopt(p_parser->parseLine(
      p_closingGrouper != nullptr ? 1 : 0, typeName, p_closingGrouper, &brace, exitToken, exitReason, exitPosition));
  ZOR_ASSERT(parsed != NULL);
  if (exitReason == ZOR_PARSER_EXIT_REASON_RULE_ERROR) {
    // The parser is only ever moved forward after an error: at position 5 with the exit at 9 it
    // goes to 8, while an exit at or before the current position changes nothing.
    if (exitPosition > 0 && exitPosition > p_parser->getCurrentTokenPos()) {
      p_parser->setCurrentTokenPos(exitPosition - 1);
    }
    return ZOR_SYNTAX_RULE_STATE_ERROR;
  }
  // The list only borrows the nodes; parsed owns them and has to stay alive until the loop below
  // is done.
  List<ASTNode*> items;
  if (isNodeKind(parsed.get(), ZOR_AST_NODE_KIND_LIST_RESERVED)) {
    const ListReservedASTNode* list = static_cast<const ListReservedASTNode*>(parsed.get());
    for (List<ASTNode*>::const_iterator it = list->list.beginConst(); it != list->list.endConst(); ++it) {
      ZOR_ASSERT(*it != NULL);
      ZOR_ASSERT((*it)->getKind() == ZOR_AST_NODE_KIND_QUEUE_RESERVED);
      items.pushBack(*it);
    }
  } else {
    items.pushBack(parsed.get());
  }
  SyntaxRuleStateEnum state = ZOR_SYNTAX_RULE_STATE_MATCHED;
  for (List<ASTNode*>::const_iterator it = items.beginConst(); it != items.endConst(); ++it) {
    const QueueReservedASTNode* item = static_cast<const QueueReservedASTNode*>(*it);
    List<ASTNode*>::const_iterator node = item->list.beginConst();
    if (node != item->list.endConst() && isNodeKind(*node, ZOR_AST_NODE_KIND_POINTERS)) {
      // Stars taken from the queue belong to the first declarator, so stars at the start of its
      // item as well are an error.
      if (pointers) {
        state = ZOR_SYNTAX_RULE_STATE_ERROR;
        break;
      }
      pointers = RefPtr<ASTNode>::share(*node);
      ++node;
    }
    if (node == item->list.endConst()) {
      state = ZOR_SYNTAX_RULE_STATE_ERROR;
      break;
    }
    // Null means that the item declares nothing; it is left out and the loop goes on.
    ASTNode* declarator = makeDeclarator(*node);
    if (declarator != nullptr) {
      if (declarator->getKind() == ZOR_AST_NODE_KIND_FUNCTION_DECLARATOR) {
        static_cast<FunctionDeclaratorASTNode*>(declarator)->pointers = pointers.detach();
      } else {
        static_cast<VariableDeclaratorASTNode*>(declarator)->pointers = pointers.detach();
      }
      declaration->declarators.pushBack(declarator);
    }
    // Stars count for one declarator only: in «int *a, b» they go to «a» and «b» gets none. The
    // reset also drops those of an item that declared nothing.
    pointers.reset();
  }
  if (state == ZOR_SYNTAX_RULE_STATE_ERROR) {
    // The declarators went wrong in a way no rule reported: a star without a name after it.
    const Token* current = p_parser->getCurrentToken();
    return expectedDeclarator(p_parser, current != nullptr ? *current : p_token);
  }
  if (!zor_promoteSingleVariableDeclaratorToFunctionDeclarator(p_parser, declaration.get())) {
    return ZOR_SYNTAX_RULE_STATE_ERROR;
  }
  state = completeDeclaration(p_parser, declaration.get(), definition);
  if (state == ZOR_SYNTAX_RULE_STATE_ERROR) {
    return state;
  }
  if (definition) {
    p_node = definition.detach();
    return state;
  }
  // Reached only without a body, since a definition has returned above. The declaration is
  // registered while it is still held here, before its reference passes to p_node.
  if (c != nullptr) {
    (void)c->registerDeclaration(p_token, declaration.get());
  }
  p_node = declaration.detach();
  // MATCHED even if the completion answered COMPLETED: the terminator has not been consumed on
  // this way and is left to the line around the declaration.
  return ZOR_SYNTAX_RULE_STATE_MATCHED;
}

}  // namespace zor
