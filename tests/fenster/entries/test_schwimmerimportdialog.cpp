// The import dialog: an earlier folder made with the competition maker, and a
// member list; what is listed, what can be ticked, and what OK adds.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include "kern/common/Sprache.h"
#include "kern/data/Wettkampfordner.h"
#include "Oberflaechentest.h"

#include "Testhilfen.h"
#include "Wettkampfbeschreibung.h"
#include "fenster/common/Ordnerwahl.h"
#include "kern/data/Meldedateien.h"
#include "fenster/entries/TSchwimmerImport.h"

namespace {

// The text must match a whole row, so a row carrying the "(schon gemeldet)" suffix is not found by
// its name alone. A failed QVERIFY2 leaves only this helper; the calling test goes on, already
// marked as failed.
void Hake(QListWidget* l, const QString& text) {
  const auto gefunden = l->findItems(text, Qt::MatchExactly);
  QVERIFY2(gefunden.size() == 1, qPrintable(text));
  gefunden[0]->setCheckState(Qt::Checked);
}

// Names in file order, starting at 1 because position 0 holds the template record that init()
// writes with ErzeugeDatei. Vorname is the raw stored field, so the row "Beethoven, Ludwig, van"
// comes back as "Beethoven/van#Ludwig".
QStringList Namen(const QString& pfad) {
  QStringList l;
  const QList<TEinzelmeldung> alle = LeseAlleSaetze<TEinzelmeldung>(pfad);
  for (qsizetype p = 1; p < alle.size(); ++p) l << alle[p].Familienname + QLatin1Char('/') + alle[p].Vorname;
  return l;
}

}  // namespace

class TestSchwimmerimportdialog : public Oberflaechentest {
  Q_OBJECT
  QTemporaryDir m_Dir;
  Wettkampfordner m_Wettkampf;
  QString Frueher() const { return m_Dir.filePath(QStringLiteral("frueher")); }
  QString Jetzt() const { return m_Dir.filePath(QStringLiteral("jetzt")); }

