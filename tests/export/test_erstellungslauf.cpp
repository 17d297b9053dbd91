#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include "Testumgebung.h"

#include "data/DateiFehler.h"
#include "data/Ordnersperre.h"
#include "export/DsvDatei.h"
#include "export/Erstellungslauf.h"
#include "export/Versicherungen.h"
#include "export/Ziparchiv.h"
#include "rtf/MeldebogenRtf.h"
#include "rtf/MeldelisteRtf.h"
#include "Testhilfen.h"
#include "Testwettkampf.h"

namespace {

const QString Name = QStringLiteral("070513-Koeln-Me-SVBlau-WeissMusterstadt");
const QString Teil = QStringLiteral("SVBlau-WeissMusterstadt");

Laufparameter Parameter(const QString& ordner) {
  Laufparameter p;
  p.Pfade = Dateipfade::Binde(ordner);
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
    ErstelleTestwettkampf(Ordner(), Testwettkampf{});
  }
  void cleanup() { delete m_Dir; }

  // The run leaves only the archive: bare names, deflate, the writers' own bytes,
  // and the remarks saved as Windows-1252 lines with CR LF.
  void NurDasArchivBleibt() {
    const Laufergebnis e = FuehreErstellungslaufAus(Parameter(Ordner()));
    QCOMPARE(e.Archiv, Export() + "/" + Name + ".Zip");
    QCOMPARE(e.Empfaenger, QStringLiteral("meldung@veranstalter.example"));
    QCOMPARE(Ordnerinhalt(Export()), QStringList{Name + ".Zip"});
    QCOMPARE(Starte("unzip", {"-tq", e.Archiv}), 0);

    QStringList erwartet{"Defl:N " + Name + ".DSV", "Defl:N " + MeldebogenName(Teil)};
    for (int s = 1; s <= e.Daten.AnzahlListen; ++s) erwartet << "Defl:N " + ListenName(Teil, s);
    QVERIFY(e.Daten.AnzahlListen >= 1);
    QCOMPARE(ArchivEintraege(e.Archiv), erwartet);

    // The same writers on the same data, into a folder of their own.
    QTemporaryDir vergleich;
    Exportdaten d;
    d.Pfade = e.Daten.Pfade;
    d.Exportordner = vergleich.path();
    d.Exportname = e.Daten.Exportname;
    d.Vereinsteil = e.Daten.Vereinsteil;
    d.Gelder = e.Daten.Gelder;
    d.Bemerkungen = e.Daten.Bemerkungen;
    d.Versicherungen = e.Daten.Versicherungen;
    SchreibeDsvDatei(d);
    SchreibeMeldebogenRtf(d);
    SchreibeMeldelisteRtf(d);
    QCOMPARE(Entpackt(e.Archiv, Name + ".DSV"), LeseBytes(vergleich.filePath(Name + ".DSV")));
    QCOMPARE(Entpackt(e.Archiv, MeldebogenName(Teil)), LeseBytes(vergleich.filePath("MeldeBog.rtf")));
    QCOMPARE(Entpackt(e.Archiv, ListenName(Teil, 1)), LeseBytes(vergleich.filePath("List-001.rtf")));

    QCOMPARE(LeseBytes(Bemerk()), QByteArray("Gr\xFC\xDF" "e aus K\xF6ln\r\n\r\ndritte Zeile\r\n"));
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

    const Laufergebnis e = FuehreErstellungslaufAus(Parameter(Ordner()));
    QCOMPARE(Starte("unzip", {"-tq", e.Archiv}), 0);
    const QByteArray gepackt = Entpackt(e.Archiv, MeldebogenName(Teil));
    QVERIFY(!gepackt.isEmpty());
    QVERIFY(!gepackt.contains("ALTER MELDEBOGEN"));
    QCOMPARE(Ordnerinhalt(Export()), QStringList{Name + ".Zip"});
  }

