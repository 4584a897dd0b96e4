<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CardFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>More cards than a card file can hold</source>
        <translation>Mehr Karten, als eine Kartei aufnehmen kann</translation>
    </message>
    <message>
        <source>The card file holds as many cards as it can</source>
        <translation>Die Kartei enthält bereits so viele Karten, wie sie aufnehmen kann</translation>
    </message>
    <message>
        <source>No such card</source>
        <translation>Diese Karte gibt es nicht</translation>
    </message>
    <message>
        <source>The card file was deleted or moved by another program</source>
        <translation>Die Kartei wurde von einem anderen Programm gelöscht oder verschoben</translation>
    </message>
    <message>
        <source>The card file was changed by another program</source>
        <translation>Die Kartei wurde von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>The copy would take the place of the card file itself</source>
        <translation>Die Kopie würde die Kartei selbst ersetzen</translation>
    </message>
    <message>
        <source>Not a card file of version 1.02</source>
        <translation>Keine Kartei der Version 1.02</translation>
    </message>
    <message>
        <source>A file of that name exists already</source>
        <translation>Eine Datei dieses Namens gibt es bereits</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbox, the card file manager: cards of a title and a text, kept in title order.</source>
        <translation>Quillbox, die Karteiverwaltung: Karten mit Titel und Text, nach Titeln geordnet.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>The card file to open instead of the default file.</source>
        <translation>Die Kartei, die statt der Standardkartei geöffnet wird.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[DATEI]</translation>
    </message>
    <message>
        <source>quillbox: one card file at most
</source>
        <translation>quillbox: höchstens eine Kartei
</translation>
    </message>
</context>
<context>
    <name>Dial</name>
    <message>
        <source>Please setup your Com Port</source>
        <translation>Bitte richten Sie Ihren COM-Anschluss ein</translation>
    </message>
    <message>
        <source>Dial %1</source>
        <translation>%1 wählen?</translation>
    </message>
    <message>
        <source>Please make sure your modem is on</source>
        <translation>Bitte prüfen Sie, ob Ihr Modem eingeschaltet ist</translation>
    </message>
    <message>
        <source>Searching </source>
        <translation>Suche </translation>
    </message>
