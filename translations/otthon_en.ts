<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="hu_HU">
<context>
    <name>AlertBanners</name>
    <message>
        <source>%1. Napló megnyitása</source>
        <translation>%1. Open the log</translation>
    </message>
</context>
<context>
    <name>AlertLog</name>
    <message>
        <source>Figyelmeztetések naplója</source>
        <translation>Alert log</translation>
    </message>
</context>
<context>
    <name>AlertText</name>
    <message>
        <source>A kapu ismét zárva</source>
        <translation>The gate is locked again</translation>
    </message>
    <message>
        <source>A riasztó hibája megszűnt</source>
        <translation>The alarm&apos;s fault has cleared</translation>
    </message>
    <message>
        <source>A ház ismét válaszol</source>
        <translation>The house answers again</translation>
    </message>
    <message>
        <source>Elmúlt a fagy: kint %1 °C</source>
        <translation>The frost is over: %1 °C outside</translation>
    </message>
    <message>
        <source>A nyakzuhany kikapcsolt</source>
        <translation>The neck shower is off</translation>
    </message>
    <message>
        <source>Az ellenáramoltató kikapcsolt</source>
        <translation>The counter-current unit is off</translation>
    </message>
    <message>
        <source>Öntöző %1 leállt</source>
        <translation>Sprinkler %1 has stopped</translation>
    </message>
    <message numerus="yes">
        <source>A kapu %n perce nyitva, %1 óta</source>
        <translation>
            <numerusform>The gate has been open for %n minute, since %1</numerusform>
            <numerusform>The gate has been open for %n minutes, since %1</numerusform>
        </translation>
    </message>
    <message>
        <source>A riasztó hibát jelez, %1 óta</source>
        <translation>The alarm reports a fault, since %1</translation>
    </message>
    <message numerus="yes">
        <source>A ház %n perce nem válaszol, %1 óta</source>
        <translation>
            <numerusform>The house has not answered for %n minute, since %1</numerusform>
            <numerusform>The house has not answered for %n minutes, since %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Fagy: kint %1 °C, %2 óta</source>
        <translation>Frost: %1 °C outside, since %2</translation>
    </message>
    <message numerus="yes">
        <source>A nyakzuhany %n perce bekapcsolva, %1 óta</source>
        <translation>
            <numerusform>The neck shower has been on for %n minute, since %1</numerusform>
            <numerusform>The neck shower has been on for %n minutes, since %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Az ellenáramoltató %n perce bekapcsolva, %1 óta</source>
        <translation>
            <numerusform>The counter-current unit has been on for %n minute, since %1</numerusform>
            <numerusform>The counter-current unit has been on for %n minutes, since %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Öntöző %1 %n perce öntöz, %2 óta</source>
        <translation>
            <numerusform>Sprinkler %1 has been watering for %n minute, since %2</numerusform>
            <numerusform>Sprinkler %1 has been watering for %n minutes, since %2</numerusform>
        </translation>
    </message>
    <message>
        <source>A kapu nyitva</source>
        <translation>Gate open</translation>
    </message>
    <message>
        <source>A riasztó hibát jelez</source>
        <translation>Alarm reporting a fault</translation>
    </message>
    <message>
        <source>A ház nem válaszol</source>
        <translation>The house does not answer</translation>
    </message>
    <message>
        <source>Fagy</source>
        <translation>Frost</translation>
    </message>
    <message>
        <source>A nyakzuhany bekapcsolva</source>
        <translation>Neck shower on</translation>
    </message>
    <message>
        <source>Az ellenáramoltató bekapcsolva</source>
        <translation>Counter-current unit on</translation>
    </message>
    <message>
        <source>Öntöző %1 öntöz</source>
        <translation>Sprinkler %1 watering</translation>
    </message>
    <message>
        <source>Hibás kódot írtak be</source>
        <translation>A wrong code was typed</translation>
    </message>
    <message>
        <source>Túl sok hibás kód: a kód egy ideig nem adható meg</source>
        <translation>Too many wrong codes: no code can be typed for a while</translation>
    </message>
    <message>
        <source>Kódot írtak be, amíg nem adható meg</source>
        <translation>A code was typed while none could be</translation>
    </message>
