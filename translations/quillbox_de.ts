<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BackgroundPage</name>
    <message>
        <source>No Graphics file selected</source>
        <translation>Keine Grafikdatei ausgewählt</translation>
    </message>
    <message>
        <source>Background preview</source>
        <translation>Vorschau des Hintergrunds</translation>
    </message>
    <message>
        <source>Sample card title</source>
        <translation>Beispiel eines Kartentitels</translation>
    </message>
    <message>
        <source>Sample card contents</source>
        <translation>Beispiel eines Kartentexts</translation>
    </message>
    <message>
        <source>Sample title list</source>
        <translation>Beispiel einer Titelliste</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Click to select an image as your background</source>
        <translation>Klicken, um ein Bild als Hintergrund auszuwählen</translation>
    </message>
    <message>
        <source>Use graphic as a background</source>
        <translation>Grafik als Hintergrund verwenden</translation>
    </message>
    <message>
        <source>Card Title%1</source>
        <translation>Kartentitel%1</translation>
    </message>
    <message>
        <source>Card Contents</source>
        <translation>Kartentext</translation>
    </message>
    <message>
        <source>Card Title</source>
        <translation>Kartentitel</translation>
    </message>
    <message>
        <source>OS/2 or Windows Bitmap files (*.bmp)|*.bmp|JPEG - JFIF Compliant files (*.jpg)|*.jpg|CompuServe files (*.GIF)|*.gif|Windows Meta files (*.wmf)|*.wmf|All Files(*.*)|*.*</source>
        <translation>OS/2- oder Windows-Bitmaps (*.bmp)|*.bmp|JPEG-Bilder (JFIF) (*.jpg)|*.jpg|CompuServe-GIF-Bilder (*.GIF)|*.gif|Windows-Metadateien (*.wmf)|*.wmf|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Select Image File as Tiled Background</source>
        <translation>Bilddatei als gekachelten Hintergrund auswählen</translation>
    </message>
