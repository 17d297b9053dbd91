#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <zlib.h>

#include <atomic>
#include <future>

#include "Testumgebung.h"

#include "kern/export/Erstellungslauf.h"
#include "kern/export/Versicherungen.h"
#include "kern/export/Ziparchiv.h"
#include "kern/output/Exportname.h"
#include "kern/output/Laufvorbereitung.h"
#include "kern/output/Wettkampfmodell.h"
#include "Testhilfen.h"
#include "Testwettkampf.h"

// This test is linked with deflate wrapped: while `Deflatefehler` is not Z_OK, zlib's
// deflate answers it instead of packing, as it does when its memory runs out.
namespace {
std::atomic<int> Deflatefehler{Z_OK};
}
extern "C" int __real_deflate(z_streamp strom, int flush);
extern "C" int __wrap_deflate(z_streamp strom, int flush) {
  const int fehler = Deflatefehler;
  return fehler != Z_OK ? fehler : __real_deflate(strom, flush);
}

namespace {

// Documents of every kind the layout meets: empty, a stored kind, a name outside
// ASCII, one larger than the write buffer (its sizes are filled in on the disk),
// incompressible bytes and many small ones.
QList<std::pair<QString, QByteArray>> Dokumente() {
  QList<std::pair<QString, QByteArray>> d{{"leer.rtf", {}}, {"innen.ZIP", "abc"}, {"Übersicht_é.DSV", "Zeile\r\n"}};
  QByteArray gross;
  for (int i = 0; i < 3'000'000; ++i) gross.append(char('a' + (i * i) % 23));
  d.append({"gross.rtf", gross});
  QByteArray zufall;
  quint32 x = 4711;
  for (int i = 0; i < 1'500'000; ++i) zufall.append(char((x = x * 1103515245u + 12345u) >> 24));
  d.append({"zufall.rtf", zufall});
  for (int i = 0; i < 40; ++i) d.append({QStringLiteral("seite-%1.rtf").arg(i), QByteArray(i * 91, char('A' + i))});
  return d;
}

QString Archiv(const QString& ordner, const QList<std::pair<QString, QByteArray>>& dokumente) {
  const QString pfad = ordner + "/a.Zip";
  Ziparchiv zip(pfad);
  for (const auto& [name, bytes] : dokumente) zip.Lege(name, bytes);
  zip.Schliesse();
  return pfad;
}

}  // namespace

class TestZiparchiv : public QObject {
  Q_OBJECT

 private slots:
  // The readers users have take the archive whole: each tests every entry's CRC
  // and lists every name as given.
  void Leser_data() {
    QTest::addColumn<QString>("programm");
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<bool>("listetNamen");
    QTest::newRow("unzip -t") << "unzip" << QStringList{"-t"} << true;
    QTest::newRow("7z t") << "7z" << QStringList{"t"} << false;
    QTest::newRow("bsdtar extracts") << "bsdtar" << QStringList{"-xOf"} << false;
    QTest::newRow("bsdtar lists") << "bsdtar" << QStringList{"-tf"} << true;
    QTest::newRow("zipinfo") << "zipinfo" << QStringList{} << true;
    // every entry read back and compared with its CRC, and its Unix mode
    QTest::newRow("Python zipfile")
        << "/usr/bin/python3"
        << QStringList{"-c",
                       "import sys, zipfile\n"
                       "z = zipfile.ZipFile(sys.argv[1])\n"
                       "assert z.testzip() is None\n"
                       "for i in z.infolist():\n"
                       "    assert i.create_system == 3 and i.external_attr >> 16 == 0o100644, i\n"
                       "    print(i.filename)\n"}
        << true;
  }
  void Leser() {
    QFETCH(QString, programm);
    QFETCH(QStringList, argumente);
    QFETCH(bool, listetNamen);
    QTemporaryDir d;
    const auto dokumente = Dokumente();
    const QString archiv = Archiv(d.path(), dokumente);
    QByteArray aus, fehler;
    QCOMPARE(Starte(programm, argumente << archiv, &aus, &fehler), 0);
    QVERIFY2(!fehler.contains("rror"), fehler.constData());
    if (listetNamen)
      for (const auto& [name, bytes] : dokumente) QVERIFY2(QString::fromUtf8(aus).contains(name), qPrintable(name));
  }

  // Two stored entries byte for byte as the layout has them: a local header before
  // each one's bytes, the central directory made on Unix with rw-r--r--, the end
  // record; a name outside ASCII carries the UTF-8 flag. Only the moment of the run
  // is taken from the archive.
  void Aufbau() {
    QTemporaryDir d;
    const QByteArray ist = LeseBytes(Archiv(d.path(), {{"innen.ZIP", "abc"}, {"Ä.ZIP", {}}}));
    QCOMPARE(ist.size(), 207);
    const QByteArray zeit = ist.mid(10, 4).toHex(' ');
    QByteArray soll = Goldbytes(
        207,
        {{0, "50 4B 03 04  14 00  00 00  00 00"},
         {14, "C2 41 24 35  03 00 00 00  03 00 00 00  09 00  00 00"},
         {30, "69 6E 6E 65 6E 2E 5A 49 50  61 62 63"},
         {42, "50 4B 03 04  14 00  00 08  00 00"},
         {68, "06 00  00 00  C3 84 2E 5A 49 50"},
         {78, "50 4B 01 02  14 03  14 00  00 00  00 00"},
         {94, "C2 41 24 35  03 00 00 00  03 00 00 00  09 00  00 00  00 00  00 00  00 00  00 00 A4 81  00 00 00 00"},
         {124, "69 6E 6E 65 6E 2E 5A 49 50"},
         {133, "50 4B 01 02  14 03  14 00  00 08  00 00"},
         {161, "06 00  00 00  00 00  00 00  00 00  00 00 A4 81  2A 00 00 00  C3 84 2E 5A 49 50"},
         {185, "50 4B 05 06  00 00  00 00  02 00  02 00  6B 00 00 00  4E 00 00 00  00 00"}});
    for (int stelle : {10, 52, 90, 145}) soll.replace(stelle, 4, QByteArray::fromHex(zeit));
    QCOMPARE_BYTES(ist, soll);
  }

