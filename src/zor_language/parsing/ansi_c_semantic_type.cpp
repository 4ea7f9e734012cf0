/*
 * Works out C types for declarations and expressions from the syntax tree and uses them to decide
 * whether an initializer fits its target. A declared type is put together from a type name, its
 * pointers and its array part, with the scopes asked for typedefs and struct or union definitions;
 * an expression type comes from a recursive walk that ends at literals and names. A plain
 * initializer is typed once and its kind compared with the target's, while a brace list is taken
 * apart and its parts go back through the same check until one fails. What cannot be typed gets
 * the unknown kind, and a plain initializer of that kind is accepted rather than reported.
 */
#include "zor_language/parsing/ansi_c_semantic_type.h"

#include <cstdlib>

#include "zor_language/parsing/ansi_c_scopes.h"

namespace zor {

namespace {

bool_t isEmptyText(const String& p_text) { return p_text.getLength() == 0 ? TRUE : FALSE; }

// Leaves isZeroConstant at 0, so a variable, field, cast or call is not taken as the zero that a
// pointer accepts, whatever its value may be.
AnsiCExpressionType toExpressionType(const AnsiCSemanticType& p_type) {
  AnsiCExpressionType type;
  type.kind = p_type.kind;
  type.baseKind = p_type.baseKind;
  type.pointerDepth = p_type.pointerDepth;
  type.isChar = p_type.isChar;
  type.isConst = p_type.isConst;
  type.compositeDefinition = p_type.compositeDefinition;
  type.text = p_type.text;
  return type;
}

// Sets kind and baseKind alike with a depth of 0. The base kind has to be right even here, because
// taking an address changes only kind and depth, and a later dereference brings the kind back from
// baseKind.
AnsiCExpressionType simpleType(uint32_t p_kind, const char* p_text, uint8_t p_isChar = 0) {
  AnsiCExpressionType type;
  type.kind = p_kind;
  type.baseKind = p_kind;
  type.isChar = p_isChar;
  type.text = String(p_text);
  return type;
}

uint32_t countEntries(const List<uint8_t>& p_list) {
  uint32_t count = 0;
  for (List<uint8_t>::const_iterator it = p_list.beginConst(); it != p_list.endConst(); ++it) {
    ++count;
  }
  return count;
}

// The list of const flags has one entry per star, so its length is the depth: «* const *» holds
// the flags 1 and 0 and gives 2. A missing node or one of another kind counts as no pointers.
uint32_t pointerDepthOf(const ASTNode* p_pointers) {
  if (p_pointers == nullptr || p_pointers->getKind() != ZOR_AST_NODE_KIND_POINTERS) {
    return 0;
  }
  return countEntries(static_cast<const PointersASTNode*>(p_pointers)->constFlags);
}

String pointersRaw(const ASTNode* p_pointers) {
  if (p_pointers == nullptr || p_pointers->getKind() != ZOR_AST_NODE_KIND_POINTERS) {
    return String();
  }
  return static_cast<const PointersASTNode*>(p_pointers)->raw;
}

const TypeNameASTNode* asTypeName(const ASTNode* p_node) {
  return p_node != nullptr && p_node->getKind() == ZOR_AST_NODE_KIND_TYPE_NAME
             ? static_cast<const TypeNameASTNode*>(p_node)
             : nullptr;
}

// «0», «00», «0x0» and «0UL» are zero; «1», «0x1» and «0xA» are not.
bool_t isZeroLiteral(const String& p_raw) {
  const char* text = p_raw.getData();
  size_t length = p_raw.getLength();
  size_t i = 0;
  if (length > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X' || text[1] == 'b' || text[1] == 'B')) {
    i = 2;
  } else if (length == 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X' || text[1] == 'b' || text[1] == 'B')) {
    return FALSE;
  }
  bool_t zero = FALSE;
  for (; i < length; ++i) {
    const char c = text[i];
    if (c == '0') {
      zero = TRUE;
    } else if (c == 'u' || c == 'U' || c == 'l' || c == 'L') {
      continue;
    } else {
      return FALSE;
    }
  }
  return zero;
}

// The literal's fields are tested in a fixed order: string first, then floating, character and
// integer. A literal kind other than 1 or 2 gives the unknown type.
AnsiCExpressionType literalType(const LiteralExpressionASTNode* p_literal) {
  if (p_literal->literalKind == 2) {
    AnsiCExpressionType type;
    type.kind = ZOR_ANSI_C_TYPE_KIND_POINTER;
    type.baseKind = ZOR_ANSI_C_TYPE_KIND_INTEGER;
    type.pointerDepth = 1;
    type.isChar = 1;
    type.isConst = 1;
    // This exact spelling is compared again in zor_checkAnsiCInitializerValue to tell string
    // literals from other pointers, so both places must change together. A declared «const char»
    // pointer does not collide with it, since zor_appendAnsiCTypeText puts a blank before the
    // star.
    type.text = String("const char*");
    return type;
  }
  if (p_literal->literalKind != 1) {
    return AnsiCExpressionType();
  }
  static const char* const s_floatTexts[] = {"float", "double", "long double"};
  if (p_literal->floatLiteralType >= 1 && p_literal->floatLiteralType <= 3) {
    return simpleType(ZOR_ANSI_C_TYPE_KIND_FLOATING, s_floatTexts[p_literal->floatLiteralType - 1]);
  }
  if (p_literal->characterLiteralType != 0) {
    return simpleType(ZOR_ANSI_C_TYPE_KIND_INTEGER, "char", 1);
  }
  static const char* const s_integerTexts[] = {"int", "unsigned int", "long int", "unsigned long int",
                                               "long long int", "unsigned long long int"};
  // A type number outside 1 to 6 still gives an integer, only with an empty text, so the kind
  // check works while a message has no type name to show.
  const uint32_t integerType = p_literal->integerLiteralType;
  AnsiCExpressionType type =
      simpleType(ZOR_ANSI_C_TYPE_KIND_INTEGER, integerType >= 1 && integerType <= 6 ? s_integerTexts[integerType - 1] : "");
  // Only here can a type become a zero constant. Character and floating literals have returned by
  // now, so '\0' and 0.0 do not count as a null pointer value.
  if (integerType != 0) {
    type.isZeroConstant = isZeroLiteral(p_literal->raw);
  }
  return type;
}

// Types the object first, then finds the named field in the definition of its struct or union. A
// field that is not found gives the unknown type, which the initializer check accepts.
AnsiCExpressionType memberType(const AnsiCScopes* p_scopes, const MemberExpressionASTNode* p_member) {
  AnsiCExpressionType type = zor_makeAnsiCExpressionType(p_scopes, p_member->object);
  if (p_member->computed != 0) {
    if ((type.kind == ZOR_ANSI_C_TYPE_KIND_POINTER || type.kind == ZOR_ANSI_C_TYPE_KIND_ARRAY) &&
        type.pointerDepth != 0) {
      return zor_dereferenceAnsiCExpressionType(type);
    }
    return AnsiCExpressionType();
  }
  String name;
  if (p_member->property != nullptr && p_member->property->getKind() == ZOR_AST_NODE_KIND_IDENTIFIER_EXPRESSION) {
    name = static_cast<const IdentifierExpressionASTNode*>(p_member->property)->name;
  }
  // An arrow is reduced to the dot case by removing one pointer level. For a struct pointer of
  // depth 1 the kind becomes COMPOSITE and the search goes on; at depth 2 it is still POINTER
  // after the step and the test below ends the search. An arrow on something that is no pointer is
  // made unknown so that the same test catches it.
  if (p_member->pointerAccess != 0) {
    if (type.kind == ZOR_ANSI_C_TYPE_KIND_POINTER && type.pointerDepth != 0) {
      type = zor_dereferenceAnsiCExpressionType(type);
    } else {
      type.kind = ZOR_ANSI_C_TYPE_KIND_UNKNOWN;
    }
  }
  if (type.kind != ZOR_ANSI_C_TYPE_KIND_COMPOSITE || type.compositeDefinition == nullptr || isEmptyText(name)) {
    return AnsiCExpressionType();
  }
  const List<ASTNode*>& fields = type.compositeDefinition->structFields;
  for (List<ASTNode*>::const_iterator it = fields.beginConst(); it != fields.endConst(); ++it) {
    if ((*it)->getKind() != ZOR_AST_NODE_KIND_VARIABLE_AND_OR_FUNCTION_DECLARATION) {
      continue;
    }
    const VariableAndOrFunctionDeclarationASTNode* declaration =
        static_cast<const VariableAndOrFunctionDeclarationASTNode*>(*it);
    // One declaration can declare several fields with different types: in «int *a, b;» both share
    // the type name, but the star belongs to the declarator of a alone. So the type is built from
    // the declarator that matched.
    for (List<ASTNode*>::const_iterator d = declaration->declarators.beginConst();
         d != declaration->declarators.endConst(); ++d) {
      if ((*d)->getKind() != ZOR_AST_NODE_KIND_VARIABLE_DECLARATOR) {
        continue;
      }
      const VariableDeclaratorASTNode* declarator = static_cast<const VariableDeclaratorASTNode*>(*d);
      const ASTNode* declaredName = declarator->name;
      if (declaredName != nullptr && declaredName->getKind() == ZOR_AST_NODE_KIND_IDENTIFIER_EXPRESSION &&
          static_cast<const IdentifierExpressionASTNode*>(declaredName)->name == name) {
        return toExpressionType(
            zor_makeAnsiCDeclaratorSemanticType(p_scopes, asTypeName(declaration->typeName), declarator));
      }
    }
  }
  return AnsiCExpressionType();
}

AnsiCExpressionType unaryType(const AnsiCScopes* p_scopes, const UnaryExpressionASTNode* p_unary) {
  AnsiCExpressionType type = zor_makeAnsiCExpressionType(p_scopes, p_unary->argument);
  const String& op = p_unary->operatorText;
  // The operand's type is passed on whole, including isZeroConstant, so -0 still counts as zero
  // for a pointer target.
  if (op == "+" || op == "-") {
    return type;
  }
  if (op == "!" || op == "~") {
    return simpleType(ZOR_ANSI_C_TYPE_KIND_INTEGER, "int");
  }
  if (op == "&" && type.kind != ZOR_ANSI_C_TYPE_KIND_UNKNOWN) {
    // baseKind stays as it was, which lets a dereference undo this step: for an int x, &x has
    // depth 1 and kind POINTER, and *&x is back at depth 0 and kind INTEGER. The zero flag is
    // cleared because an address is not a null constant.
    ++type.pointerDepth;
    type.kind = ZOR_ANSI_C_TYPE_KIND_POINTER;
    type.isZeroConstant = 0;
    return type;
  }
  if (op == "*" && type.kind == ZOR_ANSI_C_TYPE_KIND_POINTER && type.pointerDepth != 0) {
    return zor_dereferenceAnsiCExpressionType(type);
  }
  return AnsiCExpressionType();
}

bool_t isArithmetic(uint32_t p_kind) {
  return p_kind == ZOR_ANSI_C_TYPE_KIND_INTEGER || p_kind == ZOR_ANSI_C_TYPE_KIND_FLOATING ? TRUE : FALSE;
}

// Handles logical expressions too, which is why it takes the plain node and tests its kind. The
// results made by simpleType have no zero flag, so a sum such as 0 + 0 is an integer but not a
// null pointer constant.
AnsiCExpressionType binaryType(const AnsiCScopes* p_scopes, const ASTNode* p_node) {
  const BinaryExpressionASTNode* binary = static_cast<const BinaryExpressionASTNode*>(p_node);
  const AnsiCExpressionType left = zor_makeAnsiCExpressionType(p_scopes, binary->left);
  const AnsiCExpressionType right = zor_makeAnsiCExpressionType(p_scopes, binary->right);
  const String& op = binary->operatorText;
  if (p_node->getKind() == ZOR_AST_NODE_KIND_LOGICAL_EXPRESSION || op == "==" || op == "!=" || op == "<" ||
      op == "<=" || op == ">" || op == ">=") {
    return simpleType(ZOR_ANSI_C_TYPE_KIND_INTEGER, "int");
  }
  // Only a pointer on the left with an integer on the right keeps the pointer type. An integer
  // plus a pointer, or the difference of two pointers, ends as unknown and so is not checked
  // further.
  if ((op == "+" || op == "-") && left.kind == ZOR_ANSI_C_TYPE_KIND_POINTER) {
    if (right.kind == ZOR_ANSI_C_TYPE_KIND_INTEGER) {
      AnsiCExpressionType type = left;
      type.isZeroConstant = 0;
      return type;
    }
    return AnsiCExpressionType();
  }
  if (isArithmetic(left.kind) && isArithmetic(right.kind)) {
    if (left.kind == ZOR_ANSI_C_TYPE_KIND_FLOATING || right.kind == ZOR_ANSI_C_TYPE_KIND_FLOATING) {
      return simpleType(ZOR_ANSI_C_TYPE_KIND_FLOATING, "double");
    }
    return simpleType(ZOR_ANSI_C_TYPE_KIND_INTEGER, "int");
  }
  return AnsiCExpressionType();
}

// The type of one element of an array of p_target: one pointer level less is not meant here;
// an array's element has the array's base type.
AnsiCSemanticType elementTypeOf(const AnsiCSemanticType& p_target) {
  AnsiCSemanticType element = p_target;
  element.kind = p_target.pointerDepth != 0 ? static_cast<uint32_t>(ZOR_ANSI_C_TYPE_KIND_POINTER) : p_target.baseKind;
  return element;
}

// The declared dimensions of an array declarator, outer first; empty when it has none. A
// declarator without numbers but with a raw "[N]" gives N.
void dimensionsOf(const VariableDeclaratorASTNode* p_declarator, List<uint64_t>& p_dimensions) {
  if (p_declarator == nullptr || p_declarator->staticArray == nullptr ||
      p_declarator->staticArray->getKind() != ZOR_AST_NODE_KIND_STATIC_ARRAY) {
    return;
  }
  const StaticArrayASTNode* array = static_cast<const StaticArrayASTNode*>(p_declarator->staticArray);
  if (!array->dimensions.isEmpty()) {
    p_dimensions = array->dimensions;
    return;
  }
  const String& raw = array->raw;
  const size_t length = raw.getLength();
  if (length > 2 && raw.getData()[0] == '[' && raw.getData()[length - 1] == ']') {
    // The number is read up to the first character that is no decimal digit: «[4]» gives 4. A size
    // that does not start with a digit, such as a name, gives 0, which checkArrayList treats as no
    // known limit.
    p_dimensions.pushBack(static_cast<uint64_t>(std::strtoull(raw.getData() + 1, nullptr, 10)));
  }
}

// Declared ahead because the list checks below call it and it leads back to them for nested lists.
bool_t checkValue(const AnsiCScopes* p_scopes, const AnsiCSemanticType& p_target, const ASTNode* p_initializer,
                  String& p_sourceText, String& p_errorText);

// An initializer list against an array whose dimensions from p_dimension on are known: a nested
// list initializes the next dimension, anything else one element of the base type.
bool_t checkArrayList(const AnsiCScopes* p_scopes, const AnsiCSemanticType& p_target, const List<uint64_t>& p_dimensions,
                      List<uint64_t>::const_iterator p_dimension, const ArrayExpressionASTNode* p_list,
                      String& p_sourceText, String& p_errorText) {
  // 0 stands for an unknown size and switches the limit off. With a size of 3, a list of 4 fails
  // here, before any element is looked at, while a shorter list is accepted.
  const uint64_t first = p_dimension != p_dimensions.endConst() ? *p_dimension : 0;
  if (first != 0 && first < p_list->elements.getSize()) {
    p_errorText = String::newFormatted("too many initializers for '%s'",
                                       isEmptyText(p_target.text) ? "array" : p_target.text.getData());
    return FALSE;
  }
  List<uint64_t>::const_iterator inner = p_dimension;
  // With no known dimensions the iterator is already at the end and must not be moved beyond it.
  if (inner != p_dimensions.endConst()) {
    ++inner;
  }
  const AnsiCSemanticType element = elementTypeOf(p_target);
  for (List<ASTNode*>::const_iterator it = p_list->elements.beginConst(); it != p_list->elements.endConst(); ++it) {
    // The array type itself is handed down, not the element type, since each level derives the
    // element from it anew. Once the dimensions are used up, a nested list belongs to the element,
    // such as the braces around one struct, and takes the checkValue path below.
    if (inner != p_dimensions.endConst() && (*it)->getKind() == ZOR_AST_NODE_KIND_ARRAY_EXPRESSION) {
      if (!checkArrayList(p_scopes, p_target, p_dimensions, inner, static_cast<const ArrayExpressionASTNode*>(*it),
                          p_sourceText, p_errorText)) {
        return FALSE;
      }
      continue;
    }
    if (!checkValue(p_scopes, element, *it, p_sourceText, p_errorText)) {
      return FALSE;
    }
  }
  return TRUE;
}

// Pairs list entries with fields in declaration order. Fields without an entry are left unchecked,
// and an empty list passes. The target's compositeDefinition must not be null; the caller tests
// that.
bool_t checkCompositeList(const AnsiCScopes* p_scopes, const AnsiCSemanticType& p_target,
                          const ArrayExpressionASTNode* p_list, String& p_sourceText, String& p_errorText) {
  const TypeNameASTNode* definition = p_target.compositeDefinition;
  const uint64_t count = p_list->elements.getSize();
  // A brace list sets just one member of a union, so a second entry stays unused and is reported
  // at the end. For a struct the limit is the list's own length and the number of fields decides.
  const uint64_t limit = definition->isUnion != 0 ? 1 : count;
  const uint64_t usable = count < limit ? count : limit;
  uint64_t used = 0;
  List<ASTNode*>::const_iterator element = p_list->elements.beginConst();
  for (List<ASTNode*>::const_iterator it = definition->structFields.beginConst();
       it != definition->structFields.endConst() && used < usable; ++it) {
    if ((*it)->getKind() != ZOR_AST_NODE_KIND_VARIABLE_AND_OR_FUNCTION_DECLARATION) {
      continue;
    }
    const VariableAndOrFunctionDeclarationASTNode* member =
        static_cast<const VariableAndOrFunctionDeclarationASTNode*>(*it);
    for (List<ASTNode*>::const_iterator d = member->declarators.beginConst();
         d != member->declarators.endConst() && used < usable; ++d) {
      if ((*d)->getKind() != ZOR_AST_NODE_KIND_VARIABLE_DECLARATOR) {
        continue;
      }
      const VariableDeclaratorASTNode* declarator = static_cast<const VariableDeclaratorASTNode*>(*d);
      // Hides the function of the same name within this loop.
      const AnsiCSemanticType memberType =
          zor_makeAnsiCDeclaratorSemanticType(p_scopes, asTypeName(member->typeName), declarator);
      // Local texts keep a field that passed from leaving its source text in the caller's strings;
      // only a failing field writes to them.
      String sourceText;
      String errorText;
      // Passing the field's declarator gives an array field its dimensions. checkValue could not
      // do this, because it passes a null declarator and so no size limit.
      if (!zor_checkAnsiCInitializerValue(p_scopes, memberType, declarator, *element, sourceText, errorText)) {
        // A message from a deeper level is more exact and is kept. Otherwise one is made here,
        // where the field's type is still known; the caller has only the type of the whole struct
        // or union.
        if (!isEmptyText(errorText)) {
          p_errorText = errorText;
        } else if (!isEmptyText(sourceText)) {
          p_errorText = String::newFormatted("cannot convert '%s' to '%s' in initialization", sourceText.getData(),
                                             memberType.text.getData());
        }
        p_sourceText = sourceText;
        return FALSE;
      }
      // Counter and iterator must advance together: used stays below the number of entries inside
      // the loops, and that is what keeps *element valid.
      ++used;
      ++element;
    }
  }
  // Entries were left when the fields ran out. For a struct of two int fields and the list {1, 2,
  // 3}, used is 2 and count 3.
  if (used < count) {
    p_errorText = String::newFormatted("too many initializers for '%s'",
                                       isEmptyText(p_target.text) ? "aggregate" : p_target.text.getData());
    return FALSE;
  }
  return TRUE;
}

// Pointers that C converts without a cast: the same pointed-to type, or either side a plain
// void pointer.
bool_t pointersConvert(const AnsiCExpressionType& p_source, const AnsiCSemanticType& p_target) {
  if (p_target.kind != ZOR_ANSI_C_TYPE_KIND_POINTER) {
    return FALSE;
  }
  // isChar must be compared as well, because char and int share the integer base kind and a char
  // pointer would otherwise convert to an int pointer.
  if (p_source.pointerDepth == p_target.pointerDepth && p_source.baseKind == p_target.baseKind &&
      p_source.isChar == p_target.isChar) {
    return TRUE;
  }
  // A depth of exactly 1 is asked for, so a «void **» does not convert to or from other pointers
  // this way.
  const bool_t sourceVoid = p_source.pointerDepth == 1 && p_source.baseKind == ZOR_ANSI_C_TYPE_KIND_VOID;
  const bool_t targetVoid = p_target.pointerDepth == 1 && p_target.baseKind == ZOR_ANSI_C_TYPE_KIND_VOID;
  return sourceVoid || targetVoid ? TRUE : FALSE;
}

bool_t checkValue(const AnsiCScopes* p_scopes, const AnsiCSemanticType& p_target, const ASTNode* p_initializer,
                  String& p_sourceText, String& p_errorText) {
  return zor_checkAnsiCInitializerValue(p_scopes, p_target, nullptr, p_initializer, p_sourceText, p_errorText);
}

}  // namespace

String zor_getAnsiCTypeNameText(const TypeNameASTNode* p_typeName) {
  if (p_typeName == nullptr) {
    return String();
  }
  return isEmptyText(p_typeName->raw) ? p_typeName->typeSpecifier : p_typeName->raw;
}

void zor_appendAnsiCTypeText(String& p_text, const String& p_part) {
  if (isEmptyText(p_part)) {
    return;
  }
  if (!isEmptyText(p_text)) {
    p_text += " ";
  }
  p_text += p_part;
}

// Resolves the type name in the order typedef, struct or union, built-in name, and picks the final
// kind last, when the full pointer depth is known. p_text is stored as given and plays no part in
// the lookup.
AnsiCSemanticType zor_makeAnsiCSemanticType(const AnsiCScopes* p_scopes, const TypeNameASTNode* p_typeName,
                                            uint32_t p_pointerDepth, bool_t p_isArray, const String& p_text) {
  AnsiCSemanticType type;
  type.text = p_text;
  type.pointerDepth = p_pointerDepth;
  if (p_typeName != nullptr) {
    type.isConst = p_typeName->isConst;
    const bool_t composite = p_typeName->isStruct != 0 || p_typeName->isUnion != 0 ? TRUE : FALSE;
    AnsiCSemanticType named;
    if (!isEmptyText(p_typeName->typeSpecifier) && p_scopes != nullptr &&
        p_scopes->findTypedefType(p_typeName->typeSpecifier, named)) {
      // The typedef's type is copied whole to bring along its base kind, char flag and definition,
      // so text and depth have to be set again afterwards. The depths add up: with «typedef char
      // *S;», a declaration «S *p» has depth 1 + 1 = 2.
      type = named;
      type.text = p_text;
      type.pointerDepth = named.pointerDepth + p_pointerDepth;
    } else if (composite) {
      const TypeNameASTNode* definition = p_typeName;
      // A type name that lists its fields is its own definition. One that only gives the tag is
      // looked up, and null remains when nothing is found; field access on it is then unknown and
      // a brace list for it is refused.
      if (!p_typeName->structFields.isEmpty() || p_scopes == nullptr) {
        definition = p_typeName;
      } else if (!p_scopes->findCompositeDefinition(p_typeName, definition)) {
        definition = nullptr;
      }
      type.baseKind = ZOR_ANSI_C_TYPE_KIND_COMPOSITE;
      type.compositeDefinition = definition;
    } else if (!isEmptyText(p_typeName->typeSpecifier)) {
      const String& specifier = p_typeName->typeSpecifier;
      type.isChar = p_typeName->isEnum == 0 && specifier == "char" ? 1 : 0;
      // An enum counts as an integer whatever its name is. A specifier that matches none of these
      // names leaves the base kind unknown.
      if (p_typeName->isEnum != 0) {
        type.baseKind = ZOR_ANSI_C_TYPE_KIND_INTEGER;
      } else if (specifier == "void") {
        type.baseKind = ZOR_ANSI_C_TYPE_KIND_VOID;
      } else if (specifier == "float" || specifier == "double") {
        type.baseKind = ZOR_ANSI_C_TYPE_KIND_FLOATING;
      } else if (specifier == "char" || specifier == "short" || specifier == "int" || specifier == "long") {
        type.baseKind = ZOR_ANSI_C_TYPE_KIND_INTEGER;
      }
    }
  }
  // The array test comes first because an array of pointers also has a depth: «char *a[2]» is
  // ARRAY with depth 1, and elementTypeOf later reads the element's kind from that depth.
  if (p_isArray) {
    type.kind = ZOR_ANSI_C_TYPE_KIND_ARRAY;
  } else if (type.pointerDepth != 0) {
    type.kind = ZOR_ANSI_C_TYPE_KIND_POINTER;
  } else {
    type.kind = type.baseKind;
  }
  return type;
}

// Builds the text from type name, stars and brackets without the variable's name, for example
// «char * [4]». A null declarator gives the bare type.
AnsiCSemanticType zor_makeAnsiCDeclaratorSemanticType(const AnsiCScopes* p_scopes, const TypeNameASTNode* p_typeName,
                                                      const VariableDeclaratorASTNode* p_declarator) {
  String text = zor_getAnsiCTypeNameText(p_typeName);
  if (p_declarator == nullptr) {
    return zor_makeAnsiCSemanticType(p_scopes, p_typeName, 0, FALSE, text);
  }
  zor_appendAnsiCTypeText(text, pointersRaw(p_declarator->pointers));
  bool_t isArray = FALSE;
  if (p_declarator->staticArray != nullptr && p_declarator->staticArray->getKind() == ZOR_AST_NODE_KIND_STATIC_ARRAY) {
    zor_appendAnsiCTypeText(text, static_cast<const StaticArrayASTNode*>(p_declarator->staticArray)->raw);
    isArray = TRUE;
  }
  return zor_makeAnsiCSemanticType(p_scopes, p_typeName, pointerDepthOf(p_declarator->pointers), isArray, text);
}

AnsiCSemanticType zor_makeAnsiCFunctionSemanticType(const AnsiCScopes* p_scopes, const TypeNameASTNode* p_typeName,
                                                    const FunctionDeclaratorASTNode* p_declarator) {
  String text = zor_getAnsiCTypeNameText(p_typeName);
  if (p_declarator == nullptr) {
    return zor_makeAnsiCSemanticType(p_scopes, p_typeName, 0, FALSE, text);
  }
  zor_appendAnsiCTypeText(text, pointersRaw(p_declarator->pointers));
  return zor_makeAnsiCSemanticType(p_scopes, p_typeName, pointerDepthOf(p_declarator->pointers), FALSE, text);
}

// Depth 2 becomes 1 and stays a pointer; depth 1 becomes 0 and takes the base kind. At depth 0
// there is nothing to follow, so the type becomes unknown and loses its text. Otherwise the text
// is left as it was, with its stars.
AnsiCExpressionType zor_dereferenceAnsiCExpressionType(const AnsiCExpressionType& p_type) {
  AnsiCExpressionType type = p_type;
  if (type.pointerDepth != 0) {
    --type.pointerDepth;
    type.kind = type.pointerDepth == 0 ? type.baseKind : static_cast<uint32_t>(ZOR_ANSI_C_TYPE_KIND_POINTER);
  } else {
    type.kind = ZOR_ANSI_C_TYPE_KIND_UNKNOWN;
    type.text = String();
  }
  return type;
}

// Expression kinds without a case here give the unknown type, so adding a case makes the
// initializer check stricter for that kind of expression.
AnsiCExpressionType zor_makeAnsiCExpressionType(const AnsiCScopes* p_scopes, const ASTNode* p_expression) {
  if (p_expression == nullptr) {
    return AnsiCExpressionType();
  }
  switch (p_expression->getKind()) {
    case ZOR_AST_NODE_KIND_LITERAL_EXPRESSION:
      return literalType(static_cast<const LiteralExpressionASTNode*>(p_expression));
    case ZOR_AST_NODE_KIND_IDENTIFIER_EXPRESSION: {
      AnsiCSemanticType type;
      if (p_scopes != nullptr &&
          p_scopes->findVariableType(static_cast<const IdentifierExpressionASTNode*>(p_expression)->name, type)) {
        return toExpressionType(type);
      }
      return AnsiCExpressionType();
    }
    case ZOR_AST_NODE_KIND_ASSIGNMENT_EXPRESSION:
      return zor_makeAnsiCExpressionType(p_scopes, static_cast<const AssignmentExpressionASTNode*>(p_expression)->right);
    case ZOR_AST_NODE_KIND_SEQUENCE_EXPRESSION: {
      const List<ASTNode*>& expressions = static_cast<const SequenceExpressionASTNode*>(p_expression)->expressions;
      // A comma expression has the type of its last operand. With an empty list this stays null,
      // which the recursive call turns into the unknown type.
      const ASTNode* last = nullptr;
      for (List<ASTNode*>::const_iterator it = expressions.beginConst(); it != expressions.endConst(); ++it) {
        last = *it;
      }
      return zor_makeAnsiCExpressionType(p_scopes, last);
    }
    case ZOR_AST_NODE_KIND_C_STYLE_CAST_EXPRESSION: {
      const CStyleCastExpressionASTNode* cast = static_cast<const CStyleCastExpressionASTNode*>(p_expression);
      const TypeNameASTNode* typeName = asTypeName(cast->typeName);
      if (typeName == nullptr) {
        return AnsiCExpressionType();
      }
      String text = zor_getAnsiCTypeNameText(typeName);
      zor_appendAnsiCTypeText(text, pointersRaw(cast->pointers));
      // A cast drops the zero flag, yet «(void *)0» still initializes other pointers, because
      // pointersConvert accepts a plain void pointer.
      return toExpressionType(
          zor_makeAnsiCSemanticType(p_scopes, typeName, pointerDepthOf(cast->pointers), FALSE, text));
    }
    case ZOR_AST_NODE_KIND_CALL_EXPRESSION: {
      const ASTNode* callee = static_cast<const CallExpressionASTNode*>(p_expression)->callee;
      AnsiCSemanticType type;
      // Only a call by plain name can be looked up; a call through any other expression is
      // unknown.
      if (callee != nullptr && callee->getKind() == ZOR_AST_NODE_KIND_IDENTIFIER_EXPRESSION && p_scopes != nullptr &&
          p_scopes->findFunctionType(static_cast<const IdentifierExpressionASTNode*>(callee)->name, type)) {
        return toExpressionType(type);
      }
      return AnsiCExpressionType();
    }
    case ZOR_AST_NODE_KIND_MEMBER_EXPRESSION:
      return memberType(p_scopes, static_cast<const MemberExpressionASTNode*>(p_expression));
    case ZOR_AST_NODE_KIND_UNARY_EXPRESSION:
      return unaryType(p_scopes, static_cast<const UnaryExpressionASTNode*>(p_expression));
    case ZOR_AST_NODE_KIND_BINARY_EXPRESSION:
    case ZOR_AST_NODE_KIND_LOGICAL_EXPRESSION:
      return binaryType(p_scopes, p_expression);
    default:
      return AnsiCExpressionType();
  }
}

// p_declarator is needed only for the dimensions of an array target and may be null, which means
// no size limit. On FALSE, p_errorText holds a finished message or is left alone, and p_sourceText
// then names the source type for the caller to build one. p_sourceText can also be set on TRUE, so
// it says nothing about the outcome.
bool_t zor_checkAnsiCInitializerValue(const AnsiCScopes* p_scopes, const AnsiCSemanticType& p_target,
                                      const VariableDeclaratorASTNode* p_declarator, const ASTNode* p_initializer,
                                      String& p_sourceText, String& p_errorText) {
  if (p_initializer == nullptr) {
    return TRUE;
  }
  if (p_initializer->getKind() == ZOR_AST_NODE_KIND_ARRAY_EXPRESSION) {
    const ArrayExpressionASTNode* list = static_cast<const ArrayExpressionASTNode*>(p_initializer);
    if (p_target.kind == ZOR_ANSI_C_TYPE_KIND_ARRAY) {
      List<uint64_t> dimensions;
      dimensionsOf(p_declarator, dimensions);
      return checkArrayList(p_scopes, p_target, dimensions, dimensions.beginConst(), list, p_sourceText, p_errorText);
    }
    if (p_target.kind == ZOR_ANSI_C_TYPE_KIND_COMPOSITE && p_target.compositeDefinition != nullptr) {
      return checkCompositeList(p_scopes, p_target, list, p_sourceText, p_errorText);
    }
    // A scalar in braces is initialized as by the one element.
    if (list->elements.getSize() == 1 && p_target.kind != ZOR_ANSI_C_TYPE_KIND_COMPOSITE) {
      const ASTNode* only = *list->elements.beginConst();
      if (only->getKind() != ZOR_AST_NODE_KIND_ARRAY_EXPRESSION) {
        return checkValue(p_scopes, p_target, only, p_sourceText, p_errorText);
      }
    }
    p_sourceText = String("{...}");
    return FALSE;
  }
  AnsiCExpressionType source = zor_makeAnsiCExpressionType(p_scopes, p_initializer);
  p_sourceText = source.text;
  const bool_t stringLiteral =
      p_initializer->getKind() == ZOR_AST_NODE_KIND_LITERAL_EXPRESSION &&
              static_cast<const LiteralExpressionASTNode*>(p_initializer)->literalKind == 2
          ? TRUE
          : FALSE;
  // A string fills a char array directly, although its own type is a pointer. For another array,
  // such as one of int, control goes on to the switch, which refuses it.
  if (stringLiteral && p_target.kind == ZOR_ANSI_C_TYPE_KIND_ARRAY) {
    if ((p_target.isChar != 0 && p_target.pointerDepth == 0) || source.kind == ZOR_ANSI_C_TYPE_KIND_UNKNOWN) {
      return TRUE;
    }
  } else if (source.kind == ZOR_ANSI_C_TYPE_KIND_UNKNOWN || p_target.kind == ZOR_ANSI_C_TYPE_KIND_UNKNOWN) {
    return TRUE;
  }
  // An array name stands for a pointer to its first element.
  if (source.kind == ZOR_ANSI_C_TYPE_KIND_ARRAY && !stringLiteral) {
    // Raising the depth makes the array comparable in pointersConvert: for «int a[3]», a goes from
    // depth 0 to 1 and fits an int pointer. p_sourceText was taken before this, so a message still
    // shows the array as declared.
    ++source.pointerDepth;
    source.kind = ZOR_ANSI_C_TYPE_KIND_POINTER;
  }
  switch (source.kind) {
    case ZOR_ANSI_C_TYPE_KIND_POINTER:
      // Matches string literals, and sums such as "abc" + 1 that keep the literal's text. Other
      // pointers are compared by pointersConvert.
      if (source.text == "const char*") {
        return (p_target.kind == ZOR_ANSI_C_TYPE_KIND_POINTER && p_target.pointerDepth == 1 && p_target.isChar != 0) ||
                       (p_target.kind == ZOR_ANSI_C_TYPE_KIND_ARRAY && p_target.isChar != 0)
                   ? TRUE
                   : FALSE;
      }
      return pointersConvert(source, p_target);
    case ZOR_ANSI_C_TYPE_KIND_INTEGER:
    case ZOR_ANSI_C_TYPE_KIND_FLOATING:
      // Integers and floating types convert freely in both directions. A pointer takes only the
      // literal zero: «int *p = 0» passes, while 1, 0.0 and an int variable do not.
      if (isArithmetic(p_target.kind)) {
        return TRUE;
      }
      if (p_target.kind == ZOR_ANSI_C_TYPE_KIND_POINTER) {
        return source.kind == ZOR_ANSI_C_TYPE_KIND_INTEGER && source.isZeroConstant != 0 ? TRUE : FALSE;
      }
      return FALSE;
    // Definitions are compared by node address, so two structs with the same fields are still
    // different types. The null test keeps two types without a definition from counting as equal.
    case ZOR_ANSI_C_TYPE_KIND_COMPOSITE:
      // A struct or union initializes a variable of the same definition.
      return p_target.kind == ZOR_ANSI_C_TYPE_KIND_COMPOSITE && source.compositeDefinition != nullptr &&
                     source.compositeDefinition == p_target.compositeDefinition
                 ? TRUE
                 : FALSE;
    // A void source ends here, for example a call of a function that returns nothing.
    default:
      return FALSE;
  }
}

}  // namespace zor
