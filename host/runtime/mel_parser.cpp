#include "mel_parser.h"

#include <cctype>
#include <cstring>

namespace vistrel_host::mel {

namespace {

const char* const kSyntaxError = "Syntax error";

struct Failure {
  int line;
  std::string message;
};

bool identifierStart(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool identifierChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Characters that end a bare word of command syntax.
bool endsWord(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0 || std::strchr(";\"`$(){}", c) != nullptr;
}

// The words of the language this subset leaves out, so that a use says what it is.
bool typeName(const std::string& word) {
  return word == "int" || word == "float" || word == "vector" || word == "matrix";
}

bool loopWord(const std::string& word) {
  return word == "for" || word == "while" || word == "do" || word == "switch";
}

std::string beyondSubset(const std::string& what) {
  return what + " are beyond the stand-in's MEL subset";
}

std::string tooDeep() {
  return "blocks, conditions and parentheses nested more than " + std::to_string(kMaxMelNesting) +
         " deep";
}

class Parser {
 public:
  explicit Parser(const std::string& text) : text_(text) {}

  StatementList program() {
    StatementList statements;
    while (!atEnd()) {
      statement(statements, 0);
    }
    return statements;
  }

 private:
  [[noreturn]] void fail(const std::string& message) const { throw Failure{line_, message}; }

  // One level deeper for as long as it lives: the parser recurses once or twice per level, so
  // the limit keeps the stack bounded whatever the text.
  class Nested {
   public:
    explicit Nested(Parser& parser) : parser_(parser) {
      if (parser_.nesting_ >= kMaxMelNesting) {
        parser_.fail(tooDeep());
      }
      ++parser_.nesting_;
    }
    ~Nested() { --parser_.nesting_; }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;

   private:
    Parser& parser_;
  };

  void skipSpace() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (std::isspace(static_cast<unsigned char>(c)) != 0) {
        ++pos_;
      } else if (text_.compare(pos_, 2, "//") == 0) {
        while (pos_ < text_.size() && text_[pos_] != '\n') {
          ++pos_;
        }
      } else if (text_.compare(pos_, 2, "/*") == 0) {
        const std::size_t end = text_.find("*/", pos_ + 2);
        if (end == std::string::npos) {
          pos_ = text_.size();
          fail(kSyntaxError);
        }
        for (; pos_ < end + 2; ++pos_) {
          line_ += text_[pos_] == '\n' ? 1 : 0;
        }
      } else {
        return;
      }
    }
  }

  bool atEnd() {
    skipSpace();
    return pos_ >= text_.size();
  }

  char peek() {
    skipSpace();
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }

  void expect(char c) {
    if (peek() != c) {
      fail(kSyntaxError);
    }
    ++pos_;
  }

  // The identifier that follows, without taking it ("" when none does).
  std::string nextIdentifier() {
    skipSpace();
    std::size_t end = pos_;
    if (end < text_.size() && identifierStart(text_[end])) {
      while (end < text_.size() && identifierChar(text_[end])) {
        ++end;
      }
    }
    return text_.substr(pos_, end - pos_);
  }

  std::string identifier() {
    std::string word = nextIdentifier();
    if (word.empty()) {
      fail(kSyntaxError);
    }
    pos_ += word.size();
    return word;
  }

  bool keyword(const char* word) {
    if (nextIdentifier() != word) {
      return false;
    }
    pos_ += std::strlen(word);
    return true;
  }

  // A statement ends with ';'; the last one of the text may end with the text.
  void endStatement(int depth) {
    if (peek() == ';') {
      ++pos_;
    } else if (!(depth == 0 && atEnd())) {
      fail(kSyntaxError);
    }
  }

  void statement(StatementList& out, int depth) {
    const char c = peek();
    if (c == ';') {
      ++pos_;
      return;
    }
    Statement s;
    s.line = line_;
    if (c == '{') {
      s.kind = Statement::Kind::Block;
      s.body = block(depth);
    } else if (c == '$') {
      s.kind = Statement::Kind::Assignment;
      s.variable = variable();
      expect('=');
      s.value = expression();
      endStatement(depth);
    } else if (!identifierStart(c)) {
      fail(kSyntaxError);
    } else {
      keywordStatement(s, depth);
    }
    out.push_back(std::move(s));
  }

  void keywordStatement(Statement& s, int depth) {
    const std::string word = nextIdentifier();
    if (keyword("global")) {
      if (keyword("proc")) {
        if (depth != 0) {
          fail(kSyntaxError);
        }
        procedure(s);
        return;
      }
      s.global = true;
      if (!keyword("string")) {
        const std::string type = identifier();
        fail(typeName(type) ? beyondSubset(type + " variables") : kSyntaxError);
      }
      declaration(s, depth);
    } else if (keyword("string")) {
      declaration(s, depth);
    } else if (word == "proc") {
      fail(beyondSubset("local procedures"));
    } else if (typeName(word)) {
      fail(beyondSubset(word + " variables"));
    } else if (loopWord(word)) {
      fail(beyondSubset(word + " loops"));
    } else if (keyword("if")) {
      s.kind = Statement::Kind::If;
      expect('(');
      s.value = expression();
      expect(')');
      const Nested nested(*this);
      statement(s.body, depth + 1);
      if (keyword("else")) {
        statement(s.otherwise, depth + 1);
      }
    } else if (keyword("return")) {
      s.kind = Statement::Kind::Return;
      if (peek() != ';' && !atEnd()) {
        fail(beyondSubset("return values"));
      }
      endStatement(depth);
    } else {
      s.kind = Statement::Kind::Command;
      s.command = invocation(';');
      endStatement(depth);
    }
  }

