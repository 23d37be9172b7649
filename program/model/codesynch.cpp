// The least of the synchronisation rule the compile relies on: without code images there is no
// digest to compare, so the project never counts as held by the controller.

#include "program/model/programdatamodel.h"

void ProgramDataModel::updateCodeSynch() {}