</context>
<context>
    <name>Beallitasok</name>
    <message>
        <source>Címtár-kiszolgáló (gép[:port])</source>
        <translation>Directory server (host[:port])</translation>
    </message>
    <message>
        <source>Telepítés azonosítója</source>
        <translation>Installation identifier</translation>
    </message>
    <message>
        <source>Kamerák felhasználóneve</source>
        <translation>Camera user name</translation>
    </message>
    <message>
        <source>Kamerák jelszava</source>
        <translation>Camera password</translation>
    </message>
    <message>
        <source>Kamerák neve (ha üres: Kamera 1–4)</source>
        <translation>Camera names (empty: Camera 1–4)</translation>
    </message>
    <message>
        <source>Kamera %1 neve</source>
        <translation>Name of camera %1</translation>
    </message>
    <message>
        <source>Kijelző</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Fali kijelző: elsötétül, órát mutat, éjjel kikapcsol</source>
        <translation>Wall panel: dims, shows a clock, switches off at night</translation>
    </message>
    <message>
        <source>Elsötétítés ennyi másodperc után</source>
        <translation>Dim after this many seconds</translation>
    </message>
    <message>
        <source>Fényerő elsötétítve (százalék)</source>
        <translation>Brightness when dimmed (percent)</translation>
    </message>
    <message>
        <source>Óra a képernyőn ennyi másodperc után</source>
        <translation>Clock on the screen after this many seconds</translation>
    </message>
    <message>
        <source>Vissza a főoldalra ennyi másodperc után</source>
        <translation>Back to the first page after this many seconds</translation>
    </message>
    <message>
        <source>Éjszaka (kezdete és vége)</source>
        <translation>Night (start and end)</translation>
    </message>
    <message>
        <source>Éjszaka kezdete</source>
        <translation>Night starts</translation>
    </message>
    <message>
        <source>Éjszaka vége</source>
        <translation>Night ends</translation>
    </message>
    <message>
        <source>A kaput néző kamera (1–4, 0: nincs)</source>
        <translation>Camera watching the gate (1–4, 0: none)</translation>
    </message>
    <message>
        <source>Figyelmeztetések</source>
        <translation>Alerts</translation>
    </message>
    <message>
        <source>A kapu nyitva ennyi perc után</source>
        <translation>Gate open after this many minutes</translation>
    </message>
    <message>
        <source>A riasztó hibája azonnal</source>
        <translation>The alarm&apos;s fault at once</translation>
    </message>
    <message>
        <source>A ház nem válaszol ennyi perc után</source>
        <translation>The house not answering after this many minutes</translation>
    </message>
    <message>
        <source>Fagy: kint legfeljebb ennyi fok</source>
        <translation>Frost: this many degrees outside or less</translation>
    </message>
    <message>
        <source>Egy zóna öntöz ennyi perc után</source>
        <translation>A zone watering after this many minutes</translation>
    </message>
    <message>
        <source>Nyakzuhany vagy ellenáramoltató ennyi perc után</source>
        <translation>Neck shower or counter-current unit on after this many minutes</translation>
    </message>
    <message>
        <source>Csendes idő kezdete</source>
        <translation>Quiet hours start</translation>
    </message>
    <message>
        <source>Csendes idő vége</source>
        <translation>Quiet hours end</translation>
    </message>
    <message>
        <source>A jelzőhang hangereje (százalék)</source>
        <translation>Chime volume (percent)</translation>
    </message>
    <message>
        <source>Hang nélküli idő: kezdete és vége (üres: nincs)</source>
        <translation>Hours without the chime: start and end (empty: none)</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Jelenlegi kód</source>
        <translation>Present code</translation>
    </message>
    <message>
        <source>Új kód</source>
        <translation>New code</translation>
    </message>
    <message>
        <source>Kód (üres: nincs kód)</source>
        <translation>Code (empty: no code)</translation>
    </message>
    <message>
        <source>A kód még egyszer</source>
        <translation>The code once more</translation>
    </message>
    <message>
        <source>A kód törlése</source>
        <translation>Remove the code</translation>
    </message>
    <message>
        <source>A kód kell:</source>
        <translation>The code is needed:</translation>
    </message>
    <message>
        <source>a riasztó kapcsolásához</source>
        <translation>to switch the alarm</translation>
    </message>
    <message>
        <source>a kapu kapcsolásához</source>
        <translation>to switch the gate</translation>
    </message>
    <message>
        <source>a beállításokhoz</source>
        <translation>for the settings</translation>
    </message>
    <message>
        <source>A vezérlő címe a házon belül (nem kötelező)</source>
        <translation>The controller&apos;s address inside the house (optional)</translation>
    </message>
    <message>
        <source>Régi kamerákhoz: a jelszó nyíltan is mehet (Basic), ha a kamera mást nem tud</source>
        <translation>For old cameras: the password may go in the clear (Basic) where the camera knows nothing else</translation>
    </message>
</context>
<context>
    <name>CodePad</name>
    <message>
        <source>Beírt számjegyek: %1</source>
        <translation>Digits typed: %1</translation>
    </message>
</context>
<context>
    <name>DayPanel</name>
    <message>
        <source>%1, az elmúlt 24 óra</source>
        <translation>%1, the last 24 hours</translation>
    </message>
</context>
<context>
    <name>FieldChecks</name>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: óra és perc kell kettősponttal, például 22:30.</source>
        <translation>%1: hours and minutes with a colon are needed, for example 22:30.</translation>
    </message>
</context>
<context>
    <name>Grafikon</name>
    <message>
        <source>Időszak</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>most</source>
        <translation>now</translation>
    </message>
</context>
<context>
    <name>Kamerak</name>
    <message>
        <source>Mind a négy</source>
        <translation>All four</translation>
    </message>
    <message>
        <source>Hang</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>A kamera képe</source>
        <translation>The camera&apos;s picture</translation>
    </message>
    <message>
        <source>Koppintson rá a teljes nézethez</source>
        <translation>Tap it for the full view</translation>
    </message>
    <message>
        <source>Mit mutasson</source>
        <translation>What to show</translation>
    </message>
</context>
<context>
    <name>Kozos</name>
    <message>
        <source>Nappali hőmérséklet</source>
        <translation>Living room temperature</translation>
    </message>
    <message>
        <source>Vendégszoba hőmérséklet</source>
        <translation>Guest room temperature</translation>
    </message>
    <message>
        <source>Hálószoba hőmérséklet</source>
        <translation>Bedroom temperature</translation>
    </message>
    <message>
        <source>Lámpa</source>
        <translation>Lamp</translation>
    </message>
    <message>
        <source>Lámpa kapcsolása</source>
        <translation>Switch the lamp</translation>
    </message>
    <message>
        <source>Beltér</source>
        <translation>Indoors</translation>
    </message>
</context>
<context>
    <name>Kulso</name>
    <message>
        <source>Külső hőmérséklet</source>
        <translation>Outdoor temperature</translation>
    </message>
    <message>
        <source>Páratartalom</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>Légnyomás</source>
        <translation>Air pressure</translation>
    </message>
    <message>
        <source>Kapu</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>Riasztó</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Kamerák</source>
        <translation>Cameras</translation>
    </message>
</context>
<context>
    <name>Medence</name>
    <message>
        <source>Víz hőmérséklet</source>
        <translation>Water temperature</translation>
    </message>
    <message>
        <source>Nyakzuhany</source>
        <translation>Neck shower</translation>
    </message>
    <message>
        <source>Medence lámpa</source>
        <translation>Pool lamp</translation>
    </message>
    <message>
        <source>Ellenáramoltató</source>
        <translation>Counter-current</translation>
    </message>
    <message>
        <source>Medence</source>
        <translation>Pool</translation>
    </message>
</context>
<context>
    <name>Mentettek</name>
    <message>
        <source>Mentett képek és felvételek</source>
        <translation>Saved pictures and clips</translation>
    </message>
    <message>
        <source>A felvétel helye</source>
        <translation>Place in the clip</translation>
    </message>
