#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "params/externiodata.h"
#include "program/project/widgetmgr.h"
#include "widgets/basetableview.h"

class SwitchButton;

// The I/O signals of one kind as a table: name, value, note, type and, for the panel and the
// extended modules, an emulate switch on every input row. Values, notes and simulation flags live
// in the program-data model; the table shows them and reports what the operator does: a second tap
// on a value cell forces it (an input only while simulated, never a pendant key), a switch turns
// an input's simulation on or off, an edited note is cut to what the controller keeps. While shown
// it redraws the value cells of the rows in view every 500 ms.
class IOTableView : public BaseTableView, public WidgetMgr<SwitchButton> {
    Q_OBJECT
public:
    enum Kind { PanelKind = 1, ExtendedKind = 2, SystemKind = 3 };
    enum Column { NameColumn, ValueColumn, NoteColumn, TypeColumn, EmulateColumn };
    static constexpr int kPanelInputs = 14;
    static constexpr int kPanelOutputs = 16;
    static constexpr int kSystemInputs = 21;
    // The bytes of a note the controller keeps (its field holds one more, the closing zero).
    static constexpr int kNoteBytes = 19;
    static constexpr int kKeyIconSize = 32;
    static constexpr int kSkipAfterForce = 2;

    IOTableView(int kind, QWidget* parent);
    ~IOTableView() override;

    // Builds the rows of the table's kind; false, building nothing, for an unknown kind.
    bool InitIOSignal();
    // Rebuilds the extended rows unless the input and output totals are the ones shown.
    void changeExtendedIO(const QList<ExternIOData>& list);
    // Forced: every row's value, note and switch from the model; else the value cells in view.
    void realTimeRedraw(bool force);
    // 1 hides the inputs, 2 hides the outputs, anything else shows every row; true.
    bool removeIOSignalType(int type);
    // ioType 1: input number index; 2: output number index.
    void setSignalValue(int ioType, int index, bool value);
    // Not editable: nothing is reported, notes are read-only and the switches are locked.
    void setEditable(bool editable);
    bool isEditable() const { return editable_; }

    int signalModule() const { return signalModule_; }
    int inSignalNum() const { return inSignalNum_; }
    int outSignalNum() const { return outSignalNum_; }
    // The switch of an input row; null for any other row.
    SwitchButton* switchOfRow(int row) const;
    // The signal name of a row ("" outside the table).
    QString signalName(int row) const;

    // The note as the controller keeps it: at most kNoteBytes of UTF-8, never a split character.
    static QString cutNote(const QString& note, int* droppedBytes = nullptr);
    // "X"/"Y" + the index in octal; with a module, "X<module>_<octal>".
    static QString signalText(bool input, int index, int module = 0);
    // The tables shown right now; the program-data model synchronises while any is.
    static int shownTables() { return shownTables_; }
    // "<name> was not forced: <reason>", translated.
    static QString forceFailedText(const QString& name, int result);

signals:
    // The operator forced the value; the write's result comes back through onForceDone.
    bool changeIOValue(const QString& name, bool value);
    void changeIRemark(const QString& name, const QString& remark);
    void clickSimulatedSwitch(const QString& name, bool state);

public slots:
    void setItemText(int row, int column, const QString& text) override;
    void insertRowTexts(int row, const QStringList& texts) override;
    void openItemEditor(const QModelIndex& index) override;
    void setItemValue(int row, int column, const QString& text, bool value);
    // The result of a force this table asked for: a failure puts the cell back and says why.
    void onForceDone(const QString& name, bool value, int result);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void dataChangedIRemarkFunc(int row, const QString& name, const QString& note);
    void onTick();
    void addSwitch(int row);
    void lockFixedColumns();

    std::int32_t signalModule_;
    std::int32_t inSignalNum_ = 0;
    std::int32_t outSignalNum_ = 0;
    bool editable_ = true;
    bool shown_ = false;
    bool writingNote_ = false;
    // The signals whose force this table posted, with how many of their forces have no result yet:
    // a signal tapped again before the last force came back has more than one under way.
    QHash<QString, int> forcing_;

    static int shownTables_;
};
