#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include "Testumgebung.h"

#include "kern/data/DateiFehler.h"
#include "kern/data/Ordnersperre.h"
#include "kern/export/DsvDatei.h"
#include "kern/export/Erstellungslauf.h"
#include "kern/export/Versicherungen.h"
#include "kern/export/Ziparchiv.h"
#include "kern/output/Exportname.h"
#include "kern/output/Laufvorbereitung.h"
#include "kern/rtf/MeldebogenRtf.h"
#include "kern/rtf/MeldelisteRtf.h"
#include "Testhilfen.h"
#include "Testwettkampf.h"
#include "Wettkampfordner.h"

namespace {

const QString Name = QStringLiteral("070513-Koeln-Me-SVBlau-WeissMusterstadt");
const QString Teil = QStringLiteral("SVBlau-WeissMusterstadt");

Laufparameter Parameter() {
  Laufparameter p;
  p.Bemerkungen = {QStringLiteral("Grüße aus Köln"), QString(), QStringLiteral("dritte Zeile")};
  p.Versicherungen = Versicherungstexte('D');
  return p;
}

}  // namespace

class TestErstellungslauf : public QObject {
  Q_OBJECT
  QTemporaryDir* m_Dir = nullptr;
  QString Ordner() const { return m_Dir->path() + "/wk"; }
  QString Export() const { return Ordner() + "/Export"; }
  QString Bemerk() const { return Ordner() + "/Bemerk.Dat"; }

 private slots:
  void init() {
    m_Dir = new QTemporaryDir;
    // enough for several list pages
    ErstelleTestwettkampf(Ordner(), Testwettkampf{.Schwimmer = 60});
  }
  void cleanup() { delete m_Dir; }

  // The run leaves only the archive: bare names, deflate, the writers' own bytes,
  // and the remarks saved as Windows-1252 lines with CR LF.
  void NurDasArchivBleibt() {
    const Laufergebnis e = LaufeIn(Ordner(), Parameter());
    QCOMPARE(e.Archiv, Export() + "/" + Name + ".Zip");
    QCOMPARE(e.Empfaenger, QStringLiteral("meldung@veranstalter.example"));
    QCOMPARE(Ordnerinhalt(Export()), QStringList{Name + ".Zip"});
    QCOMPARE(Starte("unzip", {"-tq", e.Archiv}), 0);

    QStringList erwartet{"Defl:N " + Name + ".DSV", "Defl:N " + MeldebogenName(Teil)};
    for (int s = 1; s <= e.Daten.AnzahlListen; ++s) erwartet << "Defl:N " + ListenName(Teil, s);
    QVERIFY(e.Daten.AnzahlListen >= 1);
    QCOMPARE(ArchivEintraege(e.Archiv), erwartet);

    // The same writers on the same data, as loose files of a folder of their own.
    QTemporaryDir vergleich;
    Exportdaten d = e.Daten;
    d.Exportordner = vergleich.path();
    SchreibeLose(SchreibeDsvDatei, d);
    SchreibeLose(SchreibeMeldebogenRtf, d);
    SchreibeLose(SchreibeMeldelisteRtf, d);
    QStringList lose = Ordnerinhalt(vergleich.path());
    QCOMPARE(lose.size(), erwartet.size());
    for (const QString& name : lose) QCOMPARE(Entpackt(e.Archiv, name), LeseBytes(vergleich.filePath(name)));

    QCOMPARE(LeseBytes(Bemerk()), QByteArray("Gr\xFC\xDF"
                                             "e aus K\xF6ln\r\n\r\ndritte Zeile\r\n"));
  }

  // An old archive of the same name is replaced, and a document left under its
  // final name by an earlier run is not what the archive carries.
  void AltesArchivUndAlteDokumente() {
    QDir().mkpath(Export());
    QFile alt(Export() + "/" + Name + ".Zip");
    QVERIFY(alt.open(QIODevice::WriteOnly));
    alt.write("kein Archiv");
    alt.close();
    QFile bogen(Export() + "/" + MeldebogenName(Teil));
    QVERIFY(bogen.open(QIODevice::WriteOnly));
    bogen.write("ALTER MELDEBOGEN");
    bogen.close();

    const Laufergebnis e = LaufeIn(Ordner(), Parameter());
    QCOMPARE(Starte("unzip", {"-tq", e.Archiv}), 0);
    const QByteArray gepackt = Entpackt(e.Archiv, MeldebogenName(Teil));
    QVERIFY(!gepackt.isEmpty());
    QVERIFY(!gepackt.contains("ALTER MELDEBOGEN"));
    QCOMPARE(Ordnerinhalt(Export()), QStringList{Name + ".Zip"});
  }

