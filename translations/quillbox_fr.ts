<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BackgroundPage</name>
    <message>
        <source>No Graphics file selected</source>
        <translation>Aucun fichier d’image choisi</translation>
    </message>
    <message>
        <source>Background preview</source>
        <translation>Aperçu de l’arrière-plan</translation>
    </message>
    <message>
        <source>Sample card title</source>
        <translation>Exemple de titre de fiche</translation>
    </message>
    <message>
        <source>Sample card contents</source>
        <translation>Exemple de texte de fiche</translation>
    </message>
    <message>
        <source>Sample title list</source>
        <translation>Exemple de liste de titres</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Click to select an image as your background</source>
        <translation>Cliquez pour choisir une image d’arrière-plan</translation>
    </message>
    <message>
        <source>Use graphic as a background</source>
        <translation>Utiliser l’image comme arrière-plan</translation>
    </message>
    <message>
        <source>Card Title%1</source>
        <translation>Titre%1</translation>
    </message>
    <message>
        <source>Card Contents</source>
        <translation>Texte de la fiche</translation>
    </message>
    <message>
        <source>Card Title</source>
        <translation>Titre de la fiche</translation>
    </message>
    <message>
        <source>OS/2 or Windows Bitmap files (*.bmp)|*.bmp|JPEG - JFIF Compliant files (*.jpg)|*.jpg|CompuServe files (*.GIF)|*.gif|Windows Meta files (*.wmf)|*.wmf|All Files(*.*)|*.*</source>
        <translation>Images bitmap OS/2 ou Windows (*.bmp)|*.bmp|Images JPEG (JFIF) (*.jpg)|*.jpg|Images GIF CompuServe (*.GIF)|*.gif|Métafichiers Windows (*.wmf)|*.wmf|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Select Image File as Tiled Background</source>
        <translation>Choisir une image à répéter en arrière-plan</translation>
    </message>
</context>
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
    <name>ColorsPage</name>
    <message>
        <source>dblclick</source>
        <translation>Double-clic</translation>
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
    <name>FontsPage</name>
    <message>
        <source>Font colors</source>
        <translation>Couleurs des polices</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Style de police</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Customize the toolbar</source>
        <translation>Personnaliser la barre d’outils</translation>
    </message>
    <message>
        <source>No default file selected</source>
        <translation>Aucun fichier par défaut choisi</translation>
    </message>
    <message>
        <source>Place Quillbox icon in the system tray</source>
        <translation>Icône de Quillbox dans la zone de notification</translation>
    </message>
    <message>
        <source>Click here to place a Quillbox icon in the System Tray</source>
        <translation>Cliquez ici pour placer une icône de Quillbox dans la zone de notification</translation>
    </message>
    <message>
        <source>Example of icons in the System Tray</source>
        <translation>Exemple d’icônes dans la zone de notification</translation>
    </message>
    <message>
        <source>Load default file on start up</source>
        <translation>Ouvrir le fichier par défaut au démarrage</translation>
    </message>
    <message>
        <source>No default file </source>
        <translation>Aucun fichier par défaut </translation>
    </message>
    <message>
        <source>Click here to change the default file</source>
        <translation>Cliquez ici pour changer le fichier par défaut</translation>
    </message>
    <message>
        <source>No Splash Screen on start up</source>
        <translation>Pas d’écran d’accueil au démarrage</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>Afficher la barre d’outils</translation>
    </message>
    <message>
        <source>Click here to customize the toolbar</source>
        <translation>Cliquez ici pour personnaliser la barre d’outils</translation>
    </message>
    <message>
        <source>Card Files (*.qbox)|*.qbox|All Files(*.*)|*.*</source>
        <translation>Fichiers de fiches (*.qbox)|*.qbox|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Select Default File</source>
        <translation>Choisir le fichier par défaut</translation>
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
    <name>ModemPage</name>
    <message>
        <source>Modem found</source>
        <translation>Modem trouvé</translation>
    </message>
    <message>
        <source>Search for your modem&apos;s com port</source>
        <translation>Rechercher le port COM de votre modem</translation>
    </message>
    <message>
        <source>Click here to test com ports</source>
        <translation>Cliquez ici pour tester les ports COM</translation>
    </message>
    <message>
        <source>Test com ports</source>
        <translation>Tester les ports COM</translation>
    </message>
    <message>
        <source>Com port test</source>
        <translation>Test des ports COM</translation>
    </message>
    <message>
        <source>com%1</source>
        <translation>COM%1</translation>
    </message>
    <message>
        <source>Click to test com port %1</source>
        <translation>Cliquez pour tester le port COM%1</translation>
    </message>
    <message>
        <source>Enter your com port number (if you already know it)</source>
        <translation>Numéro du port COM (si vous le connaissez)</translation>
    </message>
    <message>
        <source>Dialer Options</source>
        <translation>Options de numérotation</translation>
    </message>
    <message>
        <source>What number do you dial for an outside line?</source>
        <translation>Quel numéro composez-vous pour obtenir une ligne extérieure&#x202f;?</translation>
    </message>
    <message>
        <source>What number do you dial to access long distance?</source>
        <translation>Quel préfixe composez-vous pour les appels interurbains&#x202f;?</translation>
    </message>
    <message>
        <source>Com port number</source>
        <translation>Numéro du port COM</translation>
    </message>
    <message>
        <source>Outside line number</source>
        <translation>Numéro de ligne extérieure</translation>
    </message>
    <message>
        <source>Long distance number</source>
        <translation>Préfixe interurbain</translation>
    </message>
    <message>
        <source>Leave the input boxes blank if you do not want long distance or outside line automatically added when dialing.</source>
        <translation>Laissez les champs vides pour ne pas ajouter de ligne extérieure ni de préfixe interurbain au numéro.</translation>
    </message>
    <message>
        <source>* Red values indicate saved settings</source>
        <translation>* Les valeurs en rouge sont les réglages enregistrés</translation>
    </message>
