<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>StdGuiImportDialog</name>
    <message>
        <source>Import %1 into %2</source>
        <translation>%1 in %2 importieren</translation>
    </message>
    <message>
        <source>Rows by name (merge)</source>
        <translation>Zeilen nach Namen (merge)</translation>
    </message>
    <message>
        <source>Exactly the file&apos;s rows (replace)</source>
        <translation>Genau die Zeilen der Datei (replace)</translation>
    </message>
    <message>
        <source>Every row added (append)</source>
        <translation>Jede Zeile angehängt (append)</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Zeilen:</translation>
    </message>
    <message>
        <source>The file&apos;s columns</source>
        <translation>Die Spalten der Datei</translation>
    </message>
    <message>
        <source>(left out)</source>
        <translation>(ausgelassen)</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Will be</source>
        <translation>Wird</translation>
    </message>
    <message>
        <source>added</source>
        <translation>hinzugefügt</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 left as they are, %4 removed</source>
        <translation>%1 hinzugefügt, %2 geändert, %3 unverändert, %4 entfernt</translation>
    </message>
    <message>
        <source>Left as they were (keep)</source>
        <translation>Bleiben, wie sie waren (keep)</translation>
    </message>
    <message>
        <source>Stored as 0 or no text (clear)</source>
        <translation>Als 0 oder ohne Text gespeichert (clear)</translation>
    </message>
    <message>
        <source>Refused (refuse)</source>
        <translation>Abgelehnt (refuse)</translation>
    </message>
    <message>
        <source>&amp;Empty cells:</source>
        <translation>&amp;Leere Zellen:</translation>
    </message>
