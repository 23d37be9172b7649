#pragma once

#include <QPlainTextEdit>
#include <QString>

// The program editor's text of one module file. Grows into the full editor; for now it knows
// its file, takes a text without reporting an edit and tells whether the text was changed since.
class CodeEditer : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CodeEditer(QWidget* parent = nullptr);

    QString filePath() const { return filePath_; }
    void setFilePath(const QString& path) { filePath_ = path; }
    // Replaces the text without edit signals, keeps a copy for change detection and refreshes
    // the line numbers.
    void loadCodeText(const QString& text);
    bool isTextChanged() const { return toPlainText() != loadedText_; }
    int lineCount() const { return lineCount_; }

private:
    QString filePath_;
    QString loadedText_;
    int lineCount_ = 0;
};
