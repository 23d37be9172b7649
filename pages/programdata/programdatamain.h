#pragma once

#include <QString>

#include "widgets/middlewidgetbase.h"

class QVBoxLayout;

// The program-data menu's first-level page: the data types (page 0), the variables of one type
// (page 1) and the create and edit page (page 2), without a column of page names. The pages
// switch only through here; the chosen type or variable is announced before the next page shows.
class ProgramDataMain : public MiddleWidgetBase {
    Q_OBJECT
public:
    explicit ProgramDataMain(std::int32_t firstMenuID, QWidget* parent = nullptr);
    ~ProgramDataMain() override;

    // An empty type is ignored.
    void openSelectVarWidget(const QString& varType);
    void openVarWidget(const QString& varType, const QString& varName, const bool& isCreate);

signals:
    void openedSelectVarWidget(QString varType);
    void openedVarWidget(QString varType, QString varName, bool isCreate);

private:
    QVBoxLayout* m_layout;
};
