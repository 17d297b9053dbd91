#pragma once
#include <QList>
#include <QString>

// Button kinds of the message dialog.
enum Knopf {
  KnopfOK = 1, KnopfAbbruch = 2, KnopfHilfe = 3, KnopfJa = 4, KnopfNein = 5,
  KnopfSchliessen = 6, KnopfAbbrechen = 7, KnopfWiederholen = 8, KnopfIgnorieren = 9, KnopfAlle = 10
};
// Modal results.
enum Ergebnis {
  ErgebnisOK = 1, ErgebnisAbbruch = 2, ErgebnisAbbrechen = 3, ErgebnisWiederholen = 4,
  ErgebnisIgnorieren = 5, ErgebnisJa = 6, ErgebnisNein = 7, ErgebnisAlle = 8
};

// The program's one message dialog: text ("\n" breaks lines), 1..3 buttons of the
// given kinds (0 where there is none), the default button 1..3, and the kind
// 'C' question, 'E' error, 'I' information, 'W' warning. Returns the modal result.
int ZeigeHinweis(const QString& text, int anzahl, int vorgabe, int knopf1, int knopf2, int knopf3, char art);

// Test seam: while active, no dialog is shown. Each message is recorded and
// answered with the next queued result, or with its default button's result.
// Tests of the dialog itself lay a message out with THinweisTrans::Vorbereiten
// (THinweisTrans.h) and inspect the widgets, or answer Zeige() from a timer.
namespace HinweisTest {

struct Meldung {
  QString text;
  int anzahl = 0;
  int vorgabe = 0;
  int knoepfe[3] = {0, 0, 0};
  char art = 0;
};

void Aktivieren();
void Antworten(const QList<int>& ergebnisse);
const QList<Meldung>& Verlauf();
void Leeren();  // forgets the record and the queued answers

bool Aktiv();
// Records the message and returns its answer (only while active).
int Beantworte(const Meldung& m);
// The result a button kind gives when pressed (0 for Help).
int ErgebnisVon(int knopf);

}  // namespace HinweisTest
