<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CardFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>More cards than a card file can hold</source>
        <translation>Plus de fiches qu’un fichier de fiches ne peut en contenir</translation>
    </message>
    <message>
        <source>The card file holds as many cards as it can</source>
        <translation>Le fichier de fiches contient déjà autant de fiches qu’il le peut</translation>
    </message>
    <message>
        <source>No such card</source>
        <translation>Cette fiche n’existe pas</translation>
    </message>
    <message>
        <source>The card file was deleted or moved by another program</source>
        <translation>Le fichier de fiches a été supprimé ou déplacé par un autre programme</translation>
    </message>
    <message>
        <source>The card file was changed by another program</source>
        <translation>Le fichier de fiches a été modifié par un autre programme</translation>
    </message>
    <message>
        <source>The copy would take the place of the card file itself</source>
        <translation>La copie remplacerait le fichier de fiches lui-même</translation>
    </message>
    <message>
        <source>Not a card file of version 1.02</source>
        <translation>Ce n’est pas un fichier de fiches de la version 1.02</translation>
    </message>
    <message>
        <source>A file of that name exists already</source>
        <translation>Un fichier de ce nom existe déjà</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quillbox, the card file manager: cards of a title and a text, kept in title order.</source>
        <translation>Quillbox, le gestionnaire de fiches&#xa0;: des fiches d’un titre et d’un texte, classées par titre.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>The card file to open instead of the default file.</source>
        <translation>Le fichier de fiches à ouvrir au lieu du fichier par défaut.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[FICHIER]</translation>
    </message>
    <message>
        <source>quillbox: one card file at most
</source>
        <translation>quillbox&#xa0;: un seul fichier de fiches au plus
</translation>
    </message>
</context>
<context>
    <name>Dial</name>
    <message>
        <source>Please setup your Com Port</source>
        <translation>Veuillez configurer votre port COM</translation>
    </message>
    <message>
        <source>Dial %1</source>
        <translation>Composer le %1&#x202f;?</translation>
    </message>
    <message>
        <source>Please make sure your modem is on</source>
        <translation>Veuillez vérifier que votre modem est allumé</translation>
    </message>
    <message>
        <source>Searching </source>
        <translation>Recherche </translation>
    </message>
