// Event titles from distance, stroke and form, and back.
#include <QTest>

#include "Testumgebung.h"

#include "kern/data/Wettkampftitel.h"

// Checks that an event's distance, stroke and form become its German, English and French title,
// and that a German title is read back into the same values. The first table runs both ways. The
// second feeds free-hand titles through StreckeAusTitel and checks with UngeleseneWorte which
// words are left over. Qt Test runs each slot once per row of the _data slot of the same name, and
// the metatype declaration lets a Strecke travel as a table value.
Q_DECLARE_METATYPE(Strecke)

class TestWettkampftitel : public QObject {
  Q_OBJECT

 private slots:
  void titel_data() {
    QTest::addColumn<Strecke>("strecke");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("e");
    QTest::addColumn<QString>("f");
    QTest::newRow("freestyle") << Strecke{1, 100, 'F', "GL"} << "100 m Freistil"
                               << "100 m Freestyle"
                               << "100 m Nage libre";
    // The count goes in front as "4x" only for relays; the rows with count 1 start with the
    // metres.
    QTest::newRow("relay") << Strecke{4, 50, 'L', "GL"} << "4x50 m Lagen"
                           << "4x50 m Medley"
                           << "4x50 m Quatre nages";
    QTest::newRow("legs") << Strecke{1, 25, 'S', "BE"} << "25 m Schmetterling Beine"
                          << "25 m Butterfly Kick"
                          << "25 m Papillon Jambes";
    QTest::newRow("arms") << Strecke{1, 50, 'B', "AR"} << "50 m Brust Arme"
                          << "50 m Breaststroke Arms"
                          << "50 m Brasse Bras";
    QTest::newRow("kick prone") << Strecke{1, 50, 'S', "KB"} << "50 m Schmetterling Beine Bauchlage"
                                << "50 m Butterfly Kick prone"
                                << "50 m Papillon Jambes ventral";
    QTest::newRow("back, start") << Strecke{1, 15, 'R', "ST"} << "15 m Rücken Start"
                                 << "15 m Backstroke Start"
                                 << "15 m Dos Départ";
    // Zero metres are still printed, and X has a wording of its own as stroke and as form, so this
    // German title can be read back to X and "X".
    QTest::newRow("other stroke, other form") << Strecke{1, 0, 'X', "X"} << "0 m Sonderstil Sonderform"
                                              << "0 m Other stroke Other form"
                                              << "0 m Autre nage Autre forme";
  }
  void titel() {
    QFETCH(Strecke, strecke);
    QFETCH(QString, d);
    QFETCH(QString, e);
    QFETCH(QString, f);
    QCOMPARE(Wettkampftitel(strecke, 'D'), d);
    QCOMPARE(Wettkampftitel(strecke, 'E'), e);
    QCOMPARE(Wettkampftitel(strecke, 'F'), f);
    // Only the German title makes the way back; the English and French ones are output only here.
    QCOMPARE(StreckeAusTitel(d), strecke);
  }

  // Titles an organiser typed himself.
  void fremde_titel_data() {
    QTest::addColumn<QString>("titel");
    QTest::addColumn<Strecke>("strecke");
    QTest::addColumn<QString>("ungelesen");
    QTest::newRow("relay with a multiplication sign") << "4 × 100 m Freistil" << Strecke{4, 100, 'F', "GL"} << "";
    // With nothing recognised the result is 0 metres, stroke X and the form GL, and the title is
    // not reported as unread.
    QTest::newRow("no metres") << "Kinderschwimmen" << Strecke{1, 0, 'X', "GL"} << "";
    QTest::newRow("a relay word after the stroke") << "100 m Brust Staffel" << Strecke{1, 100, 'B', "GL"} << "";
    QTest::newRow("a relay word after the form") << "4x25 m Freistil Beine Staffel" << Strecke{4, 25, 'F', "BE"} << "";
    QTest::newRow("an unknown word after the stroke")
        << "100 m Freistil Einladung" << Strecke{1, 100, 'F', "GL"} << "Einladung";
    // The relay word is dropped from the leftovers, the others stay in their order, joined by a
    // space. It does not raise the count, which stays 1 without "4x".
    QTest::newRow("unknown words beside a relay word")
        << "50 m Freistil Staffel Mixed offen" << Strecke{1, 50, 'F', "GL"} << "Mixed offen";
    QTest::newRow("a stroke word inside another") << "4x100 m Lagenstaffel" << Strecke{4, 100, 'L', "GL"} << "";
    QTest::newRow("kick supine is butterfly")
        << "50 m Schmetterling Beine Rückenlage" << Strecke{1, 50, 'S', "KR"} << "";
    QTest::newRow("medley kick supine is medley") << "100 m Lagen Beine Rückenlage" << Strecke{1, 100, 'L', "KR"} << "";
    QTest::newRow("kick prone is butterfly") << "50 m Schmetterling Beine Bauchlage" << Strecke{1, 50, 'S', "KB"} << "";
    QTest::newRow("the first stroke word behind m") << "100 m Rücken Brust" << Strecke{1, 100, 'R', "GL"} << "Brust";
    // Inside a single word the place does not decide: Brust wins although Rücken stands first, and
    // nothing counts as unread.
    QTest::newRow("two stroke words in one") << "100 m Rücken/Brust" << Strecke{1, 100, 'B', "GL"} << "";
    QTest::newRow("a stroke word without m") << "Freistil-Sprint" << Strecke{1, 0, 'F', "GL"} << "";
    // The stroke is found in front of the metres too, but the 50 is then not taken as the
    // distance.
    QTest::newRow("a stroke word before m") << "Brust 50 m" << Strecke{1, 0, 'B', "GL"} << "";
    QTest::newRow("kick without a stroke") << "25 m Beine" << Strecke{1, 25, 'X', "GL"} << "";
    // Rückenlage contains Rücken, so with no earlier stroke word it gives R, and the form stays
    // GL.
    QTest::newRow("kick supine without a stroke") << "50 m Beine Rückenlage" << Strecke{1, 50, 'R', "GL"} << "";
  }
  void fremde_titel() {
    QFETCH(QString, titel);
    QFETCH(Strecke, strecke);
    QFETCH(QString, ungelesen);
    QCOMPARE(StreckeAusTitel(titel), strecke);
    QCOMPARE(UngeleseneWorte(titel), ungelesen);
  }
};

QEL_KERNTEST_MAIN(TestWettkampftitel)
#include "test_wettkampftitel.moc"
