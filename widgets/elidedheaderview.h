#pragma once

#include <QHeaderView>
#include <vector>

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
    // title and its cells need. When together they need more than there is, the columns of free
    // texts (widgets/freetext.h) give up width first, cutting their cells, then the titles that can
    // be drawn in a smaller face; a title is never cut and a cell that is no free text keeps its
    // width, so where even that is too wide the table scrolls. Off: the sections are stretched
    // evenly. On in the program's tables; the sections follow new texts, rows and values.
    void setSectionsFitTexts(bool on);
    bool sectionsFitTexts() const { return fitTexts_; }
    // Lays the sections out again for their texts (after new texts), when they fit their texts.
    void fitSections();
    // The least length of the sections shown that keeps their titles whole (and the cells that are
    // no free text): what the table asks for.
    int leastLength() const;
    void setModel(QAbstractItemModel* model) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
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
    // The width the section needs for its title drawn whole, at its own face or at the smallest.
    int titleWidth(int logicalIndex, bool smallest) const;
    // What each section needs and the least it does with; 0 for a hidden one.
    void sectionNeeds(std::vector<int>& needs, std::vector<int>& floors) const;
    // Fits the sections once the model's change has settled.
    void scheduleFit();

    bool fitTexts_ = false;
    bool fitPending_ = false;
    int leastLength_ = 0;
    QMetaObject::Connection modelConnections_[5];
};
