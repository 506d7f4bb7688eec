<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message id="Maps.Distance1Format">
        <source>{0} m</source>
        <translation>{0} м</translation>
    </message>
    <message id="Resources.LanguageId">
        <source>ru</source>
        <translation>ru</translation>
    </message>
</context>
</TS>