</context>
<context>
    <name>Ontozo</name>
    <message>
        <source>Öntözés</source>
        <translation>Irrigation</translation>
    </message>
    <message>
        <source>Nincs kapcsolat</source>
        <translation>No connection</translation>
    </message>
</context>
<context>
    <name>OntozoBeallitasok</name>
    <message>
        <source>Zóna</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Óra</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Perc</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Időtartam</source>
        <translation>Duration</translation>
    </message>
</context>
<context>
    <name>OntozoKiBe</name>
    <message>
        <source>Öntözés</source>
        <translation>Irrigation</translation>
    </message>
    <message>
        <source>Mester</source>
        <translation>Master</translation>
    </message>
</context>
<context>
    <name>OntozoOsszefoglalas</name>
    <message>
        <source>A nap öntözési rendje</source>
        <translation>The day&apos;s watering plan</translation>
    </message>
    <message>
        <source>Zónánként egy sáv; az ütköző időpontok pirosak</source>
        <translation>One lane per zone; overlapping slots in red</translation>
    </message>
</context>
<context>
    <name>OntozoTable</name>
    <message>
        <source>Szerkesztés</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Időpontok</source>
        <translation>Schedule</translation>
    </message>
</context>
<context>
    <name>ReadingLabel</name>
    <message>
        <source>Koppintson a grafikonjáért</source>
        <translation>Tap for its chart</translation>
    </message>
</context>
<context>
    <name>UiNavigationHost</name>
    <message>
        <source>Vissza</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>UiPageHeader</name>
    <message>
        <source>Beállítások</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Nincs kapcsolat</source>
        <translation>No connection</translation>
    </message>
</context>
<context>
    <name>UiSpinner</name>
    <message>
        <source>Folyamatban</source>
        <translation>In progress</translation>
    </message>
</context>
<context>
    <name>UiTableView</name>
    <message>
        <source>Törlés: %1</source>
        <translation>Delete: %1</translation>
    </message>
</context>
<context>
    <name>UiTextField</name>
    <message>
        <source>rejtett</source>
        <translation>hidden</translation>
    </message>
</context>
<context>
    <name>UiView</name>
    <message>
        <source>Tartsa nyomva a kapcsoláshoz</source>
        <translation>Press and hold to switch</translation>
    </message>
    <message>
        <source>nem elérhető</source>
        <translation>unavailable</translation>
    </message>
</context>
<context>
    <name>alerts::AlertLog</name>
    <message>
        <source>Bezárás</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Betöltés…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>Előzmények nélkül fut: a napló nem őrzi a figyelmeztetéseket</source>
        <translation>Running without history: the log keeps no alerts</translation>
    </message>
    <message>
        <source>Kezdete: %1</source>
        <translation>Began: %1</translation>
    </message>
    <message>
        <source>nyugtázva: %1</source>
        <translation>acknowledged: %1</translation>
    </message>
    <message>
        <source>vége: %1</source>
        <translation>ended: %1</translation>
    </message>
    <message>
        <source>még tart</source>
        <translation>still going on</translation>
    </message>
    <message>
        <source>Még nem volt figyelmeztetés</source>
        <translation>No alerts yet</translation>
    </message>
</context>
<context>
    <name>alerts::Board</name>
    <message>
        <source>Rendben</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Később</source>
        <translation>Later</translation>
    </message>
    <message numerus="yes">
        <source>és még %n figyelmeztetés</source>
        <translation>
            <numerusform>and %n more alert</numerusform>
            <numerusform>and %n more alerts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>camera::CameraView</name>
    <message>
        <source>Kapcsolódás a kamerához…</source>
        <translation>Connecting to the camera…</translation>
    </message>
    <message>
        <source>Hibás felhasználónév vagy jelszó</source>
        <translation>Wrong user name or password</translation>
    </message>
    <message>
        <source>A kamera nem érhető el</source>
        <translation>The camera cannot be reached</translation>
    </message>
    <message>
        <source>A kamera képe nem jeleníthető meg</source>
        <translation>The camera&apos;s picture cannot be shown</translation>
    </message>
    <message>
        <source>A kamera adása megszakadt</source>
        <translation>The camera&apos;s stream ended</translation>
    </message>
    <message>
        <source>Újrapróbálás %1 másodperc múlva</source>
        <translation>Trying again in %1 s</translation>
    </message>
    <message>
        <source>A kamera képe túl nagy</source>
        <translation>The camera&apos;s picture is too large</translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Nincs megadva a kamerák jelszava</source>
        <translation>No password is set for the cameras</translation>
    </message>
    <message>
        <source>A kép %1 másodperce nem frissült</source>
        <translation>The picture has not changed for %1 s</translation>
    </message>
    <message>
        <source>Koppintson ide az újrakapcsolódáshoz</source>
        <translation>Tap here to connect again</translation>
    </message>
    <message>
        <source>A kamera nem küld képet</source>
        <translation>The camera sends no picture</translation>
    </message>
    <message>
        <source>A kép %1 másodperce készült</source>
        <translation>This picture is %1 s old</translation>
    </message>
    <message>
        <source>A kép %1 perce készült</source>
        <translation>This picture is %1 min old</translation>
    </message>
    <message>
        <source>Koppintson ide, hogy most próbálja</source>
        <translation>Tap here to try now</translation>
    </message>
    <message>
        <source>A kamera címe nem található</source>
        <translation>The camera&apos;s address cannot be found</translation>
    </message>
    <message>
        <source>A névkiszolgáló nem válaszol</source>
        <translation>The name server does not answer</translation>
    </message>
    <message>
        <source>Pillanatkép</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>A kamera nyíltan kéri a jelszót (Basic), ezért nem kapta meg. A beállításokban engedélyezhető.</source>
        <translation>The camera asks for the password in the clear (Basic), so it was not sent. The settings can allow it.</translation>
    </message>
</context>
<context>
    <name>camera::Kamera</name>
    <message>
        <source>Némítás</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Hang be</source>
        <translation>Sound on</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>camera::Kamerak</name>
    <message>
        <source>Kamera %1</source>
        <translation>Camera %1</translation>
    </message>
    <message>
        <source>Mentettek</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>A négy kamera közül koppintson egyre, vagy a képén a saját gombjára</source>
        <translation>Tap one of the four cameras, or the button on its picture</translation>
    </message>
