<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="hu">
<context>
    <name>zv::Assets</name>
    <message>
        <location filename="../engine/asset_rules.cpp" line="+134"/>
        <source>Üres</source>
        <translation>Empty</translation>
    </message>
</context>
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
    <name>zv::Cards</name>
    <message>
        <location filename="../engine/card_rules.cpp" line="+14"/>
        <source>Szerencse-kártya</source>
        <translation>Lucky card</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meglepetés-kártya</source>
        <translation>Surprise card</translation>
    </message>
    <message>
        <location filename="../engine/game_turn.cpp" line="+485"/>
        <source>%1 fájlt Nem találom... </source>
        <extracomment>%1 is the deck&apos;s file name with its article (&quot;A Lucky.txt&quot;).</extracomment>
        <translation>Cannot find the file %1... </translation>
    </message>
</context>
<context>
    <name>zv::CommandLine</name>
    <message>
        <location filename="../program/command_line.cpp" line="+30"/>
        <source>ez a súgó</source>
        <translation>this help</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a játék változata</source>
        <translation>the game&apos;s version</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MAPPA</source>
        <extracomment>The value of --game-folder, in capitals as the help shows it.</extracomment>
        <translation>FOLDER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a játék ebben a mappában fut (a telektábla és a mentett játékok helye) a játékos saját játékmappája helyett</source>
        <translation>the game runs in this folder (where the property table and the saved games are) instead of the player&apos;s own game folder</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CÍM:PORT</source>
        <extracomment>The value of --join, in capitals as the help shows it.</extracomment>
        <translation>ADDRESS:PORT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>indításkor a csatlakozás ablakát nyitja meg, a címmel és a porttal kitöltve (IPv6 címet szögletes zárójelben: [::1]:%1)</source>
        <translation>opens the join window at start, with the address and the port filled in (an IPv6 address in square brackets: [::1]:%1)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Használat: zorvanta [KAPCSOLÓK]
Zorvanta: ingatlanos társasjáték két-négy játékosnak, egy gépen vagy hálózaton.

Kapcsolók:
</source>
        <translation>Usage: zorvanta [OPTIONS]
Zorvanta: a property-trading board game for two to four players, on one
computer or over a network.

Options:
</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>
A kézikönyv: man zorvanta
</source>
        <translation>
The manual: man zorvanta
</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>zorvanta: %1
A kapcsolók listája: zorvanta --help
</source>
        <translation>zorvanta: %1
The list of options: zorvanta --help
</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>ismeretlen kapcsoló: %1%2</source>
        <translation>unknown option: %1%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a kapcsoló után hiányzik az érték: %1</source>
        <translation>the option lacks its value: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>fölösleges argumentum: %1</source>
        <translation>unexpected argument: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a --game-folder után egy mappa kell</source>
        <translation>--game-folder needs a folder after it</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a --join után CÍM:PORT kell (például 192.168.1.20:%1), nem ez: %2</source>
        <translation>--join needs ADDRESS:PORT after it (for example 192.168.1.20:%1), not this: %2</translation>
    </message>
</context>
<context>
    <name>zv::FileMessages</name>
    <message>
        <location filename="../windows/common/file_messages.cpp" line="+29"/>
        <source>%1 fájlba nem sikerült írni: hivatkozás (link), és a játék hivatkozáson át nem ír.

Ez a lépés ezért elmaradt, a játék megy tovább.</source>
        <extracomment>%1 is a file&apos;s name, as SaveTab.dat.</extracomment>
        <translation>The file %1 could not be written: it is a link, and the game does not write through a link.

So this step was not taken; the game goes on.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 fájlba nem sikerült írni: megtelt a lemez.

Ez a lépés ezért elmaradt, a játék megy tovább.</source>
        <translation>The file %1 could not be written: the disk is full.

So this step was not taken; the game goes on.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 fájlba nem sikerült írni.

Ez a lépés ezért elmaradt, a játék megy tovább.</source>
        <translation>The file %1 could not be written.

So this step was not taken; the game goes on.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+29"/>
        <source> Fájlhiba </source>
        <translation> File error </translation>
    </message>
    <message>
        <location line="-24"/>
        <source>%1 hivatkozás (link), és a játék hivatkozáson át nem ír.</source>
        <translation>%1 is a link, and the game does not write through a link.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 nevén egy mappa áll. Töröld vagy nevezd át, és próbáld újra.</source>
        <translation>A folder stands at the name %1. Delete or rename it, and try again.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 hivatkozás (link), amely nem olvasható fájlra mutat. Töröld vagy nevezd át, és próbáld újra.</source>
        <translation>%1 is a link that points to no readable file. Delete or rename it, and try again.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 nevén nem közönséges fájl áll. Töröld vagy nevezd át, és próbáld újra.</source>
        <translation>Something other than an ordinary file stands at the name %1. Delete or rename it, and try again.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 fájl nem olvasható.

