<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="hu">
<context>
    <name>zv::Artwork</name>
    <message>
        <location filename="../windows/common/artwork.cpp" line="+16"/>
        <source>INGATLANJÁTÉK</source>
        <extracomment>Under the game&apos;s name in the board&apos;s centre: what kind of game it is.</extracomment>
        <translation>PROPERTY GAME</translation>
    </message>
</context>
<context>
    <name>zv::AssetList</name>
    <message>
        <location filename="../windows/assets/asset_list.cpp" line="+21"/>
        <source>No.</source>
        <extracomment>The field&apos;s number on the board.</extracomment>
        <translation>No.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telek neve</source>
        <translation>Property</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Értéke</source>
        <translation>Value</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ház db</source>
        <extracomment>The count of houses on the property.</extracomment>
        <translation>Houses</translation>
    </message>
</context>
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
    <name>zv::BoardAccessible</name>
    <message>
        <location filename="../windows/board/board_accessible.cpp" line="+35"/>
        <source>%1. játékos</source>
        <extracomment>A player who has no name yet, by his number.</extracomment>
        <translation>Player %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>tulajdonosa: %1</source>
        <translation>owner: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>eladó, ára %1 Ft</source>
        <extracomment>A field for sale, and its price.</extracomment>
        <translation>for sale, price %1 Ft</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n ház</source>
        <translation>
            <numerusform>%n house</numerusform>
            <numerusform>%n houses</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>jelzálogban</source>
        <translation>mortgaged</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>itt áll: %1</source>
        <translation>standing here: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 bábuja</source>
        <translation>%1&apos;s token</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>mezője: %1</source>
        <translation>field: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nincs a táblán</source>
        <translation>not on the board</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kocka</source>
        <translation>Die</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>gurul</source>
        <translation>rolling</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>értéke: %1</source>
        <translation>shows %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hangok ki-be</source>
        <translation>Sounds on/off</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a hang be van kapcsolva</source>
        <translation>the sound is on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a hang ki van kapcsolva</source>
        <translation>the sound is off</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>A súgó lapjai</source>
        <translation>The help&apos;s pages</translation>
    </message>
