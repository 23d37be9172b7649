#pragma once

// A generated module of 10,000 lines that mixes every order: moves with options, nested blocks
// with conditions, assignments with array operands, socket and signal orders and comments. Its
// names are the variables tests/program/checker/casefolder.h declares, so that every line of it
// is correct over that folder.

#include <QString>
#include <QStringList>

namespace {

// One routine body of 40 lines; the module repeats it in routines until it has `lines` lines.
inline const QStringList& bodyLines() {
    static const QStringList body{
        "    MoveJ P1, V100, Z10, Tool0 ;",
        "    MoveL OffsetC(P1,0,0,10,0,0,0), V100, Z10, Tool0, User User0, Singular 2, Till X0 == X1 ;",
        "    MoveC P2, P3, V100, Z10, Tool0 ;",
        "    Jump Pa[2], V100, Z10, Tool0, Arch1 ;",
        "    ArcL P1, V100, Z10, Tool0, seam1, weld1, Weave weave1 ;",
        "    ArcCEnd P2, P3, V100, Z10, Tool0, seam1, weld1 ;",
        "    // move to the next part",
        "    If i == 1 and n > 2 Then",
        "        While n < 10 Do",
        "            n = n + 1 ;",
        "            If X0 == X1 Then",
        "                A[2,1] = A[1,1] * 2 + n ;",
        "            Endif",
        "        Endwhile",
        "    Elseif f > 1.5 Then",
        "        f = f / 2.0 ;",
        "    Else",
        "        SetDO Y0, true ;",
        "    Endif",
        "    For i From 1 To 10 Step 1 Do",
        "        SetDO Y1, false, ConstTime 100 ;",
        "        SetGOut G1, 255 ;",
        "    Endfor",
        "    WaitCondition X0 == X1, TimeMax 500 ;",
        "    WaitTime 100 ;",
        "    GetValue HD, 1000, Int, n ;",
        "    SetValue HD, 1002, Float, f ;",
        "    GetCurCPos P3 ;",
        "    SetPallet 1, P1, P2, P3, 10, 10 ;",
        "    MoveJ Pallet(1,5), V100, Z10, Tool0 ;",
        "    SOpenClient 1, 192.168.1.20, 5000, 100 ;",
        "    SSend 1, s ;",
        "    SClose 1 ;",
        "    Print \"cycle done\" ;",
        "    Velset 50 ;",
        "    ClockStart 1 ;",
        "    ClockStop 1, n ;",
        "    SetExtSys 1, true ;",
        "    Label L%1 ;",
        "    Goto L%1 ;",
    };
    return body;
}

inline QString generatedModule(int lines) {
    QString text;
    int written = 0;
    for (int routine = 0; written < lines; ++routine) {
        text += QStringLiteral("Func r%1()\n").arg(routine);
        for (const QString& line : bodyLines()) {
            text += QString(line).replace(QStringLiteral("%1"), QString::number(routine)) + QLatin1Char('\n');
        }
        text += QStringLiteral("Endfunc\n");
        written += bodyLines().size() + 2;
    }
    return text;
}

inline const QString& module10k() {
    static const QString text = generatedModule(10000);
    return text;
}

}  // namespace
