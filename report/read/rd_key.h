// The head line of a case that several result blocks share: name, level, kind, side, uplift.
#pragma once

#include "rep_tables.h"
#include "result_in.h"

// The head line of a case that the file (or an earlier file) already named in want: each of its
// fields (the uplift only when uplift_too) that differs from want's is refused at its line,
// "値[...]が<case>の<field>と違います", case in UTF-8 naming where want came from. The report's
// pages take a case by one of its head lines and the result window's notes by another, so the
// lines of one case must name the same case, or a page and a note could speak of two.
CaseKey rd_key(ResultIn& f, const CaseKey& want, bool uplift_too, const std::string& case_words);

// What the gaibu block writes of the two piles' steels and changes (front, then rear). The reader
// of the structure builds each pile's record (CwallTables::pile) from these and the pile's own
// line; nothing else reads them.
struct GaibuPiles {
    int steel1[2] = {};   // steel code from the head (1 or 2, steel_grade)
    int steel2[2] = {};   // steel code below the change, as typed (also for a pile without one)
    int change[2] = {};   // 1: the pile changes its wall thickness, 0: it does not
};

// The gaibu block that CWALL.SIK, KUIHAN.SIK and CWALL2.SIK open with, read into c and piles.
void rd_gaibu(ResultIn& f, CwallTables& c, GaibuPiles& piles);

// The same block at the top of KUIHAN.SIK and CWALL2.SIK: the engine writes the one block into
// all three files and the report takes it from CWALL.SIK, so here it is read and checked as there
// (into a scratch record) and dropped.
void skip_gaibu(ResultIn& f);
