// A result file of the engine being read data line by data line, field by field.
//
// The engine writes every file the report reads, so a file that ends early (also part way through
// a line: the engine ends every line), a line that lacks a field or a count outside what a table
// can hold means the file is not the one this report was made for: each is fatal with a message
// naming the file and the line, never read as zeros.
#pragma once

#include "files.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// Runs alloc, which sizes the report table named table; when memory runs out the run ends with
// "メモリー(table)を確保できません。".
void alloc_table(const char* table, const std::function<void()>& alloc);

class ResultIn {
public:
    // Opens name in dir; when it is missing the run ends with missing_utf8 (its "%s" is the name).
    ResultIn(const std::filesystem::path& dir, std::string_view name, const char* missing_utf8);
    // Opens name with the usual message "報告書作成用ファイル(name)が見つかりません。".
    ResultIn(const std::filesystem::path& dir, std::string_view name);

    void next();                  // the next data line; fatal at the end of the file
    void skip_lines(int n);       // n data lines read and dropped
    const std::string& whole() const { return whole_; }   // the current data line as it stands
    bool starts_blank() const { return !whole_.empty() && whole_[0] == ' '; }

    std::string s();              // the next field as text
    int i();                      // the next field as a whole number
    double d();                   // the next field as a real
    double opt_d();               // a field the line may leave out: 0 when it does
    std::string opt_s();          // a text the line may leave out: empty when it does
    void skip(int n = 1);         // fields read and dropped
    // A whole number that sizes a table: fatal when it lies outside 0..max.
    int count(int max, const char* what);

    [[noreturn]] void fail(const char* utf8_format, ...) __attribute__((format(printf, 2, 3)));

private:
    std::string tok_or_fail();
    LineReader file_;
    std::string name_, line_, whole_, tok_;
};
