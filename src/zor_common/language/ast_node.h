// The syntax tree of the language front end: the base of every node, with the diagnostic a parser
// attached to it, and the kind numbers by which the parsers tell nodes apart. Nodes are plain
// reference-counted records, not framework objects: a node holds one reference to each child, a
// child may be shared by several parents, and nothing points back up. The only output form is
// JSON, written through a JSON writer: beginJson opens the node's object, printJson writes its
// members into the object that is open, endJson closes it.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/language/parser_log_message.h"
#include "zor_common/text/string.h"

namespace zor {

class IJsonWriter;

// Stored in the grouper tables and compared by the parsers: the numbers never change. 30, 36,
// 37, 39 and 40 belong to no class.
enum ASTNodeKindEnum : uint32_t {
  ZOR_AST_NODE_KIND_UNKNOWN = 0,
  ZOR_AST_NODE_KIND_QUEUE_RESERVED = 1,
  ZOR_AST_NODE_KIND_LIST_RESERVED = 2,
  ZOR_AST_NODE_KIND_TRANSLATION_UNIT = 3,
  ZOR_AST_NODE_KIND_PROPERTY = 4,
  ZOR_AST_NODE_KIND_TYPE_NAME = 5,
  ZOR_AST_NODE_KIND_POINTERS = 6,
  ZOR_AST_NODE_KIND_STATIC_ARRAY = 7,
  ZOR_AST_NODE_KIND_VARIABLE_AND_OR_FUNCTION_DECLARATION = 8,
  ZOR_AST_NODE_KIND_PARAMETER_DECLARATION = 9,
  ZOR_AST_NODE_KIND_VARIABLE_DECLARATOR = 10,
  ZOR_AST_NODE_KIND_FUNCTION_DECLARATOR = 11,
  ZOR_AST_NODE_KIND_FUNCTION_DEFINITION = 12,
  ZOR_AST_NODE_KIND_IF_TEST = 13,
  ZOR_AST_NODE_KIND_SWITCH_CASE = 14,
  ZOR_AST_NODE_KIND_BLOCK_STATEMENT = 15,
  ZOR_AST_NODE_KIND_EXPRESSION_STATEMENT = 16,
  // A kind of its own, so that no two classes share one.
  ZOR_AST_NODE_KIND_IF_STATEMENT = 17,
  ZOR_AST_NODE_KIND_FOR_STATEMENT = 18,
  ZOR_AST_NODE_KIND_WHILE_STATEMENT = 19,
  ZOR_AST_NODE_KIND_DO_WHILE_STATEMENT = 20,
  ZOR_AST_NODE_KIND_SWITCH_STATEMENT = 21,
  ZOR_AST_NODE_KIND_LABELED_STATEMENT = 22,
  ZOR_AST_NODE_KIND_GOTO_STATEMENT = 23,
  ZOR_AST_NODE_KIND_BREAK_STATEMENT = 24,
  ZOR_AST_NODE_KIND_CONTINUE_STATEMENT = 25,
  ZOR_AST_NODE_KIND_RETURN_STATEMENT = 26,
  ZOR_AST_NODE_KIND_IDENTIFIER_EXPRESSION = 27,
  ZOR_AST_NODE_KIND_LITERAL_EXPRESSION = 28,
  ZOR_AST_NODE_KIND_ASSIGNMENT_EXPRESSION = 29,
  ZOR_AST_NODE_KIND_CONDITIONAL_EXPRESSION = 30,
  ZOR_AST_NODE_KIND_CALL_EXPRESSION = 31,
  ZOR_AST_NODE_KIND_ARRAY_EXPRESSION = 32,
  ZOR_AST_NODE_KIND_SEQUENCE_EXPRESSION = 33,
  ZOR_AST_NODE_KIND_UNARY_EXPRESSION = 34,
  ZOR_AST_NODE_KIND_BINARY_EXPRESSION = 35,
  ZOR_AST_NODE_KIND_C_STYLE_CAST_EXPRESSION = 38,
  ZOR_AST_NODE_KIND_MEMBER_EXPRESSION = 41,
  ZOR_AST_NODE_KIND_LOGICAL_EXPRESSION = 42,
  // Above the expression kinds, so that an empty statement is never taken for an expression.
  ZOR_AST_NODE_KIND_EMPTY_STATEMENT = 43,
};

class ASTNode : public RefCountedData {
 public:
  ASTNode();
  // Takes a reference of its own to the source's diagnostic.
  ASTNode(const ASTNode& p_src);
  ASTNode& operator=(const ASTNode& p_src);
  // Releases the diagnostic.
  ~ASTNode() override;

  // The base's own clear releases the diagnostic; a concrete class's clear resets its own fields
  // and keeps it.
  virtual void clear();
  // The class name, one string per class for the whole process.
  virtual const String& getTypeName() const;
  virtual ASTNodeKindEnum getKind() const;
  // True for every expression kind, 27 to 42: a block wraps such a node in an expression
  // statement.
  virtual bool_t isExpression() const;
  virtual void beginJson(IJsonWriter* p_writer);
  // The members, after "kind", into the object that is open; opens no object of its own.
  virtual void printJson(IJsonWriter* p_writer) const;
  virtual void endJson(IJsonWriter* p_writer);

  // Stores the creator's reference to p_message, giving back the one held before.
  void setLogMessage(ParserLogMessage* p_message);

  // The diagnostic the parser attached to this node; may be null.
  ParserLogMessage* logMessage;

 protected:
  // The kind text under "kind".
  static void printKind(IJsonWriter* p_writer, const char* p_kindText);
};

// The shared steps of the concrete nodes' fields.
void zor_releaseASTNode(ASTNode*& p_node);
void zor_releaseASTNodeList(List<ASTNode*>& p_list);
// A new reference to p_src, or null.
ASTNode* zor_shareASTNode(ASTNode* p_src);
void zor_shareASTNodeList(List<ASTNode*>& p_list, const List<ASTNode*>& p_src);
void zor_printASTNodeChild(IJsonWriter* p_writer, const char* p_key, const ASTNode* p_child);
void zor_printASTNodeList(IJsonWriter* p_writer, const char* p_key, const List<ASTNode*>& p_list);
void zor_printASTNodeString(IJsonWriter* p_writer, const char* p_key, const String& p_value);
void zor_printASTNodeFlag(IJsonWriter* p_writer, const char* p_key, uint8_t p_value);
void zor_printASTNodeNumber(IJsonWriter* p_writer, const char* p_key, uint32_t p_value);

}  // namespace zor
