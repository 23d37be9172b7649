#include "widgets/dialogs/inputdialog.h"

#include <QEventLoop>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "keyboard/ikeyboardfactory.h"
#include "widgets/inputs/generallineedit.h"

InputDialog::InputDialog(QWidget* parent, bool withTitle) : BaseDialog(parent, true) {
    if (withTitle) {
        setWindowTitle("MURAK ROBOT");
        setWindowIcon(QIcon(":/image/svg/main/MRlogo.svg"));
        setWindowFlags(Qt::Window);
        setAttribute(Qt::WA_DeleteOnClose);
    }
}

QString InputDialog::getText(const QString& prompt, bool* accepted, const QString& text,
                             const QString& firstText, const QString& secondText) {
    auto* layout = new QVBoxLayout(this);
    // The text goes out as typed: the asker's own check refuses a name it cannot take and says why,
    // where a field that put the default back would have the asker make what was not typed.
    auto* field = new GeneralLineEdit(this, true);
    field->setDynamicValue(text);
    text_ = text;
    accepted_ = false;
    connect(field, &BaseLineEdit::textChanged, this, [this](const QString& now) { text_ = now; });
    layout->addWidget(new QLabel(prompt, this));
    layout->addWidget(field);
    firstButton_ = new QPushButton(firstText, this);
    secondButton_ = new QPushButton(secondText, this);
    connect(firstButton_, &QPushButton::clicked, this, [this] { buttonClicked(firstButton_); });
    connect(secondButton_, &QPushButton::clicked, this, [this] { buttonClicked(secondButton_); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(firstButton_, 0, Qt::AlignCenter);
    buttons->addWidget(secondButton_, 0, Qt::AlignCenter);
    layout->addLayout(buttons);
    // The keyboard that edits the name leaves the buttons that end the input in sight.
    Murak::IKeyboardFactory::keepInSight(field, {firstButton_, secondButton_});

    // The loop and the answer live here, not in the dialog: a dialog that deletes itself on close
    // may be gone before the loop returns. Connected before the show, which may already serve
    // events.
    QEventLoop loop;
    QString answer = text_;
    bool answered = false;
    bool over = false;
    connect(this, &QDialog::finished, &loop, [&] {
        answer = text_;
        answered = accepted_;
        over = true;
        loop.quit();
    });
    connect(field, &BaseLineEdit::textChanged, &loop, [&](const QString& now) { answer = now; });
    connect(this, &QObject::destroyed, &loop, [&] {
        over = true;
        loop.quit();
    });
    showDialog();
    if (!over) {
        loop.exec();
    }
    if (accepted != nullptr) {
        *accepted = answered;
    }
    return answer;
}

void InputDialog::buttonClicked(QPushButton* button) {
    accepted_ = button == secondButton_;
    closeDialog();
}