  // A run that fails keeps the last good archive and leaves no entry file without
  // its end; it clears what failed and killed runs left behind, and nothing else.
  void FehlschlagBehaeltLetztesArchiv() {
    const Laufergebnis erstes = LaufeIn(Ordner(), Parameter());
    const QByteArray gut = LeseBytes(erstes.Archiv);
    const auto lege = [this](const QString& name) {
      QFile f(Export() + "/" + name);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(QByteArray(700 * 1024, 'k'));
    };
    // temporary files of killed runs, loose documents of failed ones (also of another club's name)
    for (const QString& rest :
         {Name + ".Zip.a1B2c3", QStringLiteral("070101-Ort-Me-Anders.zip.Zz9y8X"), Name + ".DSV.q1w2e3",
          ListenName(Teil, 2) + ".x0X0x0", Name + ".DSV", MeldebogenName(Teil), ListenName(Teil, 1),
          ListenName("Anders", 12), QStringLiteral("070101-Ort-Me-Anders.DSV"),
          QStringLiteral("2007-05-13-Koeln-SVBlauWeissMuste-Me.DSV8.r4T5y6"),
          QStringLiteral("2007-05-13-Koeln-SVBlauWeissMuste-Me.DSV7")})
      lege(rest);
    const QStringList fremde{"Brief.rtf.backup", "Liste.rtf", "Meldebogen.rtf", "Notiz.Zip.bak", "Verein.DSV"};
    for (const QString& fremd : fremde) lege(fremd);
    QFile kari(Ordner() + "/Kari.Dat");
    QVERIFY(kari.open(QIODevice::Append));
    kari.write("xyz");
    kari.close();
    try {
      LaufeIn(Ordner(), Parameter());
      QFAIL("no error");
    } catch (const DateiFehler& f) {
      QCOMPARE(f.Datei(), Ordner() + "/Kari.Dat");
    }
    QCOMPARE(LeseBytes(erstes.Archiv), gut);
    QCOMPARE(Ordnerinhalt(Export()), QStringList{Name + ".Zip"} + fremde);
  }

  // A second writer in this process joins the lock; one of another process
  // (here a lock file this test holds itself) refuses the run before it touches anything.
  void FremdeSperreWeistAb() {
    {
      const Ordnersperre programm(Ordner());
      QCOMPARE(programm.Zustand(), Ordnersperre::Stand::Gehalten);
      LaufeIn(Ordner(), Parameter());
      QFile::remove(Export() + "/" + Name + ".Zip");
    }
    QLockFile fremd(Ordnersperre::Sperrdatei(Ordner()));
    QVERIFY(fremd.tryLock(0));
    try {
      LaufeIn(Ordner(), Parameter());
      QFAIL("no refusal");
    } catch (const OrdnerBelegt& f) {
      QVERIFY(Lauffehlertext(f, 'D').startsWith("Im Wettkampfordner\n" + Ordner() + "\narbeitet gerade"));
    }
    QCOMPARE(Ordnerinhalt(Export()), QStringList());
  }

  // An archive that cannot be written ends the run before anything is lost: the
  // documents stay, the remarks are not saved, and the message names the archive.
  void ArchivFehlerBehaeltDokumente() {
    const QByteArray bemerkungen = LeseBytes(Bemerk());
    Laufparameter p = Parameter();
    // Something in the archive's place that no one can replace, not even root.
    p.DruckeMeldeliste = [this](const Exportdaten&, int, int) {
      QDir().mkpath(Export() + "/" + Name + ".Zip/besetzt");
    };
    try {
      LaufeIn(Ordner(), p);
      QFAIL("the run reported success without an archive");
    } catch (const ArchivFehler& f) {
      QCOMPARE(f.Datei(), Export() + "/" + Name + ".Zip");
      QVERIFY(Lauffehlertext(f, 'E').contains("stay in the Export folder"));
    }
    // the documents as loose files, and no temporary file of the archive
    QStringList erwartet{Name + ".DSV", Name + ".Zip", MeldebogenName(Teil)};
    const int seiten = BereiteLaufVor(Wettkampfmodell::Lies(Ordner()), {}, {}, 'D').AnzahlListen;
    QVERIFY(seiten > 1);
    for (int s = 1; s <= seiten; ++s) erwartet << ListenName(Teil, s);
    erwartet.sort();
    QCOMPARE(Ordnerinhalt(Export()), erwartet);
    QVERIFY(LeseBytes(Export() + "/" + Name + ".DSV").endsWith("DATEIENDE\r\n"));
    QCOMPARE(LeseBytes(Bemerk()), bemerkungen);
  }