  // A run that fails keeps the last good archive and leaves no entry file without
  // its end; it clears what a killed run left behind, and nothing else.
  void FehlschlagBehaeltLetztesArchiv() {
    const Laufergebnis erstes = FuehreErstellungslaufAus(Parameter(Ordner()));
    const QByteArray gut = LeseBytes(erstes.Archiv);
    const auto lege = [this](const QString& name) {
      QFile f(Export() + "/" + name);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(QByteArray(700 * 1024, 'k'));
    };
    for (const QString& rest : {Name + ".Zip.a1B2c3", QStringLiteral("070101-Ort-Me-Anders.zip.Zz9y8X"),
                                Name + ".DSV.q1w2e3", QStringLiteral("List-002.rtf.x0X0x0")})
      lege(rest);
    for (const QString& fremd : {QStringLiteral("Notiz.Zip.bak"), QStringLiteral("Brief.rtf.backup")}) lege(fremd);
    QFile kari(Ordner() + "/Kari.Dat");
    QVERIFY(kari.open(QIODevice::Append));
    kari.write("xyz");
    kari.close();
    try {
      FuehreErstellungslaufAus(Parameter(Ordner()));
      QFAIL("no error");
    } catch (const DateiFehler& f) {
      QCOMPARE(f.Datei(), Ordner() + "/Kari.Dat");
    }
    QCOMPARE(LeseBytes(erstes.Archiv), gut);
    QCOMPARE(Ordnerinhalt(Export()), (QStringList{Name + ".Zip", "Brief.rtf.backup", "Notiz.Zip.bak"}));
  }

  // A second writer in this process joins the lock; one of another process
  // (here a lock file this test holds itself) refuses the run before it touches anything.
  void FremdeSperreWeistAb() {
    {
      const Ordnersperre programm(Ordner());
      QCOMPARE(programm.Zustand(), Ordnersperre::Stand::Gehalten);
      FuehreErstellungslaufAus(Parameter(Ordner()));
      QFile::remove(Export() + "/" + Name + ".Zip");
    }
    QLockFile fremd(Ordnersperre::Sperrdatei(Ordner()));
    QVERIFY(fremd.tryLock(0));
    try {
      FuehreErstellungslaufAus(Parameter(Ordner()));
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
    Laufparameter p = Parameter(Ordner());
    // Something in the archive's place that no one can replace, not even root.
    p.DruckeMeldeliste = [this](const Exportdaten&, int, int) {
      QDir().mkpath(Export() + "/" + Name + ".Zip/besetzt");
    };
    try {
      FuehreErstellungslaufAus(p);
      QFAIL("the run reported success without an archive");
    } catch (const ArchivFehler& f) {
      QCOMPARE(f.Datei(), Export() + "/" + Name + ".Zip");
      QVERIFY(Lauffehlertext(f, 'E').contains("stay in the Export folder"));
    }
    const QStringList inhalt = Ordnerinhalt(Export());
    QVERIFY(inhalt.contains(Name + ".DSV"));
    QVERIFY(inhalt.contains(MeldebogenName(Teil)));
    QVERIFY(inhalt.contains(ListenName(Teil, 1)));
    QCOMPARE(LeseBytes(Bemerk()), bemerkungen);
  }

  // Stored kinds keep their bytes as they are; the packed names carry no folders.
  void GespeicherteEndungen() {
    QTemporaryDir d;
    QFile z(d.filePath("innen.ZIP"));
    QVERIFY(z.open(QIODevice::WriteOnly));
    z.write(QByteArray(5000, 'a'));
    z.close();
    QFile t(d.filePath("text.rtf"));
    QVERIFY(t.open(QIODevice::WriteOnly));
    t.write(QByteArray(5000, 'b'));
    t.close();
    SchreibeZipArchiv(d.filePath("a.Zip"), {z.fileName(), t.fileName()});
    QCOMPARE(ArchivEintraege(d.filePath("a.Zip")), (QStringList{"Stored innen.ZIP", "Defl:N text.rtf"}));
  }

  // An Export that cannot be a folder, or a damaged data file: the error names it,
  // and nothing is saved or packed.
  void Dateifehler_data() {
    QTest::addColumn<QString>("verdorben");
    QTest::addColumn<QString>("genannt");
    QTest::addColumn<QString>("anfang");
    QTest::newRow("Export is a file") << "Export" << "Export" << "Der Ordner\n";
    QTest::newRow("damaged entry file") << "EMeldung.Dat" << "EMeldung.Dat" << "Die Datei\n";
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
      FuehreErstellungslaufAus(Parameter(Ordner()));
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
