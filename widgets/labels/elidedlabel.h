#pragma once

#include <QLabel>
#include <QString>

// A one-line label that never cuts its text mid-glyph: a text wider than the label is drawn in a
// smaller face (down to the floor of widgets/textfit.h), and only where even that is too wide cut
// with "…", the whole text then being the label's tool tip, read by a press and hold. It does not
// ask for the width of its whole text, so a long text never widens the page that holds it.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    enum Kind {
        // A name, caption, unit or value the operator reads to tell controls apart: the label asks
        // for the width its text needs at the smallest face, so a layout never cuts it.
        Caption,
        // A long free text (a message, a comment): it may be cut to any width.
        FreeText,
    };

    explicit ElidedLabel(const QString& text = QString(), QWidget* parent = nullptr, Kind kind = Caption);

    Kind kind() const { return kind_; }
    void setKind(Kind kind);

    // Hides QLabel::setText: the label keeps the whole text and shows what fits.
    void setText(const QString& text);
    QString fullText() const { return full_; }
    // Whether the text shown is cut.
    bool isElided() const { return QLabel::text() != full_; }
    // Of the label's face, the text is drawn at: below 1 when it is drawn smaller to fit.
    qreal shownScale() const { return scale_; }
    // The text and the tool tip again for the width the label has now.
    void refresh();

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    QString full_;
    // What this label last showed of the whole text.
    QString shown_;
    bool ownTip_ = false;
    qreal scale_ = 1.0;
};
