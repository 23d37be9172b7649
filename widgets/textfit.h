#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QStyleOptionButton;
class QWidget;

// How a one-line text is drawn in a room narrower than the text in the widget's own face: in the
// largest smaller face that holds it, in whole pixels down to kSmallestFacePixels, and cut with
// "…" only when even that face is too wide. The smaller face is the widget's face drawn at a scale, so a
// style sheet that sets the face keeps its family, weight and colour.
//
// 12 px is the floor: it is the smallest face the pendant's style sheet already uses (for notes),
// and the smallest at which a Chinese character still keeps its strokes apart (the classic bitmap
// faces of Chinese stop there). On the pendant's screen it is still some 2.5 mm high, readable at
// arm's length; below it an operator has to lean in, and a cut text with its tool tip serves better.
constexpr int kSmallestFacePixels = 12;

struct TextFit {
    // What is drawn: the whole text, or its start with "…".
    QString text;
    // Of the widget's face: 1 when the text fits as it is.
    qreal scale = 1.0;
    // The face's pixel size the text is drawn at.
    int pixels = 0;

    bool shrunk() const { return scale < 1.0; }
};

// The pixel size of a face, whether it was set in pixels or in points.
int facePixels(const QFont& font);
// The width of a text in the face drawn at the scale.
qreal scaledAdvance(const QFont& font, const QString& text, qreal scale);
// The largest face down to the floor in which the text fits the room, or the floor face with the
// text cut to the room. A face already at or below the floor is never shrunk.
TextFit fitText(const QString& text, const QFont& font, qreal room);

// The widest text a caption needs measured: the pendant's screen, 1053 px wide, shows no more.
constexpr int kScreenWidthPixels = 1053;

// The width a text takes whole at the smallest face the fit may draw it in (its own face where
// that is smaller): the shortest form in which a caption still reads whole. Measured over no more
// characters than the screen can show, and never wider than the screen.
int floorWidth(const QString& text, const QFont& font);

// The rectangle that, drawn at the scale, covers rect.
QRect unscaledRect(const QRect& rect, qreal scale);
// Draws a push button with its fitted text: the style draws the button and, at a smaller face, its
// picture and text at the scale, so the picture keeps its size and the style its text alignment.
void paintFittedButton(QWidget* button, const QStyleOptionButton& option, const TextFit& fit);
