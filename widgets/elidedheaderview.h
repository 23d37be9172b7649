#pragma once

#include <QHeaderView>

#include "widgets/textfit.h"

// The header of the program's tables: a one-line title too wide for its section is drawn in a
// smaller face, down to the floor of widgets/textfit.h (horizontal headers); a text still wider
// than the section is cut with "…", and a rest of the pointer over it shows the whole text. A
// section that fits shows no tip, and a tip the model gives a section is shown as it stands.
class ElidedHeaderView : public QHeaderView {
    Q_OBJECT
public:
    ElidedHeaderView(Qt::Orientation orientation, QWidget* parent);

    // Whether the section paints its text cut at the width it has now.
    bool isSectionElided(int logicalIndex) const;
    // The scale of the header's face the section's title is drawn at: 1 when it fits as it is.
    qreal sectionScale(int logicalIndex) const;
    // Sections that share the header's length as stretched ones do, but each first takes what its
    // text and its cells need; when together they need more than there is, the widest gives up
    // what is missing and cuts its text. Off: the sections are stretched evenly.
    void setSectionsFitTexts(bool on);
    bool sectionsFitTexts() const { return fitTexts_; }
    // Lays the sections out again for their texts (after new texts), when they fit their texts.
    void fitSections();

protected:
    bool viewportEvent(QEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void resizeEvent(QResizeEvent* event) override;
    // What the section needs for its text: QHeaderView cuts a text that leaves less than the
    // header margin on each side of it, so a section sized to its contents keeps that room.
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    // The room QHeaderView leaves a section's text, and a one-line title fitted into it.
    int labelRoom(int logicalIndex, const QRect& rect) const;
    TextFit fitTitle(int logicalIndex, const QString& text) const;

    bool fitTexts_ = false;
};