</context>
<context>
    <name>camera::Keeper</name>
    <message>
        <source>Felvétel</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Még nincs kép a kamerától</source>
        <translation>No picture from the camera yet</translation>
    </message>
    <message>
        <source> (%1 másodperccel korábbi)</source>
        <translation> (%1 s earlier)</translation>
    </message>
    <message>
        <source>Pillanatkép mentve: %1</source>
        <translation>Snapshot saved: %1</translation>
    </message>
    <message>
        <source>A pillanatkép nem menthető: %1</source>
        <translation>The snapshot cannot be saved: %1</translation>
    </message>
    <message>
        <source>Még nincs felvehető kép a kamerától</source>
        <translation>Nothing to record from the camera yet</translation>
    </message>
    <message>
        <source>Leállítás</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Felvétel: %1</source>
        <translation>Recording: %1</translation>
    </message>
    <message>
        <source>%1 mentve: %2</source>
        <translation>%1 saved: %2</translation>
    </message>
    <message>
        <source>A felvétel leállt: betelt a lemez.</source>
        <translation>Recording stopped: the disk is full.</translation>
    </message>
    <message>
        <source>A felvétel leállt: nem írható (%1).</source>
        <translation>Recording stopped: cannot write (%1).</translation>
    </message>
    <message>
        <source>A felvétel leállt: a lemez nem győzi az írást.</source>
        <translation>Recording stopped: the disk cannot keep up.</translation>
    </message>
    <message>
        <source>A felvétel nem indítható: %1</source>
        <translation>Recording cannot start: %1</translation>
    </message>
    <message>
        <source>Felvétel mentve (%1): %2</source>
        <translation>Clip saved (%1): %2</translation>
    </message>
</context>
<context>
    <name>camera::Mentettek</name>
    <message>
        <source>Bezárás</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Vissza</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Szünet</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Törlés</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Igen, törlés</source>
        <translation>Yes, delete</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Betöltés…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>Még nincs mentett pillanatkép vagy felvétel</source>
        <translation>No snapshot or clip saved yet</translation>
    </message>
    <message>
        <source>A kamerák oldalán a Pillanatkép és a Felvétel gomb ment.</source>
        <translation>The Snapshot and Record buttons on the camera page save them.</translation>
    </message>
    <message>
        <source>Pillanatkép</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Felvétel, %1</source>
        <translation>Clip, %1</translation>
    </message>
    <message>
        <source>Felvétel, hossza nem ismert</source>
        <translation>Clip, length unknown</translation>
    </message>
    <message>
        <source>Lejátszás</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>A felvétel nem játszható le</source>
        <translation>The clip cannot be played</translation>
    </message>
    <message>
        <source>Törli ezt a felvételt? (%1)</source>
        <translation>Delete this clip? (%1)</translation>
    </message>
    <message>
        <source>Törli ezt a pillanatképet? (%1)</source>
        <translation>Delete this snapshot? (%1)</translation>
    </message>
    <message>
        <source>Nem törölhető: %1</source>
        <translation>Cannot be deleted: %1</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>nincs ilyen gép</source>
        <translation>no such host</translation>
    </message>
    <message>
        <source>a kapcsolatot elutasította</source>
        <translation>connection refused</translation>
    </message>
    <message>
        <source>nem válaszol</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>MMM d.</source>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>Nincs beállítva</source>
        <translation>Not set up</translation>
    </message>
    <message>
        <source>Kapcsolódás a házhoz…</source>
        <translation>Connecting to the house…</translation>
    </message>
    <message>
        <source>%1 óta nincs kapcsolat</source>
        <translation>No connection since %1</translation>
    </message>
    <message>
        <source>Még nem volt kapcsolat</source>
        <translation>Not connected yet</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 · régi értékek</source>
        <translation>%1 · old values</translation>
    </message>
    <message>
        <source>A vezérlő nem küld állapotot · régi értékek</source>
        <translation>The controller sends no status · old values</translation>
    </message>
</context>
<context>
    <name>core::AppState</name>
    <message>
        <source>Öntöző 1</source>
        <translation>Sprinkler 1</translation>
    </message>
    <message>
        <source>Öntöző 2</source>
        <translation>Sprinkler 2</translation>
    </message>
    <message>
        <source>Öntöző 3</source>
        <translation>Sprinkler 3</translation>
    </message>
    <message>
        <source>Öntöző 4</source>
        <translation>Sprinkler 4</translation>
    </message>
    <message>
        <source>Zóna 5</source>
        <translation>Zone 5</translation>
    </message>
    <message>
        <source>Zóna 6</source>
        <translation>Zone 6</translation>
    </message>
    <message>
        <source>Nappali Sáv</source>
        <translation>Living room strip</translation>
    </message>
    <message>
        <source>Nappali Közép</source>
        <translation>Living room centre</translation>
    </message>
    <message>
        <source>Nappali Spot</source>
        <translation>Living room spot</translation>
    </message>
    <message>
        <source>Előszoba</source>
        <translation>Hall</translation>
    </message>
    <message>
        <source>Terasz</source>
        <translation>Terrace</translation>
    </message>
    <message>
        <source>Háló</source>
        <translation>Bedroom</translation>
    </message>
    <message>
        <source>Vendég</source>
        <translation>Guest room</translation>
    </message>
