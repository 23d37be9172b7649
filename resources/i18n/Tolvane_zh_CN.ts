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
        <source>cancel change</source>
        <translation>取消修改</translation>
    </message>
    <message>
        <source>affirm change</source>
        <translation>确认修改</translation>
    </message>
    <message>
        <source>restore default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Loading secondary interface</source>
        <translation>加载二级界面</translation>
    </message>
    <message>
        <source>The %2 of Level 1 interface %1 failed to load!</source>
        <translation>一级界面%1的第%2个二级界面加载失败！</translation>
    </message>
    <message>
        <source>affirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>disconnected controller</source>
        <translation>控制器未连接</translation>
    </message>
    <message>
        <source>the controller is not powered on</source>
        <translation>控制器未上电</translation>
    </message>
</context>
</TS>