</context>
<context>
    <name>Dialing</name>
    <message>
        <source>Dialing</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Pick up your phone THEN click here</source>
        <translation>Erst den Hörer abnehmen, DANN hier klicken</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Quillbox Export</source>
        <translation>Quillbox-Export</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Wird exportiert</translation>
    </message>
    <message>
        <source>Enter the file name to export to.<byte value="xd"/>a &apos;.txt&apos; extension is automatically added</source>
        <translation>Geben Sie den Namen der Datei ein, in die exportiert wird.<byte value="xd"/>Die Endung „.txt“ wird automatisch angefügt</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>has been exported to<byte value="xd"/>%2</source>
        <translation>%1<byte value="xd"/>wurde exportiert nach<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>No file open</source>
        <translation>Keine Kartei geöffnet</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>The file %1 cannot be used: its name is not valid UTF-8 text.<byte value="xd"/>Nothing has been opened or made under another name. Rename the file, or its folder, and try again.</source>
        <translation>Die Datei %1 kann nicht verwendet werden: Ihr Name ist kein gültiger UTF-8-Text.<byte value="xd"/>Es wurde nichts geöffnet und nichts unter einem anderen Namen angelegt. Benennen Sie die Datei oder ihren Ordner um und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Customize the toolbar</source>
        <translation>Symbolleiste anpassen</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quillbox Help</source>
        <translation>Quillbox-Hilfe</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Quillbox Import</source>
        <translation>Quillbox-Import</translation>
    </message>
    <message>
        <source>Another Quillbox window is importing a file.<byte value="xd"/>Please try again once its import has ended.</source>
        <translation>Ein anderes Quillbox-Fenster importiert gerade eine Datei.<byte value="xd"/>Bitte versuchen Sie es erneut, wenn dieser Import beendet ist.</translation>
    </message>
    <message>
        <source>The import cannot use its scratch file %1: no lock file can be made beside it.</source>
        <translation>Der Import kann seine Arbeitsdatei %1 nicht verwenden: Daneben lässt sich keine Sperrdatei anlegen.</translation>
    </message>
    <message>
        <source>The file could not be read:</source>
        <translation>Die Datei konnte nicht gelesen werden:</translation>
    </message>
    <message>
        <source>Card Files (*.crd)|*.crd|All Files(*.*)|*.*</source>
        <translation>Cardfile-Dateien (*.crd)|*.crd|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Select File to Import</source>
        <translation>Zu importierende Datei auswählen</translation>
    </message>
    <message>
        <source>Not a Windows 3.1 cardfile</source>
        <translation>Keine Cardfile-Datei von Windows 3.1</translation>
    </message>
    <message>
        <source>Quillbox Import Manager</source>
        <translation>Quillbox-Importverwaltung</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Card Contents</source>
        <translation>Kartentext</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Manual Import</source>
        <translation>Manuell importieren</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source> Importing %1  </source>
        <translation> %1 wird importiert  </translation>
    </message>
    <message>
        <source>Total Cards To Import</source>
        <translation>Anzahl der zu importierenden Karten</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Datensatz %1</translation>
    </message>
    <message>
        <source>A long record has caused an error in the import process<byte value="xd"/><byte value="xd"/>You can save the file and scan for an <byte value="xd"/>invalid record or use manual import</source>
        <translation>Ein zu langer Datensatz hat beim Import einen Fehler verursacht.<byte value="xd"/><byte value="xd"/>Sie können die Datei speichern und nach einem <byte value="xd"/>ungültigen Datensatz suchen oder manuell importieren.</translation>
    </message>
    <message>
        <source>Getting Title %1</source>
        <translation>Titel %1 wird gelesen</translation>
    </message>
    <message>
        <source>Getting Record %1</source>
        <translation>Datensatz %1 wird gelesen</translation>
    </message>
    <message>
        <source>All files (*.*)|*.*</source>
        <translation>Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>The card file %1 is open in a Quillbox window.</source>
        <translation>Die Kartei %1 ist in einem Quillbox-Fenster geöffnet.</translation>
    </message>
    <message>
        <source>The import has stopped: the cards read could not be written to its scratch file %1.</source>
        <translation>Der Import wurde abgebrochen: Die gelesenen Karten konnten nicht in seine Arbeitsdatei %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>If the file to import contains more than 255 cards,<byte value="xd"/>please enter the correct number of cards here.<byte value="xd"/>Click okay to continue.</source>
        <translation>Enthält die zu importierende Datei mehr als 255 Karten,<byte value="xd"/>geben Sie hier bitte die richtige Anzahl ein.<byte value="xd"/>Klicken Sie auf „OK“, um fortzufahren.</translation>
    </message>
    <message>
        <source>Is the follwing text a valid record<byte value="xd"/><byte value="xd"/>Starting here&gt;%1&lt;Ending here</source>
        <translation>Ist der folgende Text ein gültiger Datensatz?<byte value="xd"/><byte value="xd"/>Anfang hier&gt;%1&lt;Ende hier</translation>
    </message>
    <message>
        <source>Quillbox Manual Import: byte %1</source>
        <translation>Quillbox – manueller Import: Byte %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Viewing %1 of %2</source>
        <translation>Karte %1 von %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>No File Specified</source>
        <translation>Keine Datei angegeben</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Dateifehler</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The pages cannot be made.</source>
        <translation>Die Seiten können nicht erstellt werden.</translation>
    </message>
    <message>
        <source>No PDF file is named after &quot;pdf:&quot;.</source>
        <translation>Nach „pdf:“ ist keine PDF-Datei angegeben.</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Fehler beim Öffnen von</translation>
    </message>
    <message>
        <source>Printing was stopped at</source>
        <translation>Der Druck wurde angehalten an</translation>
    </message>
    <message>
        <source>The printer takes no data at</source>
        <translation>Keine Datenannahme durch den Drucker an</translation>
    </message>
    <message>
        <source>Cannot write to</source>
        <translation>Fehler beim Schreiben auf</translation>
    </message>
    <message>
        <source>Cannot close</source>
        <translation>Fehler beim Schließen von</translation>
    </message>
    <message>
        <source>Printing error</source>
        <translation>Druckfehler</translation>
    </message>
    <message>
        <source>No card file is open.</source>
        <translation>Es ist keine Kartei geöffnet.</translation>
    </message>
    <message>
        <source>Include File Name On First Page</source>
        <translation>Den Dateinamen auf der ersten Seite drucken?</translation>
    </message>
    <message>
        <source>Sending file to printer</source>
        <translation>Die Kartei wird an den Drucker gesendet</translation>
    </message>
    <message>
        <source>Sending Card to printer</source>
        <translation>Die Karte wird an den Drucker gesendet</translation>
    </message>
    <message>
        <source>There is no default printer.</source>
        <translation>Es gibt keinen Standarddrucker.</translation>
    </message>
    <message>
        <source>There is no printer named &quot;%1&quot;.</source>
        <translation>Es gibt keinen Drucker namens „%1“.</translation>
    </message>
    <message>
        <source>%1 is a card file open in a Quillbox window: printing there would write over its cards.</source>
        <translation>%1 ist eine Kartei, die in einem Quillbox-Fenster geöffnet ist: Ein Druck dorthin würde ihre Karten überschreiben.</translation>
    </message>
    <message>
        <source>%1 is a card file: printing there would write over its cards.</source>
        <translation>%1 ist eine Kartei: Ein Druck dorthin würde ihre Karten überschreiben.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Searching</source>
        <translation>Suche läuft</translation>
    </message>
    <message>
        <source>Search For</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>Card Titles</source>
        <translation>Kartentitel</translation>
    </message>
    <message>
        <source>Card Contents</source>
        <translation>Kartentext</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>No matches found</source>
        <translation>Keine Treffer gefunden</translation>
    </message>