</context>
<context>
    <name>history::ChartScreen</name>
    <message>
        <source>24 óra</source>
        <translation>24 hours</translation>
    </message>
    <message>
        <source>7 nap</source>
        <translation>7 days</translation>
    </message>
    <message>
        <source>30 nap</source>
        <translation>30 days</translation>
    </message>
    <message>
        <source>1 év</source>
        <translation>1 year</translation>
    </message>
    <message>
        <source>Az elmúlt 24 órában</source>
        <translation>Over the last 24 hours</translation>
    </message>
    <message>
        <source>Az elmúlt 7 napban</source>
        <translation>Over the last 7 days</translation>
    </message>
    <message>
        <source>Az elmúlt 30 napban</source>
        <translation>Over the last 30 days</translation>
    </message>
    <message>
        <source>Az elmúlt évben</source>
        <translation>Over the last year</translation>
    </message>
    <message>
        <source>Most %1. </source>
        <translation>Now %1. </translation>
    </message>
    <message>
        <source>%1 nincs mérés.</source>
        <translation>%1: nothing was recorded.</translation>
    </message>
    <message>
        <source>%1 legkisebb %2, legnagyobb %3.</source>
        <translation>%1: lowest %2, highest %3.</translation>
    </message>
    <message>
        <source>MM.dd.</source>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>Légnyomás</source>
        <translation>Air pressure</translation>
    </message>
    <message>
        <source>Nappali hőmérséklet</source>
        <translation>Living room temperature</translation>
    </message>
    <message>
        <source>Vendégszoba hőmérséklet</source>
        <translation>Guest room temperature</translation>
    </message>
    <message>
        <source>Hálószoba hőmérséklet</source>
        <translation>Bedroom temperature</translation>
    </message>
    <message>
        <source>Víz hőmérséklet</source>
        <translation>Water temperature</translation>
    </message>
    <message>
        <source>Külső hőmérséklet</source>
        <translation>Outdoor temperature</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>history::Recorder</name>
    <message>
        <source>Az előzmények rögzítése szünetel: megtelt a lemez</source>
        <translation>History paused: the disk is full</translation>
    </message>
    <message>
        <source>Az előzmények rögzítése szünetel: a fájl nem írható</source>
        <translation>History paused: its file cannot be written</translation>
    </message>
    <message>
        <source>Előzmények nélkül fut: az előzmények fájlja nem nyitható meg</source>
        <translation>Running without history: its file cannot be opened</translation>
    </message>
</context>
<context>
    <name>irrigation</name>
    <message>
        <source>%1, %2:%3, %4 perc</source>
        <translation>%1, %2:%3, %4 min</translation>
    </message>
    <message>
        <source>a vezérlő nem vette át</source>
        <translation>the controller did not take it</translation>
    </message>
    <message>
        <source>a vezérlő nem válaszolt</source>
        <translation>the controller did not answer</translation>
    </message>
    <message>
        <source>Nincs mentve: %1 (%2)</source>
        <translation>Not saved: %1 (%2)</translation>
    </message>
    <message>
        <source>Nincs törölve: %1 (%2)</source>
        <translation>Not deleted: %1 (%2)</translation>
    </message>
    <message>
        <source>Nincs hozzáadva az új időpont (%1)</source>
        <translation>The new slot was not added (%1)</translation>
    </message>
</context>
<context>
    <name>irrigation::OntozoBeallitasok</name>
    <message>
        <source>Mentés</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Mentve</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Nem sikerült menteni: a vezérlő nem vette át</source>
        <translation>Not saved: the controller did not take it</translation>
    </message>
    <message>
        <source>Nem sikerült menteni: a vezérlő nem válaszol</source>
        <translation>Not saved: the controller does not answer</translation>
    </message>
</context>
<context>
    <name>irrigation::OntozoKiBe</name>
    <message>
        <source>Ki</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Be</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Mester</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Várjon: a parancs úton van</source>
        <translation>Wait: the command is on its way</translation>
    </message>
    <message>
        <source>A mester a zónákat követi, kézzel nem kapcsolható</source>
        <translation>The master follows the zones; it cannot be switched by hand</translation>
    </message>
    <message>
        <source>Ez a zóna csak kijelez, kézzel nem kapcsolható</source>
        <translation>This zone is shown only; it cannot be switched by hand</translation>
    </message>
    <message>
        <source>Előbb kapcsolja be az öntözést</source>
        <translation>Switch irrigation on first</translation>
    </message>
    <message>
        <source>Nincs kapcsolva: a vezérlő nem válaszolt</source>
        <translation>Not switched: the controller did not answer</translation>
    </message>
</context>
<context>
    <name>irrigation::OntozoOsszefoglalas</name>
    <message>
        <source>Ütközés a beállított öntözőzónák időpontjaiban:</source>
        <translation>Overlapping times in the irrigation schedule:</translation>
    </message>
    <message>
        <source>%1 perc</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>ma</source>
        <translation>today</translation>
    </message>
    <message>
        <source>tegnap</source>
        <translation>yesterday</translation>
    </message>
    <message>
        <source>MM.dd.</source>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%1 %2, %3</translation>
    </message>
</context>
<context>
    <name>irrigation::OntozoTable</name>
    <message>
        <source>%1. Időpont / %2-%3 %4 /</source>
        <translation>%1. Slot / %2-%3 %4 /</translation>
    </message>
    <message>
        <source>Időpont nem adható hozzá</source>
        <translation>No slot can be added</translation>
    </message>
    <message>
        <source>Új időpont hozzáadása</source>
        <translation>Add a new slot</translation>
    </message>
    <message>
        <source>%1 – hiányos, nem módosítható</source>
        <translation>%1 – incomplete, cannot be changed</translation>
    </message>
    <message>
        <source>Törlés</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>%1. Időpont / Zóna 1-0:0 0 /</source>
        <translation>%1. Slot / Zone 1-0:0 0 /</translation>
    </message>
    <message>
        <source>Csak az első %1 időpont látszik; több nem adható hozzá</source>
        <translation>Only the first %1 slots are shown; no more can be added</translation>
    </message>
</context>
<context>
    <name>irrigation::OntozoViewController</name>
    <message>
        <source>Összefoglalás</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Időpontok</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Kézi kapcsolás</source>
        <translation>Manual switching</translation>
    </message>
    <message>
        <source>Esik az eső</source>
        <translation>It is raining</translation>
    </message>
    <message>
        <source>Nincs kapcsolat a vezérlővel</source>
        <translation>No connection to the controller</translation>
    </message>
    <message>
        <source>Eső idején a kézi kapcsolás szünetel</source>
        <translation>Manual switching rests while it rains</translation>
    </message>
</context>
<context>
    <name>irrigation::Summary</name>
    <message>
        <source>Időpont %1 %2</source>
        <translation>Slot %1 %2</translation>
    </message>
    <message>
        <source>(csak az első %1 időpont számítva)</source>
        <translation>(only the first %1 slots counted)</translation>
    </message>
