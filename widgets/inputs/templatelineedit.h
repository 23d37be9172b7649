#pragma once

#include <QString>
#include <QStringList>
#include <cmath>
#include <limits>
#include <type_traits>

#include "app/core/log.h"
#include "widgets/inputs/dynamiclineedit.h"
#include "widgets/inputs/mylineedit.h"

// The line edit of one integer or bool element type T: an entry is read as a number, cut toward
// zero, tested against the limits before it is converted to T, and shown in plain decimal.
template <typename T>
class TemplateLineEdit : public DynamicLineEdit {
    static_assert(std::is_integral<T>::value, "integer and bool element types only");

public:
    explicit TemplateLineEdit(QWidget* parent = nullptr) : DynamicLineEdit(parent) {}

    void reset() override {
        lineEdit_->setText(toText(value_));
        editingDynamic();
    }

    void editingDynamic() override {
        const QString typed = lineEdit_->text();
        const double n = numberOf(typed);
        if (!typed.isEmpty() && fits(n) && value_min_ <= fromNumber(n) && fromNumber(n) <= value_max_) {
            lineEdit_->setText(toText(fromNumber(n)));
            DynamicLineEdit::editingDynamic();
            return;
        }
        LOG_WARN(
            "[TemplateLineEdit<T>::editingDynamic] The data modification exceeds the upper limit;t_value = "
            "{}; "
            "value_max_ = {},value_min_ = {}",
            n, value_max_, value_min_);
        lineEdit_->setText(lastText_);
    }

    void setValue(const QString& text) override { value_ = textToValue(text); }

    void setRange(const QStringList& list) override {
        if (list.size() > 0 && !list.at(0).isEmpty()) {
            value_min_ = textToValue(list.at(0));
        }
        if (list.size() > 1 && !list.at(1).isEmpty()) {
            value_max_ = textToValue(list.at(1));
        }
        if (list.size() > 2 && !list.at(2).isEmpty()) {
            value_ = textToValue(list.at(2));
        }
        lastText_ = toText(value_);
    }

    void setMin(const QString& text) override {
        if (!text.isEmpty()) {
            value_min_ = textToValue(text);
        }
    }

    void setMax(const QString& text) override {
        if (!text.isEmpty()) {
            value_max_ = textToValue(text);
        }
    }

    // A number outside T is held at T's nearest limit.
    T textToValue(const QString& text) const {
        const double n = numberOf(text);
        if (std::isnan(n)) {
            return T{};
        }
        if (!fits(n)) {
            return n < 0 ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
        }
        return fromNumber(n);
    }

    T minimum() const { return value_min_; }
    T maximum() const { return value_max_; }
    T value() const { return value_; }

private:
    // The text as a number cut toward zero (bool: 1 for any number but 0); a text that is no
    // number stands for the last accepted text, or 0.
    double numberOf(const QString& text) const {
        bool ok = false;
        const double number = text.toDouble(&ok);
        if (ok) {
            if constexpr (std::is_same<T, bool>::value) {
                return number != 0.0 ? 1.0 : 0.0;
            }
            return std::trunc(number);
        }
        return text != lastText_ ? numberOf(lastText_) : 0.0;
    }

    // Whether a cut number lies within T, so that converting it is defined.
    static bool fits(double n) {
        if (!std::isfinite(n)) {
            return false;
        }
        if constexpr (std::is_same<T, bool>::value) {
            return n == 0.0 || n == 1.0;
        }
        const double low = static_cast<double>(std::numeric_limits<T>::lowest());
        const double end = std::ldexp(1.0, std::numeric_limits<T>::digits);
        return n >= low && n < end;
    }

    static T fromNumber(double n) { return static_cast<T>(n); }

    static QString toText(T value) {
        if constexpr (std::is_same<T, bool>::value) {
            return value ? QStringLiteral("1") : QStringLiteral("0");
        }
        return QString::number(value);
    }

    T value_min_ = std::numeric_limits<T>::lowest();
    T value_max_ = std::numeric_limits<T>::max();
    T value_ = T{};
};
