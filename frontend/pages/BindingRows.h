// Makers of the common kinds of binding row, so that a page's table reads as the list of its
// controls and not as a list of initialisers.
#pragma once

#include "Binding.h"

#include <utility>

namespace qpx::pages::rows {

inline FieldRef f(double& v) { return &v; }
inline FieldRef f(i16& v) { return &v; }

// A number box: shown in its pattern, rewritten on leaving in its leave pattern, stored and
// compared as a number.
inline Binding Number(const char* box, int i, FieldOf field, const char* shown, const char* leave,
                      const char* guide) {
    return {Kind::TextBox, box, {i}, std::move(field), Shown::Pattern, shown, Stored::Number, Compared::Number, {},
            leave, {guide}};
}

// The row of a number box whose 0 has a meaning of its own, named when the box is emptied.
inline Binding ZeroMeans(Binding b, const char* meaning) {
    b.zeroMeans = meaning;
    return b;
}

// The row of a number box held to low .. high (both taken).
inline Binding Bounded(Binding b, double low, double high) {
    b.low = low;
    b.high = high;
    return b;
}

// The row of a text box that the calculation input carries as a name.
inline Binding Word(Binding b) {
    b.word = true;
    return b;
}

// An option group whose buttons (in index order) stand for the codes: each on exactly at its
// code, none for another code; the first button on stores its code, anything else the last.
inline Binding Codes(const char* opt, std::vector<int> index, FieldOf field, std::vector<i16> codes,
                     std::vector<const char*> guide) {
    return {Kind::Options, opt, std::move(index), std::move(field), Shown::OnWhenEq, nullptr, Stored::Code,
            Compared::Code, std::move(codes), nullptr, std::move(guide)};
}

// An option pair for 0 and anything else: the first button on at 0, the second otherwise.
inline Binding ZeroOrElse(const char* opt, int first, int second, FieldOf field, Stored stored,
                          std::vector<const char*> guide) {
    return {Kind::Options, opt, {first, second}, std::move(field), Shown::OnWhen0Else, nullptr, stored,
            Compared::Code, {0, 1}, nullptr, std::move(guide)};
}

// A list showing a code: at position code - 1 (materials) or at the code itself.
inline Binding List(const char* combo, int i, FieldOf field, bool fromOne, const char* guide) {
    return {Kind::ComboBox, combo, {i}, std::move(field), fromOne ? Shown::ItemMinus1 : Shown::Item, nullptr,
            fromOne ? Stored::ItemPlus1 : Stored::Item, Compared::Code, {}, nullptr, {guide}};
}

}  // namespace qpx::pages::rows
