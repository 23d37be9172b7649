#pragma once

#include <QHeaderView>

#include "widgets/textfit.h"

// A table header whose one-line section titles, too wide for their section in the header's face,
// are drawn in a smaller face down to the floor of widgets/textfit.h, so that a narrow column's
// title is read whole instead of being clipped at both ends.
class FittedHeaderView : public QHeaderView {
    Q_OBJECT
public:
    explicit FittedHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);

    // How the title of a section is drawn at the section's present size.
    TextFit sectionFit(int logicalIndex) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    TextFit fitTitle(int logicalIndex, int width) const;
};