</context>
<context>
    <name>irrigation::Today</name>
    <message>
        <source>Most egy zóna sem öntöz</source>
        <translation>No zone is watering now</translation>
    </message>
    <message>
        <source>Most öntöz: %1</source>
        <translation>Watering now: %1</translation>
    </message>
    <message>
        <source>Nincs beütemezett öntözés</source>
        <translation>No watering scheduled</translation>
    </message>
    <message>
        <source>Következő öntözés: %1, %2, %3 perc</source>
        <translation>Next watering: %1, %2, %3 min</translation>
    </message>
    <message>
        <source>Következő öntözés: holnap %1, %2, %3 perc</source>
        <translation>Next watering: tomorrow %1, %2, %3 min</translation>
    </message>
</context>
<context>
    <name>net::JsonHttp</name>
    <message>
        <source>Sikertelen %1 beállítás!</source>
        <translation>Setting %1 failed!</translation>
    </message>
</context>
<context>
    <name>pages::CommandPage</name>
    <message>
        <source>ismeretlen</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Beállítás</source>
        <translation>Set up</translation>
    </message>
</context>
<context>
    <name>pages::KozosViewController</name>
    <message>
        <source>Kapcsolás</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source> Háló: %@ °C </source>
        <translation> Bedroom: %@ °C </translation>
    </message>
    <message>
        <source> Nappali: %@ °C </source>
        <translation> Living room: %@ °C </translation>
    </message>
    <message>
        <source> Vendég: %@ °C </source>
        <translation> Guest room: %@ °C </translation>
    </message>
</context>
<context>
    <name>pages::Kulso</name>
    <message>
        <source>Kültér</source>
        <translation>Outdoors</translation>
    </message>
    <message>
        <source> Hőmérséklet %@ °C </source>
        <translation> Temperature %@ °C </translation>
    </message>
    <message>
        <source> Légnyomás %@ %s </source>
        <translation> Air pressure %@ %s </translation>
    </message>
    <message>
        <source>zárva</source>
        <translation>locked</translation>
    </message>
    <message>
        <source>nyitva</source>
        <translation>unlocked</translation>
    </message>
    <message>
        <source>élesítve</source>
        <translation>armed</translation>
    </message>
    <message>
        <source>hiba</source>
        <translation>fault</translation>
    </message>
    <message>
        <source>kikapcsolva</source>
        <translation>off</translation>
    </message>
    <message>
        <source>élesítve, hiba</source>
        <translation>armed, fault</translation>
    </message>
</context>
<context>
    <name>pages::Medence</name>
    <message>
        <source>bekapcsolva</source>
        <translation>on</translation>
    </message>
    <message>
        <source>kikapcsolva</source>
        <translation>off</translation>
    </message>
    <message>
        <source> Víz: %@ °C </source>
        <translation> Water: %@ °C </translation>
    </message>
</context>
<context>
    <name>panel::CodePad</name>
    <message>
        <source>Törlés</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kód a riasztó kapcsolásához</source>
        <translation>Code to switch the alarm</translation>
    </message>
    <message>
        <source>Kód a kapu kapcsolásához</source>
        <translation>Code to switch the gate</translation>
    </message>
    <message>
        <source>Kód a beállításokhoz</source>
        <translation>Code for the settings</translation>
    </message>
    <message>
        <source>Túl sok hibás kód: %1-kor próbálja újra</source>
        <translation>Too many wrong codes: try again at %1</translation>
    </message>
    <message>
        <source>A kód %1–%2 számjegy</source>
        <translation>The code has %1–%2 digits</translation>
    </message>
    <message>
        <source>Hibás kód. %1</source>
        <translation>Wrong code. %1</translation>
    </message>
    <message>
        <source>Hibás kód, próbálja újra</source>
        <translation>Wrong code, try again</translation>
    </message>
</context>
<context>
    <name>panel::RestScreen</name>
    <message>
        <source>Kint %1 °C</source>
        <translation>Outside %1 °C</translation>
    </message>
    <message>
        <source>A kapu állapota ismeretlen</source>
        <translation>Gate state unknown</translation>
    </message>
    <message>
        <source>A kapu zárva</source>
        <translation>Gate locked</translation>
    </message>
    <message>
        <source>A kapu nyitva</source>
        <translation>Gate open</translation>
    </message>
    <message>
        <source>A riasztó állapota ismeretlen</source>
        <translation>Alarm state unknown</translation>
    </message>
    <message>
        <source>A riasztó élesítve, hibát jelez</source>
        <translation>Alarm armed, reporting a fault</translation>
    </message>
    <message>
        <source>A riasztó hibát jelez</source>
        <translation>Alarm reporting a fault</translation>
    </message>
    <message>
        <source>A riasztó élesítve</source>
        <translation>Alarm armed</translation>
    </message>
    <message>
        <source>A riasztó kikapcsolva</source>
        <translation>Alarm off</translation>
    </message>
    <message>
        <source>A ház válaszol</source>
        <translation>The house answers</translation>
    </message>
</context>
<context>
    <name>panel::ScreenSaverInhibit</name>
    <message>
        <source>Kamera látható</source>
        <translation>Camera on screen</translation>
    </message>
