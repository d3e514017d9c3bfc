// An engineer's recomputation of a report page from the numbers it prints: every formula chain
// "... = expression = result" is evaluated and every printed relation "a ≦ b" is weighed, each
// number of a value field standing for any value within half its last printed digit (interval
// arithmetic), the formula's own constants exact. Independent of the code that prints the pages:
// it reads the text only.
//
// What it reads: numbers, + - x × * / ・ ÷, raised powers (² and fractions such as 1/3), √, π,
// parentheses, cos (of degrees), cosh, sinh, tanh and coth, and the page's own symbols ("Ap" where
// the page prints "Ap = ... = 1.760"); a fraction over three lines (numerator, bar, denominator),
// and one within a numerator or denominator (five lines);
// a chain that goes on over lines that begin with "="; a relation down a table column. A line
// the oracle cannot read whole is not guessed at: it is skipped by a named rule, and counted:
//  - a symbol whose value the page does not print ("qd = 300 / 5 x N x ... = 4800.0");
//  - a formula in symbols with constants and no printed result on its line ("pn = 0.5・ρo・g・HD");
//  - a fraction nested deeper than five lines, or a bar without a numerator or denominator;
//  - an expression it does not read (min{...}, a brace over lines, a sum written over lines);
//  - a chain that ends without a printed result; a divisor or root that its digits allow to be 0;
//  - a relation between symbols ("σ ≦ σa"), or down a table column without a lone number;
//  - a line within a bracket that the page's drawing draws without its pair.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace page_oracle {

// One grid character of a page line: its text (UTF-8) and whether a value field printed it.
struct Glyph {
    std::string text;
    bool field = false;     // printed from a value field (else the template's own text)
    bool raised = false;    // superscript
    bool lowered = false;   // subscript
    int cols = 1;           // grid columns: 2 for a double-byte character; 0 for the US (0x1F)
                            // that joins the cells of a table row
};
using Line = std::vector<Glyph>;

// A glyph that begins a line which a bracket of the page's drawing spans: the bracket (and the
// power after it) is not in the text, so the line's formulas are not recomputed.
inline const std::string kDrawnMark = "\x1e";

// The line as it reads ("³" for a raised 3).
std::string text_of(const Line& line);

// A closed interval of real numbers.
struct Interval {
    double lo = 0, hi = 0;
};

// What the oracle made of a page.
struct Finding {
    int line = 0;              // 0-based line (or table row) of the page
    std::string what;          // the check that fails: printed against recomputed
};

struct Tally {
    int formulas = 0;                      // formula chains recomputed
    int relations = 0;                     // printed relations weighed
    std::map<std::string, int> skipped;    // rule -> lines (or chains) skipped by it
    void add(const Tally& t);
};

// Symbols the page defines ("Ap = ... = 1.760" or "Ap = 1.760"), each with its printed value;
// a symbol printed with two different values is left out.
using Symbols = std::map<std::string, Interval>;

// A printed relation with the verdict after it (OK, or OUT / NG).
struct Verdict {
    int line = 0;
    int rel = 0;          // ≦ < ≧ >
    bool pass = false;
    std::string text;     // "1.000 ≦ 1.000 OK"
};

// The checks of a page's lines, with its own symbols. skipped, when given, gets the rule of each
// chain or relation left out, at its line; verdicts each relation with a verdict after it.
std::vector<Finding> check_page(const std::vector<Line>& lines, Tally& tally, std::vector<Finding>* skipped = nullptr,
                                std::vector<Verdict>* verdicts = nullptr);

// Whether the verdicts one line of a template prints (in all its cases) agree with its relations:
// a check passes on one side of its limit, and the relation printed with a pass is that side,
// the one printed with a failure the other side ("≦" with OK and ">" with OUT, or "≧" and "<",
// ...). A relation alone cannot say which side passes: a check may require a value to exceed
// its limit. "" when they agree, else what disagrees.
std::string verdicts_disagree(const std::vector<Verdict>& v);

// A line from UTF-8 text in which the characters between "{" and "}" stand for a value field's
// (for the oracle's own tests; "²" reads as a raised 2, "¦" joins the cells of a table row).
Line line_of(const std::string& marked);

}  // namespace page_oracle