</context>
<context>
    <name>Dialing</name>
    <message>
        <source>Dialing</source>
        <translation>Numérotation</translation>
    </message>
    <message>
        <source>Pick up your phone THEN click here</source>
        <translation>Décrochez le téléphone, PUIS cliquez ici</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Quillbox Export</source>
        <translation>Exportation Quillbox</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exportation en cours</translation>
    </message>
    <message>
        <source>Enter the file name to export to.<byte value="xd"/>a &apos;.txt&apos; extension is automatically added</source>
        <translation>Saisissez le nom du fichier d’exportation.<byte value="xd"/>L’extension «&#xa0;.txt&#xa0;» est ajoutée automatiquement</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>NomDuFichier</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>has been exported to<byte value="xd"/>%2</source>
        <translation>%1<byte value="xd"/>a été exporté vers<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>No file open</source>
        <translation>Aucun fichier de fiches ouvert</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>The file %1 cannot be used: its name is not valid UTF-8 text.<byte value="xd"/>Nothing has been opened or made under another name. Rename the file, or its folder, and try again.</source>
        <translation>Le fichier %1 ne peut pas être utilisé&#xa0;: son nom n’est pas un texte UTF-8 valide.<byte value="xd"/>Rien n’a été ouvert ni créé sous un autre nom. Renommez le fichier, ou son dossier, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Customize the toolbar</source>
        <translation>Personnaliser la barre d’outils</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quillbox Help</source>
        <translation>Aide de Quillbox</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d’aide</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Quillbox Import</source>
        <translation>Importation Quillbox</translation>
    </message>
    <message>
        <source>Another Quillbox window is importing a file.<byte value="xd"/>Please try again once its import has ended.</source>
        <translation>Une autre fenêtre de Quillbox importe déjà un fichier.<byte value="xd"/>Veuillez réessayer une fois cette importation terminée.</translation>
    </message>
    <message>
        <source>The import cannot use its scratch file %1: no lock file can be made beside it.</source>
        <translation>L’importation ne peut pas utiliser son fichier de travail %1&#xa0;: impossible de créer un fichier de verrou à côté.</translation>
    </message>
    <message>
        <source>The file could not be read:</source>
        <translation>Le fichier n’a pas pu être lu&#xa0;:</translation>
    </message>
    <message>
        <source>Card Files (*.crd)|*.crd|All Files(*.*)|*.*</source>
        <translation>Fichiers Cardfile (*.crd)|*.crd|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Select File to Import</source>
        <translation>Choisir le fichier à importer</translation>
    </message>
    <message>
        <source>Not a Windows 3.1 cardfile</source>
        <translation>Ce n’est pas un fichier Cardfile de Windows 3.1</translation>
    </message>
    <message>
        <source>Quillbox Import Manager</source>
        <translation>Gestionnaire d’importation Quillbox</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Titres</translation>
    </message>
    <message>
        <source>Card Contents</source>
        <translation>Texte de la fiche</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Manual Import</source>
        <translation>Import manuel</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source> Importing %1  </source>
        <translation> Importation de %1  </translation>
    </message>
    <message>
        <source>Total Cards To Import</source>
        <translation>Nombre de fiches à importer</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Enregistrement %1</translation>
    </message>
    <message>
        <source>A long record has caused an error in the import process<byte value="xd"/><byte value="xd"/>You can save the file and scan for an <byte value="xd"/>invalid record or use manual import</source>
        <translation>Un enregistrement trop long a provoqué une erreur lors de l’importation.<byte value="xd"/><byte value="xd"/>Vous pouvez enregistrer le fichier et y chercher un <byte value="xd"/>enregistrement non valide, ou utiliser l’import manuel.</translation>
    </message>
    <message>
        <source>Getting Title %1</source>
        <translation>Lecture du titre %1</translation>
    </message>
    <message>
        <source>Getting Record %1</source>
        <translation>Lecture de l’enregistrement %1</translation>
    </message>
    <message>
        <source>All files (*.*)|*.*</source>
        <translation>Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>The card file %1 is open in a Quillbox window.</source>
        <translation>Le fichier de fiches %1 est ouvert dans une fenêtre de Quillbox.</translation>
    </message>
    <message>
        <source>The import has stopped: the cards read could not be written to its scratch file %1.</source>
        <translation>L’importation s’est arrêtée&#xa0;: les fiches lues n’ont pas pu être écrites dans son fichier de travail %1.</translation>
    </message>
    <message>
        <source>If the file to import contains more than 255 cards,<byte value="xd"/>please enter the correct number of cards here.<byte value="xd"/>Click okay to continue.</source>
        <translation>Si le fichier à importer contient plus de 255 fiches,<byte value="xd"/>veuillez saisir ici le nombre exact de fiches.<byte value="xd"/>Cliquez sur «&#xa0;OK&#xa0;» pour continuer.</translation>
    </message>
    <message>
        <source>Is the follwing text a valid record<byte value="xd"/><byte value="xd"/>Starting here&gt;%1&lt;Ending here</source>
        <translation>Le texte suivant est-il un enregistrement valide&#x202f;?<byte value="xd"/><byte value="xd"/>Début ici&gt;%1&lt;Fin ici</translation>
    </message>
    <message>
        <source>Quillbox Manual Import: byte %1</source>
        <translation>Import manuel Quillbox&#xa0;: octet %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Viewing %1 of %2</source>
        <translation>Fiche %1 sur %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>No File Specified</source>
        <translation>Aucun fichier indiqué</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Erreur de fichier</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The pages cannot be made.</source>
        <translation>Impossible de produire les pages.</translation>
    </message>
    <message>
        <source>No PDF file is named after &quot;pdf:&quot;.</source>
        <translation>Aucun fichier PDF n’est indiqué après «&#xa0;pdf:&#xa0;».</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Impossible d’ouvrir</translation>
    </message>
    <message>
        <source>Printing was stopped at</source>
        <translation>L’impression a été arrêtée sur</translation>
    </message>
    <message>
        <source>The printer takes no data at</source>
        <translation>L’imprimante n’accepte aucune donnée sur</translation>
    </message>
    <message>
        <source>Cannot write to</source>
        <translation>Impossible d’écrire sur</translation>
    </message>
    <message>
        <source>Cannot close</source>
        <translation>Impossible de fermer</translation>
    </message>
    <message>
        <source>Printing error</source>
        <translation>Erreur d’impression</translation>
    </message>
    <message>
        <source>No card file is open.</source>
        <translation>Aucun fichier de fiches n’est ouvert.</translation>
    </message>
    <message>
        <source>Include File Name On First Page</source>
        <translation>Imprimer le nom du fichier sur la première page&#x202f;?</translation>
    </message>
    <message>
        <source>Sending file to printer</source>
        <translation>Envoi du fichier de fiches à l’imprimante</translation>
    </message>
    <message>
        <source>Sending Card to printer</source>
        <translation>Envoi de la fiche à l’imprimante</translation>
    </message>
    <message>
        <source>There is no default printer.</source>
        <translation>Il n’y a pas d’imprimante par défaut.</translation>
    </message>
    <message>
        <source>There is no printer named &quot;%1&quot;.</source>
        <translation>Il n’y a pas d’imprimante nommée «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1 is a card file open in a Quillbox window: printing there would write over its cards.</source>
        <translation>%1 est un fichier de fiches ouvert dans une fenêtre de Quillbox&#xa0;: imprimer à cet endroit écraserait ses fiches.</translation>
    </message>
    <message>
        <source>%1 is a card file: printing there would write over its cards.</source>
        <translation>%1 est un fichier de fiches&#xa0;: imprimer à cet endroit écraserait ses fiches.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Searching</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Search For</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Card Titles</source>
        <translation>Titres</translation>
    </message>
    <message>
        <source>Card Contents</source>
        <translation>Textes</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>No matches found</source>
        <translation>Aucune correspondance trouvée</translation>
    </message>