</context>
<context>
    <name>shell::AlertFields</name>
    <message>
        <source>0: nincs figyelmeztetés</source>
        <translation>0: no alert</translation>
    </message>
    <message>
        <source>üres: nincs figyelmeztetés</source>
        <translation>empty: no alert</translation>
    </message>
    <message>
        <source>ÓÓ:PP</source>
        <translation>HH:MM</translation>
    </message>
    <message>
        <source>Figyelmeztetések naplója</source>
        <translation>Alert log</translation>
    </message>
    <message>
        <source>0 és %1 közötti egész számú perc kell</source>
        <translation>a whole number of minutes from 0 to %1 is needed</translation>
    </message>
    <message>
        <source>Fagy: %1 és %2 közötti fok kell, vagy üresen hagyva nincs figyelmeztetés.</source>
        <translation>Frost: degrees from %1 to %2 are needed, or leave it empty for no alert.</translation>
    </message>
    <message>
        <source>A kapu nyitva</source>
        <translation>Gate open</translation>
    </message>
    <message>
        <source>A ház nem válaszol</source>
        <translation>The house does not answer</translation>
    </message>
    <message>
        <source>Egy zóna öntöz</source>
        <translation>A zone watering</translation>
    </message>
    <message>
        <source>A medence eszköze bekapcsolva</source>
        <translation>A pool device on</translation>
    </message>
    <message>
        <source>Csendes idő kezdete</source>
        <translation>Quiet hours start</translation>
    </message>
    <message>
        <source>Csendes idő vége</source>
        <translation>Quiet hours end</translation>
    </message>
    <message>
        <source>Hangerő</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>0 és 100 közötti egész szám kell</source>
        <translation>a whole number from 0 to 100 is needed</translation>
    </message>
    <message>
        <source>A csendes időnek kezdete és vége is kell, vagy egyik sem.</source>
        <translation>Quiet hours need both a start and an end, or neither.</translation>
    </message>
</context>
<context>
    <name>shell::Beallitasok</name>
    <message>
        <source>Beállítások</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Üdvözöljük! A ház eléréséhez adja meg a címtár-kiszolgálót, a telepítés azonosítóját és a kamerák belépési adatait, próbálja ki, majd mentse.</source>
        <translation>Welcome! To reach the house, enter the directory server, the installation identifier and the cameras&apos; login, try them, then save.</translation>
    </message>
    <message>
        <source>gépnév vagy cím, például otthon.example:8670</source>
        <translation>host name or address, e.g. otthon.example:8670</translation>
    </message>
    <message>
        <source>a telepítés azonosítója</source>
        <translation>the installation identifier</translation>
    </message>
    <message>
        <source>Mutat</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Kipróbálom</source>
        <translation>Try</translation>
    </message>
    <message>
        <source>Mentés</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Elrejt</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>A címtár-kiszolgáló címe nem jó: gépnév vagy IP-cím kell, utána kettősponttal a port is állhat (például otthon.example:8670).</source>
        <translation>The directory server&apos;s address is wrong: a host name or IP address, optionally followed by a colon and the port (e.g. otthon.example:8670).</translation>
    </message>
    <message>
        <source>Adja meg a telepítés azonosítóját.</source>
        <translation>Enter the installation identifier.</translation>
    </message>
    <message>
        <source>Adja meg a kamerák felhasználónevét.</source>
        <translation>Enter the cameras&apos; user name.</translation>
    </message>
    <message>
        <source>Adja meg a kamerák jelszavát.</source>
        <translation>Enter the cameras&apos; password.</translation>
    </message>
    <message>
        <source>Próba folyamatban…</source>
        <translation>Trying…</translation>
    </message>
    <message>
        <source>A címtár-kiszolgáló (%1)</source>
        <translation>The directory server (%1)</translation>
    </message>
    <message>
        <source>A ház vezérlője (%1)</source>
        <translation>The house controller (%1)</translation>
    </message>
    <message>
        <source>Nincs ilyen nevű gép: %1.</source>
        <translation>No host of that name: %1.</translation>
    </message>
    <message>
        <source>%1 elutasította a kapcsolatot: ott nem fut a szolgáltatás, vagy rossz a port.</source>
        <translation>%1 refused the connection: the service does not run there, or the port is wrong.</translation>
    </message>
    <message>
        <source>%1 nem válaszolt %2 másodpercen belül.</source>
        <translation>%1 did not answer within %2 seconds.</translation>
    </message>
    <message>
        <source>%1 nem érhető el (%2).</source>
        <translation>%1 cannot be reached (%2).</translation>
    </message>
    <message>
        <source>A címtár nem ismer „%1” azonosítójú telepítést.</source>
        <translation>The directory knows no installation “%1”.</translation>
    </message>
    <message>
        <source>%1 túl hosszú választ küldött.</source>
        <translation>%1 sent an answer that is too long.</translation>
    </message>
    <message>
        <source>%1 a ház címe helyett használhatatlan szöveget adott.</source>
        <translation>%1 gave unusable text instead of the house&apos;s address.</translation>
    </message>
    <message>
        <source>%1 nem címtárként válaszolt.</source>
        <translation>%1 did not answer as a directory.</translation>
    </message>
    <message>
        <source>%1 nem állapotjelentést küldött.</source>
        <translation>%1 did not send a status document.</translation>
    </message>
    <message>
        <source>Mentés…</source>
        <translation>Saving…</translation>
    </message>
    <message>
        <source>A beállítások nem menthetők ide: %1 (%2).</source>
        <translation>The settings cannot be saved to %1 (%2).</translation>
    </message>
    <message>
        <source>Mentve.</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>%1 csonka vagy hibás választ küldött.</source>
        <translation>%1 sent a cut-off or broken answer.</translation>
    </message>
    <message>
        <source>%1 körbe-körbe továbbirányítja a kérést.</source>
        <translation>%1 redirects the request round in a loop.</translation>
    </message>
    <message>
        <source>Nincs mentve: megtelt a lemez. A korábbi beállítások maradtak érvényben.</source>
        <translation>Not saved: the disk is full. The previous settings stay in force.</translation>
    </message>
    <message>
        <source>Nincs mentve: a lemez csak olvasható. A korábbi beállítások maradtak érvényben.</source>
        <translation>Not saved: the disk is read-only. The previous settings stay in force.</translation>
    </message>
    <message>
        <source>Nincs mentve: nincs írási jog ide: %1. A korábbi beállítások maradtak érvényben.</source>
        <translation>Not saved: no permission to write %1. The previous settings stay in force.</translation>
    </message>
    <message>
        <source>Kamera %1</source>
        <translation>Camera %1</translation>
    </message>
    <message>
        <source>például 192.168.1.20</source>
        <translation>e.g. 192.168.1.20</translation>
    </message>
    <message>
        <source>Használt cím: még nincs (a ház keresése folyik)</source>
        <translation>Address in use: none yet (looking for the house)</translation>
    </message>
    <message>
        <source>Használt cím: %1, a házon belüli cím</source>
        <translation>Address in use: %1, the address inside the house</translation>
    </message>
    <message>
        <source>Használt cím: %1, a címtár megadta</source>
        <translation>Address in use: %1, given by the directory</translation>
    </message>
    <message>
        <source>A vezérlő házon belüli címe nem jó: gépnév vagy IP-cím kell, port nélkül (például 192.168.1.20).</source>
        <translation>The controller&apos;s address inside the house is wrong: a host name or IP address is needed, without a port (e.g. 192.168.1.20).</translation>
    </message>
    <message>
        <source>Az 1. kamera (%1)</source>
        <translation>Camera 1 (%1)</translation>
    </message>
    <message>
        <source>Sikerült: a címtár megadta a ház címét (%1), a vezérlő elküldte az állapotát, és az 1. kamera elfogadta a belépést.</source>
        <translation>It works: the directory gave the house&apos;s address (%1), the controller sent its status, and camera 1 took the login.</translation>
    </message>
    <message>
        <source>%1 nem fogadta el a felhasználónevet vagy a jelszót.</source>
        <translation>%1 did not take the user name or the password.</translation>
    </message>
    <message>
        <source>%1 válaszolt, de nincs képe ott, ahol a program keresi.</source>
        <translation>%1 answered, but has no picture where the program looks for it.</translation>
    </message>
    <message>
        <source>A próba nem sikerült ezekkel az adatokkal. Mentse mégis?</source>
        <translation>The try failed with these details. Save them anyway?</translation>
    </message>
    <message>
        <source>Mentés mégis</source>
        <translation>Save anyway</translation>
    </message>
    <message>
        <source>A módosítások nincsenek mentve. Bezárja mentés nélkül?</source>
        <translation>The changes are not saved. Close without saving?</translation>
    </message>
    <message>
        <source>Bezárás mentés nélkül</source>
        <translation>Close without saving</translation>
    </message>
    <message>
        <source>Mentve. A kulcstartó nem vette át a kamerák jelszavát: a beállítások fájljában maradt, amelyet csak Ön olvashat.</source>
        <translation>Saved. The keyring did not take the camera password: it stays in the settings file, which only you can read.</translation>
    </message>
    <message>
        <source>Használt cím: %1, a címtár megadta. Ez új cím: korábban %2 volt. Ha nem tud róla, hogy a ház címe megváltozott, ellenőrizze a címtár-kiszolgálót.</source>
        <translation>Address in use: %1, given by the directory. This is a new address: it was %2 before. If you do not know of the house’s address changing, check the directory server.</translation>
    </message>
    <message>
        <source>%1 nyíltan kéri a jelszót (Basic), ezért a program nem küldte el. Ha a kamera mást nem tud, kapcsolja be a jelszó alatt a nyílt jelszóküldést.</source>
        <translation>%1 asks for the password in the clear (Basic), so the program did not send it. If the camera knows nothing else, turn on sending it in the clear under the password.</translation>
    </message>