</context>
<context>
    <name>OptionsTab</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Set General Options</source>
        <translation>Options générales</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Set Options for Fonts</source>
        <translation>Options des polices</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Set Options for Colors</source>
        <translation>Options des couleurs</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Set option for background</source>
        <translation>Options de l’arrière-plan</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>Set Options for auto-dialing</source>
        <translation>Options de numérotation automatique</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Set options for password protection</source>
        <translation>Options de protection par mot de passe</translation>
    </message>
    <message>
        <source>Quillbox Properties</source>
        <translation>Propriétés de Quillbox</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Apply Button, sets option RIGHT NOW</source>
        <translation>Appliquer&#xa0;: l’option prend effet IMMÉDIATEMENT</translation>
    </message>
</context>
<context>
    <name>PasswordPage</name>
    <message>
        <source>Use Password Protection</source>
        <translation>Utiliser la protection par mot de passe</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>Ancien mot de passe</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Your old password is incorrect</source>
        <translation>Votre ancien mot de passe est incorrect</translation>
    </message>
    <message>
        <source>You cannot have a blank password</source>
        <translation>Le mot de passe ne peut pas être vide</translation>
    </message>
    <message>
        <source>Password confirmation failure</source>
        <translation>La confirmation du mot de passe a échoué</translation>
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
    <name>Samples</name>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Click to change window background</source>
        <translation>Cliquez pour changer le fond de la fenêtre</translation>
    </message>
    <message>
        <source>Title box</source>
        <translation>Zone du titre</translation>
    </message>
    <message>
        <source>Click to change title backgroung</source>
        <translation>Cliquez pour changer le fond du titre</translation>
    </message>
    <message>
        <source>Contents box</source>
        <translation>Zone du texte</translation>
    </message>
    <message>
        <source>Click to change contents background</source>
        <translation>Cliquez pour changer le fond du texte</translation>
    </message>
    <message>
        <source>List box</source>
        <translation>Zone de liste</translation>
    </message>
    <message>
        <source>Click to change list background</source>
        <translation>Cliquez pour changer le fond de la liste</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Dbl Click to change title font</source>
        <translation>Double-cliquez pour changer la police du titre</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Dbl click to change contents font</source>
        <translation>Double-cliquez pour changer la police du texte</translation>
    </message>
    <message>
        <source>Title list</source>
        <translation>Liste des titres</translation>
    </message>
    <message>
        <source>Dbl Click to change list font</source>
        <translation>Double-cliquez pour changer la police de la liste</translation>
    </message>
    <message>
        <source>Red-green-blue slider</source>
        <translation>Curseurs rouge-vert-bleu</translation>
    </message>
    <message>
        <source>Click to show RGB slider</source>
        <translation>Cliquez pour afficher les curseurs RVB</translation>
    </message>
    <message>
        <source>Card Title %1</source>
        <translation>Titre %1</translation>
    </message>
    <message>
        <source>Card Title</source>
        <translation>Titre de la fiche</translation>
    </message>
    <message>
        <source>Card contents</source>
        <translation>Texte de la fiche</translation>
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
    <name>Startup</name>
    <message>
        <source>The settings could not be saved to %1.<byte value="xd"/>Changes to the options, the window&apos;s place and the recent files may be lost.</source>
        <translation>Les réglages n’ont pas pu être enregistrés dans %1.<byte value="xd"/>Les modifications des options, de la position de la fenêtre et des fichiers récents risquent d’être perdues.</translation>
    </message>
    <message>
        <source>Quillbox requires Windows 95</source>
        <translation>Quillbox nécessite Windows 95</translation>
    </message>
