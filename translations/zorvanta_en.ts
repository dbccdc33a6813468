<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="hu">
<context>
    <name>zv::Board</name>
    <message>
        <location filename="../engine/board.cpp" line="+21"/>
        <source>STARTMEZŐ</source>
        <translation>START</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+15"/>
        <location line="+16"/>
        <source>SZERENCSE</source>
        <translation>LUCKY</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>JÖVEDELEM ADÓ</source>
        <translation>INCOME TAX</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jövede- lem adó %1 Ft</source>
        <translation>Income tax %1 Ft</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+15"/>
        <location line="+14"/>
        <source>MEGLEPETÉS</source>
        <translation>SURPRISE</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>BÖRTÖN</source>
        <translation>JAIL</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>PARKOLÓ</source>
        <translation>PARKING</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;--- IRÁNY A BÖRTÖN</source>
        <translation>&lt;--- GO TO JAIL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Irány a BÖRTÖN</source>
        <translation>Go to JAIL</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>PÓTADÓ</source>
        <translation>SUPER TAX</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PÓTADÓ %1 Ft</source>
        <translation>SUPER TAX %1 Ft</translation>
    </message>
</context>
<context>
    <name>zv::GameStory</name>
    <message>
        <location filename="../engine/game_story.cpp" line="+53"/>
        <source>%1. kör – %2</source>
        <extracomment>A line of the game&apos;s log: the round it happened in, then what happened.</extracomment>
        <translation>Round %1 – %2</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1 (gép, %2)</source>
        <extracomment>A computer&apos;s seat: its name, then its strength (&quot;Mester&quot;).</extracomment>
        <translation>%1 (computer, %2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Új játék: %1 és %2.</source>
        <extracomment>The players of a new game: %1 all but the last, apart by commas, %2 the last.</extracomment>
        <translation>New game: %1 and %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Betöltve %1 helyre mentett játék.</source>
        <extracomment>%1: the slot&apos;s ordinal with its article (&quot;a 2.&quot;); in English &quot;2.&quot;, which ends the sentence.</extracomment>
        <translation>Loaded the game saved in slot %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 kapott a STARTnál: %2</source>
        <translation>%1 collected at START: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 adót fizetett: %2</source>
        <translation>%1 paid tax: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 kapott a kártya miatt: %2</source>
        <translation>%1 received from a card: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 fizetett a kártya miatt: %2</source>
        <translation>%1 paid because of a card: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 elfogadta %2 ajánlatát.</source>
        <extracomment>%1 accepted the offer %2 made.</extracomment>
        <translation>%1 accepted %2’s offer.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 nem fogadta el %2 ajánlatát (%3).</source>
        <extracomment>%1 declined the offer %2 made; %3: what each side would have given.</extracomment>
        <translation>%1 turned down %2’s offer (%3).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 és %2</source>
        <extracomment>Things given: %1 all but the last, apart by commas, %2 the last.</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 adná: %2</source>
        <extracomment>What a player would have given in an offer.</extracomment>
        <translation>%1 would give %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Letelt a %1 kör: %2 nyerte a játékot a legnagyobb vagyonnal.</source>
        <extracomment>%1: the number of rounds the game was set to; %2: the winner.</extracomment>
        <translation>%1 rounds are over: %2 won the game with the greatest wealth.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 csődbe ment</source>
        <translation>%1 went bankrupt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Végeredmény: %1.</source>
        <extracomment>Every player&apos;s worth at the game&apos;s end, the richest first.</extracomment>
        <translation>Final standings: %1.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 dobott: %2 + %3 (dupla)</source>
        <translation>%1 rolled %2 + %3 (a double)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 dobott: %2 + %3</source>
        <translation>%1 rolled %2 + %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 ide lépett: %2</source>
        <translation>%1 landed on %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 megvette: %2, %3</source>
        <translation>%1 bought %2 for %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 fizetett %2 %3 bérleti díjat (%4)</source>
        <extracomment>%1 paid %2 (told as the one paid) the rent %3 for the field %4.</extracomment>
        <translation>%1 paid %2 %3 rent (%4)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 jelzálogban van: %2 nem fizet bérleti díjat</source>
        <translation>%1 is mortgaged: %2 pays no rent</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 Szerencse-kártyát húzott: „%2”</source>
        <translation>%1 drew a Lucky card: “%2”</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Meglepetés-kártyát húzott: „%2”</source>
        <translation>%1 drew a Surprise card: “%2”</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 harmadszor dobott duplát, börtönbe került.</source>
        <translation>%1 rolled a third double and went to jail.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 egy kártya miatt börtönbe került.</source>
        <translation>%1 went to jail because of a card.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 börtönbe került.</source>
        <translation>%1 went to jail.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 kifizette %2 Ft-ot, és kiszabadult a börtönből.</source>
        <translation>%1 paid %2 Ft and got out of jail.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 szabadulókártyával kiszabadult a börtönből.</source>
        <translation>%1 used a get-out-of-jail card and got out of jail.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 a börtönben marad.</source>
        <translation>%1 stays in jail.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 szállodát épített: %2</source>
        <translation>%1 built a hotel on %2</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 házat épített: %2 (%3 ház)</source>
        <extracomment>%3: the houses the street has now.</extracomment>
        <translation>
            <numerusform>%1 built a house on %2 (%3 house)</numerusform>
            <numerusform>%1 built a house on %2 (%3 houses)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%1 eladott egy házat: %2 (%3 ház maradt)</source>
        <extracomment>%3: the houses left on the street.</extracomment>
        <translation>
            <numerusform>%1 sold a house on %2 (%3 house left)</numerusform>
            <numerusform>%1 sold a house on %2 (%3 houses left)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 jelzálogba adta: %2</source>
        <translation>%1 mortgaged %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 kiváltotta a jelzálogot: %2</source>
        <translation>%1 paid off the mortgage on %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 eladta a banknak: %2, %3</source>
        <translation>%1 sold %2 to the bank for %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 eladta %2: %3, %4</source>
        <extracomment>%1 sold to %2 (told as the one sold to) the field %3 for %4.</extracomment>
        <translation>%1 sold %3 to %2 for %4</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 csődbe ment; a telkei visszakerülnek a bankhoz.</source>
        <translation>%1 went bankrupt; their properties go back to the bank.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 nyerte a játékot!</source>
        <translation>%1 won the game!</translation>
    </message>
    <message>
        <location filename="../windows/board/computer_seat.cpp" line="+207"/>
        <source>%1 nem veszi meg: %2</source>
        <translation>%1 does not buy %2</translation>
    </message>
</context>
<context>
    <name>zv::Grammar</name>
    <message>
        <location filename="../engine/grammar.cpp" line="+112"/>
        <source>hu</source>
        <extracomment>The code of this translation&apos;s grammar: &quot;en&quot; for English.</extracomment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>zv::NaploPanel</name>
    <message>
        <location filename="../windows/story/naplo_panel.cpp" line="+24"/>
        <location line="+10"/>
        <source>Napló</source>
        <translation>Log</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A játék eseményei, a legújabb alul, mindegyik a körével.</source>
        <translation>What happened in the game, the newest at the bottom, each with its round.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>… a korábbi sorok itt nem látszanak; a játék mentése megőrzi őket</source>
        <extracomment>The log&apos;s first line once its oldest lines no longer fit in it.</extracomment>
        <translation>… older lines are not shown here; saving the game keeps them</translation>
    </message>
</context>
<context>
    <name>zv::PropertyRules</name>
    <message>
        <location filename="../engine/property_rules.cpp" line="+96"/>
        <source>%1 fizet %2-ot %3 tulajdonosnak</source>
        <extracomment>A street card&apos;s line: the payer&apos;s name, the rent in the money format (&quot; 1 200,-Ft&quot;), the owner&apos;s name; the names in capitals.</extracomment>
        <translation>%1 pays %2 to the owner %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Szálloda</source>
        <translation>Hotel</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%1 db. ház</source>
        <extracomment>The houses on a street: &quot;2 db. ház&quot; (2 pieces of house).</extracomment>
        <translation>
            <numerusform>%1 house</numerusform>
            <numerusform>%1 houses</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::RuleTexts</name>
    <message>
        <location filename="../engine/rule_texts.cpp" line="+13"/>
        <source>egy</source>
        <extracomment>Counts as they stand before a noun (&quot;két ház&quot;: two houses).</extracomment>
        <translation>one</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>két</source>
        <translation>two</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>három</source>
        <translation>three</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>négy</source>
        <translation>four</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>öt</source>
        <translation>five</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hat</source>
        <translation>six</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hét</source>
        <translation>seven</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>nyolc</source>
        <translation>eight</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kilenc</source>
        <translation>nine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tíz</source>
        <translation>ten</translation>
    </message>
</context>
<context>
    <name>zv::SaveFiles</name>
    <message>
        <location filename="../engine/save_files.cpp" line="+73"/>
        <source>%1. játszma</source>
        <extracomment>The name of a save slot, k its number: &quot;Game 3&quot;.</extracomment>
        <translation>Game %1</translation>
    </message>
</context>
</TS>
