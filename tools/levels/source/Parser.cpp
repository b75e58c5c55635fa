/*
 * Builds the statement tree in two passes. `ReadLines` turns each line that holds more than blanks
 * or a comment into a `Statement` with its indentation, and `Nest` then hangs the deeper lines
 * under the shallower one before them. `LineReader` eats its text from the front and never steps
 * back, so its methods depend on the order in which they are called. Errors leave as `SourceError`
 * with the number of the line.
 */
#include "tools/levels/source/Parser.h"

#include <sstream>

namespace pelto::maker {
namespace {

/// Reads the statement on one line, with the comma-separated children behind its colon.
class LineReader {
public:
    LineReader(std::string_view text, int line) : _rest(text), _line(line) {}

    bool AtEnd() {
        // With only blanks left the search gives `npos`, which the clamp turns into the whole
        // remaining length. The carriage return counts as a blank because `getline` leaves it on
        // lines that end in CRLF.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(" \r"), _rest.size()));
        return _rest.empty() || _rest.front() == '#';
    }

    Statement ReadLine() {
        Statement statement = ReadStatement();
        if (!AtEnd()) {
            statement.Fail("a comma only separates the things listed behind a colon");
        }
        return statement;
    }

private:
    Statement ReadStatement() {
        Statement statement;
        statement.line = _line;
        statement.word = AtEnd() ? "" : ReadWord();
        if (statement.word.empty()) {
            throw SourceError(_line, "a word is missing");
        }
        while (!AtEnd() && _rest.front() != ',' && _rest.front() != ':') {
            ReadTerm(statement);
        }
        if (Skip(':')) {
            do {
                // The recursion gives a comma to the innermost open colon: in `a: b: c, d` both
                // `c` and `d` go under `b`.
                statement.children.push_back(ReadStatement());
            } while (Skip(','));
        }
        return statement;
    }

    void ReadTerm(Statement& statement) {
        using Kind = Statement::Term::Kind;
        if (Skip('"')) {
            statement.terms.push_back({Kind::Quoted, "", ReadQuoted()});
        } else if (Skip('@')) {
            statement.name = ReadWord();
        } else if (const std::string word = ReadWord(); word.find('=') == std::string::npos) {
            statement.terms.push_back({Kind::Bare, "", word});
        } else {
            const size_t equals = word.find('=');
            // Only the first `=` splits, so `a=b=c` has the key `a` and the value `b=c`.
            statement.terms.push_back({Kind::Option, word.substr(0, equals), word.substr(equals + 1)});
        }
    }

    /// A comma with no space after it belongs to the word, as in `between=a,b`.
    std::string ReadWord() {
        const auto endsWord = [this](size_t i) {
            return i >= _rest.size() || _rest[i] == ' ' || _rest[i] == '\r' || _rest[i] == ':';
        };
        size_t length = 0;
        // The comma that ends a word stays in `_rest` for `ReadStatement` to find: `a,b, c` gives
        // `a,b` and leaves `, c`.
        while (!endsWord(length) && !(_rest[length] == ',' && endsWord(length + 1))) {
            ++length;
        }
        std::string word(_rest.substr(0, length));
        _rest.remove_prefix(length);
        return word;
    }

    std::string ReadQuoted() {
        const size_t end = _rest.find('"');
        if (end == std::string_view::npos) {
            throw SourceError(_line, "a closing quote is missing");
        }
        std::string text(_rest.substr(0, end));
        _rest.remove_prefix(end + 1);
        return text;
    }

    bool Skip(char mark) {
        if (AtEnd() || _rest.front() != mark) {
            return false;
        }
        _rest.remove_prefix(1);
        return true;
    }

    std::string_view _rest;
    int _line;
};

struct Line {
    size_t indent;
    Statement statement;
};

std::vector<Line> ReadLines(const std::string& text) {
    std::vector<Line> lines;
    std::istringstream stream(text);
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        ++number;
        if (line.find('\t') != std::string::npos) {
            throw SourceError(number, "use spaces, not tabs");
        }
        // Blank and comment lines are counted but not kept, so their indentation cannot break up a
        // run in `Nest`.
        if (LineReader reader(line, number); !reader.AtEnd()) {
            lines.push_back({line.find_first_not_of(' '), reader.ReadLine()});
        }
    }
    return lines;
}

/// Moves the run of lines that starts at `next`, and all that is indented under them, into `siblings`.
void Nest(std::vector<Line>& lines, size_t& next, std::vector<Statement>& siblings) {
    const size_t indent = lines[next].indent;
    while (next < lines.size() && lines[next].indent == indent) {
        siblings.push_back(std::move(lines[next++].statement));
        if (next < lines.size() && lines[next].indent > indent) {
            // The deeper lines join the children already listed behind the colon. The recursion
            // returns at the first shallower line, which the callers then compare with their own
            // indentation.
            Nest(lines, next, siblings.back().children);
        }
    }
}

}  // namespace

std::vector<Statement> ParseSource(const std::string& text) {
    std::vector<Line> lines = ReadLines(text);
    std::vector<Statement> statements;
    size_t next = 0;
    if (!lines.empty()) {
        Nest(lines, next, statements);
    }
    // Indents of 0, 4 and 2 end up here: the 2 closes the run at 4 but does not continue the one
    // at 0.
    if (next < lines.size()) {
        lines[next].statement.Fail("its indentation matches no line above it");
    }
    return statements;
}

}  // namespace pelto::maker