</context>
<context>
    <name>ToolbarCustomizeDialog</name>
    <message>
        <source>Customize Toolbar</source>
        <translation>Personnaliser la barre d’outils</translation>
    </message>
    <message>
        <source>Available buttons:</source>
        <translation>Boutons disponibles&#xa0;:</translation>
    </message>
    <message>
        <source>Toolbar buttons:</source>
        <translation>Boutons de la barre d’outils&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Add -&gt;</source>
        <translation>&amp;Ajouter -&gt;</translation>
    </message>
    <message>
        <source>&lt;- &amp;Remove</source>
        <translation>&lt;- &amp;Retirer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Vers le &amp;haut</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Vers le &amp;bas</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>Réinitiali&amp;ser</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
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
    <name>TrayHelperControl</name>
    <message>
        <source>Quillbox could not find QboxSysTray.exe</source>
        <translation>Quillbox n’a pas trouvé QboxSysTray.exe</translation>
    </message>
    <message>
        <source>Application error</source>
        <translation>Erreur de l’application</translation>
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
    <message>
        <source>The card file manager</source>
        <translation>Le gestionnaire de fiches</translation>
    </message>
    <message>
        <source>Cards kept in title order,</source>
        <translation>Des fiches classées par titre,</translation>
    </message>
    <message>
        <source>found, printed and dialled.</source>
        <translation>retrouvées, imprimées, appelées.</translation>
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
    <name>qboxFormColor</name>
    <message>
        <source>Contents box</source>
        <translation>Zone du texte</translation>
    </message>
    <message>
        <source>List box</source>
        <translation>Zone de liste</translation>
    </message>
    <message>
        <source>Title box</source>
        <translation>Zone du titre</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Contents font</source>
        <translation>Police du texte</translation>
    </message>
    <message>
        <source>List font</source>
        <translation>Police de la liste</translation>
    </message>
    <message>
        <source>Title font</source>
        <translation>Police du titre</translation>
    </message>
    <message>
        <source>Red-Green-Blue Color Slider</source>
        <translation>Curseurs de couleur rouge-vert-bleu</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Mixed color</source>
        <translation>Couleur mélangée</translation>
    </message>
    <message>
        <source>Background to color</source>
        <translation>Fond à colorer</translation>
    </message>
    <message>
        <source>Font to color</source>
        <translation>Police à colorer</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;uler</translation>
    </message>
