// Design cases for the tests and for the files the build ships: the template project and the
// calculation input fixtures that the engine and the check-list tests read.
#pragma once

#include "ProjectData.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace qpx_test_models {

// Fills a corrosion table with (upper level m, rate mm/year) ranges from the top down.
void set_corrosion(qpx::CorrosionTableRec& ct, std::initializer_list<std::pair<double, double>> ranges);

// The template "NEWFILE.QZ2": a port breakwater checked by allowable stress, Goda waves at the
// three studied tide levels, a four-point superstructure, two soil layers per pile side.
qpx::ProjectData TemplateProject();

struct NamedModel {
    std::string name;       // folder of tests/data holding its TZN_WIN.CAL
    qpx::ProjectData model;
};

// The calculation input fixtures: port and fishing-port standards, Goda and Kuroda/Hiroi,
// allowable stress and limit state, with and without seismic cases, each driving method.
std::vector<NamedModel> CalcFixtures();

// The current-layout file from which the older-version fixtures of tests/data/versions are made:
// values that show every step of the format's history when read back.
qpx::ProjectData MigrationBase();

}  // namespace qpx_test_models
