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
    <message>
        <source>The address flag bit of the JSON command sent by the host is not set as the command exchange expects</source>
        <translation>The address flag bit of the JSON command sent by the host is not set as the command exchange expects</translation>
    </message>
    <message>
        <source>The controller could not read the address of the JSON command from the command area</source>
        <translation>The controller could not read the address of the JSON command from the command area</translation>
    </message>
    <message>
        <source>The JSON command the controller read from the command area holds no data</source>
        <translation>The JSON command the controller read from the command area holds no data</translation>
    </message>
    <message>
        <source>The JSON command could not be taken apart into its fields, so its content is not as the controller expects</source>
        <translation>The JSON command could not be taken apart into its fields, so its content is not as the controller expects</translation>
    </message>
    <message>
        <source>More JSON commands arrived than the controller's command queue holds</source>
        <translation>More JSON commands arrived than the controller's command queue holds</translation>
    </message>
    <message>
        <source>The controller could not allocate memory while handling the JSON command</source>
        <translation>The controller could not allocate memory while handling the JSON command</translation>
    </message>
    <message>
        <source>More functions were registered with the command exchange than the controller allows</source>
        <translation>More functions were registered with the command exchange than the controller allows</translation>
    </message>
    <message>
        <source>The controller could not create the JSON text of its reply</source>
        <translation>The controller could not create the JSON text of its reply</translation>
    </message>
    <message>
        <source>The controller could not put the command into its queue</source>
        <translation>The controller could not put the command into its queue</translation>
    </message>
    <message>
        <source>The controller could not write the data of the command</source>
        <translation>The controller could not write the data of the command</translation>
    </message>
    <message>
        <source>The command sets a parameter at the end of the data write address range</source>
        <translation>The command sets a parameter at the end of the data write address range</translation>
    </message>
    <message>
        <source>The controller could not create the JSON data of the command</source>
        <translation>The controller could not create the JSON data of the command</translation>
    </message>
    <message>
        <source>The command asks to write data but its content is empty</source>
        <translation>The command asks to write data but its content is empty</translation>
    </message>
</context>
</TS>