</context>
<context>
    <name>qboxIntro</name>
    <message>
        <source>A box of cards and a quill</source>
        <translation>Une boîte à fiches et une plume</translation>
    </message>
    <message>
        <source>Index card tabs</source>
        <translation>Onglets de fiches</translation>
    </message>
    <message>
        <source>Linux / X11 and Wayland</source>
        <translation>Linux / X11 et Wayland</translation>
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
        <translation>Protection par mot de passe</translation>
    </message>
    <message>
        <source>Enter your Password</source>
        <translation>Votre mot de passe</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Mot de passe non valide</translation>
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
<context>
    <name>qboxmain</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nouveau fichier de fiches</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier de fiches</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Fermer le fichier de fiches</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>&amp;Import *.crd</source>
        <translation>&amp;Importer *.crd</translation>
    </message>
    <message>
        <source>&amp;Export *.txt</source>
        <translation>&amp;Exporter *.txt</translation>
    </message>
    <message>
        <source>All Cards</source>
        <translation>Toutes les fiches</translation>
    </message>
    <message>
        <source>Current Card</source>
        <translation>Fiche actuelle</translation>
    </message>
    <message>
        <source>Print Current Card</source>
        <translation>Imprimer la fiche actuelle</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Cut Selected Text</source>
        <translation>Couper le texte sélectionné</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>Copier le texte sélectionné</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Paste Selected Text</source>
        <translation>Coller le texte</translation>
    </message>
    <message>
        <source>&amp;Add Card</source>
        <translation>&amp;Ajouter une fiche</translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation>Ajouter une fiche</translation>
    </message>
    <message>
        <source>&amp;Save Card</source>
        <translation>&amp;Enregistrer la fiche</translation>
    </message>
    <message>
        <source>Save Title Edit or New Card</source>
        <translation>Enregistrer le titre modifié ou la nouvelle fiche</translation>
    </message>
    <message>
        <source>&amp;Delete Card</source>
        <translation>&amp;Supprimer la fiche</translation>
    </message>
    <message>
        <source>Delete Current Card</source>
        <translation>Supprimer la fiche actuelle</translation>
    </message>
    <message>
        <source>&amp;Edit Title</source>
        <translation>Modifier le &amp;titre</translation>
    </message>
    <message>
        <source>Edit Current Card Title</source>
        <translation>Modifier le titre de la fiche actuelle</translation>
    </message>
    <message>
        <source>Ca&amp;ncel Save/Edit</source>
        <translation>A&amp;nnuler l’ajout ou la modification</translation>
    </message>
    <message>
        <source>Cancel Title Edit or Add New Card</source>
        <translation>Annuler la modification du titre ou la nouvelle fiche</translation>
    </message>
    <message>
        <source>&amp;Clipboard Contents</source>
        <translation>&amp;Contenu du presse-papiers</translation>
    </message>
    <message>
        <source>What&apos;s on the Clipboard?</source>
        <translation>Que contient le presse-papiers&#x202f;?</translation>
    </message>
    <message>
        <source>&amp;Technical Notes</source>
        <translation>&amp;Notes techniques</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;Dial</source>
        <translation>&amp;Composer</translation>
    </message>
    <message>
        <source>Dial Selected Phone Number</source>
        <translation>Composer le numéro de téléphone sélectionné</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Propriétés</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About Quillbox</source>
        <translation>À &amp;propos de Quillbox</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source> New Card Not Saved</source>
        <translation> Nouvelle fiche non enregistrée</translation>
    </message>
    <message>
        <source> Title Edit Not Saved</source>
        <translation> Titre modifié non enregistré</translation>
    </message>
    <message>
        <source>You Are Not Adding A New Card Or Editing A Title,<byte value="xd"/>    Would You Like To Make A Duplicate Card.</source>
        <translation>Vous n’ajoutez pas de nouvelle fiche et ne modifiez pas de titre.<byte value="xd"/>    Voulez-vous créer une copie de la fiche&#x202f;?</translation>
    </message>
    <message>
        <source>Adding Card</source>
        <translation>Ajout d’une fiche</translation>
    </message>
    <message>
        <source>The change to the card could not be saved.</source>
        <translation>La modification de la fiche n’a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Save the new card?</source>
        <translation>Enregistrer la nouvelle fiche&#x202f;?</translation>
    </message>
    <message>
        <source>Save the new card %1?</source>
        <translation>Enregistrer la nouvelle fiche %1&#x202f;?</translation>
    </message>
    <message>
        <source>Editing Title</source>
        <translation>Modification du titre</translation>
    </message>
    <message>
        <source>A card file isn&apos;t open<byte value="xd"/>Would you like to create one?</source>
        <translation>Aucun fichier de fiches n’est ouvert.<byte value="xd"/>Voulez-vous en créer un&#x202f;?</translation>
    </message>
    <message>
        <source>A new card must have a title.</source>
        <translation>Une nouvelle fiche doit avoir un titre.</translation>
    </message>
    <message>
        <source>No file open</source>
        <translation>Aucun fichier de fiches ouvert</translation>
    </message>
    <message>
        <source>Are you sure you want to delete <byte value="xd"/>&apos;%1&apos;</source>
        <translation>Voulez-vous vraiment supprimer la fiche<byte value="xd"/>«&#xa0;%1&#xa0;»&#x202f;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete<byte value="xd"/>
