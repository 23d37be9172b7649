/*
 * Passes the text to QLabel, sets the object name and enables wrapping.
 */
#include "widgets/labels/annotationlabel.h"

AnnotationLabel::AnnotationLabel(const QString& text, QWidget* parent, const QString& objectName)
    : QLabel(text, parent) {
    setObjectName(objectName);
    setWordWrap(true);
}
