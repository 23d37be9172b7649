#pragma once

#include <QString>

#include "widgets/buttons/basebutton.h"

class BackdropLabel;
class QLabel;

// One entry of the language list: the language's own name over its English name, the flag on
// the right, a grey line along the bottom.
class LanguageButton : public UnderlineButton {
    Q_OBJECT
public:
    LanguageButton(const QString& name, const QString& picturePath, const QString& caption,
                   const QString& secondLine, QWidget* parent = nullptr);
    ~LanguageButton() override = default;

    QLabel* captionLabel() const { return caption_; }
    QLabel* secondLabel() const { return second_; }
    BackdropLabel* picture() const { return picture_; }

private:
    QLabel* caption_;
    QLabel* second_;
    BackdropLabel* picture_;
};
