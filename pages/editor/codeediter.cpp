#include "pages/editor/codeediter.h"

#include <QSignalBlocker>

CodeEditer::CodeEditer(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("CodeEditer"));
}

void CodeEditer::loadCodeText(const QString& text) {
    {
        const QSignalBlocker blocker(this);
        setPlainText(text);
    }
    loadedText_ = text;
    lineCount_ = blockCount();
}