</context>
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
    <name>ColorsPage</name>
    <message>
        <source>dblclick</source>
        <translation>Doppelklick</translation>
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
    <name>FontsPage</name>
    <message>
        <source>Font colors</source>
        <translation>Schriftfarben</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Schriftstil</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Customize the toolbar</source>
        <translation>Symbolleiste anpassen</translation>
    </message>
    <message>
        <source>No default file selected</source>
        <translation>Keine Standardkartei ausgewählt</translation>
    </message>
    <message>
        <source>Place Quillbox icon in the system tray</source>
        <translation>Quillbox-Symbol im Systembereich anzeigen</translation>
    </message>
    <message>
        <source>Click here to place a Quillbox icon in the System Tray</source>
        <translation>Hier klicken, um ein Quillbox-Symbol im Systembereich anzuzeigen</translation>
    </message>
    <message>
        <source>Example of icons in the System Tray</source>
        <translation>Beispiel für Symbole im Systembereich</translation>
    </message>
    <message>
        <source>Load default file on start up</source>
        <translation>Standardkartei beim Start laden</translation>
    </message>
    <message>
        <source>No default file </source>
        <translation>Keine Standardkartei </translation>
    </message>
    <message>
        <source>Click here to change the default file</source>
        <translation>Hier klicken, um die Standardkartei zu ändern</translation>
    </message>
    <message>
        <source>No Splash Screen on start up</source>
        <translation>Keinen Startbildschirm anzeigen</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>Werkzeugleiste anzeigen</translation>
    </message>
    <message>
        <source>Click here to customize the toolbar</source>
        <translation>Hier klicken, um die Werkzeugleiste anzupassen</translation>
    </message>
    <message>
        <source>Card Files (*.qbox)|*.qbox|All Files(*.*)|*.*</source>
        <translation>Karteien (*.qbox)|*.qbox|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Select Default File</source>
        <translation>Standardkartei auswählen</translation>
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
    <name>ModemPage</name>
    <message>
        <source>Modem found</source>
        <translation>Modem gefunden</translation>
    </message>
    <message>
        <source>Search for your modem&apos;s com port</source>
        <translation>COM-Anschluss des Modems suchen</translation>
    </message>
    <message>
        <source>Click here to test com ports</source>
        <translation>Hier klicken, um die COM-Anschlüsse zu testen</translation>
    </message>
    <message>
        <source>Test com ports</source>
        <translation>COM-Anschlüsse testen</translation>
    </message>
    <message>
        <source>Com port test</source>
        <translation>Test der COM-Anschlüsse</translation>
    </message>
    <message>
        <source>com%1</source>
        <translation>COM%1</translation>
    </message>
    <message>
        <source>Click to test com port %1</source>
        <translation>Klicken, um COM%1 zu testen</translation>
    </message>
    <message>
        <source>Enter your com port number (if you already know it)</source>
        <translation>Nummer des COM-Anschlusses (falls bekannt)</translation>
    </message>
    <message>
        <source>Dialer Options</source>
        <translation>Wähloptionen</translation>
    </message>
    <message>
        <source>What number do you dial for an outside line?</source>
        <translation>Welche Nummer wählen Sie für eine Amtsleitung?</translation>
    </message>
    <message>
        <source>What number do you dial to access long distance?</source>
        <translation>Welche Vorwahl wählen Sie für Ferngespräche?</translation>
    </message>
    <message>
        <source>Com port number</source>
        <translation>Nummer des COM-Anschlusses</translation>
    </message>
    <message>
        <source>Outside line number</source>
        <translation>Nummer für die Amtsleitung</translation>
    </message>
    <message>
        <source>Long distance number</source>
        <translation>Vorwahl für Ferngespräche</translation>
    </message>
    <message>
        <source>Leave the input boxes blank if you do not want long distance or outside line automatically added when dialing.</source>
        <translation>Felder leer lassen, wenn beim Wählen keine Amtsleitung oder Fernvorwahl vorangestellt werden soll.</translation>
    </message>
    <message>
        <source>* Red values indicate saved settings</source>
        <translation>* Rote Werte sind gespeicherte Einstellungen</translation>
    </message>
</context>
<context>
    <name>OptionsTab</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Set General Options</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>Set Options for Fonts</source>
        <translation>Einstellungen für Schriften</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Set Options for Colors</source>
        <translation>Einstellungen für Farben</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Set option for background</source>
        <translation>Einstellungen für den Hintergrund</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>Set Options for auto-dialing</source>
        <translation>Einstellungen für das automatische Wählen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Set options for password protection</source>
        <translation>Einstellungen für den Passwortschutz</translation>
    </message>
    <message>
        <source>Quillbox Properties</source>
        <translation>Quillbox-Eigenschaften</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Apply Button, sets option RIGHT NOW</source>
        <translation>Anwenden: setzt die Einstellung SOFORT</translation>
    </message>