  StatementList block(int depth) {
    const Nested nested(*this);
    expect('{');
    StatementList body;
    while (peek() != '}') {
      if (atEnd()) {
        fail(kSyntaxError);  // a brace left open
      }
      statement(body, depth + 1);
    }
    ++pos_;
    return body;
  }

  void declaration(Statement& s, int depth) {
    s.kind = Statement::Kind::Declaration;
    s.variable = variable();
    if (peek() == '[') {
      ++pos_;
      expect(']');
      s.array = true;
    }
    if (peek() == '=') {
      ++pos_;
      s.value = expression();
    }
    endStatement(depth);
  }

  // `global proc` taken already.
  void procedure(Statement& s) {
    s.kind = Statement::Kind::Procedure;
    std::string name = identifier();
    if (name == "string" || typeName(name)) {
      fail(beyondSubset("procedures' return types"));
    }
    s.name = name;
    expect('(');
    while (peek() != ')') {
      if (!s.parameters.empty()) {
        expect(',');
      }
      const std::string type = identifier();
      if (type != "string") {
        fail(typeName(type) ? beyondSubset(type + " parameters") : kSyntaxError);
      }
      s.parameters.push_back(variable());
      if (peek() == '[') {
        fail(beyondSubset("array parameters"));
      }
    }
    ++pos_;
    if (peek() != '{') {
      fail(kSyntaxError);
    }
    s.body = block(0);
  }

  std::string variable() {
    expect('$');
    return "$" + identifier();
  }

  // A command and its arguments up to the terminator (';' of a statement, '`' of a back-quoted
  // command), which is left for the caller.
  Invocation invocation(char terminator) {
    Invocation call;
    call.line = line_;
    call.name = identifier();
    for (;;) {
      const char c = peek();
      if (c == terminator || c == '\0' || (terminator == ';' && c == '}')) {
        return call;
      }
      if (c == ';' || c == ')' || c == '{' || c == '}') {
        fail(kSyntaxError);
      }
      if (c == '"' || c == '$' || c == '(' || c == '`') {
        call.arguments.push_back(primary());
        if (peek() == ',') {
          fail(beyondSubset("calls in function syntax"));
        }
      } else {
        call.arguments.push_back(literal(bareWord()));
      }
    }
  }

  std::string bareWord() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !endsWord(text_[pos_])) {
      ++pos_;
    }
    return text_.substr(start, pos_ - start);
  }

  ExpressionPtr literal(std::string text) const {
    auto e = std::make_shared<Expression>();
    e->kind = Expression::Kind::Literal;
    e->text = std::move(text);
    e->line = line_;
    return e;
  }

  // A string may hold a line break; one left open is reported where it opens.
  std::string stringLiteral() {
    expect('"');
    const int opened = line_;
    std::string value;
    for (;;) {
      if (pos_ >= text_.size()) {
        throw Failure{opened, kSyntaxError};
      }
      const char c = text_[pos_++];
      line_ += c == '\n' ? 1 : 0;
      if (c == '"') {
        return value;
      }
      if (c != '\\') {
        value += c;
        continue;
      }
      if (pos_ >= text_.size()) {
        fail(kSyntaxError);
      }
      const char escaped = text_[pos_++];
      value += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped == 'r' ? '\r' : escaped;
    }
  }

  ExpressionPtr primary() {
    const char c = peek();
    const int line = line_;
    if (c == '"') {
      return literal(stringLiteral());
    }
    if (c == '$') {
      auto e = std::make_shared<Expression>();
      e->kind = Expression::Kind::Variable;
      e->text = variable();
      e->line = line;
      if (peek() == '[') {
        fail(beyondSubset("array elements"));
      }
      return e;
    }
    if (c == '`') {
      const Nested nested(*this);
      ++pos_;
      auto e = std::make_shared<Expression>();
      e->kind = Expression::Kind::Command;
      e->command = std::make_shared<Invocation>(invocation('`'));
      e->line = line;
      expect('`');
      return e;
    }
    if (c == '(') {
      const Nested nested(*this);
      ++pos_;
      ExpressionPtr inner = expression();
      expect(')');
      return inner;
    }
    if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
      const std::size_t start = pos_;
      while (pos_ < text_.size() &&
             (std::isdigit(static_cast<unsigned char>(text_[pos_])) != 0 || text_[pos_] == '.')) {
        ++pos_;
      }
      return literal(text_.substr(start, pos_ - start));
    }
    fail(kSyntaxError);
  }

  ExpressionPtr expression() {
    ExpressionPtr first = primary();
    if (peek() != '+') {
      return first;
    }
    auto e = std::make_shared<Expression>();
    e->kind = Expression::Kind::Concatenation;
    e->line = first->line;
    e->parts.push_back(first);
    while (peek() == '+') {
      ++pos_;
      e->parts.push_back(primary());
    }
    return e;
  }

  const std::string& text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int nesting_ = 0;
};

}  // namespace

bool parse(const std::string& text, StatementList& statements, ParseError& error) {
  try {
    statements = Parser(text).program();
    return true;
  } catch (const Failure& failure) {
    error.line = failure.line;
    error.message = failure.message;
    return false;
  }
}

}  // namespace vistrel_host::mel
