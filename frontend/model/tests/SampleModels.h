// Design cases for the tests and for the files the build ships: the template project and the
// calculation input fixtures that the engine and the check-list tests read.
#pragma once

#include "ProjectData.h"

#include <string>
#include <vector>

namespace qpx_test_models {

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
