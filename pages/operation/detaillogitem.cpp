/*
 * Shows one event log entry in full: a title row, a scrolling part with cause and solution, and a
 * bottom row for stepping through the log. The owner fills it through updateData and reports the
 * place in the list by emitting updateBelow. The step buttons do not load anything themselves;
 * they emit belowclicked, and the owner has to answer with new data and a new position. The five
 * text labels are held in a fixed order that the layout code and updateData both rely on.
 */
#include "pages/operation/detaillogitem.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/core/log.h"
#include "pages/operation/eventlogmian.h"
#include "widgets/basesecond.h"
#include "widgets/embeddedicon.h"
#include "widgets/scrollareawidget.h"

DetailLogItem::DetailLogItem(QStackedWidget* parent)
    : BaseEventLog(0, QStringLiteral("0"), parent),
      stack_(parent),
      layout_(new QVBoxLayout(this)),
      moduleName_(QCoreApplication::translate("QObject", "entire")) {
    // The labels are made before the layout because the code below fetches them by managedAt;
    // their order here is the order of the texts in updateData.
    for (int i = 0; i < 5; ++i) {
        auto* label = new QLabel(this);
        widgets_.push_back(label);
    }
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);

    auto* title = new QWidget(this);
    auto* grid = new QGridLayout(title);
    grid->setContentsMargins(0, 10, 20, 10);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(5);
    back_ = new QPushButton(embeddedIcon(QStringLiteral(":/image/svg/leftarrow.svg")), tr("Back"), title);
    back_->setIconSize(QSize(24, 24));
    back_->setFixedSize(94, 48);
    back_->setObjectName(QStringLiteral("MyCommonBotton"));
    connect(back_, &QPushButton::clicked, this, &DetailLogItem::backclicked);
    // Back, level icon, info and close each span both grid rows, while the code stands above the
    // time in column 3.
    grid->addWidget(back_, 0, 0, 2, 1);
    levelButton_ = createIconButton(title, levelIconPath(level_), 24, 24);
    grid->addWidget(levelButton_, 0, 1, 2, 1);
    QLabel* info = managedAt(InfoLabel);
    info->setWordWrap(true);
    info->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    info->setObjectName(QStringLiteral("MyCommonLabel"));
    grid->addWidget(info, 0, 2, 2, 1);
    QLabel* code = managedAt(CodeLabel);
    code->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    code->setObjectName(QStringLiteral("MyCommonLabel"));
    grid->addWidget(code, 0, 3);
    QLabel* time = managedAt(TimeLabel);
    time->setObjectName(QStringLiteral("MyCommonLabelF18"));
    grid->addWidget(time, 1, 3);
    close_ = createIconButton(title, QStringLiteral(":/image/svg/reject.svg"), 44, 34);
    close_->setObjectName(QStringLiteral("MyCommonBotton"));
    // Closing is announced through the surrounding EventLogMian's own signal; in any other kind of
    // stack the click does nothing.
    connect(close_, &QPushButton::clicked, this, [this] {
        if (auto* main = qobject_cast<EventLogMian*>(stack_)) {
            emit main->widgetcolse(false);
        }
    });
    grid->addWidget(close_, 0, 4, 2, 1);

    scrollArea_ = new ScrollAreaWidget(this, true, QStringLiteral("ScrollAreaFFF"));
    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setSpacing(5);
    contentLayout->addWidget(createTitleLabel(tr("possible cause:"), content));
    QLabel* cause = managedAt(CauseLabel);
    cause->setWordWrap(true);
    contentLayout->addWidget(cause);
    contentLayout->addSpacing(40);
    contentLayout->addWidget(createTitleLabel(tr("solution:"), content));
    QLabel* remedy = managedAt(RemedyLabel);
    remedy->setWordWrap(true);
    contentLayout->addWidget(remedy);
    auto* scrollLayout = new QVBoxLayout;
    scrollLayout->addWidget(content);
    // Takes up the spare height, so a short cause and solution stay at the top.
    scrollLayout->addStretch();
    scrollArea_->setContentLayout(scrollLayout, 0, 80, 80, 20);
    // Set after setContentLayout so that these margins are the ones that hold: 80 left and right,
    // 20 above and below.
    scrollLayout->setContentsMargins(80, 20, 80, 20);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("ContentWidget"));
    bottom->setAttribute(Qt::WA_StyledBackground);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(20, 10, 20, 10);
    bottomLayout->setSpacing(10);
    bottomLayout->addStretch();
    positionLabel_ = new QLabel(moduleName_, bottom);
    positionLabel_->setObjectName(QStringLiteral("MyCommonLabel"));
    bottomLayout->addWidget(positionLabel_);
    last_ = new QPushButton(tr("last"), bottom);
    next_ = new QPushButton(tr("next"), bottom);
    for (QPushButton* button : {last_, next_}) {
        button->setObjectName(QStringLiteral("dynamicAffirm"));
        button->setFixedSize(150, 40);
        bottomLayout->addWidget(button);
    }
    // The flag gives the direction: false asks for the entry before, true for the one after.
    connect(last_, &QPushButton::clicked, this, [this] { emit belowclicked(false); });
    connect(next_, &QPushButton::clicked, this, [this] { emit belowclicked(true); });
    // The signal is wired to the object's own slot, so the owner emits updateBelow and need not
    // call showPosition.
    connect(this, &DetailLogItem::updateBelow, this, &DetailLogItem::showPosition);

    layout_->addWidget(title);
    layout_->addWidget(scrollArea_, 1);
    layout_->addWidget(bottom);
}

// Takes effect at the next showPosition; the label on screen keeps the old name until then.
void DetailLogItem::setModuleName(const QString& newModuleName) {
    moduleName_ = newModuleName;
}

// A null entry leaves the previous one on display. The texts are copied into the labels and pdata
// is not kept, so it need only live for the call. The index serves the log line alone.
void DetailLogItem::updateData(int index, User_sysinfoevent* pdata) {
    if (pdata == nullptr) {
        return;
    }
    level_ = pdata->event_type;
    value_ = QString::number(pdata->process_code);
    LOG_DEBUG("[DetailLogItem::updateData] index = {}; level = {}; value = {}; info = {}; time = {};", index,
              level_, value_, pdata->event_info, pdata->event_time);
    levelButton_->setIcon(embeddedIcon(levelIconPath(level_)));
    // Must stay in label order: info, code, time, cause, remedy. A swapped pair would put a text
    // under the wrong title without any error.
    const QString texts[] = {
        QString::fromStdString(pdata->event_info), value_, QString::fromStdString(pdata->event_time),
        QString::fromStdString(pdata->event_cause), QString::fromStdString(pdata->event_method)};
    for (int i = 0; i < 5; ++i) {
        managedAt(i)->setText(texts[i]);
    }
}

// Positions count from 1. At 1 of 3 only "next" is enabled, at 2 both are, at 3 only "last"; with
// 1 of 1 or 0 of 0 both are disabled, so the operator cannot step past either end.
void DetailLogItem::showPosition(int position, int total) {
    positionLabel_->setText(moduleName_ + QStringLiteral(" %1/%2").arg(position).arg(total));
    position_ = position;
    next_->setEnabled(position < total);
    last_->setEnabled(position > 1);
}
