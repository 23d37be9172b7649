<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>The given joint speed exceeds the maximum allowable value；%1 </source>
        <translation>The given joint speed exceeds the maximum allowable value;%1 </translation>
    </message>
</context>
</TS>
