#pragma once

#include <QString>
#include <QWidget>

#include "app/core/qobjecttr.h"
#include "widgets/labels/annotationlabel.h"

// What the calibration pages show alike.
namespace calibrationparts {

// The decimals of a calibration's error grid.
constexpr int kErrorScale = 5;

// A wrapped note under a calibration step, its text translated.
inline AnnotationLabel* note(const char* text, QWidget* parent) {
    auto* label = new AnnotationLabel(qtr(text), parent, QStringLiteral("MyCommonLabelF16"));
    label->setWordWrap(true);
    return label;
}

}  // namespace calibrationparts