</context>
<context>
    <name>PasswordPage</name>
    <message>
        <source>Use Password Protection</source>
        <translation>Passwortschutz verwenden</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>Altes Passwort</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Your old password is incorrect</source>
        <translation>Ihr altes Passwort ist falsch</translation>
    </message>
    <message>
        <source>You cannot have a blank password</source>
        <translation>Das Passwort darf nicht leer sein</translation>
    </message>
    <message>
        <source>Password confirmation failure</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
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
    <name>Samples</name>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Click to change window background</source>
        <translation>Klicken ändert den Fensterhintergrund</translation>
    </message>
    <message>
        <source>Title box</source>
        <translation>Titelfeld</translation>
    </message>
    <message>
        <source>Click to change title backgroung</source>
        <translation>Klicken ändert den Hintergrund des Titels</translation>
    </message>
    <message>
        <source>Contents box</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>Click to change contents background</source>
        <translation>Klicken ändert den Hintergrund des Textes</translation>
    </message>
    <message>
        <source>List box</source>
        <translation>Listenfeld</translation>
    </message>
    <message>
        <source>Click to change list background</source>
        <translation>Klicken ändert den Hintergrund der Liste</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Dbl Click to change title font</source>
        <translation>Doppelklick ändert die Schrift des Titels</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Dbl click to change contents font</source>
        <translation>Doppelklick ändert die Schrift des Textes</translation>
    </message>
    <message>
        <source>Title list</source>
        <translation>Titelliste</translation>
    </message>
    <message>
        <source>Dbl Click to change list font</source>
        <translation>Doppelklick ändert die Schrift der Liste</translation>
    </message>
    <message>
        <source>Red-green-blue slider</source>
        <translation>Rot-Grün-Blau-Regler</translation>
    </message>
    <message>
        <source>Click to show RGB slider</source>
        <translation>Klicken zeigt den RGB-Regler</translation>
    </message>
    <message>
        <source>Card Title %1</source>
        <translation>Kartentitel %1</translation>
    </message>
    <message>
        <source>Card Title</source>
        <translation>Kartentitel</translation>
    </message>
    <message>
        <source>Card contents</source>
        <translation>Kartentext</translation>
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
    <name>Startup</name>
    <message>
        <source>The settings could not be saved to %1.<byte value="xd"/>Changes to the options, the window&apos;s place and the recent files may be lost.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.<byte value="xd"/>Änderungen an den Einstellungen, der Fensterposition und den zuletzt geöffneten Dateien gehen möglicherweise verloren.</translation>
    </message>
    <message>
        <source>Quillbox requires Windows 95</source>
        <translation>Quillbox benötigt Windows 95</translation>
    </message>
</context>
<context>
    <name>ToolbarCustomizeDialog</name>
    <message>
        <source>Customize Toolbar</source>
        <translation>Werkzeugleiste anpassen</translation>
    </message>
    <message>
        <source>Available buttons:</source>
        <translation>Verfügbare Knöpfe:</translation>
    </message>
    <message>
        <source>Toolbar buttons:</source>
        <translation>Knöpfe der Werkzeugleiste:</translation>
    </message>
    <message>
        <source>&amp;Add -&gt;</source>
        <translation>&amp;Hinzufügen -&gt;</translation>
    </message>
    <message>
        <source>&lt;- &amp;Remove</source>
        <translation>&lt;- &amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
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
    <name>TrayHelperControl</name>
    <message>
        <source>Quillbox could not find QboxSysTray.exe</source>
        <translation>Quillbox konnte QboxSysTray.exe nicht finden</translation>
    </message>
    <message>
        <source>Application error</source>
        <translation>Anwendungsfehler</translation>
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
    <message>
        <source>The card file manager</source>
        <translation>Die Karteiverwaltung</translation>
    </message>
    <message>
        <source>Cards kept in title order,</source>
        <translation>Karten nach Titeln geordnet,</translation>
    </message>
    <message>
        <source>found, printed and dialled.</source>
        <translation>gesucht, gedruckt und angerufen.</translation>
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
    <name>qboxFormColor</name>
    <message>
        <source>Contents box</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>List box</source>
        <translation>Listenfeld</translation>
    </message>
    <message>
        <source>Title box</source>
        <translation>Titelfeld</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Contents font</source>
        <translation>Textschrift</translation>
    </message>
    <message>
        <source>List font</source>
        <translation>Listenschrift</translation>
    </message>
    <message>
        <source>Title font</source>
        <translation>Titelschrift</translation>
    </message>
    <message>
        <source>Red-Green-Blue Color Slider</source>
        <translation>Rot-Grün-Blau-Farbregler</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Mixed color</source>
        <translation>Gemischte Farbe</translation>
    </message>
    <message>
        <source>Background to color</source>
        <translation>Einzufärbender Hintergrund</translation>
    </message>
    <message>
        <source>Font to color</source>
        <translation>Einzufärbende Schrift</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