  // Announced documents keep the place of their announcement however late they are
  // made: the first here is made only after the later ones were handed over. The
  // check sees the very bytes that are packed.
  void Angekuendigt() {
    QTemporaryDir d;
    const QString pfad = d.path() + "/a.Zip";
    std::promise<void> los;
    std::shared_future<void> gegeben = los.get_future().share();
    QByteArray geprueft;
    {
      Ziparchiv zip(pfad);
      zip.Kuendige("spaet.rtf", [gegeben] {
        gegeben.wait();
        return QByteArray("zuletzt gemacht");
      });
      zip.Kuendige(
          "DSV.txt", [] { return QByteArray(100'000, 'x'); },
          [&geprueft](const QByteArray& bytes) { geprueft = bytes; });
      zip.Lege("gelegt.rtf", "sofort");
      los.set_value();
      zip.Schliesse();
    }
    QCOMPARE(geprueft, QByteArray(100'000, 'x'));
    QByteArray namen;
    QCOMPARE(Starte("unzip", {"-Z1", pfad}, &namen), 0);
    QCOMPARE(namen, QByteArray("spaet.rtf\nDSV.txt\ngelegt.rtf\n"));
    QByteArray inhalt;
    QCOMPARE(Starte("unzip", {"-p", pfad, "spaet.rtf"}, &inhalt), 0);
    QCOMPARE(inhalt, QByteArray("zuletzt gemacht"));
  }

  // What making or checking an announced document raises ends the run as it is, not
  // as a failure of the archive: no archive and no temporary file is left, and the
  // archive of an earlier run stays as it was.
  void AngekuendigtVersagt_data() {
    QTest::addColumn<bool>("imPruefer");
    QTest::newRow("the maker fails") << false;
    QTest::newRow("the check fails") << true;
  }
  void AngekuendigtVersagt() {
    QFETCH(bool, imPruefer);
    QTemporaryDir d;
    const QString pfad = d.path() + "/a.Zip";
    SchreibeBytes(pfad, "altes Archiv");
    const DateiFehler befund("Liste.dsv8", DateiFehler::Operation::Schreiben, QStringLiteral("falsch"));
    Dokumentablage::Macher mache = [] { return QByteArray(50'000, 'y'); };
    Dokumentablage::Pruefer pruefe;
    if (imPruefer)
      pruefe = [befund](const QByteArray&) { throw befund; };
    else
      mache = [befund]() -> QByteArray { throw befund; };
    try {
      Ziparchiv zip(pfad);
      zip.Lege("vorher.rtf", "a");
      zip.Kuendige("Liste.dsv8", mache, pruefe);
      for (int i = 0; i < 30; ++i)
        zip.Kuendige(QStringLiteral("seite-%1.rtf").arg(i), [] { return QByteArray(9000, 'z'); });
      zip.Schliesse();
      QFAIL("the archive was closed over a document that failed");
    } catch (const ArchivFehler& f) {
      QFAIL(f.what());
    } catch (const DateiFehler& f) {
      QCOMPARE(f.Datei(), QStringLiteral("Liste.dsv8"));
    }
    QCOMPARE(Ordnerinhalt(d.path()), QStringList{"a.Zip"});
    QCOMPARE(LeseBytes(pfad), QByteArray("altes Archiv"));
  }

  // A document zlib cannot pack ends the run as any archive error does: the
  // documents stay as loose files, and the message says why in the user's words.
  void DeflateVersagt_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("grund");
    QTest::newRow("out of memory") << Z_MEM_ERROR << "not enough memory to pack the documents";
    QTest::newRow("stream error") << Z_STREAM_ERROR << "could not be packed (zlib: -2)";
  }
  void DeflateVersagt() {
    QFETCH(int, code);
    QFETCH(QString, grund);
    QTemporaryDir d;
    const QString ordner = d.path() + "/wk";
    ErstelleTestwettkampf(ordner, Testwettkampf{});
    Wettkampfmodell modell = Wettkampfmodell::Lies(ordner);
    Laufparameter p;
    p.Versicherungen = Versicherungstexte('E');
    Deflatefehler = code;
    const auto zurueck = qScopeGuard([] { Deflatefehler = Z_OK; });
    try {
      FuehreErstellungslaufAus(modell, p);
      QFAIL("the run reported success without an archive");
    } catch (const ArchivFehler& f) {
      const QString text = Lauffehlertext(f, 'E');
      QVERIFY2(text.contains(grund), qPrintable(text));
      QVERIFY2(text.contains("stay in the Export folder"), qPrintable(text));
    }
    const Exportdaten daten = BereiteLaufVor(Wettkampfmodell::Lies(ordner), {}, {}, 'E');
    QStringList erwartet{DsvName(daten.Exportname), MeldebogenName(daten.Vereinsteil)};
    for (int s = 1; s <= daten.AnzahlListen; ++s) erwartet << ListenName(daten.Vereinsteil, s);
    erwartet.sort();
    QCOMPARE(Ordnerinhalt(modell.Pfade().Export), erwartet);
  }
};

QEL_KERNTEST_MAIN(TestZiparchiv)
#include "test_ziparchiv.moc"