  // Documents packed on several threads land in the order given with their bytes:
  // empty, tiny, incompressible, large ones and many small ones; stored kinds keep
  // their bytes as they are. Until it is complete the archive has no name of its own.
  void ArchivInReihenfolge() {
    QTemporaryDir d;
    QList<std::pair<QString, QByteArray>> dokumente{
        {"leer.rtf", {}}, {"eins.DSV", "x"}, {"innen.ZIP", QByteArray(5000, 'a')}, {"gross.rtf", QByteArray()}};
    for (int i = 0; i < 3'000'000; ++i) dokumente[3].second.append(char('a' + (i * i) % 23));
    QByteArray zufall;
    quint32 x = 12345;
    for (int i = 0; i < 200'000; ++i) zufall.append(char((x = x * 1103515245u + 12345u) >> 24));
    dokumente.append({"zufall.rtf", zufall});
    for (int i = 0; i < 300; ++i)
      dokumente.append({QStringLiteral("seite-%1.rtf").arg(i), QByteArray(i * 37, char('A' + i % 26))});
    {
      Ziparchiv zip(d.filePath("a.Zip"));
      for (const auto& [name, bytes] : dokumente) zip.Lege(name, bytes);
      QCOMPARE(Ordnerinhalt(d.path()).size(), 1);
      QVERIFY(!QFileInfo::exists(d.filePath("a.Zip")));
      zip.Schliesse();
    }
    QCOMPARE(Ordnerinhalt(d.path()), QStringList{"a.Zip"});
    QCOMPARE(Starte("unzip", {"-tq", d.filePath("a.Zip")}), 0);
    QStringList erwartet;
    for (const auto& [name, bytes] : dokumente) erwartet << (name.endsWith(".ZIP") ? "Stored " : "Defl:N ") + name;
    QCOMPARE(ArchivEintraege(d.filePath("a.Zip")), erwartet);
    for (int i : {0, 1, 2, 3, 4, 5, 304})
      QCOMPARE(Entpackt(d.filePath("a.Zip"), dokumente[i].first), dokumente[i].second);
  }

  // An archive given up before it is complete leaves nothing, not even its temporary file.
  void AufgegebenesArchiv() {
    QTemporaryDir d;
    {
      Ziparchiv zip(d.filePath("a.Zip"));
      zip.Lege("a.rtf", QByteArray(100000, 'a'));
    }
    QCOMPARE(Ordnerinhalt(d.path()), QStringList());
  }

  // An Export that cannot be a folder, or a damaged data file: the error names it,
  // and nothing is saved or packed.
  void Dateifehler_data() {
    QTest::addColumn<QString>("verdorben");
    QTest::addColumn<QString>("genannt");
    QTest::addColumn<QString>("anfang");
    QTest::newRow("Export is a file") << "Export"
                                      << "Export"
                                      << "Der Ordner\n";
    QTest::newRow("damaged entry file") << "EMeldung.Dat"
                                        << "EMeldung.Dat"
                                        << "Die Datei\n";
  }
  void Dateifehler() {
    QFETCH(QString, verdorben);
    QFETCH(QString, genannt);
    QFETCH(QString, anfang);
    const QByteArray bemerkungen = LeseBytes(Bemerk());
    QFile f(Ordner() + "/" + verdorben);
    QVERIFY(f.open(QIODevice::Append));
    f.write("xyz");  // a file in the folder's place, or a size that is no whole number of records
    f.close();
    try {
      LaufeIn(Ordner(), Parameter());
      QFAIL("no error");
    } catch (const DateiFehler& e) {
      QCOMPARE(QFileInfo(e.Datei()).fileName(), genannt);
      QVERIFY(e.Meldung('D').startsWith(anfang));
    }
    if (verdorben != "Export") QVERIFY(!QFileInfo::exists(Export()));  // no empty one left behind
    QCOMPARE(LeseBytes(Bemerk()), bemerkungen);
    QVERIFY(!QFileInfo::exists(Export() + "/" + Name + ".Zip"));
  }
};

QEL_KERNTEST_MAIN(TestErstellungslauf)
#include "test_erstellungslauf.moc"