Ez a lépés ezért elmaradt, a játék megy tovább.</source>
        <translation>The file %1 cannot be read.

So this step was not taken; the game goes on.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Megtelt a lemez: %1 fájl nem fér el rajta. Szabadíts fel helyet, és próbáld újra.</source>
        <translation>The disk is full: the file %1 does not fit on it. Free some space, and try again.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 telektábla nem olvasható, így a játékban egyetlen lépés sem működne.</source>
        <translation>The property table %1 cannot be read, so not a single move of the game would work.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Új játék </source>
        <translation> New game </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1

Az új játék ezért nem indul el. Tedd a helyére magát a fájlt, vagy töröld, és indítsd újra a játékot: akkor a saját táblájával kezd.</source>
        <translation>%1

So the new game does not start. Put the file itself in its place, or delete it and start the game again: it then begins with its own table.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 telektábla játék közben megrövidült: egy másik program (vagy a játék egy másik példánya) elvette a végét, és mezők adatai hiányoznak belőle.</source>
        <translation>The property table %1 got shorter during the game: another program (or another copy of the game) took away its end, and the data of some fields are missing from it.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 telektábla hiányos: a 39 mezőből csak %2 adatai vannak meg benne.</source>
        <translation>The property table %1 is incomplete: it holds the data of only %2 of the 39 fields.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 telektábla nem olvasható.</source>
        <translation>The property table %1 cannot be read.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Telektábla </source>
        <translation> Property table </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1

A hiányzó mezők ára és bérleti díja 0 Ft, így a játék furcsán alakulhat.</source>
        <translation>%1

The missing fields cost 0 Ft and ask 0 Ft rent, so the game may turn out strangely.</translation>
    </message>
</context>
<context>
    <name>zv::Game</name>
    <message>
        <location filename="../engine/game_rounds.cpp" line="+29"/>
        <source>%1. kör / %2</source>
        <extracomment>The round under way of the game&apos;s set number of rounds.</extracomment>
        <translation>Round %1 of %2</translation>
    </message>
</context>
<context>
    <name>zv::GameFolder</name>
    <message>
        <location filename="../program/game_folder.cpp" line="+75"/>
        <source>(nincs saját mappa: sem a HOME, sem az XDG_DATA_HOME nincs megadva)</source>
        <translation>(no folder of your own: neither HOME nor XDG_DATA_HOME is set)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1

%2

A játék ebben a mappában tartja a telektáblát és a mentett játékokat, ezért most nem indulhat el. Nézd meg, hogy a mappa írható-e, és van-e még hely a lemezen.</source>
        <extracomment>%1 says what failed, %2 is the folder.</extracomment>
        <translation>%1

%2

The game keeps its property table and the saved games in this folder, so it cannot start now. Check that the folder can be written to and that the disk has space left.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>A játék mappája nem hozható létre:</source>
        <translation>The game&apos;s folder cannot be made:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+21"/>
        <location line="+22"/>
        <source>A játék mappájába nem lehet írni:</source>
        <translation>The game&apos;s folder cannot be written to:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A játék mappájába nem lehet belépni:</source>
        <translation>The game&apos;s folder cannot be entered:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A játék ezen a néven tartja a mentéseit, de most olyasmi áll rajta, amit nem törölhet el:

%1

(a játék mappájában: %2)

Amíg ott van, az érintett játszmába nem lehet menteni, és ami félbemaradt, nem fejeződhet be. Nézd meg, aztán töröld vagy nevezd át: a játék a következő indításkor rendet tesz.

A játék most elindul.</source>
        <extracomment>%1 is the file&apos;s name, %2 the game folder.</extracomment>
        <translation>The game keeps its saves under this name, but something it may not delete stands there now:

%1

(in the game&apos;s folder: %2)

As long as it is there, the game slot it belongs to cannot be saved into, and what was left half done cannot be finished. Have a look, then delete or rename it: the game tidies up at its next start.

The game starts now.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A játék ezeken a neveken tartja a mentéseit, de most olyasmi áll rajtuk, amit nem törölhet el:

%1

(a játék mappájában: %2)

Amíg ott vannak, az érintett játszmákba nem lehet menteni, és ami félbemaradt, nem fejeződhet be. Nézd meg őket, aztán töröld vagy nevezd át őket: a játék a következő indításkor rendet tesz.

A játék most elindul.</source>
        <translation>The game keeps its saves under these names, but something it may not delete stands there now:

%1

(in the game&apos;s folder: %2)

As long as they are there, the game slots they belong to cannot be saved into, and what was left half done cannot be finished. Have a look at them, then delete or rename them: the game tidies up at its next start.

