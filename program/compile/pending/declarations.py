p='/work/wt/compile/program/model/programdatamodel.h'
s=open(p).read()
s=s.replace('''    // The variable types an assignment target may have.''','''    // The compile's error text: an entry is a header of the non-empty names joined by "-" (with
    // ":\\n" when not empty) and one numbered line; a line below 0 gives the form without line.
    void appendErrorText(const QString& message, int& errorNumber, QString& errorText, const QString& first,
                         const QString& second, const QString& third, int line, int location);
    void appendAlarmError(int code, int& errorNumber, QString& errorText, const QString& first,
                          const QString& second, const QString& third, int line, int location);
    static QString errorHeader(const QString& first, const QString& second, const QString& third);
    static QString errorLine(int number, const QString& message, int line, int location);
    // One step of the call chains: every chain continued by each call made in its last routine.
    static QSet<QStringList> expandCallChains(const QSet<QStringList>& chains, const QSet<QStringList>& records);
    // Calls nested deeper than the expansion rounds allow: 52018 once per call site of the thread.
    void checkCallNesting(const QSet<QStringList>& records, int& errorNumber, QString& errorText,
                          const QString& projectName, const QString& threadName);
    // The variable's record as a compile reads it from its type's file.
    VarInfo makeVarRecord(const QString& name, const QString& type);
    static void readVarAttributes(const QVariantMap& entry, VarInfo& info);

    // The variable types an assignment target may have.''')
s=s.replace('''    void update_network_status(TCPState new_status);
    void deleteWatcherAllPath();''','''    void update_network_status(TCPState new_status);
    // Forgets the names, variables, used types and uses of the last compile; bit 0 also forgets
    // the run pointers and marks the project changed.
    void clearProjectVariable(int level = 0);
    void deleteWatcherAllPath();''')
s=s.replace('#include <QVariant>\n','#include <QVariant>\n#include <QVariantMap>\n')
open(p,'w').write(s)