%1</source>
        <translation>Voulez-vous vraiment supprimer la fiche<byte value="xd"/>
%1&#x202f;?</translation>
    </message>
    <message>
        <source>All files (*.*)|*.*</source>
        <translation>Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Card Files (*.qbox)|*.qbox|All Files(*.*)|*.*</source>
        <translation>Fichiers de fiches (*.qbox)|*.qbox|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is not a card file. It has not been opened.</source>
        <translation>%1<byte value="xd"/>n’est pas un fichier de fiches. Il n’a pas été ouvert.</translation>
    </message>
    <message>
        <source>The card file %1 is open in another Quillbox window.</source>
        <translation>Le fichier de fiches %1 est ouvert dans une autre fenêtre de Quillbox.</translation>
    </message>
    <message>
        <source>The card file %1 cannot be used: no lock file can be made beside it.</source>
        <translation>Le fichier de fiches %1 ne peut pas être utilisé&#xa0;: impossible de créer un fichier de verrou à côté.</translation>
    </message>
    <message>
        <source>Creating New Card File</source>
        <translation>Création d’un fichier de fiches</translation>
    </message>
    <message>
        <source>0 Cards</source>
        <translation>0 fiche</translation>
    </message>
    <message>
        <source>Select File to Open</source>
        <translation>Choisir le fichier à ouvrir</translation>
    </message>
    <message>
        <source>No File Open</source>
        <translation>Aucun fichier ouvert</translation>
    </message>
    <message>
        <source>Save File as</source>
        <translation>Enregistrer le fichier sous</translation>
    </message>
    <message>
        <source>No Card File Open </source>
        <translation>Aucun fichier de fiches ouvert </translation>
    </message>
    <message>
        <source>Current File Path</source>
        <translation>Chemin du fichier actuel</translation>
    </message>
    <message>
        <source>Card Status</source>
        <translation>État de la fiche</translation>
    </message>
    <message>
        <source>Card title</source>
        <translation>Titre de la fiche</translation>
    </message>
    <message>
        <source>Card text</source>
        <translation>Texte de la fiche</translation>
    </message>
    <message>
        <source>Card titles</source>
        <translation>Titres des fiches</translation>
    </message>
    <message>
        <source>Unsaved card</source>
        <translation>Fiche non enregistrée</translation>
    </message>
    <message>
        <source>Loading titles</source>
        <translation>Chargement des titres</translation>
    </message>
    <message>
        <source>%1 Cards</source>
        <translation>%1 fiches</translation>
    </message>
    <message>
        <source>Refreshing Titles</source>
        <translation>Actualisation des titres</translation>
    </message>
    <message>
        <source>Not a card file</source>
        <translation>Ce n’est pas un fichier de fiches</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/> in version 1.02 has been saved as<byte value="xd"/>%2</source>
        <translation>%1<byte value="xd"/> en version 1.02 a été sauvegardé sous<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>There are no records in this file</source>
        <translation>Ce fichier ne contient aucun enregistrement</translation>
    </message>
</context>
</TS>
