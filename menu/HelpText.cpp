/*
 * Builds the German help text afresh on each call and keeps no state. The menu window asks for it
 * whenever the help entry is chosen and sets it as the help label's caption, which wraps the long
 * paragraphs itself.
 */
#include "menu/HelpText.h"

#include <QStringList>

#include "menu/About.h"

QString helpText() {
    // One element is one paragraph, and an empty string makes a blank line. Adjacent literals
    // merge without a separator, so a piece that continues needs its own trailing space.
    const QStringList lines{
        QStringLiteral("Hilfe"),
        QString(128, QLatin1Char('-')),
        QString(),
        QStringLiteral("Inhalt:"),
        QString(),
        QStringLiteral("1. Pluffernregeln"),
        QStringLiteral("2. Das Programm"),
        QStringLiteral("3. Sonstiges"),
        QString(),
        QStringLiteral(
            "1. Die Pluffernregeln sind einfach! Man würfelt eine Zahl und schaut sie verdeckt an. "
            "Jetzt versucht man durch Lügen oder durch die Wahrheit über die Zahl des Vorgängers "
            "zu kommen. Dabei werden immer die Würfel als ganze Zahl betrachtet. -2- und -6- wären "
            "somit 62. Die höchste Zahl wird am Anfang gesetzt. Ein Pasch ist immer höher. Bei "
            "Pasch 6 muss der Vorgänger einen Trinken. Bei 21 -sprich Pluffer- muss die ganze "
            "Runde einen trinken. Außerdem muss der einen trinken, dessen Betrug durch ein "
            "Aufdecken enttartnt wurde oder nicht über die Vorgegebene Zahl gekommen ist. Wer als "
            "erster zu viel getrunken hat, verliert!"),
        QString(),
        QStringLiteral(
            "Das Menü ist einfach gestaltet. Man kann Spielernamen eingeben und sich einen "
            "Schwierigkeitsgrad wählen. Die Flasche die ausgewählt wurde, bestimmt das Spieltempo. "
            "Die Reihenfolge von kurzes bis langes Spiel ist(Whisky, Korn, Apfelkorn, Wilde "
            "Kirsche)."),
        QString(),
        QStringLiteral("3. Wer Fragen hat schicke eine Mail an: ") +
            QString::fromUtf8(about::contactAddress),
    };
    // The separator goes only between elements: "Inhalt:", an empty string and the next heading
    // give "Inhalt:\r\r1. Pluffernregeln", with no return after the mail address.
    return lines.join(QChar('\r'));
}