</context>
<context>
    <name>qboxIntro</name>
    <message>
        <source>A box of cards and a quill</source>
        <translation>Ein Kartenkasten und eine Schreibfeder</translation>
    </message>
    <message>
        <source>Index card tabs</source>
        <translation>Karteireiter</translation>
    </message>
    <message>
        <source>Linux / X11 and Wayland</source>
        <translation>Linux / X11 und Wayland</translation>
    </message>
    <message>
        <source>Version 1.4</source>
        <translation>Version 1.4</translation>
    </message>
</context>
<context>
    <name>qboxPWenter</name>
    <message>
        <source>Password Protect</source>
        <translation>Passwortschutz</translation>
    </message>
    <message>
        <source>Enter your Password</source>
        <translation>Geben Sie Ihr Passwort ein</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Ungültiges Passwort</translation>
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
<context>
    <name>qboxmain</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Neue Kartei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Kartei öffnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Kartei schließen</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Import *.crd</source>
        <translation>&amp;Importieren *.crd</translation>
    </message>
    <message>
        <source>&amp;Export *.txt</source>
        <translation>&amp;Exportieren *.txt</translation>
    </message>
    <message>
        <source>All Cards</source>
        <translation>Alle Karten</translation>
    </message>
    <message>
        <source>Current Card</source>
        <translation>Aktuelle Karte</translation>
    </message>
    <message>
        <source>Print Current Card</source>
        <translation>Aktuelle Karte drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut Selected Text</source>
        <translation>Markierten Text ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>Markierten Text kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Paste Selected Text</source>
        <translation>Text einfügen</translation>
    </message>
    <message>
        <source>&amp;Add Card</source>
        <translation>Karte &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation>Karte hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Save Card</source>
        <translation>Karte &amp;speichern</translation>
    </message>
    <message>
        <source>Save Title Edit or New Card</source>
        <translation>Titeländerung oder neue Karte speichern</translation>
    </message>
    <message>
        <source>&amp;Delete Card</source>
        <translation>Karte &amp;löschen</translation>
    </message>
    <message>
        <source>Delete Current Card</source>
        <translation>Aktuelle Karte löschen</translation>
    </message>
    <message>
        <source>&amp;Edit Title</source>
        <translation>&amp;Titel bearbeiten</translation>
    </message>
    <message>
        <source>Edit Current Card Title</source>
        <translation>Titel der aktuellen Karte bearbeiten</translation>
    </message>
    <message>
        <source>Ca&amp;ncel Save/Edit</source>
        <translation>Speichern/Bearbeiten a&amp;bbrechen</translation>
    </message>
    <message>
        <source>Cancel Title Edit or Add New Card</source>
        <translation>Titeländerung oder neue Karte verwerfen</translation>
    </message>
    <message>
        <source>&amp;Clipboard Contents</source>
        <translation>&amp;Inhalt der Zwischenablage</translation>
    </message>
    <message>
        <source>What&apos;s on the Clipboard?</source>
        <translation>Was ist in der Zwischenablage?</translation>
    </message>
    <message>
        <source>&amp;Technical Notes</source>
        <translation>&amp;Technische Hinweise</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Dial</source>
        <translation>&amp;Wählen</translation>
    </message>
    <message>
        <source>Dial Selected Phone Number</source>
        <translation>Markierte Telefonnummer wählen</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About Quillbox</source>
        <translation>Ü&amp;ber Quillbox</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source> New Card Not Saved</source>
        <translation> Neue Karte nicht gespeichert</translation>
    </message>
    <message>
        <source> Title Edit Not Saved</source>
        <translation> Titeländerung nicht gespeichert</translation>
    </message>
    <message>
        <source>You Are Not Adding A New Card Or Editing A Title,<byte value="xd"/>    Would You Like To Make A Duplicate Card.</source>
        <translation>Sie fügen keine neue Karte hinzu und bearbeiten keinen Titel.<byte value="xd"/>    Möchten Sie eine Kopie der Karte anlegen?</translation>
    </message>
    <message>
        <source>Adding Card</source>
        <translation>Karte wird hinzugefügt</translation>
    </message>
    <message>
        <source>The change to the card could not be saved.</source>
        <translation>Die Änderung an der Karte konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Save the new card?</source>
        <translation>Die neue Karte speichern?</translation>
    </message>
    <message>
        <source>Save the new card %1?</source>
        <translation>Die neue Karte %1 speichern?</translation>
    </message>
    <message>
        <source>Editing Title</source>
        <translation>Titel wird bearbeitet</translation>
    </message>
    <message>
        <source>A card file isn&apos;t open<byte value="xd"/>Would you like to create one?</source>
        <translation>Es ist keine Kartei geöffnet.<byte value="xd"/>Möchten Sie eine anlegen?</translation>
    </message>
    <message>
        <source>A new card must have a title.</source>
        <translation>Eine neue Karte braucht einen Titel.</translation>
    </message>
    <message>
        <source>No file open</source>
        <translation>Keine Kartei geöffnet</translation>
    </message>
    <message>
        <source>Are you sure you want to delete <byte value="xd"/>&apos;%1&apos;</source>
        <translation>Möchten Sie die Karte<byte value="xd"/>„%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete<byte value="xd"/>
