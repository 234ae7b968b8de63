<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="hu_HU">
<context>
    <name>Kamerak</name>
    <message>
        <source>Kamera %1</source>
        <translation>Camera %1</translation>
    </message>
</context>
<context>
    <name>Kozos</name>
    <message>
        <source>Nincs kapcsolat</source>
        <translation>No connection</translation>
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
        <source>Lámpa</source>
        <translation>Lamp</translation>
    </message>
    <message>
        <source>Lámpa kapcsolása</source>
        <translation>Switch the lamp</translation>
    </message>
</context>
<context>
    <name>Kulso</name>
    <message>
        <source>Nincs kapcsolat</source>
        <translation>No connection</translation>
    </message>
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
        <source>Nincs kapcsolat</source>
        <translation>No connection</translation>
    </message>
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
</context>
<context>
    <name>Ontozo</name>
    <message>
        <source>Öntözés</source>
        <translation>Irrigation</translation>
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
</context>
<context>
    <name>OntozoTable</name>
    <message>
        <source>Szerkesztés</source>
        <translation>Edit</translation>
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
    <name>UiView</name>
    <message>
        <source>Tartsa nyomva a kapcsoláshoz</source>
        <translation>Press and hold to switch</translation>
    </message>
</context>
<context>
    <name>camera::Kamera</name>
    <message>
        <source>Bezár</source>
        <translation>Close</translation>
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
        <source>Napplali Spot</source>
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
    <name>irrigation::OntozoBeallitasok</name>
    <message>
        <source>Mentés</source>
        <translation>Save</translation>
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
</context>
<context>
    <name>irrigation::OntozoOsszefoglalas</name>
    <message>
        <source>Ütközés a beállított öntözőzónák időponjaiban:</source>
        <translation>Overlapping times in the irrigation schedule:</translation>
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
</context>
<context>
    <name>irrigation::Summary</name>
    <message>
        <source>Időpont %1 %2</source>
        <translation>Slot %1 %2</translation>
    </message>
</context>
<context>
    <name>net::JsonHttp</name>
    <message>
        <source>Sikertelen %1 beállitas!</source>
        <translation>Setting %1 failed!</translation>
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
        <source> Légnyomas %@ %s </source>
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
