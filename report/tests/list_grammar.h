// A check of the grammar of a section list (*.PDT) as the outside report viewer reads it, for
// every list a test lets the report generator write.
#pragma once

#include <string>

// Empty when the bytes are a well-formed list, otherwise what is wrong and on which line:
//  - every line ends with CR LF;
//  - line 1 is the chapter title (not empty, no directive);
//  - line 2 is the date line: six "%4d" fields, eight blanks and the report title (at most 63
//    bytes, not ending inside a double-byte character);
//  - then only known directives ("$M0".."$M3", "$N0"/"$N1"/"$N3" with their text; "$0"/"$1" and
//    two blanks with a page name, optionally followed by blanks and a drawing name; "$0"/"$1" and
//    18 blanks with a drawing name; "$R  " with a count; "$H  " with or without a page name)
//    and field lines ("nn  value" or " n  value"), each field line after a page line;
//  - "$E" is the last line, and only there.
std::string list_grammar_error(const std::string& bytes);
