<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="Maps.Distance1Format">
        <source>{0} m</source>
        <translation>{0} m</translation>
    </message>
    <message id="Maps.Distance2Format">
        <source>{0:N1} km</source>
        <translation>{0:N1} km</translation>
    </message>
    <message id="Resources.LanguageId">
        <source>en</source>
        <translation>en</translation>
    </message>
</context>
</TS>
