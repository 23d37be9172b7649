// The expression editor types a constant as the program model does, so that the type the page
// shows for an element is the one the checker holds it to.

#include <QTextCursor>

#include "fixture.h"
#include "pages/editor/expreditor.h"
#include "program/model/programdatamodel.h"

namespace {

class ConstantTypingTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        editor_ = new ExprEditor(window());
        editor_->resize(600, 40);
        editor_->setDefaultType("Points");
    }

    // The type the editor gives the element under the cursor at `column` of `line`.
    QString editorType(const QString& line, int column) {
        editor_->setExprText(line, "Int");
        QTextCursor cursor = editor_->textCursor();
        cursor.setPosition(column);
        editor_->setTextCursor(cursor);
        int first = 0;
        int last = 0;
        QString type;
        editor_->findBlockAtCursor(first, last, type);
        return type;
    }

    ExprEditor* editor_ = nullptr;
};

TEST_F(ConstantTypingTest, TheEditorAndTheModelTypeAConstantAlike) {
    const struct {
        const char* text;
        const char* type;
    } cases[] = {
        {"3000000000", "Float"},  // beyond the controller's 32-bit Int
        {"2147483647", "Int"},    {"2147483648", "Float"}, {"-2147483648", "Int"},
        {"-2147483649", "Float"}, {"+12", "Int"},          {"99999999999999999999999", "Float"},
        {"1.5", "Float"},         {"1.", "Float"},         {".5", "Float"},
        {"1e5", "Float"},         {"\u0663", ""},  // an Arabic-Indic three is no digit of the robot language
        {"\u0663.5", ""},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        const QString model = ProgramDataModel::getInstance()->getVarType(text, false, true);
        EXPECT_EQ(model, QString::fromUtf8(c.type));
        // Before an operator, where the number is one element of its own.
        EXPECT_EQ(editorType(text + " + a", 1), model);
    }
}

}  // namespace
