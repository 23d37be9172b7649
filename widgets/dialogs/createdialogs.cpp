/*
 * Lays out a scrolling form under a title bar and gathers the fields' texts in two lists.
 * temp_list_ starts from the rows' defaults and follows committed edits through updateValue();
 * save() copies it to values_, which getValues() returns, and emits affirm(). Until then
 * getValues() is empty. setParaRows() builds the fields itself, while addWidget() takes a caller's
 * widget and actions; both end by showing the dialog.
 */
#include "widgets/dialogs/createdialogs.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/core/log.h"
#include "app/main/controller.h"
#include "widgets/basesecond.h"
#include "widgets/fullscreendialog.h"
#include "widgets/labels/closelabel.h"
#include "widgets/scrollareawidget.h"

namespace {
// The dialog covers this share of the pendant window.
constexpr double kWindowShare = 0.7;

// The products are cut to whole pixels: a 1055 x 605 window gives 738 x 423.
QSize dialogSize() {
    const QWidget* window = Controller::getInstance()->operatorWindow();
    if (window == nullptr) {
        return QSize(705, 500);
    }
    return QSize(static_cast<int>(kWindowShare * window->width()),
                 static_cast<int>(kWindowShare * window->height()));
}
}  // namespace

CreateDialogs::CreateDialogs(const QString& title, QWidget* parent, Action closeFunc)
    : BaseDialog(parent, true),
      mainLayout_(new QVBoxLayout(this)),
      contentLayout_(new QVBoxLayout),
      scrollArea_(new ScrollAreaWidget(this, true, "ScrollArea")),
      closeFunc_(std::move(closeFunc)),
      title_(title) {
    activateWindow();
    setObjectName("backgroundFFF");
    // Closing frees the dialog, so it must be made with new and its values read before it goes.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(dialogSize());
    repaint();
    setLayout(mainLayout_);
    scrollArea_->setContentLayout(contentLayout_, 0, 9, 9, 5);
    mainLayout_->setContentsMargins(0, 0, 0, 40);
    mainLayout_->addWidget(createTitleBar(title_, "CloseLabel", this, [this] {
        // Only the title bar's close runs closeFunc_; the cancel button of setParaRows() goes
        // straight to closeDialog(). Calling an empty std::function would throw, hence the test.
        if (closeFunc_) {
            closeFunc_();
        }
        closeDialog();
    }));
    mainLayout_->addWidget(scrollArea_);
    contentLayout_->setContentsMargins(40, 0, 40, 0);
}

void CreateDialogs::setParaRows(const std::vector<RobotPara>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RobotPara& row = rows[i];
        // The position in the list is the field's index i, by which updateValue() finds the entry,
        // so the list must be empty when the rows are set.
        temp_list_.append(row.defaultValue);
        auto* field = new DynamicWidget_General(static_cast<int>(i), row, this, false);
        field->valueChange(row.defaultValue);
        if (!isManaged(field)) {
            widgets_.push_back(field);
        }
        addParaWidget(field);
    }
    contentLayout_->addStretch();
    if (QHBoxLayout* row = buttonRow(
            this, [this] { closeDialog(); }, [this] { save(); }, false)) {
        mainLayout_->addLayout(row);
    }
    showDialog();
}

void CreateDialogs::addWidget(QWidget* widget, Action cancel, Action confirm, bool confirmStyle) {
    widget->setParent(this);
    addParaWidget(widget);
    if (QHBoxLayout* row = buttonRow(widget, cancel, confirm, confirmStyle)) {
        mainLayout_->addLayout(row);
    }
    showDialog();
}

// Adds the height the viewport cannot show, capped at the window's: a 420 high dialog with a 300
// viewport and 380 of content becomes 500; with 700 of content, 820 is cut to 600 in a 600 high
// window.
void CreateDialogs::growToContent() {
    const QWidget* window = Controller::getInstance()->operatorWindow();
    const int room = window != nullptr ? window->height() : 600;
    mainLayout_->activate();
    scrollArea_->contentFrame()->adjustSize();
    const int hidden = scrollArea_->contentFrame()->sizeHint().height() - scrollArea_->viewport()->height();
    if (hidden <= 0) {
        return;
    }
    resize(width(), std::min(room, height() + hidden));
    FullscreenDialog::placeOnScreen(this);
}

void CreateDialogs::addParaWidget(QWidget* widget) {
    if (auto* field = qobject_cast<DynamicWidget_General*>(widget)) {
        connect(field, &DynamicWidget_General::setValue, this, &CreateDialogs::updateValue);
    }
    contentLayout_->addWidget(widget);
}

bool CreateDialogs::updateValue(int index, QString text) {
    if (index < 0 || index >= temp_list_.size()) {
        return false;
    }
    temp_list_[index] = text;
    return true;
}

void CreateDialogs::save() {
    // Commits every field first, so that its text reaches temp_list_ through updateValue() before
    // the copy below.
    for (DynamicWidget_General* field : widgets_) {
        field->commitControl();
    }
    LOG_DEBUG("[CreateDialogs::save] temp_list_.size = {}", temp_list_.size());
    // Set before the signal, because affirm() handlers read getValues(); the close comes last,
    // because it gives up the dialog.
    values_ = temp_list_;
    emit affirm();
    closeDialog();
}

// The context bounds the connections: once it is destroyed, the clicks no longer run the actions.
// If just one action is empty, both buttons still appear and that one does nothing; if both are
// empty, the row has no buttons.
QHBoxLayout* CreateDialogs::buttonRow(QWidget* context, const Action& cancel, const Action& confirm,
                                      bool confirmStyle) {
    if (context == nullptr) {
        return nullptr;
    }
    auto* row = new QHBoxLayout;
    if (!cancel && !confirm) {
        return row;
    }
    QPushButton* cancelButton = createCancelButton(this, ":/image/svg/dynamicCancel.svg",
                                                   QCoreApplication::translate("QObject", "cancel"));
    if (cancel) {
        connect(cancelButton, &QPushButton::clicked, context, [cancel] { cancel(); });
    }
    QPushButton* useButton =
        createIconButton(this, confirmStyle ? ":/image/svg/dynamicAffirm.svg" : ":/image/svg/code/use.svg",
                         QCoreApplication::translate("QObject", "use"), "dynamicAffirm");
    if (confirmStyle) {
        useButton->setText(QCoreApplication::translate("QObject", "Confirm"));
    }
    if (confirm) {
        connect(useButton, &QPushButton::clicked, context, [confirm] { confirm(); });
    }
    row->addWidget(cancelButton, 0, Qt::AlignCenter);
    row->addWidget(useButton, 0, Qt::AlignCenter);
    return row;
}
