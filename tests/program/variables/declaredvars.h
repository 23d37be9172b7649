#pragma once

#include "varfixture.h"

// A fresh model over the factory files with a few variables declared through the model's own
// file-and-table write:
//   P1 a plain point, P2 three points (Dim 3), A an Int array 3 x 4, i an Int, f a Float,
//   S a Speed.
class DeclaredVarsTest : public FreshModelFixture {
protected:
    void SetUp() override {
        FreshModelFixture::SetUp();
        const QStringList plain = {"0", "0", "0"};
        declare("Points", "P1", plain, elements({point(100)}));
        declare("Points", "P2", {"3", "0", "0"}, elements({point(1), point(2), point(3)}));
        QVariantList zeros;
        for (int i = 0; i < 12; ++i) {
            zeros << QVariant(QStringList{"0"});
        }
        declare("Int", "A", {"3", "4", "0"}, zeros);
        declare("Int", "i", plain, elements({{"2"}}));
        declare("Float", "f", plain, elements({{"1.5"}}));
        declare("Speed", "S", plain, elements({{"5", "1", "10", "30", "30", "30", "30"}}));
    }

    void declare(const QString& type, const QString& name, const QStringList& dims, const QVariant& value) {
        ASSERT_TRUE(
            model_->jsonFileInsertVariable(type, name, 1, dims, value, model_->varTypeEntry(type).file))
            << name.toStdString();
    }
    // The 18 texts of a point: x first, the external axes 7 each.
    // clang-format off
    static QStringList point(int x) {
        return {QString::number(x), "0", "50", "0", "0", "90", "0", "0", "0", "0", "0", "1", "2",
                "7", "7", "7", "7", "7"};
    }
    // clang-format on
};
