// The page templates and fixed drawings built into the program: per template writer its files
// in the order it writes them, each as the cp932 bytes it becomes (see pfm_source.h for how the
// repository keeps them). The table is generated at build time from templates/manifest.txt.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

struct PfmPage {
    std::string_view name;
    std::string_view bytes;       // the file; for an h14 page the one for h14_sw 0
    std::string_view bytes_h14;   // an h14 page: the file for any other h14_sw
    std::string_view attrs;       // the manifest's attributes (fields and flags)
    bool h14;
};

struct PfmWriter {
    std::string_view name;        // pfm_hat, pfm_sij1, ...
    std::string_view chapter;     // the section writer that names its pages
    std::string_view when;        // the switch value that selects it ("" every time)
    std::span<const PfmPage> pages;
};

std::span<const PfmWriter> pfm_manifest();
