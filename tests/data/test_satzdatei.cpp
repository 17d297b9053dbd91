// Typed files: damaged or missing files raise DateiFehler naming the file;
// the atomic replacement never leaves a moment without a complete file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "Testumgebung.h"

#include "data/Satzdatei.h"
#include "data/Wettkampfdaten.h"
#include "Testhilfen.h"

namespace {

TKampfrichter Kampfrichter(const QString& name) {
  TKampfrichter k;
  k.Name = name;
  k.Gruppe = 1;
  return k;
}

}  // namespace

// The slots share one temporary folder and reuse names such as Kari.Dat in it. Each slot therefore
// relies on init() having emptied the folder and builds the files it needs itself.
class TestSatzdatei : public QObject {
  Q_OBJECT

  QTemporaryDir m_Dir;
  QString Pfad(const char* name) const { return m_Dir.filePath(QString::fromLatin1(name)); }

  // Runs `aktion` and checks that it raises DateiFehler naming `datei` with the given operation.
  template <class F>
  void ErwarteFehler(F aktion, const QString& datei, DateiFehler::Operation op) {
    // The check macros return from this helper only, so after a failure the calling slot still
    // runs on to its next line, although the test counts as failed. An exception of another type
    // is not caught here.
    try {
      aktion();
      QFAIL("no DateiFehler");
    } catch (const DateiFehler& e) {
      QCOMPARE(e.Datei(), datei);
      QCOMPARE(int(e.Vorgang()), int(op));
      QVERIFY(!e.Grund().isEmpty());
      QVERIFY(e.Meldung('D').contains(datei));
    }
  }

 private slots:
  void init() {
    QDir d(m_Dir.path());
    for (const QString& e : d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
      // An entry may be a file or a folder, since some tests put a folder where a file belongs.
      // QFile::remove does not delete a folder, so the next line clears those; for a file already
      // removed it has nothing to do.
      QFile::remove(d.filePath(e));
      QDir(d.filePath(e)).removeRecursively();
    }
  }

  void schreibenLesenAnhaengen() {
    const QString p = Pfad("Kari.Dat");
    ErzeugeDatei(p, Kampfrichter(QStringLiteral("Platz")));
    SchreibeSatz(p, 1, Kampfrichter(QStringLiteral("Anna")));  // position == count appends
    SchreibeSatz(p, 2, Kampfrichter(QStringLiteral("Bert")));
    SchreibeSatz(p, 1, Kampfrichter(QStringLiteral("Carla")));  // replaces
    // ErzeugeDatei wrote record 0, Anna and Bert became 1 and 2, and Carla took Anna's place, so
    // the count stays at 3.
    QCOMPARE(SatzAnzahl<TKampfrichter>(p), 3);
    QCOMPARE(LeseSatz<TKampfrichter>(p, 1).Name, QStringLiteral("Carla"));
    const QList<TKampfrichter> alle = LeseAlleSaetze<TKampfrichter>(p);
    QCOMPARE(alle.size(), 3);
    QCOMPARE(alle[2].Name, QStringLiteral("Bert"));
    // Three records of 288 bytes make 864, which leaves no room for a header or separators.
    QCOMPARE(LeseBytes(p).size(), 3 * 288);
    QVERIFY(!QFile::exists(p + QStringLiteral(".neu")));
  }

  void fehlendeDatei() {
    const QString p = Pfad("WkTitel.Dat");
    ErwarteFehler([&] { SatzAnzahl<TWettkampf>(p); }, p, DateiFehler::Operation::Oeffnen);
    // Caught by hand because the wording of the exception is compared here, which ErwarteFehler
    // does not do.
    try {
      LeseAlleSaetze<TWettkampf>(p);
      QFAIL("no DateiFehler");
    } catch (const DateiFehler& e) {  // the reason in the user's language
      QCOMPARE(e.Meldung('D'), "Die Datei\n" + p + "\nkonnte nicht geöffnet werden.\n\nGrund: Die Datei ist nicht vorhanden.");
      QCOMPARE(e.Grund('F'), QStringLiteral("Le fichier n'existe pas."));
      QCOMPARE(e.Grund(), QStringLiteral("The file does not exist."));
    }
    ErwarteFehler([&] { LeseSatz<TWettkampf>(p, 1); }, p, DateiFehler::Operation::Oeffnen);
    // Writing does not create it either.
    ErwarteFehler([&] { SchreibeSatz(p, 0, TWettkampf{}); }, p, DateiFehler::Operation::Oeffnen);
    QVERIFY(!QFile::exists(p));
  }

  void groesseKeinVielfaches() {
    const QString p = Pfad("EMeldung.Dat");
    // 323 bytes are one whole record of 306 and 17 left over. Reading, counting and writing must
    // all refuse such a file, even though its first record is complete.
    SchreibeBytes(p, QByteArray(306 + 17, '\0'));
    ErwarteFehler([&] { SatzAnzahl<TEinzelmeldung>(p); }, p, DateiFehler::Operation::Beschaedigt);
    ErwarteFehler([&] { LeseAlleSaetze<TEinzelmeldung>(p); }, p, DateiFehler::Operation::Beschaedigt);
    ErwarteFehler([&] { SchreibeSatz(p, 1, TEinzelmeldung{}); }, p, DateiFehler::Operation::Beschaedigt);
    // The refused write must not have appended or cut off anything.
    QCOMPARE(LeseBytes(p).size(), 306 + 17);
  }

