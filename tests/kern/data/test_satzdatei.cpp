// Typed files: damaged or missing files raise DateiFehler naming the file;
// the atomic replacement never leaves a moment without a complete file.
#include <QDir>
#include <cerrno>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "Testumgebung.h"

#include "kern/data/Satzdatei.h"
#include "kern/data/Wettkampfdaten.h"
#include "Testhilfen.h"

namespace {

TKampfrichter Kampfrichter(const QString& name) {
  TKampfrichter k;
  k.Name = name;
  k.Gruppe = 1;
  return k;
}

}  // namespace

class TestSatzdatei : public QObject {
  Q_OBJECT

  QTemporaryDir m_Dir;
  QString Pfad(const char* name) const { return m_Dir.filePath(QString::fromLatin1(name)); }

  // Runs `aktion` and checks that it raises DateiFehler naming `datei` with the given operation.
  template <class F>
  void ErwarteFehler(F aktion, const QString& datei, DateiFehler::Operation op) {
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
  // Folders made with the ones above them; a file in the way of one is an error naming it.
  void LegeOrdnerAn_data() {
    QTest::addColumn<QString>("im_weg");  // a file at this place first, or none
    QTest::addColumn<QString>("fehler");  // the folder the error names, or none
    QTest::newRow("three new levels") << ""
                                      << "";
    QTest::newRow("already there") << ""
                                   << "";
    QTest::newRow("a file in the way") << "a/b"
                                       << "a/b";
  }
  void LegeOrdnerAn() {
    QFETCH(QString, im_weg);
    QFETCH(QString, fehler);
    QTemporaryDir dir;
    if (QString(QTest::currentDataTag()) == "already there") QVERIFY(QDir().mkpath(dir.filePath("a/b/c")));
    if (!im_weg.isEmpty()) {
      QVERIFY(QDir().mkpath(dir.filePath("a")));
      SchreibeBytes(dir.filePath(im_weg), "x");
    }
    try {
      Satzdatei::LegeOrdnerAn(dir.filePath("a/b/c"));
      QVERIFY(fehler.isEmpty());
      QVERIFY(QFileInfo(dir.filePath("a/b/c")).isDir());
    } catch (const DateiFehler& f) {
      QCOMPARE(f.Datei(), dir.filePath(fehler));
    }
  }

  void init() {
    QDir d(m_Dir.path());
    for (const QString& e : d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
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
    QCOMPARE(SatzAnzahl<TKampfrichter>(p), 3);
    QCOMPARE(LeseSatz<TKampfrichter>(p, 1).Name, QStringLiteral("Carla"));
    const QList<TKampfrichter> alle = LeseAlleSaetze<TKampfrichter>(p);
    QCOMPARE(alle.size(), 3);
    QCOMPARE(alle[2].Name, QStringLiteral("Bert"));
    QCOMPARE(LeseBytes(p).size(), 3 * 288);
    QVERIFY(!QFile::exists(p + QStringLiteral(".neu")));
  }

  void fehlendeDatei() {
    const QString p = Pfad("WkTitel.Dat");
    ErwarteFehler([&] { SatzAnzahl<TWettkampf>(p); }, p, DateiFehler::Operation::Oeffnen);
    try {
      LeseAlleSaetze<TWettkampf>(p);
      QFAIL("no DateiFehler");
    } catch (const DateiFehler& e) {  // the reason in the user's language
      QCOMPARE(e.Meldung('D'),
               "Die Datei\n" + p + "\nkonnte nicht geöffnet werden.\n\nGrund: Die Datei ist nicht vorhanden.");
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
    SchreibeBytes(p, QByteArray(306 + 17, '\0'));
    ErwarteFehler([&] { SatzAnzahl<TEinzelmeldung>(p); }, p, DateiFehler::Operation::Beschaedigt);
    ErwarteFehler([&] { LeseAlleSaetze<TEinzelmeldung>(p); }, p, DateiFehler::Operation::Beschaedigt);
    ErwarteFehler([&] { SchreibeSatz(p, 1, TEinzelmeldung{}); }, p, DateiFehler::Operation::Beschaedigt);
    QCOMPARE(LeseBytes(p).size(), 306 + 17);
  }

  void laengeUeberKapazitaet() {
    const QString p = Pfad("Veranst.Tit");
    SchreibeBytes(p, Goldbytes(614, {{0, "47"}}));  // 71 characters in a 70-character title
    ErwarteFehler([&] { LeseVeranstaltung(p); }, p, DateiFehler::Operation::Beschaedigt);
  }

  void satzHinterDemEnde() {
    const QString p = Pfad("Kari.Dat");
    ErzeugeDatei(p, Kampfrichter(QStringLiteral("Platz")));
    ErwarteFehler([&] { LeseSatz<TKampfrichter>(p, 1); }, p, DateiFehler::Operation::Lesen);
    ErwarteFehler([&] { LeseSatz<TKampfrichter>(p, -1); }, p, DateiFehler::Operation::Lesen);
    ErwarteFehler([&] { SchreibeSatz(p, 2, Kampfrichter(QStringLiteral("X"))); }, p, DateiFehler::Operation::Schreiben);
    QCOMPARE(SatzAnzahl<TKampfrichter>(p), 1);
  }

  void meldegeldIndexHinterDemEnde() {
    const QString p = Pfad("MeldGeld.Dat");
    ErzeugeDatei(p, TMeldegeld{15.0});
    SchreibeSatz(p, 1, TMeldegeld{5.5});
    QCOMPARE(LeseMeldegeld(p, 1), 5.5);
    ErwarteFehler([&] { LeseMeldegeld(p, 2); }, p, DateiFehler::Operation::Lesen);
  }

  // The common reasons in the chosen language's plain words; others as the system says them
  // in English and by their number in German and French, so that no German message ends in English.
  void gruende_data() {
    QTest::addColumn<int>("fehlernummer");
    QTest::addColumn<int>("vorgang");
    QTest::addColumn<QString>("deutsch");
    const int schreiben = int(DateiFehler::Operation::Schreiben), oeffnen = int(DateiFehler::Operation::Oeffnen);
    QTest::newRow("no permission to read") << EACCES << oeffnen
                                           << "Sie darf nicht gelesen werden (ihre Rechte oder die ihres Ordners "
                                              "verbieten es diesem Benutzer).";
    QTest::newRow("no permission to write") << EACCES << schreiben
                                            << "Es fehlt die Berechtigung dazu (schreibgeschützt oder im Besitz eines "
                                               "anderen Benutzers).";
    QTest::newRow("something in the way") << EEXIST << int(DateiFehler::Operation::Erzeugen)
                                          << "An dieser Stelle steht schon etwas anderes, etwa eine Verknüpfung auf "
                                             "einen Ort, den es nicht gibt.";
    QTest::newRow("no space") << ENOSPC << schreiben << "Auf dem Datenträger ist nicht genug Platz frei.";
    QTest::newRow("short write") << 0 << schreiben << "Auf dem Datenträger ist nicht genug Platz frei.";
    QTest::newRow("not there") << ENOENT << oeffnen << "Die Datei ist nicht vorhanden.";
    QTest::newRow("folder not there") << ENOENT << schreiben << "Ihr Ordner ist nicht vorhanden.";
    QTest::newRow("a folder") << EISDIR << oeffnen << "An ihrer Stelle steht ein Ordner.";
    QTest::newRow("part of the path no folder") << ENOTDIR << oeffnen << "Ein Teil ihres Pfades ist kein Ordner.";
    QTest::newRow("in use") << ETXTBSY << schreiben << "Sie ist gerade von einem anderen Programm belegt.";
    QTest::newRow("other") << ETIMEDOUT << oeffnen
                           << QStringLiteral("Das Betriebssystem meldet den Fehler Nr. %1.").arg(ETIMEDOUT);
  }
  void gruende() {
    QFETCH(int, fehlernummer);
    QFETCH(int, vorgang);
    QFETCH(QString, deutsch);
    const DateiFehler::Grundtext g =
        DateiFehler::Systemgrund(fehlernummer, QStringLiteral("Systemtext"), DateiFehler::Operation(vorgang));
    QCOMPARE(g.D, deutsch);
    QVERIFY(g.E != g.D);
    QVERIFY(g.F != g.D && g.F != g.E);
  }

  // Where the fault lies: a missing folder names the file to be made (not its
  // temporary file), an empty file says so, a damaged record gives its number.
  void fehlerNennenDenOrt() {
    const QString neu = Pfad("fehlt/Kari.Dat");
    try {
      ErzeugeDatei(neu, Kampfrichter(QStringLiteral("Platz")));
      QFAIL("no error");
    } catch (const DateiFehler& e) {
      QCOMPARE(e.Datei(), neu);
      QCOMPARE(e.Grund('D'), QStringLiteral("Ihr Ordner ist nicht vorhanden."));
    }
    const QString leer = Pfad("WkTitel.Dat");
    SchreibeBytes(leer, {});
    try {
      LeseSatz<TWettkampf>(leer, SatzAnzahl<TWettkampf>(leer) - 1);
      QFAIL("no error");
    } catch (const DateiFehler& e) {
      QCOMPARE(e.Meldung('F'), "Le fichier\n" + leer + "\nn'a pas pu être lu.\n\nRaison : Le fichier est vide.");
    }
    const QString p = Pfad("Kari.Dat");
    SchreibeBytes(p, Goldbytes(288, {}) + Goldbytes(288, {}) + Goldbytes(288, {{0, "1F"}}));
    try {
      LeseAlleSaetze<TKampfrichter>(p);
      QFAIL("no error");
    } catch (const DateiFehler& e) {
      QCOMPARE(e.Grund('E'),
               QStringLiteral("In record 2 a text at byte 0 claims 31 characters, but its field holds only 30."));
    }
    QVERIFY(QDir().mkdir(Pfad("Ordner.Dat")));
    try {
      LeseAlleSaetze<TKampfrichter>(Pfad("Ordner.Dat"));
      QFAIL("no error");
    } catch (const DateiFehler& e) {
      QCOMPARE(e.Grund('D'), QStringLiteral("An ihrer Stelle steht ein Ordner."));
    }
  }

  // A rewrite keeps the old file's permissions (a club shut Kari.Dat off from others).
  void ersetzenBehaeltRechte() {
    const QString p = Pfad("Kari.Dat"), tmp = Pfad("Kari.Neu");
    ErzeugeDatei(p, Kampfrichter(QStringLiteral("Alt")));
    const auto eigene = QFile::ReadOwner | QFile::WriteOwner;
    QVERIFY(QFile::setPermissions(p, eigene));
    ErsetzeDatei(p, tmp, QList<TKampfrichter>{Kampfrichter(QStringLiteral("Neu"))});
    QCOMPARE(QFile::permissions(p) & 0x7077, eigene);  // owner, group, others
    QCOMPARE(LeseSatz<TKampfrichter>(p, 0).Name, QStringLiteral("Neu"));
  }

  void schreibschutz_data() {
    QTest::addColumn<bool>("ordner");    // the folder is protected, else the file
    QTest::addColumn<bool>("ersetzen");  // the whole file through its temporary, else one record
    QTest::addColumn<QString>("grund");
    QTest::newRow("file, replaced") << false << true << "Sie ist schreibgeschützt.";
    QTest::newRow("file, one record") << false << false << "Sie ist schreibgeschützt.";
    QTest::newRow("folder, replaced") << true << true << "Ihr Ordner %1 ist schreibgeschützt.";
  }
  // Without a write bit a file or folder is refused with that reason, even where the
  // system lets the write through (a rename ignores the file's mode; root ignores both).
  void schreibschutz() {
    QFETCH(bool, ordner);
    QFETCH(bool, ersetzen);
    QFETCH(QString, grund);
    const QString p = Pfad("Kari.Dat"), tmp = Pfad("Kari.Neu");
    ErzeugeDatei(p, Kampfrichter(QStringLiteral("Alt")));
    const QByteArray vorher = LeseBytes(p);
    const QString geschuetzt = ordner ? m_Dir.path() : p;
    const auto rechte = QFile::permissions(geschuetzt);
    QVERIFY(
        QFile::setPermissions(geschuetzt, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ReadOther));
    try {
      if (ersetzen)
        ErsetzeDatei(p, tmp, QList<TKampfrichter>{Kampfrichter(QStringLiteral("Neu"))});
      else
        SchreibeSatz(p, 0, Kampfrichter(QStringLiteral("Neu")));
      QFAIL("no DateiFehler");
    } catch (const DateiFehler& e) {
      QCOMPARE(e.Datei(), p);
      QCOMPARE(e.Grund('D'), grund.arg(m_Dir.path()));
    }
    QVERIFY(QFile::setPermissions(geschuetzt, rechte));
    QCOMPARE(LeseBytes(p), vorher);
    QVERIFY(!QFile::exists(tmp));
  }

  void durchLink_data() {
    QTest::addColumn<bool>("ersetzen");
    QTest::addColumn<bool>("ziel");  // the link's target exists
    QTest::newRow("replaced") << true << true;
    QTest::newRow("one record") << false << true;
    QTest::newRow("replaced, target still missing") << true << false;
  }
  // A linked file is written through to its target, which may lie in another
  // folder; the link stays a link and no temporary file is left on either side.
  void durchLink() {
    QFETCH(bool, ersetzen);
    QFETCH(bool, ziel);
    QVERIFY(QDir().mkpath(Pfad("woanders")));
    const QString p = Pfad("Kari.Dat"), tmp = Pfad("Kari.Neu"), echt = Pfad("woanders/Kari-echt.Dat");
    if (ziel) ErzeugeDatei(echt, Kampfrichter(QStringLiteral("Alt")));
    QVERIFY(QFile::link(QStringLiteral("woanders/Kari-echt.Dat"), p));  // relative, as users make them
    if (ersetzen)
      ErsetzeDatei(p, tmp, QList<TKampfrichter>{Kampfrichter(QStringLiteral("Neu"))});
    else
      SchreibeSatz(p, 0, Kampfrichter(QStringLiteral("Neu")));
    QVERIFY(QFileInfo(p).isSymLink());
    QCOMPARE(LeseSatz<TKampfrichter>(echt, 0).Name, QStringLiteral("Neu"));
    QCOMPARE(QDir(m_Dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"Kari.Dat"});
    QCOMPARE(QDir(Pfad("woanders")).entryList(QDir::Files | QDir::Hidden), QStringList{"Kari-echt.Dat"});
  }

  void ersetzenUeberschreibtAlteTmp() {
    const QString p = Pfad("Kari.Dat"), tmp = Pfad("Kari.tmp");
    ErzeugeDatei(p, Kampfrichter(QStringLiteral("Alt")));
    SchreibeBytes(tmp, QByteArray(1000, 'x'));  // left over from an earlier failure
    ErsetzeDatei(p, tmp,
                 QList<TKampfrichter>{Kampfrichter(QStringLiteral("Neu")), Kampfrichter(QStringLiteral("Zwei"))});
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
    ErwarteFehler([&] { ErsetzeDatei(p, tmp, QList<TKampfrichter>{Kampfrichter(QStringLiteral("Neu"))}); }, tmp,
                  DateiFehler::Operation::Erzeugen);
    QCOMPARE(LeseBytes(p), vorher);
  }

  // The rename fails (the target is a non-empty folder): nothing of the old is lost.
  void fehlerBeimUmbenennen() {
    const QString p = Pfad("Kari.Dat"), tmp = Pfad("Kari.tmp");
    QVERIFY(QDir().mkpath(p + QStringLiteral("/drin")));
    ErwarteFehler([&] { ErsetzeDatei(p, tmp, QList<TKampfrichter>{Kampfrichter(QStringLiteral("Neu"))}); }, p,
                  DateiFehler::Operation::Umbenennen);
    QVERIFY(QDir(p + QStringLiteral("/drin")).exists());
    QVERIFY(!QFile::exists(tmp));  // a failed write leaves no temporary file behind
  }
};

QEL_KERNTEST_MAIN(TestSatzdatei)
#include "test_satzdatei.moc"