</context>
<context>
    <name>TrayHelper</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>qbox::CardSession</name>
    <message>
        <source>The card file is not held by this window</source>
        <translation>Die Kartei ist nicht mehr von diesem Fenster gesperrt</translation>
    </message>
</context>
<context>
    <name>qbox::dialer::ComPortTest</name>
    <message>
        <source>Modem not found on com %1</source>
        <translation>Kein Modem an COM%1 gefunden</translation>
    </message>
    <message>
        <source>Modem found on com %1</source>
        <translation>Modem an COM%1 gefunden</translation>
    </message>
</context>
<context>
    <name>qboxAbout</name>
    <message>
        <source>Quillbox   Version %1</source>
        <translation>Quillbox   Version %1</translation>
    </message>
    <message>
        <source>Quillbox, the card file manager</source>
        <translation>Quillbox, die Karteiverwaltung</translation>
    </message>
    <message>
        <source>Quillbox, the card file manager. Version %1. Cards kept in title order, found, printed and dialled.</source>
        <translation>Quillbox, die Karteiverwaltung. Version %1. Karten nach Titeln geordnet, gefunden, gedruckt und gewählt.</translation>
    </message>
</context>
<context>
    <name>qboxClipboard</name>
    <message>
        <source>Clipboard Contents</source>
        <translation>Inhalt der Zwischenablage</translation>
    </message>
    <message>
        <source>Clipboard contents</source>
        <translation>Inhalt der Zwischenablage</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>qboxTextViewer</name>
    <message>
        <source>Technical notes</source>
        <translation>Technische Hinweise</translation>
    </message>
    <message>
        <source>Could not find qboxTechNotes.txt<byte value="xd"/><byte value="xd"/>Please move this file to the<byte value="xd"/>Quillbox application folder.</source>
        <translation>qboxTechNotes.txt wurde nicht gefunden.<byte value="xd"/><byte value="xd"/>Bitte verschieben Sie diese Datei in den<byte value="xd"/>Programmordner von Quillbox.</translation>
    </message>
    <message>
        <source>Loading QboxTechNotes.txt</source>
        <translation>QboxTechNotes.txt wird geladen</translation>
    </message>
    <message>
        <source>Vesion 1.4 Technical Notes</source>
        <translation>Technische Hinweise zu Version 1.4</translation>
    </message>
</context>
</TS>