</context>
<context>
    <name>zv::CardWindow</name>
    <message>
        <location filename="../windows/cards/card_window.cpp" line="+51"/>
        <source>Bérleti díj:</source>
        <translation>Rent:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Aktuális Játékos:</source>
        <translation>Current player:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Vagyona:</source>
        <translation>Cash:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Megvétel</source>
        <translation>&amp;Buy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Bezár</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Nincs elég pénzed: az ára %1, a vagyonod %2.</source>
        <translation>You do not have enough money: it costs %1, you have %2.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>ELADÓ</source>
        <extracomment>A property nobody owns, where the owner&apos;s name would stand.</extracomment>
        <translation>FOR SALE</translation>
    </message>
    <message>
        <location line="+46"/>
        <source> ZÁLOGBAN VAN !</source>
        <translation> MORTGAGED !</translation>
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
        <location filename="../engine/game_turn.cpp" line="+499"/>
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
    <name>zv::ComputerSeat</name>
    <message>
        <location filename="../windows/board/computer_seat.cpp" line="+46"/>
        <source>%1 (hálózati játékos)</source>
        <extracomment>A player&apos;s name, and who plays him: a person at another computer or the computer.</extracomment>
        <translation>%1 (network player)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (gép, %2)</source>
        <translation>%1 (computer, %2)</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Megvette: %1 (%2)</source>
        <extracomment>What a computer player did: a property&apos;s name and its price.</extracomment>
        <translation>Bought: %1 (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Szállodát épített: %1</source>
        <translation>Built a hotel: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Házat épített: %1 (%2. ház)</source>
        <translation>Built a house: %1 (house %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Eladott egy házat: %1</source>
        <translation>Sold a house: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zálogba adta: %1</source>
        <translation>Mortgaged: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kiváltotta a zálogból: %1</source>
        <translation>Redeemed the mortgage: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Visszaadta a Banknak: %1 (%2)</source>
        <translation>Sold to the bank: %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 eladta: %2, vevő: %3, %4</source>
        <extracomment>The seller, the property, the buyer and the price.</extracomment>
        <translation>%1 sold: %2, buyer: %3, %4</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 %2</source>
        <extracomment>A computer player&apos;s message title: his name and what he does (&quot;rendezi az adósságát&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 (gép) %2</source>
        <translation>%1 (computer) %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>megveszi</source>
        <extracomment>What a computer player does on a property it landed on; the phrases are joined by commas.</extracomment>
        <translation>buys it</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n telket zálogba ad</source>
        <translation>
            <numerusform>mortgages %n property</numerusform>
            <numerusform>mortgages %n properties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n házat épít</source>
        <translation>
            <numerusform>builds %n house</numerusform>
            <numerusform>builds %n houses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n zálogot kivált</source>
        <translation>
            <numerusform>redeems %n mortgage</numerusform>
            <numerusform>redeems %n mortgages</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>nem veszi meg</source>
        <translation>does not buy it</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>továbblép</source>
        <translation>moves on</translation>
    </message>
    <message>
        <location line="+53"/>
        <location line="+4"/>
        <source>rendezi az adósságát</source>
        <translation>settles a debt</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>üzletel</source>
        <translation>does business</translation>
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
        <location filename="../windows/board/computer_seat.cpp" line="-53"/>
        <source>%1 nem veszi meg: %2</source>
        <translation>%1 does not buy %2</translation>
    </message>
</context>
<context>
    <name>zv::Grammar</name>
    <message>
        <location filename="../engine/grammar.cpp" line="+124"/>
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
        <location filename="../engine/game_turn.cpp" line="-189"/>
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
        <location line="+7"/>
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
    <name>zv::JoinedGame</name>
    <message>
        <location filename="../program/game_program.cpp" line="+75"/>
        <location filename="../program/joined_game.cpp" line="+79"/>
        <location line="+46"/>
        <source>Hálózati játék</source>
        <translation>Network game</translation>
    </message>
    <message>
        <location filename="../program/joined_game.cpp" line="-59"/>
        <source>A játék gazdája kilépett, a hálózati játéknak vége.</source>
        <translation>The host has left the game; the network game is over.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Megszakadt a kapcsolat a játék gazdájával (%1).
Lehet, hogy a játék ott folytatódik.

Újra csatlakozol ugyanazzal a kóddal és névvel?</source>
        <extracomment>%1 is the host&apos;s address and port.</extracomment>
        <translation>The connection to the host (%1) was lost.
The game may go on there.

Join again with the same code and name?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Várakozás: %1 kapcsolata megszakadt…</source>
        <extracomment>%1 is the name of the player whose connection broke.</extracomment>
        <translation>Waiting: %1 has lost the connection…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 újra csatlakozott.</source>
        <translation>%1 has joined again.</translation>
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
    <name>zv::QtPlatform</name>
    <message>
        <location filename="../platform/qt_platform.cpp" line="+176"/>
        <source>PNG kép (*.png)</source>
        <extracomment>The file type of a save dialog&apos;s filter; &quot;(*.png)&quot; stays as it is.</extracomment>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A grafikon nem rajzolható meg: a %1 nem található.</source>
        <extracomment>Shown in the statistics window in place of the chart; %1 is the file name of the chart&apos;s module.</extracomment>
        <translation>The chart cannot be drawn: %1 was not found.</translation>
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
    <name>zv::RefusalMessage</name>
    <message>
        <location filename="../windows/common/refusal_message.cpp" line="+12"/>
        <source>Hiba!</source>
        <translation>Error!</translation>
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
    <name>zv::Strengths</name>
    <message>
        <location filename="../engine/game_state.h" line="+39"/>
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
    <name>zv::Tabla</name>
    <message>
        <location filename="../windows/board/tabla.cpp" line="+226"/>
        <source>&amp;Zálog</source>
        <translation>&amp;Mortgage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Adás-Vétel</source>
        <translation>&amp;Trade</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hangok ki-be kapcsolása (F5 bill. vagy egér klikk itt...)</source>
        <translation>Sounds on and off (the F5 key or a click here...)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Azonos dobás:</source>
        <translation>Doubles:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Aktuális játékos:</source>
        <translation>Current player:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Új játék: a „Játékosok” menüben válaszd ki, hányan játszotok.</source>
        <translation>New game: choose in the “Players” menu how many of you play.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>DOBÁS</source>
        <translation>ROLL</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>&amp;Fájl</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Új já&amp;ték</source>
        <translation>&amp;New game</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Mentés</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Betöltés</source>
        <translation>&amp;Load</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Kilép</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Beállítások</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sebesség</source>
        <translation>&amp;Speed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Hangok ki-be</source>
        <translation>Sou&amp;nds on/off</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Kézi dobás ki-be</source>
        <translation>&amp;Manual roll on/off</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Napló</source>
        <translation>&amp;Log</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>S&amp;tatisztika</source>
        <translation>S&amp;tatistics</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Teljes ké&amp;pernyő</source>
        <translation>&amp;Full screen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>N&amp;yelv</source>
        <translation>L&amp;anguage</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Há&amp;lózat</source>
        <translation>&amp;Network</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Játék &amp;indítása hálózaton…</source>
        <translation>&amp;Host a network game…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Csatlakozás hálózati játékhoz…</source>
        <translation>&amp;Join a network game…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Játékosok</source>
        <translation>&amp;Players</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;2 játékos</source>
        <translation>&amp;2 players</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;3 játékos</source>
        <translation>&amp;3 players</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;4 játékos</source>
        <translation>&amp;4 players</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../windows/board/tabla_editor.cpp" line="+25"/>
        <source>&amp;Adatbázis</source>
        <translation>&amp;Database</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Leírás</source>
        <translation>&amp;Rules</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Névjegy</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <location filename="../windows/board/tabla_editor.cpp" line="-5"/>
        <location line="+23"/>
        <source>Adatbázis</source>
        <translation>Database</translation>
    </message>
    <message>
        <location filename="../windows/board/tabla_game.cpp" line="+37"/>
        <location line="+8"/>
        <source> Kilépés </source>
        <translation> Quit </translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Kilépsz a hálózati játékból?

</source>
        <translation>Leave the network game?

</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Biztos hogy Befejezed?

</source>
        <translation>Are you sure you want to quit?

</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+3"/>
        <source> Új játék kezdése </source>
        <translation> New game </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Biztos hogy új játékot
akarsz kezdeni?
</source>
        <translation>Are you sure you want
to start a new game?
</translation>
    </message>
    <message numerus="yes">
        <location filename="../windows/board/tabla_info.cpp" line="+27"/>
        <source>%1 - %2  Ház(ak): %n db.</source>
        <extracomment>A field&apos;s hover text: its number, its name and its houses.</extracomment>
        <translation>
            <numerusform>%1 - %2  %n house</numerusform>
            <numerusform>%1 - %2  %n houses</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - %2  %3</source>
        <extracomment>A field&apos;s hover text: its number, its name and the word of the hotel.</extracomment>
        <translation>%1 - %2  %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 ZÁLOGBAN</source>
        <extracomment>A field&apos;s hover text, of a field mortgaged.</extracomment>
        <translation>%1 MORTGAGED</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Enter: a játékos adatai</source>
        <translation>Enter: the player&apos;s details</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1. számú játékos - %2 </source>
        <translation>Player %1 - %2 </translation>
    </message>
    <message>
        <location filename="../windows/board/tabla_network.cpp" line="+44"/>
        <source>A játék most egy hálózati játékos válaszára vár.
Várd meg, amíg válaszol, vagy amíg a gép átveszi a helyét.</source>
        <translation>The game is waiting for a network player to answer.
Wait until they answer, or until the computer takes their seat.</translation>
    </message>
    <message>
        <location filename="../windows/board/tabla_saves.cpp" line="+30"/>
        <source> Mentés </source>
        <translation> Save </translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Betöltés </source>
        <translation> Load </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A bábu még úton van.
Várd meg, amíg a lépés véget ér.</source>
        <translation>The token is still on its way.
Wait until the move is over.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 fájl, amely a játszmák nevét őrzi, nem olvasható.

A játék változatlanul megy tovább.</source>
        <extracomment>%1 is the file keeping the saved games&apos; names, with its article.</extracomment>
        <translation>%1, the file keeping the saved games&apos; names, cannot be read.

The game goes on unchanged.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 fájl hiányzik.</source>
        <extracomment>%1 is a file&apos;s name with its article.</extracomment>
        <translation>%1 is missing.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 fájl nem olvasható.</source>
        <extracomment>%1 is a file&apos;s name with its article.</extracomment>
        <translation>%1 cannot be read.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 fájl sérült: rövidebb egy mentésnél.</source>
        <extracomment>%1 is a file&apos;s name with its article.</extracomment>
        <translation>%1 is damaged: it is shorter than a save.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 fájlba nem sikerült írni.</source>
        <extracomment>%1 is a file&apos;s name with its article.</extracomment>
        <translation>%1 could not be written.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 Töröld, és próbáld újra.</source>
        <extracomment>%1 says the file is a link.</extracomment>
        <translation>%1 Delete it and try again.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>nincs benne elkezdett játék.</source>
        <translation>it holds no game under way.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a játékosok száma hibás.</source>
        <translation>the number of players is wrong.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a soron következő játékos száma hibás.</source>
        <translation>the number of the player whose turn it is is wrong.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>egy bábu helye hibás.</source>
        <translation>a token&apos;s place is wrong.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>egyetlen játékos sincs benne játékban.</source>
        <translation>not one player in it is still in the game.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Az elmentett játszmák változatlanok, a játék ugyanott megy tovább.</source>
        <translation>The saved games are unchanged; the game goes on where it was.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 játszma mentése emiatt hiányos lehet; a játék ugyanott megy tovább.</source>
        <translation>The save in slot %1 may be incomplete because of this; the game goes on where it was.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A játékot nem sikerült elmenteni %1 játszmába:
%2

%3</source>
        <extracomment>%1 is the slot&apos;s ordinal with its article (&quot;a 3.&quot;), %2 what went wrong, %3 what follows.</extracomment>
        <translation>The game could not be saved in slot %1:
%2

%3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 fájl sérült: %2</source>
        <extracomment>%1 is a file&apos;s name with its article, %2 the fault.</extracomment>
        <translation>%1 is damaged: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 játszmát nem sikerült betölteni:
%2

A tábla úgy marad, ahogy volt.</source>
        <extracomment>%1 is the slot&apos;s ordinal with its article (&quot;A 3.&quot;), %2 why.</extracomment>
        <translation>The game in slot %1 could not be loaded:
%2

The board stays as it was.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>a %1 nagyobb %2 MB-nál</source>
        <extracomment>%1 is the story file&apos;s name, %2 its bound in megabytes.</extracomment>
        <translation>%1 is larger than %2 MB</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a %1 nem nyitható meg</source>
        <translation>%1 cannot be opened</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a %1 nem a játék naplója</source>
        <translation>%1 is not the game&apos;s log</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A napló nem olvasható: %1, a játék üres naplóval megy tovább.</source>
        <translation>The log cannot be read: %1; the game goes on with an empty log.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Nincs mit elmenteni:
még nem indult el játék.</source>
        <translation>There is nothing to save:
no game has started yet.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1

Ezt a játékot ezért nem lehet elmenteni; az elmentett játszmák változatlanok.</source>
        <extracomment>%1 says the property table is cut short.</extracomment>
        <translation>%1

This game therefore cannot be saved; the saved games are unchanged.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Elmentve %1 helyre: „%2”.</source>
        <extracomment>%1 is the slot&apos;s ordinal with its article (&quot;a 3.&quot;), %2 the name the game is saved by.</extracomment>
        <translation>Saved in slot %1: “%2”.</translation>
    </message>
    <message>
        <location filename="../windows/board/tabla_settings.cpp" line="+116"/>
        <source>&amp;Gépi lépések</source>
        <translation>&amp;Computer&apos;s moves</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Követhető</source>
        <translation>&amp;Easy to follow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Gyors</source>
        <translation>&amp;Quick</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gépi &amp;ajánlatok</source>
        <translation>Computer &amp;offers</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>SEBESSÉG</source>
        <translation>SPEED</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dobókocka </source>
        <extracomment>The speed panel&apos;s sliders: how fast the dice roll and the token steps.</extracomment>
        <translation>Dice </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lépés </source>
        <translation>Step </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>gyors &lt;--  --&gt; lassú</source>
        <translation>fast &lt;--  --&gt; slow</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Elrejt</source>
        <translation>&amp;Hide</translation>
    </message>
</context>
<context>
    <name>zv::TableDecisions</name>
    <message>
        <location filename="../windows/board/table_decisions.cpp" line="+61"/>
        <source> C S Ő D ! </source>
        <translation> B A N K R U P T ! </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Biztos hogy nincs több eladható
vagy zálogba adható ingatlanod? 
</source>
        <translation>Are you sure you have no more property
to sell or to mortgage? 
</translation>
    </message>
</context>
<context>
    <name>zv::WealthChart</name>
    <message>
        <location filename="../platform/modules/chart_module.cpp" line="+42"/>
        <source>Kör</source>
        <extracomment>The title of the chart&apos;s axis along the game: the rounds played.</extracomment>
        <translation>Round</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ezer Ft</source>
        <extracomment>The title of the chart&apos;s upward axis: thousands of forints.</extracomment>
        <translation>thousand Ft</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>csőd</source>
        <extracomment>The legend of the star where a player went bankrupt.</extracomment>
        <translation>bankruptcy</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 (készpénz)</source>
        <extracomment>A player&apos;s cash line; %1 is the player&apos;s name.</extracomment>
        <translation>%1 (cash)</translation>
    </message>
</context>
<context>
    <name>zv::frmTip</name>
    <message>
        <location filename="../windows/cards/frm_tip.cpp" line="+47"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>zv::frm_AdVet</name>
    <message>
        <location filename="../windows/assets/frm_advet.cpp" line="+37"/>
        <location line="+298"/>
        <source>Adás-Vétel</source>
        <translation>Trade</translation>
    </message>
    <message>
        <location line="-288"/>
        <source>Eladó</source>
        <translation>Seller</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vevő</source>
        <translation>Buyer</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Az eladó telkei</source>
        <translation>The seller&apos;s properties</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Eladási ár:</source>
        <translation>Selling price:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Eladási ár</source>
        <translation>Selling price</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Vissza</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A kijelölt telek &amp;eladása  ellenfélnek</source>
        <translation>&amp;Sell the chosen property to the other player</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Eladás a &amp;Banknak vételáron</source>
        <translation>Sell to the ban&amp;k at full price</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A bank visszavásárolja névértékben.</source>
        <translation>The bank buys it back at its face value.</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>Figyelem</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nincs kijelölve ELADÓ így nincs üzlet...</source>
        <translation>No SELLER chosen, so there is no deal...</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+9"/>
        <location line="+14"/>
        <source>Hiba!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+46"/>
        <source>Nincs kijelölve telek a listán.</source>
        <translation>No property is chosen in the list.</translation>
    </message>
    <message>
        <location line="-37"/>
        <source> Nincs kijelölve VEVŐ !</source>
        <translation> No BUYER chosen !</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Ez az ár nem adható meg:
a vevő vagy az eladó vagyona túllépné
a 2 147 483 647 Ft-os határt.

Adj meg kisebb árat!</source>
        <translation>This price cannot be given:
the buyer&apos;s or the seller&apos;s money would pass
the limit of 2 147 483 647 Ft.

Give a lower price!</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Hiba</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 (gép) elfogadta az ajánlatot.</source>
        <translation>%1 (CPU) accepted the offer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (gép) nem fogadta el az ajánlatot:
a telek és a pénz marad, ahol volt.</source>
        <translation>%1 (CPU) declined the offer:
the property and the money stay where they were.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>

Kezdő gépként nem vásárol ajánlatból, csak a bankból.</source>
        <translation>

As a Beginner computer it buys nothing offered, only from the bank.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>

Kezdő gépként nem ad el telket abból a színcsoportból,
amelyen ház áll.</source>
        <translation>

As a Beginner computer it sells no property of a colour group
with a house on it.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

Kezdő gépként a telkét az ára kétszereséért adja el:
ezért a telekért legalább %1</source>
        <translation>

As a Beginner computer it sells a property for twice its price:
for this one at least %1</translation>
    </message>
</context>
<context>
    <name>zv::frm_Ajanlat</name>
    <message>
        <location filename="../windows/board/frm_ajanlat.cpp" line="+47"/>
        <source>Ajánlat</source>
        <translation>Offer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 (gép, %2)</source>
        <extracomment>The one offering, a computer player: his name and his strength.</extracomment>
        <translation>%1 (computer, %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ajánlatot tesz %1:</source>
        <extracomment>%1 is the one the offer is made to, in the dative the grammar gives.</extracomment>
        <translation>makes an offer to %1:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 adja:</source>
        <translation>%1 gives:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>semmit</source>
        <extracomment>What one side of a trade gives when it gives nothing.</extracomment>
        <translation>nothing</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&amp;Elfogadom</source>
        <translation>&amp;Accept</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Nem fogadom el</source>
        <translation>&amp;Decline</translation>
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
    <name>zv::frm_Help</name>
    <message>
        <location filename="../windows/help/frm_help.cpp" line="+213"/>
        <source>Általá&amp;nos</source>
        <translation>&amp;General</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Telkek</source>
        <translation>&amp;Streets</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Vasutak</source>
        <translation>&amp;Railways</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Börtön</source>
        <translation>&amp;Jail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Közművek</source>
        <translation>&amp;Utilities</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Eladás</source>
        <translation>S&amp;elling</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Zálog</source>
        <translation>&amp;Mortgage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Szerző</source>
        <translation>Au&amp;thor</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Vissz&amp;a</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ny&amp;omtat</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+24"/>
        <source>A help fájl nem található...</source>
        <translation>The help file cannot be found...</translation>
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
    <name>zv::frm_Telek</name>
    <message>
        <location filename="../windows/cards/frm_telek.cpp" line="+29"/>
        <source>Üres telek:</source>
        <translation>No houses:</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n házzal:</source>
        <translation>
            <numerusform>With %n house:</numerusform>
            <numerusform>With %n houses:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Szállodával:</source>
        <translation>With a hotel:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>A telek tulajdonosa:</source>
        <translation>Owner of the street:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A telek értéke:</source>
        <translation>Value of the street:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Építési költség / ház:</source>
        <translation>Building cost / house:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Felépítve:</source>
        <translation>Built:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ÉPÍTÉS</source>
        <translation>BUILD</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>            Telekcsoport                       házak</source>
        <extracomment>The heads of the group&apos;s columns, spaced to stand over the street buttons and the house counts beside them.</extracomment>
        <translation>            Street group                        houses</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Zálog</source>
        <translation>&amp;Mortgage</translation>
    </message>
    <message>
        <location line="+47"/>
        <source> I N F O R M Á C I Ó !</source>
        <translation> I N F O R M A T I O N !</translation>
    </message>
    <message>
        <location line="+88"/>
        <source> INFORMÁCIÓ !</source>
        <translation> INFORMATION !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Információ kérés esetén a telek
nem vásárolható meg.

Majd ha belépsz a mezőbe és lesz elég pénzed
és még eladó lesz és még..., akkor meg veheted.</source>
        <translation>A street looked at for information
cannot be bought.

Once you land on it, have enough money,
and it is still for sale and all..., then you can buy it.</translation>
    </message>
</context>
<context>
    <name>zv::frm_Zalog</name>
    <message>
        <location filename="../windows/assets/frm_zalog.cpp" line="+23"/>
        <source>Zálog</source>
        <translation>Mortgage</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Zálogba &amp;adás</source>
        <translation>Mortgage a &amp;property</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zálogból kiváltá&amp;s</source>
        <translation>&amp;Redeem a property</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Zálogba tehető telkek</source>
        <translation>Properties that can be mortgaged</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zálogból kiváltható telkek</source>
        <translation>Properties that can be redeemed</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Kijelölt telek zálogba tétele</source>
        <translation>&amp;Mortgage the chosen property</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Ház eladás a kijelölt telken</source>
        <translation>Sell a &amp;house on the chosen property</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Zálog kiváltása</source>
        <translation>Re&amp;deem the mortgage</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pillanatnyi vagyonod: </source>
        <translation>Your cash now: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Vissza</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Nincs játékos...</source>
        <translation>No player...</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+5"/>
        <source>%1   zálogba teheti</source>
        <extracomment>The first of two lines read as one sentence; %1: the player&apos;s name.</extracomment>
        <translation>%1   may mortgage</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>az alábbi telkeket ha nincs rajta épület.</source>
        <extracomment>The second line of &quot;%1 zálogba teheti&quot;.</extracomment>
        <translation>these properties if they have no buildings.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a következő telkeit, ha nincs rajta épület.</source>
        <extracomment>The second line of &quot;%1 zálogba teheti&quot;.</extracomment>
        <translation>their properties below with no buildings.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1   kiválhatja</source>
        <extracomment>The first of two lines read as one sentence; %1: the player&apos;s name.</extracomment>
        <translation>%1   may redeem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>az alábbi telkeket</source>
        <extracomment>The second line of &quot;%1 kiválhatja&quot;.</extracomment>
        <translation>these properties</translation>
    </message>
    <message>
        <location line="+98"/>
        <location line="+35"/>
        <source>!  H I B A  ! </source>
        <translation>!  E R R O R  ! </translation>
    </message>
    <message>
        <location line="-34"/>
        <source>A kijelölt telken (még) van ház.

Így nem tehető zálogba.</source>
        <translation>There is (still) a house on the chosen property.

So it cannot be mortgaged.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>A kijelölt telken (már) nincs ház.

Zálogba tehető.</source>
        <translation>There is no house (left) on the chosen property.

It can be mortgaged.</translation>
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
    <name>zv::frm_borton</name>
    <message>
        <location filename="../windows/board/frm_borton.cpp" line="+23"/>
        <source>BÖRTÖN</source>
        <translation>JAIL</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+48"/>
        <source>Sajnos még maradnod kell</source>
        <extracomment>The jail&apos;s three lines read as one sentence: &quot;you must stay&quot; / a count / &quot;rounds in jail&quot;.</extracomment>
        <translation>Sorry, you must still stay</translation>
    </message>
    <message numerus="yes">
        <location line="-47"/>
        <location line="+50"/>
        <source>kört a börtönben.</source>
        <extracomment>After the count of rounds still to stay in jail.</extracomment>
        <translation>
            <numerusform>round in jail.</numerusform>
            <numerusform>rounds in jail.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Válassz az alábbi lehetőségek közül.</source>
        <translation>Choose one of the ways below.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Fizetek %1 forintot és tovább megyek</source>
        <extracomment>The jail&apos;s buttons speak as the player while the mouse is over them.</extracomment>
        <translation>&amp;I pay %1 forints and move on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Fizetsz %1 forintot és tovább mehetsz</source>
        <translation>&amp;You pay %1 forints and may move on</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Szabaduló kártyával tovább megyek</source>
        <translation>I move on with a &amp;get-out-of-jail card</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Szabaduló kártyával tovább mehetsz</source>
        <translation>You move on with a &amp;get-out-of-jail card</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>&amp;Kimaradok még  %n  körből</source>
        <translation>
            <numerusform>I &amp;stay out  %n  more round</numerusform>
            <numerusform>I &amp;stay out  %n  more rounds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>&amp;Kimaradsz még  %n  körből</source>
        <translation>
            <numerusform>You &amp;stay out  %n  more round</numerusform>
            <numerusform>You &amp;stay out  %n  more rounds</numerusform>
        </translation>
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
    <name>zv::frm_elektro</name>
    <message>
        <location filename="../windows/cards/frm_elektro.cpp" line="+24"/>
        <source>A dobott érték %1 szorosa</source>
        <extracomment>%1: the factor the dice are multiplied by.</extracomment>
        <translation>%1 times the roll of the dice</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 közmű esetén:</source>
        <translation>With 1 utility:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 közmű esetén:</source>
        <translation>With 2 utilities:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gyár tulajdonosa:</source>
        <translation>Owner of the works:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A gyár értéke:</source>
        <translation>Value of the works:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Elektromos művek:</source>
        <translation>Power works:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vízművek:</source>
        <translation>Water works:</translation>
    </message>
</context>
<context>
    <name>zv::frm_play_info</name>
    <message>
        <location filename="../windows/assets/frm_play_info.cpp" line="+60"/>
        <source> még nincs ingatlan vagyona...</source>
        <translation> no property yet...</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n db. ház, %1 telek.</source>
        <extracomment>%n houses on %1 properties of his.</extracomment>
        <translation>
            <numerusform>%n house on %1 properties.</numerusform>
            <numerusform>%n houses on %1 properties.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n telek, még nem épített...</source>
        <translation>
            <numerusform>%n property, nothing built yet...</numerusform>
            <numerusform>%n properties, nothing built yet...</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Játékos információ</source>
        <translation>Player information</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Játékos neve:</source>
        <translation>Player&apos;s name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Száma:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vagyona:</source>
        <translation>Cash:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Összes vagyona:</source>
        <translation>Total worth:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ingatlanok száma:</source>
        <translation>Properties:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Szabaduló kártya (db):</source>
        <translation>Jail-free cards:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Helyzete a táblán:</source>
        <translation>On the board at:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Börtönbe volt:</source>
        <translation>Times in jail:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ki játszik:</source>
        <translation>Played by:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source> NINCS</source>
        <translation> NONE</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n db. áll rendelkezésére.</source>
        <translation>
            <numerusform>%n card to use.</numerusform>
            <numerusform>%n cards to use.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1. mező  - %2</source>
        <extracomment>The field&apos;s number and its name.</extracomment>
        <translation>Field %1  - %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gép – %1</source>
        <translation>Computer – %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ember</source>
        <translation>Person</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> még egyszer sem!</source>
        <translation> not once yet!</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n alkalommal</source>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n times</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::frm_vasut</name>
    <message>
        <location filename="../windows/cards/frm_vasut.cpp" line="+24"/>
        <source>1 vasút esetén:</source>
        <translation>With 1 railway:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 vasút esetén:</source>
        <translation>With 2 railways:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3 vasút esetén:</source>
        <translation>With 3 railways:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 vasút esetén:</source>
        <translation>With 4 railways:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A vasút tulajdonosa:</source>
        <translation>Owner of the railway:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A vasút értéke:</source>
        <translation>Value of the railway:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Déli vasút:</source>
        <translation>Déli railway:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nyugati vasút:</source>
        <translation>Nyugati railway:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Északi vasút:</source>
        <translation>Északi railway:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keleti vasút:</source>
        <translation>Keleti railway:</translation>
    </message>
</context>
<context>
    <name>zv::frm_vege</name>
    <message>
        <location filename="../windows/assets/frm_vege.cpp" line="+40"/>
        <source>Játék vége.</source>
        <translation>Game over.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A mai játékot</source>
        <extracomment>Above the winner&apos;s name, which runs across the window.</extracomment>
        <translation>Today&apos;s game was won by</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;VÉGE</source>
        <translation>&amp;END</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>S&amp;tatisztika</source>
        <translation>S&amp;tatistics</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Nyerte meg, vagyona készpénzben:
%1
Ingatlanokban pedig: 
%2

Remélem azért nem bízod el magad...</source>
        <extracomment>Below the winner&apos;s name; %1: the cash, %2: the properties&apos; worth.</extracomment>
        <translation>with cash of:
%1
and in property: 
%2

I do hope it won&apos;t go to your head...</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>Nyerte meg %n kör után, a legnagyobb vagyonnal.</source>
        <extracomment>Below the winner&apos;s name; %n: the rounds played.</extracomment>
        <translation>
            <numerusform>after %n round, with the greatest fortune.</numerusform>
            <numerusform>after %n rounds, with the greatest fortune.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>csődbe ment</source>
        <translation>went bankrupt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remélem azért nem bízod el magad...</source>
        <translation>I do hope it won&apos;t go to your head...</translation>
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
