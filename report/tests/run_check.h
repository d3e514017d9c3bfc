// The check of a finished report run: what its section lists name stands in the folder, and
// what they write fits the pages. Every chapter's tests run it over their fixture runs.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A field that a section writer fills on a page whose template lacks it (the line fills
// nothing); writer names the section writer that writes it, so the entry can be traced.
struct AllowedField {
    std::string page;   // "CW_KORK09.PFM"
    int field;
    std::string writer;
};

// The problems found in the run folder dir; empty when it passes:
//  - every page, overlay drawing, stand-alone drawing and head page that a list (*.PDT) names
//    exists;
//  - every field line fills a field that its page holds, apart from the allowed fields;
//  - every value written into a field of a text page fits the field's narrowest occurrence
//    (markup codes take no columns); field 03 of KU_NEI4 and KU_TUGI, whose narrow occurrence is
//    meant to cut, is left out. In a table cell the value fills the cell, so no width applies.
std::vector<std::string> check_run(const std::filesystem::path& dir, const std::vector<AllowedField>& allowed = {});

// Fields a section writer fills on a page that lacks them; each chapter's own tests pin them.
std::vector<AllowedField> unfilled_by_design();
