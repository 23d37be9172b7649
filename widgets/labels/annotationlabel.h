#pragma once

#include <QLabel>

// A wrapped note text; pages pass "MyCommonLabelF16" (grey 16 px) as the object name.
class AnnotationLabel : public QLabel {
    Q_OBJECT
public:
    AnnotationLabel(const QString& text, QWidget* parent, const QString& objectName);
    ~AnnotationLabel() override = default;
};
