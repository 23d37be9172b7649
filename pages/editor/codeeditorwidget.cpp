#include "pages/editor/codeeditorwidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include "program/model/programdatamodel.h"

CodeeditorWidget::CodeeditorWidget(std::int32_t firstMenu, std::int32_t secondMenu, QWidget* parent)
    : BaseSecond(firstMenu, secondMenu, parent),
      m_layout(new QVBoxLayout(this)),
      m_buttonBack(new QPushButton(QIcon(":/image/svg/code/back_murak.svg"),
                                   QCoreApplication::translate("QObject", "module"), this)) {
    m_buttonBack->setObjectName("buttonBack");
    connect(m_buttonBack, &QPushButton::clicked, this, [this] {
        if (m_backFunc) {
            // A copy: the function may replace itself.
            const std::function<void()> back = m_backFunc;
            back();
        }
    });
    connect(ProgramDataModel::getInstance(), &ProgramDataModel::changeCodeSynch, this,
            [this] { updateModuleButton(QString()); });
}

CodeeditorWidget::~CodeeditorWidget() = default;

void CodeeditorWidget::initLayout() {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(m_buttonBack);
    top->addStretch();
    m_layout->addLayout(top);
    m_layout->addStretch();
}

void CodeeditorWidget::setModuleName(const QString& name) {
    m_moduleName = name;
    updateModuleButton(name);
}

void CodeeditorWidget::updateModuleButton(const QString& text) {
    QString shown = text.isEmpty() ? m_moduleName : text;
    if (shown.isEmpty()) {
        shown = QCoreApplication::translate("QObject", "module");
    }
    if (!ProgramDataModel::getInstance()->getProjectSynch()) {
        shown += " *";
    }
    m_buttonBack->setText(shown);
}

void CodeeditorWidget::setBackFunc(const std::function<void()>& back) {
    m_backFunc = back ? back : m_ownBackFunc;
}
