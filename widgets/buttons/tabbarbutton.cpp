#include "widgets/buttons/tabbarbutton.h"
#include "widgets/embeddedicon.h"
#include "widgets/labels/elidedlabel.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QStyle>
#include <QVariant>

TabBarButton::TabBarButton(const QString& name, const QString& title, QWidget* parent)
    : BaseButton(name, QString(), parent) {
    auto* layout = new QHBoxLayout(this);
    closeButton_ = new QPushButton(this);
    // A menu's name in the tab's room: drawn in a smaller face where it is long, read whole.
    titleLabel_ = new ElidedLabel(title, this);
    titleLabel_->setAlignment(Qt::AlignCenter);
    // The name gets all of the tab's 120 px but the close button's.
    layout->setContentsMargins(2, 5, 0, 5);
    layout->setSpacing(0);
    layout->addWidget(titleLabel_);
    layout->addWidget(closeButton_);
    closeButton_->setObjectName("TabBarCloseButton");
    closeButton_->setFocusPolicy(Qt::NoFocus);
    titleLabel_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    connect(closeButton_, &QPushButton::clicked, this, [this] { emit buttonSubGroup(0); });
    // The base built the tab deselected before the close button existed.
    setSelected(false);
}

QString TabBarButton::getText() {
    if (auto* own = qobject_cast<ElidedLabel*>(titleLabel_)) {
        return own->fullText();
    }
    return titleLabel_ != nullptr ? titleLabel_->text() : QString();
}

void TabBarButton::setSelected(bool selected) {
    BaseButton::setSelected(selected);
    if (closeButton_ == nullptr) {
        return;
    }
    const QString& icon = selected ? closeIconSelected_ : closeIcon_;
    if (!icon.isEmpty()) {
        closeButton_->setIcon(embeddedIcon(icon));
        closeIconShown_ = icon;
    }
    titleLabel_->setProperty("MainTabBarLabel", selected);
    titleLabel_->style()->unpolish(titleLabel_);
    titleLabel_->style()->polish(titleLabel_);
    titleLabel_->update();
}