</context>
<context>
    <name>TrayHelper</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>qbox::CardSession</name>
    <message>
        <source>The card file is not held by this window</source>
        <translation>Cette fenêtre ne détient plus le fichier de fiches</translation>
    </message>
</context>
<context>
    <name>qbox::dialer::ComPortTest</name>
    <message>
        <source>Modem not found on com %1</source>
        <translation>Aucun modem trouvé sur COM%1</translation>
    </message>
    <message>
        <source>Modem found on com %1</source>
        <translation>Modem trouvé sur COM%1</translation>
    </message>
</context>
<context>
    <name>qboxAbout</name>
    <message>
        <source>Quillbox   Version %1</source>
        <translation>Quillbox   version %1</translation>
    </message>
    <message>
        <source>Quillbox, the card file manager</source>
        <translation>Quillbox, le gestionnaire de fiches</translation>
    </message>
    <message>
        <source>Quillbox, the card file manager. Version %1. Cards kept in title order, found, printed and dialled.</source>
        <translation>Quillbox, le gestionnaire de fiches. Version %1. Fiches classées par titre, retrouvées, imprimées et composées.</translation>
    </message>
</context>
<context>
    <name>qboxClipboard</name>
    <message>
        <source>Clipboard Contents</source>
        <translation>Contenu du presse-papiers</translation>
    </message>
    <message>
        <source>Clipboard contents</source>
        <translation>Contenu du presse-papiers</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>qboxTextViewer</name>
    <message>
        <source>Technical notes</source>
        <translation>Notes techniques</translation>
    </message>
    <message>
        <source>Could not find qboxTechNotes.txt<byte value="xd"/><byte value="xd"/>Please move this file to the<byte value="xd"/>Quillbox application folder.</source>
        <translation>Impossible de trouver qboxTechNotes.txt<byte value="xd"/><byte value="xd"/>Veuillez déplacer ce fichier dans le<byte value="xd"/>dossier de l’application Quillbox.</translation>
    </message>
    <message>
        <source>Loading QboxTechNotes.txt</source>
        <translation>Chargement de QboxTechNotes.txt</translation>
    </message>
    <message>
        <source>Vesion 1.4 Technical Notes</source>
        <translation>Notes techniques de la version 1.4</translation>
    </message>
</context>
</TS>