 private slots:
  void initTestCase() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The expected rows and messages below are compared as German text.
    Programm::Sprache = 'D';
  }
  // The temporary directory outlives the single test, so both folders are rebuilt each time;
  // otherwise entries added or damaged by one test would reach the next.
  void init() {
    m_Hinweise.Leeren();
    QDir(Frueher()).removeRecursively();
    QDir(Jetzt()).removeRecursively();
    // QEL_QUELLE must name the folder that holds demo/; if it is unset, the path becomes "/demo/".
    const QString demo = qEnvironmentVariable("QEL_QUELLE") + QStringLiteral("/demo/");
    ErstelleWettkampf(LeseBeschreibung(demo + QStringLiteral("demo-mit-meldungen.json")), Frueher());
    ErstelleWettkampf(LeseBeschreibung(demo + QStringLiteral("demo.json")), Jetzt());
    m_Wettkampf.Oeffne(Jetzt());
    // The untouched template has to create the file first. The same record then becomes Anna
    // Meier, keeping the template's values in the fields not set here.
    TEinzelmeldung anna = VorlageEinzel(false);
    ErzeugeDatei(m_Wettkampf.Pfade().EMeldung, anna);
    anna.Familienname = QStringLiteral("Meier");
    anna.Vorname = QStringLiteral("Anna");
    anna.Jahrgang = QStringLiteral("2008");
    anna.Geschlecht = 'W';
    Einzelmeldedatei(m_Wettkampf.Pfade().EMeldung).PlatziereNeu(anna);
  }

  // The chooser starts at the parent of this competition; the swimmers of the
  // earlier one are listed in the chooser's order, the one already here greyed.
  // OK adds the ticked ones only; the earlier folder stays as it was.
  void FruehererWettkampf() {
    const QStringList vorher = Ordnerinhalt(Frueher());
    const QByteArray vorherBytes = LeseBytes(Frueher() + QStringLiteral("/EMeldung.Dat"));
    // Supplies the chooser's answer in advance and records where it was started, so it must exist
    // before the click.
    OrdnerwahlNaht wahl({Frueher()});
    TSchwimmerImport d(m_Wettkampf);
    d.Scalieren();
    d.show();
    Kind<QPushButton>(d, "SchalterOrdner")->click();
    QCOMPARE(wahl.Starts(), QStringList{m_Dir.path()});
    // Sorted by surname the German way: "Özdemir" stands between "Nowak" and "Schäfer", where
    // plain character codes would put it last.
    QCOMPARE(Eintraege(Kind<QListWidget>(d, "ListeSchwimmer")),
             (QStringList{"Beethoven, Ludwig, van, 2011, M", "Dubois, Zoé, 2013, W", "Kowalski, Jan, 1999, M",
                          "Meie, rAnna, 2008, W", "Meier, Anna, 2008, W  (schon gemeldet)", "Nowak, Lucja, 2010, W",
                          "Özdemir, Emre, 2006, M", "Schäfer, Lukas, 2012, M"}));
    // Row 4 relies on the order just compared. The pointer is used again after filtering, so the
    // filter must hide rows rather than rebuild them.
    QListWidgetItem* anna = Kind<QListWidget>(d, "ListeSchwimmer")->item(4);
    QVERIFY(!(anna->flags() & Qt::ItemIsUserCheckable));
    QVERIFY(!Kind<QPushButton>(d, "SchalterOK")->isEnabled());
    // Eight rows are listed, but the greyed one does not count: 8 - 1 = 7.
    QCOMPARE(Kind<QLabel>(d, "LabelAnzahl")->text(), QStringLiteral("0 von 7 gewählt"));

    QTest::keyClicks(Kind<QLineEdit>(d, "EditFilter"), QStringLiteral("mei"));
    QCOMPARE(Eintraege(Kind<QListWidget>(d, "ListeSchwimmer"), true),
             (QStringList{"Meie, rAnna, 2008, W", "Meier, Anna, 2008, W  (schon gemeldet)"}));
    // "All" reaches only the rows the filter shows, and of these two only "Meie, rAnna" can be
    // ticked.
    Kind<QPushButton>(d, "SchalterAlle")->click();
    QCOMPARE(anna->checkState(), Qt::Unchecked);
    Kind<QLineEdit>(d, "EditFilter")->clear();
    Hake(Kind<QListWidget>(d, "ListeSchwimmer"), QStringLiteral("Beethoven, Ludwig, van, 2011, M"));
    QVERIFY(Kind<QPushButton>(d, "SchalterOK")->isEnabled());
    Kind<QPushButton>(d, "SchalterOK")->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // One is "Meie, rAnna", whose tick outlasted the clearing of the filter, the other Beethoven.
    // Had "All" ticked hidden rows too, this would be 7.
    QCOMPARE(d.Hinzugefuegt(), 2);
    // Meier/Anna and Meie/rAnna share their sort key: the older position comes first.
    QCOMPARE(Namen(m_Wettkampf.Pfade().EMeldung), (QStringList{"Beethoven/van#Ludwig", "Meier/Anna", "Meie/rAnna"}));
    QCOMPARE(Ordnerinhalt(Frueher()), vorher);
    QCOMPARE(LeseBytes(Frueher() + QStringLiteral("/EMeldung.Dat")), vorherBytes);
    QCOMPARE(m_Hinweise.Verlauf().size(), 0);
  }

  // "none" clears what the filter shows; Cancel adds nothing.
  void KeineUndAbbruch() {
    const QByteArray vorher = LeseBytes(m_Wettkampf.Pfade().EMeldung);
    TSchwimmerImport d(m_Wettkampf);
    // Loads the folder directly, so no chooser has to be answered.
    d.LadeOrdner(Frueher());
    Kind<QPushButton>(d, "SchalterAlle")->click();
    QVERIFY(Kind<QPushButton>(d, "SchalterOK")->isEnabled());
    Kind<QPushButton>(d, "SchalterKeine")->click();
    QVERIFY(!Kind<QPushButton>(d, "SchalterOK")->isEnabled());
    // Ticked again so that Cancel has something to discard; with no ticks the unchanged file would
    // prove nothing.
    Kind<QPushButton>(d, "SchalterAlle")->click();
    Kind<QPushButton>(d, "SchalterAbbruch")->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(LeseBytes(m_Wettkampf.Pfade().EMeldung), vorher);
  }

  // A damaged earlier entry file is named in the error; nothing is listed.
  void BeschaedigterOrdner() {
    SchreibeBytes(Frueher() + QStringLiteral("/EMeldung.Dat"), QByteArray(400, 'x'));
    TSchwimmerImport d(m_Wettkampf);
    // The answer must be queued before LadeOrdner, which raises the message during the call.
    m_Hinweise.Antworten({ErgebnisOK});
    d.LadeOrdner(Frueher());
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QVERIFY(m_Hinweise.Verlauf()[0].text.contains(QStringLiteral("EMeldung.Dat")));
    QCOMPARE(Kind<QListWidget>(d, "ListeSchwimmer")->count(), 0);
  }

  // A member list without a header: the columns are chosen, refused rows listed.
  void MitgliederlisteMitSpaltenwahl() {
    const QString csv = m_Dir.filePath(QStringLiteral("liste.csv"));
    // Single-byte umlauts, not UTF-8: \xFC is ü and \xEB is ë, and the names must still arrive as
    // "Müller" and "Zoë". Row 2 has an unknown sex, row 3 a lower-case w and a swimmer already
    // entered.
    SchreibeBytes(csv, "M\xFCller;Zo\xEB;W;2010\nOtt;Max;X;2007\nMeier;Anna;w;2008\n");
    OrdnerwahlNaht wahl({csv});
    TSchwimmerImport d(m_Wettkampf);
    Kind<QPushButton>(d, "SchalterCsv")->click();
    QVERIFY(Kind<QGroupBox>(d, "GruppeSpalten")->isEnabled());
    QCOMPARE(Kind<QListWidget>(d, "ListeSchwimmer")->count(), 0);
    QVERIFY(!Kind<QCheckBox>(d, "CheckKopfzeile")->isChecked());
    // Index 1 is the first column of the file, as index 0 stands for no column. The rows are
    // compared once all four are set.
    Kind<QComboBox>(d, "ComboFamilienname")->setCurrentIndex(1);
    Kind<QComboBox>(d, "ComboVorname")->setCurrentIndex(2);
    Kind<QComboBox>(d, "ComboGeschlecht")->setCurrentIndex(3);
    Kind<QComboBox>(d, "ComboJahrgang")->setCurrentIndex(4);
    QCOMPARE(Eintraege(Kind<QListWidget>(d, "ListeSchwimmer")),
             (QStringList{"Meier, Anna, 2008, W  (schon gemeldet)", "Müller, Zoë, 2010, W"}));
    QVERIFY(Kind<QPlainTextEdit>(d, "MemoAbgelehnt")
                ->toPlainText()
                .startsWith(QStringLiteral("Zeile 2: Das Geschlecht ist unbekannt")));
    // Meier is greyed, so only Müller is added and Meier still appears once in the file.
    Kind<QPushButton>(d, "SchalterAlle")->click();
    Kind<QPushButton>(d, "SchalterOK")->click();
    QCOMPARE(Namen(m_Wettkampf.Pfade().EMeldung), (QStringList{"Meier/Anna", "Müller/Zoë"}));
  }

  // Opened modally as the entry dialog opens it; Escape adds nothing.
  void Oeffne() {
    const QByteArray vorher = LeseBytes(m_Wettkampf.Pfade().EMeldung);
    // Queued before Oeffne because that call blocks in the dialog's own event loop, which then
    // runs this lambda.
    QTimer::singleShot(0, [] {
      QWidget* d = QApplication::activeModalWidget();
      QVERIFY(qobject_cast<TSchwimmerImport*>(d));
      QTest::keyClick(d, Qt::Key_Escape);
    });
    QCOMPARE(TSchwimmerImport::Oeffne(m_Wettkampf, nullptr), 0);
    QCOMPARE(LeseBytes(m_Wettkampf.Pfade().EMeldung), vorher);
  }

  void Hilfe() {
    TSchwimmerImport d(m_Wettkampf);
    Kind<QPushButton>(d, "SchalterHilfe")->click();
    QCOMPARE(m_Hilfe.LetztesThema(), QStringLiteral("Schwimmer_uebernehmen"));
  }
};

// The class with Q_OBJECT lives in this .cpp, so its moc output has to be included here, after the
// class definition.
QEL_OBERFLAECHENTEST_MAIN(TestSchwimmerimportdialog)
#include "test_schwimmerimportdialog.moc"
