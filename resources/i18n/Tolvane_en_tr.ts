<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>appStatement</source>
        <translation>Declarations</translation>
    </message>
    <message>
        <source>funcAdmin</source>
        <translation>Routines</translation>
    </message>
    <message>
        <source>addOrder</source>
        <translation>Add order</translation>
    </message>
    <message>
        <source>changeOrder</source>
        <translation>Change order</translation>
    </message>
    <message>
        <source>compileFunc</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>debugDunc</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>关</source>
        <translation>off</translation>
    </message>
    <message>
        <source>开</source>
        <translation>on</translation>
    </message>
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
    <message>
        <source>The&#xa0;address&#xa0;flag&#xa0;bit&#xa0;of&#xa0;the&#xa0;JSON&#xa0;command&#xa0;sent&#xa0;by&#xa0;the&#xa0;host&#xa0;is&#xa0;not&#xa0;set&#xa0;as&#xa0;the&#xa0;command&#xa0;exchange&#xa0;expects</source>
        <translation>The address flag bit of the JSON command sent by the host is not set as the command exchange expects</translation>
    </message>
    <message>
        <source>The&#xa0;controller&#xa0;could&#xa0;not&#xa0;read&#xa0;the&#xa0;address&#xa0;of&#xa0;the&#xa0;JSON&#xa0;command&#xa0;from&#xa0;the&#xa0;command&#xa0;area</source>
        <translation>The controller could not read the address of the JSON command from the command area</translation>
    </message>
    <message>
        <source>The&#xa0;JSON&#xa0;command&#xa0;the&#xa0;controller&#xa0;read&#xa0;from&#xa0;the&#xa0;command&#xa0;area&#xa0;holds&#xa0;no&#xa0;data</source>
        <translation>The JSON command the controller read from the command area holds no data</translation>
    </message>
    <message>
        <source>The&#xa0;JSON&#xa0;command&#xa0;could&#xa0;not&#xa0;be&#xa0;taken&#xa0;apart&#xa0;into&#xa0;its&#xa0;fields,&#xa0;so&#xa0;its&#xa0;content&#xa0;is&#xa0;not&#xa0;as&#xa0;the&#xa0;controller&#xa0;expects</source>
        <translation>The JSON command could not be taken apart into its fields, so its content is not as the controller expects</translation>
    </message>
    <message>
        <source>More&#xa0;JSON&#xa0;commands&#xa0;arrived&#xa0;than&#xa0;the&#xa0;controller&apos;s&#xa0;command&#xa0;queue&#xa0;holds</source>
        <translation>More JSON commands arrived than the controller&apos;s command queue holds</translation>
    </message>
    <message>
        <source>The&#xa0;controller&#xa0;could&#xa0;not&#xa0;allocate&#xa0;memory&#xa0;while&#xa0;handling&#xa0;the&#xa0;JSON&#xa0;command</source>
        <translation>The controller could not allocate memory while handling the JSON command</translation>
    </message>
    <message>
        <source>More&#xa0;functions&#xa0;were&#xa0;registered&#xa0;with&#xa0;the&#xa0;command&#xa0;exchange&#xa0;than&#xa0;the&#xa0;controller&#xa0;allows</source>
        <translation>More functions were registered with the command exchange than the controller allows</translation>
    </message>
    <message>
        <source>The&#xa0;controller&#xa0;could&#xa0;not&#xa0;create&#xa0;the&#xa0;JSON&#xa0;text&#xa0;of&#xa0;its&#xa0;reply</source>
        <translation>The controller could not create the JSON text of its reply</translation>
    </message>
    <message>
        <source>The&#xa0;controller&#xa0;could&#xa0;not&#xa0;put&#xa0;the&#xa0;command&#xa0;into&#xa0;its&#xa0;queue</source>
        <translation>The controller could not put the command into its queue</translation>
    </message>
    <message>
        <source>The&#xa0;controller&#xa0;could&#xa0;not&#xa0;write&#xa0;the&#xa0;data&#xa0;of&#xa0;the&#xa0;command</source>
        <translation>The controller could not write the data of the command</translation>
    </message>
    <message>
        <source>The&#xa0;command&#xa0;sets&#xa0;a&#xa0;parameter&#xa0;at&#xa0;the&#xa0;end&#xa0;of&#xa0;the&#xa0;data&#xa0;write&#xa0;address&#xa0;range</source>
        <translation>The command sets a parameter at the end of the data write address range</translation>
    </message>
    <message>
        <source>The&#xa0;controller&#xa0;could&#xa0;not&#xa0;create&#xa0;the&#xa0;JSON&#xa0;data&#xa0;of&#xa0;the&#xa0;command</source>
        <translation>The controller could not create the JSON data of the command</translation>
    </message>
    <message>
        <source>The&#xa0;command&#xa0;asks&#xa0;to&#xa0;write&#xa0;data&#xa0;but&#xa0;its&#xa0;content&#xa0;is&#xa0;empty</source>
        <translation>The command asks to write data but its content is empty</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>log</translation>
    </message>
    <message>
        <source>screen time:</source>
        <translation>screen time</translation>
    </message>
    <message>
        <source>screen luminance:</source>
        <translation>screen luminance</translation>
    </message>
</context>
</TS>