The game starts now.</translation>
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
        <location filename="../windows/board/computer_seat.cpp" line="+208"/>
        <source>%1 nem veszi meg: %2</source>
        <translation>%1 does not buy %2</translation>
    </message>
</context>
<context>
    <name>zv::Grammar</name>
    <message>
        <location filename="../engine/grammar.cpp" line="+122"/>
        <source>hu</source>
        <extracomment>The code of this translation&apos;s grammar: &quot;en&quot; for English.</extracomment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>zv::HostLobby</name>
    <message>
        <location filename="../windows/network/host_lobby.cpp" line="+25"/>
        <source>Hálózati játék – várakozás a játékosokra</source>
        <translation>Network game – waiting for the players</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A játékosok ezzel csatlakoznak</source>
        <translation>The players join with these</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cím:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Port mó&amp;dosítása</source>
        <translation>Change &amp;port</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Port:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+63"/>
        <source>Meghívó má&amp;solása</source>
        <translation>&amp;Copy invitation</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>A cím, a port és a kód a vágólapra kerül, hogy elküldhesd a többieknek</source>
        <translation>The address, the port and the code go to the clipboard, for you to send to the others</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kód:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A portnak elérhetőnek kell lennie a csatlakozók hálózatából (tűzfal, router).</source>
        <translation>The port must be reachable from the network of those who join (firewall, router).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Játékosok</source>
        <translation>Players</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Elküld</source>
        <translation>Send away</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aki ezen a helyen csatlakozott, nem játszhat ebben a játékban</source>
        <translation>Whoever joined in this seat may not play in this game</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1. játékos elküldése</source>
        <translation>Send player %1 away</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&amp;Indítás</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Indítás m&amp;ost</source>
        <translation>Start &amp;now</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A még üres hálózati helyeken a számítógép játszik</source>
        <translation>The computer plays the network seats still empty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Mégse</source>
        <translation>C&amp;ancel</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Vágólapra másolva</source>
        <translation>Copied to the clipboard</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1. játékos: %2 (ezen a gépen)</source>
        <translation>Player %1: %2 (on this computer)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1. játékos: várakozás egy hálózati játékosra…</source>
        <translation>Player %1: waiting for a network player…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1. játékos: %2 csatlakozott</source>
        <translation>Player %1: %2 joined</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1. játékos: %2 csatlakozott (%3)</source>
        <extracomment>%3 is the address the player joined from.</extracomment>
        <translation>Player %1: %2 joined (%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Zorvanta hálózati játék
Cím: %1
Port: %2
Kód: %3
Csatlakozás: Hálózat menü, Csatlakozás hálózati játékhoz…
</source>
        <translation>Zorvanta network game
Address: %1
Port: %2
Code: %3
To join: Network menu, Join a network game…
</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Kód: %1</source>
        <translation>Code: %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Nézők: %1</source>
        <translation>Spectators: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Figyelem: valaki találgatja a kódot (eddig %n hibás próbálkozás). Csak annak add meg, akit meghívtál.</source>
        <translation>
            <numerusform>Warning: someone is guessing the code (%n wrong try so far). Give it only to those you invited.</numerusform>
            <numerusform>Warning: someone is guessing the code (%n wrong tries so far). Give it only to those you invited.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::Jail</name>
    <message>
        <location filename="../engine/game_turn.cpp" line="-175"/>
        <source> BÖRTÖN !</source>
        <translation> JAIL !</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sajnos a börtönbe kell vonulnia
 
%1 barátunknak,
 
%2 azonos dobás miatt...</source>
        <extracomment>%1 is the player&apos;s name in capitals, %2 the count word (&quot;három&quot;: three).</extracomment>
        <translation>Sorry, our friend %1
 
must go to jail,
 
for %2 doubles in a row...</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Sajnos a börtönbe kell vonulnia
 
%1 barátunknak...

Sorry.</source>
        <extracomment>%1 is the player&apos;s name in capitals.</extracomment>
        <translation>Sorry, our friend %1
 
must go to jail...

Sorry.</translation>
    </message>
</context>
<context>
    <name>zv::JoinDialog</name>
    <message>
        <location filename="../windows/network/join_dialog.cpp" line="+27"/>
        <source>Csatlakozás hálózati játékhoz</source>
        <translation>Join a network game</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A játék gazdájától kapod meg a gépe címét, a portot és a kilenc karakteres csatlakozási kódot.</source>
        <translation>The game&apos;s host gives you the address of the host&apos;s computer, the port and the nine-character join code.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>például 192.168.1.5</source>
        <translation>for example 192.168.1.5</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>például AEF HJK 234</source>
        <translation>for example AEF HJK 234</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Csak &amp;nézem a játékot (néző)</source>
        <translation>Just &amp;watch the game (spectator)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cím:</source>
        <translation>&amp;Address:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Kód:</source>
        <translation>&amp;Code:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N&amp;év:</source>
        <translation>N&amp;ame:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Csatlakozá&amp;s</source>
        <translation>&amp;Join</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Mégse</source>
        <translation>Cance&amp;l</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Írd be a játék gazdájának a címét.</source>
        <translation>Type in the address of the game&apos;s host.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A cím csak betűket, számokat, pontot, kötőjelet és kettőspontot tartalmazhat.</source>
        <translation>The address may hold only letters, digits, dots, hyphens and colons.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A kód kilenc betű és szám, ahogy a játék gazdája megadta.</source>
        <translation>The code is nine letters and digits, as the game&apos;s host gave it.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Írd be a neved.</source>
        <translation>Type in your name.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A név láthatatlan karaktert tartalmaz: írd be újra, csak látható betűkkel.</source>
        <translation>The name holds an invisible character: type it again, with visible letters only.</translation>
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
    <name>zv::NetworkHosting</name>
    <message>
        <location filename="../windows/network/network_hosting.cpp" line="+178"/>
        <source>Gép %1</source>
        <translation>Computer %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+20"/>
        <source>Hálózati játék</source>
        <translation>Network game</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>A hálózati játék véget ér, a többi játékos kilép belőle.
Biztosan ezt akarod?</source>
        <translation>The network game ends, and the other players leave it.
Do you really want this?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Gép veszi át</source>
        <translation>&amp;Computer takes over</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Várakozás: %1 kapcsolata megszakadt…</source>
        <translation>Waiting: %1&apos;s connection broke…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ha újra csatlakozik ugyanazzal a kóddal és névvel, folytathatja. A helyét a gép is átveheti.</source>
        <translation>Joining again with the same code and name, the player can go on. The computer can also take over the seat.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 gondolkodik… %2:%3</source>
        <translation>%1 is thinking… %2:%3</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>A helyét a gép is átveheti; ha %n perc alatt sem válaszol, magától átveszi.</source>
        <translation>
            <numerusform>The computer can take over the seat; with no answer in %n minute, it takes over by itself.</numerusform>
            <numerusform>The computer can take over the seat; with no answer in %n minutes, it takes over by itself.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::OthersShown</name>
    <message>
        <location filename="../windows/network/others_shown.cpp" line="+133"/>
        <source>%1: %2</source>
        <extracomment>A player&apos;s name and what the player did on the property.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>zv::PlayName</name>
    <message>
        <location filename="../windows/board/play_name.cpp" line="+26"/>
        <location line="+141"/>
        <source>Játékosok</source>
        <translation>Players</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>Kérem a %1 játékos nevét beírni</source>
        <extracomment>Three labels, split at %1 (the player count, 2 to 4): the words before it are aligned to its left in a narrow space (about 80 pixels), those after it to its right in a wider one.</extracomment>
        <translation>Enter the %1 players&apos; names</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>1-es játékos:</source>
        <translation>Player 1:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2-es játékos:</source>
        <translation>Player 2:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3-as játékos:</source>
        <translation>Player 3:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4-es játékos:</source>
        <translation>Player 4:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Gép</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A számítógép játszik ezen a helyen</source>
        <translation>The computer plays in this seat</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 erőssége</source>
        <extracomment>%1 is a seat, as &quot;Player 1&quot;; said by a screen reader.</extracomment>
        <translation>%1 strength</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 gép</source>
        <extracomment>%1 is a seat&apos;s caption, as &quot;Player 1:&quot;; said by a screen reader.</extracomment>
        <translation>%1 computer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hálózati</source>
        <translation>Network</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Egy másik gépről csatlakozó játékos játszik ezen a helyen; a beírt név csak neki tartja meg a helyet</source>
        <translation>A player joining from another computer plays in this seat; the name typed in only keeps the seat for him</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 hálózati</source>
        <extracomment>%1 is a seat&apos;s caption, as &quot;Player 1:&quot;; said by a screen reader.</extracomment>
        <translation>%1 network</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n játékos</source>
        <translation>
            <numerusform>%n player</numerusform>
            <numerusform>%n players</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Játékosok száma</source>
        <translation>Number of players</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lét&amp;szám:</source>
        <translation>&amp;Players:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Játék h&amp;ossza:</source>
        <translation>&amp;Length:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Korlátlan</source>
        <translation>Unlimited</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n kör</source>
        <translation>
            <numerusform>%n round</numerusform>
            <numerusform>%n rounds</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Játék hossza</source>
        <translation>Length of the game</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Rendben</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Játékosok – hálózati játék</source>
        <translation>Players – network game</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Gép %1</source>
        <extracomment>The name a computer&apos;s seat is given until one is typed over it.</extracomment>
        <translation>Computer %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>A(z) %1. játékos neve láthatatlan karaktert tartalmaz: írd be újra, csak látható betűkkel.</source>
        <translation>Player %1&apos;s name holds an invisible character: type it again, with visible letters only.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A(z) %1. és a(z) %2. játékos neve ugyanúgy olvasható: adj nekik különböző nevet.</source>
        <translation>The names of players %1 and %2 read the same: give them different names.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hiányos Név megadás</source>
        <translation>Names missing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nincs beírva mind a %1 név</source>
        <translation>Not all %1 names are typed in</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Hibás név</source>
        <translation>Wrong name</translation>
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
    <name>zv::Refusal</name>
    <message>
        <location filename="../engine/game_rules.cpp" line="+20"/>
        <source>Nincs folyamatban játék.</source>
        <translation>No game is under way.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ez most nem lehetséges.</source>
        <translation>This is not possible now.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nem ennek a játékosnak a köre van.</source>
        <translation>It is not this player&apos;s turn.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ez a játékos nincs játékban.</source>
        <translation>This player is not in the game.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Az eladó és a vevő ugyanaz a játékos.</source>
        <translation>The seller and the buyer are the same player.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ez a mező nem ingatlan.</source>
        <translation>This field is no property.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ennek a teleknek már van tulajdonosa.</source>
        <translation>This property already has an owner.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ez a telek nem ennek a játékosnak a tulajdona.</source>
        <translation>This property does not belong to this player.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nincs hozzá elég pénz.</source>
        <translation>There is not enough money for it.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Házat csak utcára lehet építeni.</source>
        <translation>Houses can be built on streets only.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Építeni csak a teljes telekcsoport birtokában lehet.</source>
        <translation>Building takes owning the whole group.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ez az utca nem ebbe a telekcsoportba tartozik.</source>
        <translation>This street is not in this group.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ezen a telken már szálloda áll.</source>
        <translation>A hotel already stands on this property.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A telken (még) van ház.</source>
        <translation>There are (still) houses on the property.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A telken (már) nincs ház.</source>
        <translation>There is no house (left) on the property.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A telek zálogban van.</source>
        <translation>The property is mortgaged.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A telek nincs zálogban.</source>
        <translation>The property is not mortgaged.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Az összeg túllépné a 2 147 483 647 Ft-os határt.</source>
        <translation>The sum would pass the limit of 2 147 483 647 Ft.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nincs szabaduló kártya.</source>
        <translation>There is no get-out-of-jail card.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A dobókocka értéke 1 és 6 között lehet.</source>
        <translation>A die shows 1 to 6.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A másik fél nem fogadta el az ajánlatot.</source>
        <translation>The other side did not accept the offer.</translation>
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
<context>
    <name>zv::SettingsFile</name>
    <message>
        <location filename="../program/settings_file.cpp" line="+171"/>
        <source>A játék beállításainak fájlja helyén egy mappa áll:</source>
        <translation>A folder stands in place of the game&apos;s settings file:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A játék beállításainak fájlja helyén egy cső (named pipe) áll:</source>
        <translation>A named pipe stands in place of the game&apos;s settings file:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A játék beállításainak fájlja helyén egy eszköz vagy más, nem közönséges fájl áll:</source>
        <translation>A device or another file that is not an ordinary one stands in place of the game&apos;s settings file:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A játék beállításainak fájlja nagyobb 1 MB-nál, így nem a játék beállításai vannak benne:</source>
        <translation>The game&apos;s settings file is larger than 1 MB, so it does not hold the game&apos;s settings:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A játék beállításainak fájlja nem olvasható:</source>
        <translation>The game&apos;s settings file cannot be read:</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>%1

%2

A játék ezért nem olvassa, és nem is ír bele: most az első indítás beállításaival indul (a tábla mérete és helye, „Gépi lépések”, „Gépi ajánlatok”), és amit most beállítasz, kilépéskor nem marad meg. Ha törlöd vagy átnevezed, a játék a következő kilépéskor új beállításfájlt ír.</source>
        <extracomment>%1 says what stands at the settings file&apos;s name, %2 is its path. „Gépi lépések” and „Gépi ajánlatok” are settings of the menu.</extracomment>
        <translation>%1

%2

So the game neither reads it nor writes to it: it starts now with the settings of a first start (the size and place of the board, “Computer moves”, “Computer offers”), and what you set now is not kept when you quit. If you delete or rename it, the game writes a new settings file when you next quit.</translation>
    </message>
</context>
<context>
    <name>zv::SingleCopy</name>
    <message>
        <location filename="../program/single_copy.cpp" line="+47"/>
        <source>%1

%2

A zárból tudja a játék, hogy fut-e már egy példánya ebben a mappában, ezért most nem indulhat el. %3</source>
        <extracomment>%1 says what is wrong, %2 where, %3 what the player can do.</extracomment>
        <translation>%1

%2

The lock tells the game whether a copy of it already runs in this folder, so it cannot start now. %3</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>A Zorvanta már fut ebben a játékmappában:</source>
        <translation>Zorvanta already runs in this game folder:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A Zorvanta már fut ebben a játékmappában, %1 nevű gépen:</source>
        <translation>Zorvanta already runs in this game folder, on the computer named %1:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1

%2

%3Egy játékmappában egyszerre csak egy példány játszhat, különben a kettő egymás tábláját és mentéseit írná felül. Ez a példány ezért most kilép.

Ha ugyanezen a gépen egy második játékot is indítanál (például hogy a saját hálózati játékodhoz csatlakozz), azt egy másik játékmappával indítsd.</source>
        <extracomment>%1 says where the game runs, %2 is the folder, %3 is empty or a sentence saying its window was brought to the front.</extracomment>
        <translation>%1

%2

%3Only one copy can play in a game folder at a time, or the two would write over each other&apos;s table and saves. So this copy quits now.

If you want to start a second game on this same computer (to join your own network game, for example), start it with another game folder.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Előre hoztam az ablakát: ott játszhatsz tovább.

</source>
        <translation>Its window has been brought to the front: you can play on there.

</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A játék mappájában a %1 nevén olyasmi áll, ami nem a játék zára, és nem törölhető el:</source>
        <translation>Something that is not the game&apos;s lock, and cannot be deleted, stands at the name %1 in the game&apos;s folder:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nézd meg, aztán töröld vagy nevezd át, és indítsd újra a játékot.</source>
        <translation>Have a look, then delete or rename it, and start the game again.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A játék mappájában nem jön létre a zár (%1):</source>
        <translation>The lock (%1) cannot be made in the game&apos;s folder:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nézd meg, hogy a mappa írható-e, és van-e még hely a lemezen.</source>
        <translation>Check that the folder can be written to and that the disk has space left.</translation>
    </message>
</context>
<context>
    <name>zv::Strength</name>
    <message>
        <location filename="../engine/game_state.h" line="+38"/>
        <source>Kezdő</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Haladó</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mester</source>
        <translation>Master</translation>
    </message>
</context>
<context>
    <name>zv::frm_FileBetolt</name>
    <message>
        <location filename="../windows/saves/frm_filebetolt.cpp" line="+38"/>
        <source>Elmentett játék betöltése</source>
        <translation>Load a saved game</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Jelöld ki a betölteni kívánt játékot.</source>
        <translation>Choose the game you want to load.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mentve:</source>
        <translation>Saved:</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>&amp;Betöltés</source>
        <translation>&amp;Load</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Mégsem</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Hiba</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nincs beírva mentés neve</source>
        <translation>No name is typed in for this save</translation>
    </message>
</context>
<context>
    <name>zv::frm_FileMent</name>
    <message>
        <location filename="../windows/saves/frm_filement.cpp" line="+57"/>
        <source>Játék mentése</source>
        <translation>Save the game</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Adj egy nevet a mentésnek, majd nyomd meg a megfelelő játszma gombot.</source>
        <translation>Give the save a name, then press the button of the game slot you want.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>A(z) %1. hely neve</source>
        <extracomment>The name box of a save slot, as a screen reader says it.</extracomment>
        <translation>Name of slot %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>M&amp;entés</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A kijelölt játszma mentése.</source>
        <translation>Saves the chosen game slot.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Törlés</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elmentett játszma törlése.</source>
        <translation>Deletes a saved game.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Mégsem</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Hiba</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nincs beírva mentés neve...</source>
        <translation>No name is typed in for this save...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Játszma Törlése</source>
        <translation>Delete a Game</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add meg, hogy melyik játszmát töröljem 1-5 ig.</source>
        <translation>Type which game to delete, from 1 to 5.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Hiba !</source>
        <translation> Error!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A játszma száma 1 - 5 ig adható meg .</source>
        <translation>The number of the game can be from 1 to 5.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Biztos hogy Törölhető
%1. jéték mentése?
</source>
        <extracomment>%1 is the number the player typed.</extracomment>
        <translation>Are you sure the save of
game %1 may be deleted?
</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 fájlt nem sikerült törölni.

%2</source>
        <translation>The file %1 could not be deleted.

%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1. játszma helye ettől még szabad.</source>
        <translation>The slot of game %1 is free all the same.</translation>
    </message>
</context>
<context>
    <name>zv::frm_HandPlay</name>
    <message>
        <location filename="../windows/board/frm_handplay.cpp" line="+35"/>
        <source>Kézi Dobás </source>
        <translation>Manual Roll </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Egyes dobókocka értéke: </source>
        <translation>First die: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kettes dobókocka értéke: </source>
        <translation>Second die: </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Javítás</source>
        <translation>&amp;Retype</translation>
    </message>
    <message>
        <location line="+87"/>
        <source> Figyelem !</source>
        <translation> Attention!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A beírt dobás értékek hibásak,
vagy nincs beírva érték. 
%1 barátunk
így nem lehet az ablakot bezárni...
Sorry.</source>
        <extracomment>%1 is the name of the player who rolls, in capitals.</extracomment>
        <translation>The dice values typed in are wrong,
or no value is typed in.
My friend %1,
the window cannot be closed like this...
Sorry.</translation>
    </message>
</context>
<context>
    <name>zv::frm_Nevjegy</name>
    <message>
        <location filename="../windows/help/frm_nevjegy.cpp" line="+30"/>
        <source>(nincs)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Névjegy</source>
        <translation>About</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Változat: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ingatlanos társasjáték két-négy játékosnak: egy gépen, a számítógép ellen vagy hálózaton.</source>
        <translation>A property-trading board game for two to four players: on one computer, against the computer, or over a network.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Szabad szoftver: a GNU General Public License 3. vagy bármely későbbi változata szerint terjeszthető és módosítható (%1), mindenféle garancia nélkül.&lt;br&gt;Szerzők: a Zorvanta fejlesztői.</source>
        <extracomment>%1 is the licence&apos;s SPDX name, as GPL-3.0-or-later.</extracomment>
        <translation>Free software: it may be shared and changed under version 3 or any later version of the GNU General Public License (%1), without any warranty.&lt;br&gt;Authors: the Zorvanta developers.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A játék fájljai</source>
        <translation>The game&apos;s files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Játékmappa:</source>
        <translation>Game folder:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beállítások:</source>
        <translation>Settings:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program mappája:</source>
        <translation>Program&apos;s folder:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Bezár</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>zv::frm_Statisztika</name>
    <message>
        <location filename="../windows/story/frm_statisztika.cpp" line="+45"/>
        <location line="+45"/>
        <source>Játék statisztika</source>
        <translation>Game statistics</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>A játékosok vagyona körönként</source>
        <translation>The players&apos; wealth round by round</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Az első kör végén jelenik meg az első szakasz. Folytonos vonal: teljes vagyon (készpénz, telkek, házak); szaggatott: készpénz.</source>
        <translation>The first stretch appears at the end of the first round. Solid line: total wealth (cash, properties, houses); dashed: cash.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Folytonos vonal: teljes vagyon (készpénz, telkek, házak); szaggatott: készpénz; csillag: csőd.</source>
        <translation>Solid line: total wealth (cash, properties, houses); dashed: cash; star: bankruptcy.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mentés &amp;képként...</source>
        <translation>Save as &amp;image...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Bezár</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A statisztika mentése képként</source>
        <translation>Save the statistics as an image</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A kép nem menthető ide:

%1

Nézd meg, hogy a mappa írható-e, és van-e még hely a lemezen.</source>
        <translation>The image cannot be saved here:

%1

Check that the folder can be written to and that the disk has space left.</translation>
    </message>
</context>
<context>
    <name>zv::frm_adatbazis</name>
    <message>
        <location filename="../windows/editor/frm_adatbazis.cpp" line="+60"/>
        <source>Telek Adatbázis</source>
        <translation>Property Table</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Neve:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Értéke:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ház ára:</source>
        <translation>House price:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Üres telek</source>
        <translation>Empty plot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Felépítve 1 ház:</source>
        <translation>With 1 house:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Felépítve 2 ház:</source>
        <translation>With 2 houses:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Felépítve 3 ház:</source>
        <translation>With 3 houses:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Felépítve 4 ház:</source>
        <translation>With 4 houses:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Felépítve Hotel:</source>
        <translation>With a hotel:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Módosít</source>
        <translation>Change</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Nulláz</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>%1  %2 érték: %3 házár: %4</source>
        <extracomment>A line of the list: the record&apos;s number (it must stay first), its name (padded to 25 characters), its value and its house price.</extracomment>
        <translation>%1  %2 value: %3 house: %4</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>„%1”</source>
        <extracomment>A box&apos;s name quoted in a sentence.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Telek Adatbázis </source>
        <translation> Property Table </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1

A tábla nem változott.</source>
        <translation>%1

The table has not changed.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 rovat üres.

A telek nevét nem lehet üresen hagyni.</source>
        <extracomment>%1 is the box&apos;s quoted name, with its article where the language has one.</extracomment>
        <translation>The %1 box is empty.

A property&apos;s name cannot be left empty.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 rovat üres.

Ide egy egész számot kell írni, forintban.</source>
        <translation>The %1 box is empty.

A whole number goes here, in forints.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 rovatban nem egész szám áll.

Ide egy egész számot kell írni, forintban, tizedesek és betűk nélkül.</source>
        <translation>The %1 box does not hold a whole number.

A whole number goes here, in forints, without decimals or letters.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 rovatban álló szám nem fér el a táblában.

A tábla -2 147 483 648 és 2 147 483 647 közötti egész számot tud tárolni.</source>
        <translation>The number in the %1 box does not fit in the table.

The table can keep whole numbers from -2 147 483 648 to 2 147 483 647.</translation>
    </message>
</context>
<context>
    <name>zv::frm_csod</name>
    <message>
        <location filename="../windows/assets/frm_csod.cpp" line="+17"/>
        <source>Csődeljárás vége...</source>
        <translation>Bankruptcy proceedings over...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>KEDVES</source>
        <translation>DEAR</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Innen már nincs vissza út. Nyomd meg !  -----&gt;</source>
        <translation>There is no way back from here. Press it!  -----&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Tudomásul vettem !</source>
        <translation>&amp;Understood!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sajnos minden vagyonodat elveszítetted, így csődbe mentél.
Remélem azért nem ment el a kedved és legközelebb több szerencsével jársz. </source>
        <translation>Sadly you have lost all you had, so you have gone bankrupt.
I hope you have not lost heart, and that you will have more luck next time. </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sorry!</source>
        <translation>Sorry!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Csak a  &apos;&apos;Tudomásul vettem&apos;&apos;  gombbal lehet 
 bezárni az ablakot...</source>
        <translation>Only the  &apos;&apos;Understood&apos;&apos;  button 
 closes the window...</translation>
    </message>
</context>
<context>
    <name>zv::net::Host</name>
    <message>
        <location filename="../net/host.cpp" line="+88"/>
        <source>A játékot nem lehet megnyitni a(z) %1 számú porton: %2</source>
        <extracomment>%2 is the system&apos;s reason, in the desktop&apos;s language.</extracomment>
        <translation>The game cannot be opened on port %1: %2</translation>
    </message>
</context>
<context>
    <name>zv::net::JoinRefusal</name>
    <message>
        <location filename="../net/protocol.cpp" line="+228"/>
        <source>A két gépen a program más változata fut; a közös játékhoz ugyanaz a változat kell.</source>
        <translation>The two computers run different versions of the program; a game together needs the same version.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A csatlakozási kód hibás.</source>
        <translation>The join code is wrong.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Túl sok hibás próbálkozás: várj egy kicsit, és próbáld újra.</source>
        <translation>Too many wrong tries: wait a little, and try again.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A játékban már nincs szabad hely.</source>
        <translation>There is no free seat left in the game.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ezen a néven már játszik valaki ebben a játékban.</source>
        <translation>Someone already plays under this name in this game.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A játékhoz most nem lehet csatlakozni.</source>
        <translation>The game cannot be joined now.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A kapcsolaton olvashatatlan üzenetek érkeztek.</source>
        <translation>Unreadable messages came over the connection.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A név láthatatlan karaktert tartalmaz: írd be újra, csak látható betűkkel.</source>
        <translation>The name holds an invisible character: type it again, with visible letters only.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A játék gazdája nem engedett be ebbe a játékba.</source>
        <translation>The game&apos;s host did not let you into this game.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sokáig nem válaszoltál, ezért a helyeden a gép játszik tovább.</source>
        <translation>You did not answer for a long time, so the computer plays on in your seat.</translation>
    </message>
</context>
<context>
    <name>zv::net::Joiner</name>
    <message>
        <location filename="../net/joiner.cpp" line="+88"/>
        <location line="+38"/>
        <source>A(z) %1 címen nem válaszol játék.</source>
        <translation>No game answers at %1.</translation>
    </message>
</context>
<context>
    <name>zv::net::ReadError</name>
    <message>
        <location filename="../net/read_error.cpp" line="+12"/>
        <source>Az üzenet túl hosszú.</source>
        <translation>The message is too long.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Az üzenet nem olvasható.</source>
        <translation>The message cannot be read.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Az üzenet szerkezete hibás.</source>
        <translation>The message&apos;s structure is wrong.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ismeretlen fajta üzenet érkezett.</source>
        <translation>A message of an unknown kind came.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ilyen üzenetet a kapcsolat másik oldala nem küldhet.</source>
        <translation>The other side of the connection may not send such a message.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Az üzenetből hiányzik egy adat.</source>
        <translation>A value is missing from the message.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Az üzenet egyik adata rossz fajtájú.</source>
        <translation>A value of the message is of the wrong kind.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Az üzenet egyik adata a megengedett értékeken kívül esik.</source>
        <translation>A value of the message is out of the allowed range.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Az üzenet egyik szövege túl hosszú, üres, vagy nem megengedett karaktert tartalmaz.</source>
        <translation>A text of the message is too long, empty, or holds a character not allowed.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Az üzenetben ismeretlen adat van.</source>
        <translation>The message holds an unknown value.</translation>
    </message>
</context>
</TS>
