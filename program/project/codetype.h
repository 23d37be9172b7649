#pragma once

#include <QMetaType>

// Level of a code-tree node; CodeType_All only as a search argument.
enum CodeType : int {
    CodeType_Project = 0,
    CodeType_Thread = 1,
    CodeType_Module = 2,
    CodeType_Function = 3,
    CodeType_All = 4,
};

// Kind of a change of the code tree, as announced by the program-data model.
enum CodeOperation : int {
    CodeOperation_Delete = 1,
    CodeOperation_Add = 2,
    CodeOperation_Cover = 3,  // a copied project replaced one of the same name
    CodeOperation_Rename = 4,
};

Q_DECLARE_METATYPE(CodeType)
Q_DECLARE_METATYPE(CodeOperation)