  void laengeUeberKapazitaet() {
    const QString p = Pfad("Veranst.Tit");
    // Hex 47 at offset 0 is the stored length, 71.
    SchreibeBytes(p, Goldbytes(614, {{0, "47"}}));  // 71 characters in a 70-character title
    ErwarteFehler([&] { LeseVeranstaltung(p); }, p, DateiFehler::Operation::Beschaedigt);
  }

  void satzHinterDemEnde() {
    const QString p = Pfad("Kari.Dat");
    ErzeugeDatei(p, Kampfrichter(QStringLiteral("Platz")));
    // The file holds record 0 only, so 1 is the first index past the end for reading.
    ErwarteFehler([&] { LeseSatz<TKampfrichter>(p, 1); }, p, DateiFehler::Operation::Lesen);
    ErwarteFehler([&] { LeseSatz<TKampfrichter>(p, -1); }, p, DateiFehler::Operation::Lesen);
    // Position 1 would append; position 2 would leave a gap after record 0 and is refused.
    ErwarteFehler([&] { SchreibeSatz(p, 2, Kampfrichter(QStringLiteral("X"))); }, p,
                  DateiFehler::Operation::Schreiben);
    QCOMPARE(SatzAnzahl<TKampfrichter>(p), 1);
  }

  void meldegeldIndexHinterDemEnde() {
    const QString p = Pfad("MeldGeld.Dat");
    ErzeugeDatei(p, TMeldegeld{15.0});
    SchreibeSatz(p, 1, TMeldegeld{5.5});
    QCOMPARE(LeseMeldegeld(p, 1), 5.5);
    // Indices count from 0: 15.0 is at 0 and 5.5 at 1, so 2 is the first one missing.
    ErwarteFehler([&] { LeseMeldegeld(p, 2); }, p, DateiFehler::Operation::Lesen);
  }

  void ersetzenUeberschreibtAlteTmp() {
    const QString p = Pfad("Kari.Dat"), tmp = Pfad("Kari.tmp");
    ErzeugeDatei(p, Kampfrichter(QStringLiteral("Alt")));
    // Longer than the 576 bytes written next, so a file that was not truncated would show up in
    // the size check below.
    SchreibeBytes(tmp, QByteArray(1000, 'x'));  // left over from an earlier failure
    ErsetzeDatei(p, tmp, QList<TKampfrichter>{Kampfrichter(QStringLiteral("Neu")), Kampfrichter(QStringLiteral("Zwei"))});
    QCOMPARE(LeseBytes(p).size(), 2 * 288);
    QCOMPARE(LeseSatz<TKampfrichter>(p, 0).Name, QStringLiteral("Neu"));
    QVERIFY(!QFile::exists(tmp));
  }

  // The temporary file cannot be written (its path is a folder): the old file stays whole.
  void fehlerVorDemUmbenennenLaesstAlteDatei() {
    const QString p = Pfad("Kari.Dat"), tmp = Pfad("Kari.tmp");
    ErzeugeDatei(p, Kampfrichter(QStringLiteral("Alt")));
    SchreibeSatz(p, 1, Kampfrichter(QStringLiteral("Anna")));
    const QByteArray vorher = LeseBytes(p);
    QVERIFY(QDir().mkdir(tmp));
    // The error names the temporary file, not the target, because creating it is the step that
    // fails.
    ErwarteFehler([&] { ErsetzeDatei(p, tmp, QList<TKampfrichter>{Kampfrichter(QStringLiteral("Neu"))}); }, tmp,
                  DateiFehler::Operation::Erzeugen);
    QCOMPARE(LeseBytes(p), vorher);
  }

  // The rename fails (the target is a non-empty folder): nothing of the old is lost.
  void fehlerBeimUmbenennen() {
    const QString p = Pfad("Kari.Dat"), tmp = Pfad("Kari.tmp");
    // The subfolder keeps the target from being empty, so a rename cannot replace it.
    QVERIFY(QDir().mkpath(p + QStringLiteral("/drin")));
    // Here the temporary file is written without trouble, so the error names the target.
    ErwarteFehler([&] { ErsetzeDatei(p, tmp, QList<TKampfrichter>{Kampfrichter(QStringLiteral("Neu"))}); }, p,
                  DateiFehler::Operation::Umbenennen);
    QVERIFY(QDir(p + QStringLiteral("/drin")).exists());
    QCOMPARE(LeseBytes(tmp).size(), 288);  // the complete new file is kept for inspection
  }
};

QEL_KERNTEST_MAIN(TestSatzdatei)
#include "test_satzdatei.moc"
