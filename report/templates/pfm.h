// The page-template framework: the writers of the constant page templates and fixed drawings.
// Each writer walks its entries of the template manifest (pfm_manifest.h) and writes every
// file as built into the program, each closed before the next is opened; a file that cannot be
// created or written ends the run with a message naming it.
//
// Folder templates/: this framework, the build step that turns the repository's UTF-8 data into
// the program's table (pfm_source, pfm_embed), manifest.txt and data/ (one file per template).
#pragma once

#include "pfm_manifest.h"
#include "rep_tables.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

// Writes the files of one writer of the manifest; fatal when the manifest has no such writer.
// A page that differs by h14_sw takes its file for h14_sw 0 or for any other value.
void pfm_write(std::string_view writer, const Report& r, const std::filesystem::path& dir);
void pfm_write(std::span<const PfmWriter> manifest, std::string_view writer, const Report& r,
               const std::filesystem::path& dir);

// The writer of the installation method's set: base followed by 1 (dasetsu_sw 1, driven), 2
// (2, inner excavation by the road-bridge rules) or 3 (any other value, the fishing-port rules).
std::string pfm_method_set(const Report& r, std::string_view base);

// The switches that choose among the page templates of one name: the installation method's set
// (dasetsu_sw) and the design method's (sekkei_sw). The two files of an h14 page hold the same
// fields.
struct PfmSelect {
    int dasetsu_sw = 0, sekkei_sw = 0;
};
PfmSelect pfm_select(const Report& r);

// The narrowest width of field nn on the text page name (case ignored) that the program writes
// for those switches; 0 when the program writes no such text page or it holds no such field (a
// table cell takes what fills it).
int pfm_text_field_width(const PfmSelect& s, std::string_view page, int nn);

// BLANK00.PFM, then pfm_hat, pfm_yat, pfm_dsa, pfm_blk, pfm_tzn, pfm_gai, pfm_ksho, pfm_kgrk,
// pfm_gtc, pfm_kunei and pfm_kek.
void pfm_all(const Report& r, const std::filesystem::path& dir);
void pfm_hat(const Report& r, const std::filesystem::path& dir);
void pfm_yat(const Report& r, const std::filesystem::path& dir);
void pfm_dsa(const Report& r, const std::filesystem::path& dir);
void pfm_blk(const Report& r, const std::filesystem::path& dir);
void pfm_tzn(const Report& r, const std::filesystem::path& dir);
void pfm_gai(const Report& r, const std::filesystem::path& dir);
void pfm_ksho(const Report& r, const std::filesystem::path& dir);
void pfm_kgrk(const Report& r, const std::filesystem::path& dir);
void pfm_gtc(const Report& r, const std::filesystem::path& dir);
void pfm_kunei(const Report& r, const std::filesystem::path& dir);
void pfm_kek(const Report& r, const std::filesystem::path& dir);

// The common bearing-capacity pages, then the set of the installation method: dasetsu_sw 1
// driven, 2 inner excavation by the road-bridge rules, any other value the fishing-port rules.
void pfm_sij(const Report& r, const std::filesystem::path& dir);
// Likewise for the negative skin friction.
void pfm_sym(const Report& r, const std::filesystem::path& dir);

// Allowable-stress method.
void pfm_kfk(const Report& r, const std::filesystem::path& dir);
void pfm_cwdm(const Report& r, const std::filesystem::path& dir);
// Limit-state method; pfm_gkt ends with pfm_chk.
void pfm_gkt(const Report& r, const std::filesystem::path& dir);
void pfm_chk(const Report& r, const std::filesystem::path& dir);
void pfm_dkg(const Report& r, const std::filesystem::path& dir);
