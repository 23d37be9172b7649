/*
 * Hands the base its name with three empty strings and shows the texts and the picture in child
 * widgets of its own, placed by a grid.
 */
#include "widgets/buttons/languagebutton.h"

#include <QGridLayout>
#include <QLabel>

#include "widgets/labels/backdroplabel.h"

LanguageButton::LanguageButton(const QString& name, const QString& picturePath, const QString& caption,
                               const QString& secondLine, QWidget* parent)
    : UnderlineButton(name, QString(), QString(), QString(), parent),
      caption_(new QLabel(caption, this)),
      second_(new QLabel(secondLine, this)),
      picture_(new BackdropLabel(picturePath, 64, 48, this)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 10, 10, 10);
    // The two lines share the button's height: the second keeps its glyphs whole.
    grid->setVerticalSpacing(0);
    caption_->setObjectName("Font22");
    second_->setObjectName("ColorA5");
    grid->addWidget(caption_, 0, 0);
    grid->addWidget(second_, 1, 0);
    // One row by two columns: the picture stands beside the caption in row 0, and the second line
    // has row 1 to itself.
    grid->addWidget(picture_, 0, 1, 1, 2, Qt::AlignRight | Qt::AlignVCenter);
}