</context>
<context>
    <name>shell::CodeFields</name>
    <message>
        <source>%1–%2 számjegy</source>
        <translation>%1–%2 digits</translation>
    </message>
    <message>
        <source>A kód megváltoztatásához vagy törléséhez adja meg a jelenlegi kódot.</source>
        <translation>To change or remove the code, type the present code.</translation>
    </message>
    <message>
        <source>Az új kód %1–%2 számjegy legyen.</source>
        <translation>The new code must have %1–%2 digits.</translation>
    </message>
    <message>
        <source>Az új kód és megismétlése nem egyezik.</source>
        <translation>The new code and its repetition differ.</translation>
    </message>
</context>
<context>
    <name>shell::DisplayFields</name>
    <message>
        <source>0: soha</source>
        <translation>0: never</translation>
    </message>
    <message>
        <source>ÓÓ:PP, üres: nincs éjszaka</source>
        <translation>HH:MM, empty: no night</translation>
    </message>
    <message>
        <source>ÓÓ:PP</source>
        <translation>HH:MM</translation>
    </message>
    <message>
        <source>0: nincs</source>
        <translation>0: none</translation>
    </message>
    <message>
        <source>0 és %1 közötti egész számú másodperc kell</source>
        <translation>a whole number of seconds from 0 to %1 is needed</translation>
    </message>
    <message>
        <source>Elsötétítés</source>
        <translation>Dimming</translation>
    </message>
    <message>
        <source>Fényerő elsötétítve</source>
        <translation>Brightness when dimmed</translation>
    </message>
    <message>
        <source>0 és 100 közötti egész szám kell</source>
        <translation>a whole number from 0 to 100 is needed</translation>
    </message>
    <message>
        <source>Óra a képernyőn</source>
        <translation>Clock on the screen</translation>
    </message>
    <message>
        <source>Vissza a főoldalra</source>
        <translation>Back to the first page</translation>
    </message>
    <message>
        <source>A kaput néző kamera</source>
        <translation>Camera watching the gate</translation>
    </message>
    <message>
        <source>0 (nincs) vagy 1–4 kell</source>
        <translation>0 (none) or 1–4 is needed</translation>
    </message>
    <message>
        <source>Éjszaka kezdete</source>
        <translation>Night starts</translation>
    </message>
    <message>
        <source>Éjszaka vége</source>
        <translation>Night ends</translation>
    </message>
    <message>
        <source>Az éjszakának kezdete és vége is kell, vagy egyik sem.</source>
        <translation>The night needs both a start and an end, or neither.</translation>
    </message>
</context>
<context>
    <name>shell::PanelSetup</name>
    <message>
        <source>A riasztó hibát jelez</source>
        <translation>The alarm reports a fault</translation>
    </message>
    <message>
        <source>A kapu kinyílt</source>
        <translation>The gate opened</translation>
    </message>
</context>
<context>
    <name>ui::HoldFeedback</name>
    <message>
        <source>Tartsa nyomva a kapcsoláshoz</source>
        <translation>Press and hold to switch</translation>
    </message>
</context>
<context>
    <name>ui::TableView</name>
    <message>
        <source>Törlés</source>
        <translation>Delete</translation>
    </message>
</context>
</TS>
