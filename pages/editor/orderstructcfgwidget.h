#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

// The structure page of an If block: its branches, handed back as the whole block (apply).
class OrderStructCfgWidget : public QWidget {
    Q_OBJECT
public:
    explicit OrderStructCfgWidget(QWidget* parent);
    ~OrderStructCfgWidget() override;

    void loadStruct(const QString& orderName, const QStringList& branchTexts);

    QString orderName() const { return orderName_; }
    QStringList branchTexts() const { return branchTexts_; }

signals:
    void apply(QString newText);
    void cancel();

private:
    QString orderName_;
    QStringList branchTexts_;
};
