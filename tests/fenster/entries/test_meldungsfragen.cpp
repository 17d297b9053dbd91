// The entry dialog's questions as the message dialog gets them, in each language.
#include <QTest>

#include "kern/common/Sprache.h"
#include "Oberflaechentest.h"
#include "fenster/entries/Meldungsfragen.h"
#include "kern/entries/Meldungstexte.h"

// Checks text, buttons, default button and kind of the messages built for the entry dialog. Two of
// the tests send a question through Meldungsfragen into m_Hinweise, which hands back a queued
// answer and records what it was shown. The gap test calls Lueckenhinweis directly and inspects
// the returned value, so it needs neither a queued answer nor the global language.
class TestMeldungsfragen : public Oberflaechentest {
  Q_OBJECT

 private slots:
  // Qt Test calls this before every data row, so the log starts empty and fragen() can insist on
  // exactly one message.
  void init() { m_Hinweise.Leeren(); }

  void fragen_data() {
    QTest::addColumn<char>("sprache");
    QTest::addColumn<int>("frage");
    QTest::addColumn<QString>("text");
    // Always three entries, filled up with 0 where a question has fewer buttons.
    QTest::addColumn<QList<int>>("knoepfe");
    QTest::addColumn<int>("vorgabe");  // position 1..3 of the default
    QTest::addColumn<char>("art");
    const QList<int> jaNein{KnopfJa, KnopfNein, 0};
    QTest::newRow("speichern D") << 'D' << int(Meldungsfrage::Speichern)
                                 << "Datensatz wurde geändert.\n\nDatensatz speichern ?"
                                 << QList<int>{KnopfJa, KnopfNein, KnopfAbbruch} << 1 << 'C';
    QTest::newRow("gleicher Name E") << 'E' << int(Meldungsfrage::GleicherName)
                                     << "There is an equal name;\nthat can force difficulties.\n\nSave data ?" << jaNein
                                     << 1 << 'W';
    // A reflex Enter on a delete question deletes nobody.
    QTest::newRow("loeschen F") << 'F' << int(Meldungsfrage::Loeschen)
                                << "Le nom doit être annulé aves toutes les annonces ?" << jaNein << 2 << 'C';
    QTest::newRow("ohne Speichern F") << 'F' << int(Meldungsfrage::OhneSpeichern) << "Continuer sans enregistrer ?"
                                      << jaNein << 2 << 'W';
    // Discarding typed data is what a reflex Enter must not do.
    QTest::newRow("verwerfen E")
        << 'E' << int(Meldungsfrage::Verwerfen)
        << "The data have been changed but are incomplete and cannot be saved.\n\nDiscard the changes ?" << jaNein << 2
        << 'W';
    QTest::newRow("Zeit unvollstaendig D")
        << 'D' << int(Meldungsfrage::ZeitUnvollstaendig)
        << "Die Meldezeit ist unvollständig.\n\nBitte geben Sie Minuten, Sekunden und "
           "Hundertstel ein, mindestens fünf Ziffern."
        << QList<int>{KnopfOK, 0, 0} << 1 << 'E';
  }

  void fragen() {
    QFETCH(char, sprache);
    QFETCH(int, frage);
    QFETCH(QList<int>, knoepfe);
    // The language is global and has to be set before the question is asked; it stays set
    // afterwards.
    Programm::Sprache = sprache;
    // The answer comes from the first button even where the second is the default, so a result
    // taken from the default would fail those rows.
    const int antwort = ErgebnisVon(knoepfe.first());
    m_Hinweise.Antworten({antwort});
    QCOMPARE(Meldungsfragen(false)(static_cast<Meldungsfrage>(frage)), antwort);
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    const HinweisNaht::Meldung& m = m_Hinweise.Verlauf().first();
    QTEST(m.text, "text");
    QList<int> gezeigt(m.knoepfe.begin(), m.knoepfe.end());
    // Pads with zeros to the width of the column: a lone KnopfOK becomes {KnopfOK, 0, 0}.
    gezeigt.resize(3);
    QCOMPARE(gezeigt, knoepfe);
    // indexOf counts from 0, so KnopfNein in second place gives 1 + 1 = 2. A default that is not
    // among the buttons gives 0, which no row expects.
    QTEST(int(m.knoepfe.indexOf(m.vorgabe)) + 1, "vorgabe");
    const QMap<char, Hinweisart> arten{{'C', Hinweisart::Frage}, {'E', Hinweisart::Fehler}, {'W', Hinweisart::Warnung}};
    QFETCH(char, art);
    QCOMPARE(m.art, arten.value(art));
  }

  // The gap is named by its place and shown in the digits; trailing empty places are no gap.
  void luecke_data() {
    QTest::addColumn<char>("sprache");
    QTest::addColumn<QString>("text");
    QTest::newRow("D") << 'D' << "Die Meldezeit hat eine Lücke an der 3. Stelle:  12_34";
    QTest::newRow("E") << 'E' << "The entry time has a gap at place 3:  12_34";
    QTest::newRow("F") << 'F' << "Le temps d'annonce a un vide à la position 3 :  12_34";
  }
  void luecke() {
    QFETCH(char, sprache);
    QFETCH(QString, text);
    const Hinweis h = Lueckenhinweis(QStringLiteral("12 34 "), 3, sprache);
    // Only the opening paragraph is compared; whatever follows the blank line is left open.
    QVERIFY2(h.text.startsWith(text + QStringLiteral("\n\n")), qPrintable(h.text));
    QCOMPARE(h.knoepfe, QList<Knopf>{KnopfOK});
    QCOMPARE(h.art, Hinweisart::Fehler);
  }

  void zeitMitStunden() {
    Programm::Sprache = 'F';
    m_Hinweise.Antworten({ErgebnisOK});
    Meldungsfragen(true)(Meldungsfrage::ZeitUnvollstaendig);
    QVERIFY(m_Hinweise.Verlauf().first().text.contains(QStringLiteral("les heures")));
  }
};

// The class sits in a .cpp file with Q_OBJECT, so its moc output must be included after it.
QEL_OBERFLAECHENTEST_MAIN(TestMeldungsfragen)
#include "test_meldungsfragen.moc"
