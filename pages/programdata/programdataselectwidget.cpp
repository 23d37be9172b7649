#include "pages/programdata/programdataselectwidget.h"

ProgramDataSelectWidget::ProgramDataSelectWidget(bool varMode, bool hasButtonBar, QWidget* parent)
    : QWidget(parent), m_hasButtonBar(hasButtonBar), m_varMode(varMode) {}

ProgramDataSelectWidget::~ProgramDataSelectWidget() = default;
