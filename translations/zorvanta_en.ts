<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="hu">
<context>
    <name>zv::Grammar</name>
    <message>
        <location filename="../engine/grammar.cpp" line="+60"/>
        <source>hu</source>
        <extracomment>The code of this translation&apos;s grammar: &quot;en&quot; for English.</extracomment>
        <translation>en</translation>
    </message>
</context>
</TS>