</context>
<context>
    <name>StdGuiMainWindow</name>
    <message>
        <source>Find a size (Ctrl+Shift+F)</source>
        <translation>Größe suchen (Strg+Umschalt+F)</translation>
    </message>
    <message>
        <source>Find a size</source>
        <translation>Größe suchen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Check warnings</source>
        <translation>Warnungen der Prüfung</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Select a node of the standard to edit it.</source>
        <translation>Wählen Sie einen Knoten der Norm, um ihn zu bearbeiten.</translation>
    </message>
    <message>
        <source>%1 is also open in %2: if it saves first, saving here is refused.</source>
        <translation>%1 ist auch in %2 geöffnet: speichert es zuerst, wird das Speichern hier abgelehnt.</translation>
    </message>
    <message>
        <source>stdedit</source>
        <translation>stdedit</translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation>%1 entfernt</translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation> (schreibgeschützt)</translation>
    </message>
    <message>
        <source>&amp;Undo: %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo: %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Export section...</source>
        <translation>Abschnitt &amp;exportieren...</translation>
    </message>
    <message>
        <source>Select a hole section (or one of its rows) to export.</source>
        <translation>Wählen Sie einen Bohrungsabschnitt (oder eine seiner Zeilen) zum Exportieren.</translation>
    </message>
    <message>
        <source>Export the section as</source>
        <translation>Abschnitt exportieren als</translation>
    </message>
    <message>
        <source>&amp;Import into section...</source>
        <translation>In Abschnitt &amp;importieren...</translation>
    </message>
    <message>
        <source>Select the hole section (or one of its rows) to import into.</source>
        <translation>Wählen Sie den Bohrungsabschnitt (oder eine seiner Zeilen), in den importiert werden soll.</translation>
    </message>
    <message>
        <source>Import into %1</source>
        <translation>In %1 importieren</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 nach %2 exportiert</translation>
    </message>
    <message>
        <source>The standard&apos;s units. OK converts every stored length and angle into the units chosen.</source>
        <translation>Die Einheiten der Norm. OK rechnet jede gespeicherte Länge und jeden Winkel in die gewählten Einheiten um.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umrechnen</translation>
    </message>
    <message>
        <source>&amp;Find a size in the tree</source>
        <translation>Größe im Baum &amp;suchen</translation>
    </message>
    <message>
        <source>The %1 could not be finished: the standard ran out of memory. The history was cleared; check the standard before saving.</source>
        <translation>%1 konnte nicht abgeschlossen werden: der Norm ging der Speicher aus. Der Verlauf wurde geleert; prüfen Sie die Norm vor dem Speichern.</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>%1 entfernen?</translation>
    </message>
    <message>
        <source>Remove the size %1 from %2? Edit → Undo brings it back.</source>
        <translation>Die Größe %1 aus %2 entfernen? Bearbeiten → Rückgängig holt sie zurück.</translation>
    </message>
    <message>
        <source>committed %1 (%2)</source>
        <translation>%1 übernommen (%2)</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>keine Änderung</translation>
    </message>
    <message>
        <source>Commit the changes?</source>
        <translation>Änderungen übernehmen?</translation>
    </message>
    <message>
        <source>The values of %1 were changed. Commit them to the standard?</source>
        <translation>Die Werte von %1 wurden geändert. In die Norm übernehmen?</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved. Save them before %2?</source>
        <translation>%1 hat ungespeicherte Änderungen. Vor dem %2 speichern?</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Standards (*.json);;All files (*)</source>
        <translation>Normen (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save the standard as</source>
        <translation>Norm speichern unter</translation>
    </message>
    <message>
        <source>Open a standard</source>
        <translation>Norm öffnen</translation>
    </message>
    <message>
        <source>The file changed on disk</source>
        <translation>Die Datei wurde auf dem Datenträger geändert</translation>
    </message>
    <message>
        <source>%1 was changed by someone else since it was opened (%2). Reload it, dropping the changes made here, or save them elsewhere?</source>
        <translation>%1 wurde seit dem Öffnen von jemand anderem geändert (%2). Neu laden und die Änderungen hier verwerfen, oder sie anderswo speichern?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Save Elsewhere...</source>
        <translation>Anderswo speichern...</translation>
    </message>
    <message>
        <source>Reloaded %1: select a node of the standard to edit it.</source>
        <translation>%1 neu geladen: wählen Sie einen Knoten der Norm, um ihn zu bearbeiten.</translation>
    </message>
    <message>
        <source>opening %1</source>
        <translation>Öffnen von %1</translation>
    </message>
    <message>
        <source>quitting</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>CSV (*.csv);;TSV (*.tsv *.txt);;Cut-type JSON (*.json);;All files (*)</source>
        <translation>CSV (*.csv);;TSV (*.tsv *.txt);;JSON des Schnitttyps (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>CSV or cut-type JSON (*.csv *.tsv *.txt *.json);;All files (*)</source>
        <translation>CSV oder JSON des Schnitttyps (*.csv *.tsv *.txt *.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;New standard...</source>
        <translation>&amp;Neue Norm...</translation>
    </message>
    <message>
        <source>New standard</source>
        <translation>Neue Norm</translation>
    </message>
    <message>
        <source>Every size of a series, with clearance holes in all three classes, tapped holes, counterbores, countersinks and counterdrills:</source>
        <translation>Jede Größe einer Reihe, mit Durchgangsbohrungen in allen drei Klassen, Gewindebohrungen, Flachsenkungen, Senkungen und Stufenbohrungen:</translation>
    </message>
    <message>
        <source>Save the new standard as</source>
        <translation>Neue Norm speichern unter</translation>
    </message>
    <message>
        <source>Sort section by si&amp;ze</source>
        <translation>Abschnitt nach &amp;Größe sortieren</translation>
    </message>
    <message>
        <source>Select a hole section (or one of its rows) to sort.</source>
        <translation>Wählen Sie einen Bohrungsabschnitt (oder eine seiner Zeilen) zum Sortieren.</translation>
    </message>
    <message>
        <source>&amp;Recompute from thread size...</source>
        <translation>Aus der Gewindegröße neu &amp;berechnen...</translation>
    </message>
    <message>
        <source>Select a hole section (or one of its rows) to recompute.</source>
        <translation>Wählen Sie einen Bohrungsabschnitt (oder eine seiner Zeilen) zum Neuberechnen.</translation>
    </message>
    <message>
        <source>Recompute from thread size</source>
        <translation>Aus der Gewindegröße neu berechnen</translation>
    </message>
    <message>
        <source>The clearance class of the holes (threaded rows take their tap drill; rows edited by hand are listed and kept):</source>
        <translation>Die Spielklasse der Bohrungen (Gewindezeilen nehmen ihr Kernloch; von Hand bearbeitete Zeilen werden aufgeführt und behalten):</translation>
    </message>
    <message>
        <source>the section&apos;s class folder</source>
        <translation>der Klassenordner des Abschnitts</translation>
    </message>
    <message>
        <source>Recomputed from thread size</source>
        <translation>Aus der Gewindegröße neu berechnet</translation>
    </message>
    <message>
        <source>Keep these changes?</source>
        <translation>Diese Änderungen behalten?</translation>
    </message>
    <message>
        <source>making a new standard</source>
        <translation>Anlegen einer neuen Norm</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>&amp;Add a size as a copy...</source>
        <translation>Größe als Kopie &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Remove the size...</source>
        <translation>Größe &amp;entfernen...</translation>
    </message>
    <message>
        <source>&amp;Next section</source>
        <translation>&amp;Nächster Abschnitt</translation>
    </message>
    <message>
        <source>&amp;Previous section</source>
        <translation>&amp;Vorheriger Abschnitt</translation>
    </message>
    <message>
        <source>Select a hole section, or one of its sizes, first.</source>
        <translation>Wählen Sie zuerst einen Bohrungsabschnitt oder eine seiner Größen.</translation>
    </message>
    <message>
        <source>&amp;Merge Changes From...</source>
        <translation>Änderungen &amp;zusammenführen aus...</translation>
    </message>
    <message>
        <source>Merge cancelled: nothing changed</source>
        <translation>Zusammenführen abgebrochen: nichts geändert</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>closing it</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>StdGuiMergeDialog</name>
    <message>
        <source>Resolve the merge&apos;s conflicts</source>
        <translation>Konflikte des Zusammenführens lösen</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Ours</source>
        <translation>Unsere</translation>
    </message>
    <message>
        <source>Theirs</source>
        <translation>Ihre</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>ours</source>
        <translation>unsere</translation>
    </message>
    <message>
        <source>theirs</source>
        <translation>ihre</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>All Ours</source>
        <translation>Alle unseren</translation>
    </message>
    <message>
        <source>All Theirs</source>
        <translation>Alle ihren</translation>
    </message>
</context>
<context>
    <name>StdGuiStandardTree</name>
    <message>
        <source>Standard</source>
        <translation>Norm</translation>
    </message>
</context>
<context>
    <name>StdGuiTableView</name>
    <message>
        <source>Show the sizes whose name contains… (Ctrl+F)</source>
        <translation>Größen zeigen, deren Name enthält… (Strg+F)</translation>
    </message>
    <message>
        <source>Show the sizes whose name contains</source>
        <translation>Größen zeigen, deren Name enthält</translation>
    </message>
    <message>
        <source>Hole sizes of %1</source>
        <translation>Bohrungsgrößen von %1</translation>
    </message>
    <message>
        <source>The block of %1 rows goes past the last row shown.</source>
        <translation>Der Block aus %1 Zeilen reicht über die letzte gezeigte Zeile hinaus.</translation>
    </message>
    <message>
        <source>New size from this row…</source>
        <translation>Neue Größe aus dieser Zeile…</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Entfernen…</translation>
    </message>
    <message>
        <source>Open in panel</source>
        <translation>In der Maske öffnen</translation>
    </message>
</context>
<context>
    <name>StdGuiWorkspace</name>
    <message>
        <source>stdedit</source>
        <translation>stdedit</translation>
    </message>
</context>
</TS>
