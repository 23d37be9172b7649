<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>The given joint speed exceeds the maximum allowable value；%1 </source>
        <translation>The given joint speed exceeds the maximum allowable value;%1 </translation>
    </message>
    <message>
        <source> °/s </source>
        <translation> deg/s </translation>
    </message>
    <message>
        <source>N·m</source>
        <translation>N*m</translation>
    </message>
    <message>
        <source>mm/s^2|°/s^2</source>
        <translation>mm/s^2|deg/s^2</translation>
    </message>
    <message>
        <source>mm/s^3|°/s^3</source>
        <translation>mm/s^3|deg/s^3</translation>
    </message>
    <message>
        <source>mm/s|°/s</source>
        <translation>mm/s|deg/s</translation>
    </message>
    <message>
        <source>°</source>
        <translation>deg</translation>
    </message>
    <message>
        <source>°/s</source>
        <translation>deg/s</translation>
    </message>
    <message>
        <source>°/s^2</source>
        <translation>deg/s^2</translation>
    </message>
    <message>
        <source>°/s^2|mm/s^2</source>
        <translation>deg/s^2|mm/s^2</translation>
    </message>
    <message>
        <source>°/s^3</source>
        <translation>deg/s^3</translation>
    </message>
    <message>
        <source>°/s^3|mm/s^3</source>
        <translation>deg/s^3|mm/s^3</translation>
    </message>
    <message>
        <source>°/s|mm/s</source>
        <translation>deg/s|mm/s</translation>
    </message>
    <message>
        <source>‰</source>
        <translation>permille</translation>
    </message>
</context>
</TS>
