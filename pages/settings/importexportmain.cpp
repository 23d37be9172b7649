#include "pages/settings/importexportmain.h"

#include <QLabel>
#include <QVBoxLayout>

#include "widgets/basesecond.h"

ImportExportMain::ImportExportMain(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(createTitleLabel(QObject::tr("Import") + QObject::tr("Export"), this));
    layout->addStretch();
}
