#pragma once

#include <QString>
#include <vector>

#include "params/robotpara.h"

// The rows of a table as its text file in data/ writes them: untranslated, ids from 0. Each file
// holds the lines of one table exactly as they were written down; this reader is the tests' own.
std::vector<RobotPara> fixtureRows(const QString& table);