%1</source>
        <translation>Möchten Sie die Karte<byte value="xd"/>
%1<byte value="xd"/>
wirklich löschen?</translation>
    </message>
    <message>
        <source>All files (*.*)|*.*</source>
        <translation>Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Card Files (*.qbox)|*.qbox|All Files(*.*)|*.*</source>
        <translation>Karteien (*.qbox)|*.qbox|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is not a card file. It has not been opened.</source>
        <translation>%1<byte value="xd"/>ist keine Kartei. Sie wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>The card file %1 is open in another Quillbox window.</source>
        <translation>Die Kartei %1 ist in einem anderen Quillbox-Fenster geöffnet.</translation>
    </message>
    <message>
        <source>The card file %1 cannot be used: no lock file can be made beside it.</source>
        <translation>Die Kartei %1 kann nicht verwendet werden: Daneben lässt sich keine Sperrdatei anlegen.</translation>
    </message>
    <message>
        <source>Creating New Card File</source>
        <translation>Neue Kartei anlegen</translation>
    </message>
    <message>
        <source>0 Cards</source>
        <translation>0 Karten</translation>
    </message>
    <message>
        <source>Select File to Open</source>
        <translation>Zu öffnende Kartei auswählen</translation>
    </message>
    <message>
        <source>No File Open</source>
        <translation>Keine Kartei geöffnet</translation>
    </message>
    <message>
        <source>Save File as</source>
        <translation>Kartei speichern unter</translation>
    </message>
    <message>
        <source>No Card File Open </source>
        <translation>Keine Kartei geöffnet </translation>
    </message>
    <message>
        <source>Current File Path</source>
        <translation>Pfad der aktuellen Kartei</translation>
    </message>
    <message>
        <source>Card Status</source>
        <translation>Kartenstatus</translation>
    </message>
    <message>
        <source>Card title</source>
        <translation>Kartentitel</translation>
    </message>
    <message>
        <source>Card text</source>
        <translation>Kartentext</translation>
    </message>
    <message>
        <source>Card titles</source>
        <translation>Kartentitel</translation>
    </message>
    <message>
        <source>Unsaved card</source>
        <translation>Nicht gespeicherte Karte</translation>
    </message>
    <message>
        <source>Loading titles</source>
        <translation>Titel werden geladen</translation>
    </message>
    <message>
        <source>%1 Cards</source>
        <translation>%1 Karten</translation>
    </message>
    <message>
        <source>Refreshing Titles</source>
        <translation>Titel werden aktualisiert</translation>
    </message>
    <message>
        <source>Not a card file</source>
        <translation>Keine Kartei</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/> in version 1.02 has been saved as<byte value="xd"/>%2</source>
        <translation>%1<byte value="xd"/> in Version 1.02 wurde gesichert als<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>There are no records in this file</source>
        <translation>Diese Datei enthält keine Datensätze</translation>
    </message>
</context>
</TS>
