<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>engineer</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>厂家</translation>
    </message>
    <message>
        <source>Init Project</source>
        <translation>初始化工程</translation>
    </message>
    <message>
        <source>Failed to initialize project config file.</source>
        <translation>初始化工程配置文件失败。</translation>
    </message>
    <message>
        <source>affirm</source>
        <translation>确定</translation>
    </message>
</context>
</TS>
