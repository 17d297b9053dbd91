// The club dialog takes the club's data from an earlier competition while none is
// stored: record 1 copied, this folder's record 0 kept byte for byte.
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "kern/common/Sprache.h"
#include "kern/data/Wettkampfordner.h"
#include "Oberflaechentest.h"

#include "Testhilfen.h"
#include "fenster/club/TmeldenderVerein.h"
#include "fenster/common/Ordnerwahl.h"

namespace {

// Record bytes written by hand from the club file's layout (380 bytes).
void Kurzstring(QByteArray& satz, int offset, const QByteArray& text) {
  // A length byte, then the text. replace() removes as many bytes as it inserts, so the record
  // keeps its 380 bytes and later offsets stay valid: "#16" puts 3 at offset 43 and its characters
  // at 44 to 46, just before the next field at 47.
  satz[offset] = char(text.size());
  satz.replace(offset + 1, text.size(), text);
}

QByteArray Verein(const QByteArray& name, char reserviert) {
  QByteArray b(380, '\0');
  b[0] = reserviert;
  b[1] = 0x01;
  Kurzstring(b, 2, name);
  Kurzstring(b, 43, "#16");
  Kurzstring(b, 47, "Eva Meier");
  Kurzstring(b, 88, "Hafenweg 3");
  Kurzstring(b, 129, "50667");
  Kurzstring(b, 170, "K\xf6ln");
  Kurzstring(b, 211, "Germany");
  Kurzstring(b, 252, "+49 221 1234567");
  Kurzstring(b, 293, "???");
  Kurzstring(b, 334, "eva@poseidon.de");
  Kurzstring(b, 375, "4711");
  return b;
}

// This folder's organiser record: bytes behind the lengths that a rewrite would lose.
QByteArray Veranstalter() {
  QByteArray b = Verein("Ausrichter SV", 0x42);
  // The name has 13 characters, so its text ends at offset 15; 20 to 42 lie behind it but before
  // the next field at 43. Comparing the whole file then shows whether record 0 was rebuilt from
  // its texts.
  for (int i = 20; i < 43; ++i) b[i] = char(0xA5);
  return b;
}

}  // namespace

class TestVereinsuebernahme : public Oberflaechentest {
  Q_OBJECT
  QTemporaryDir m_Dir;
  Wettkampfordner m_Wettkampf;
  QString Frueher() const { return m_Dir.filePath(QStringLiteral("frueher")); }
  QString Jetzt() const { return m_Dir.filePath(QStringLiteral("jetzt")); }

 private slots:
  void initTestCase() { Programm::Sprache = 'D'; }
  // Qt Test calls this before each test function and each data row, so a club stored by one run
  // can't be found by the next.
  void init() {
    m_Hinweise.Leeren();
    for (const QString& o : {Frueher(), Jetzt()}) {
      QDir(o).removeRecursively();
      QDir().mkpath(o);
    }
    // The earlier folder has the file name in capitals, the current one in mixed case.
    SchreibeBytes(Frueher() + QStringLiteral("/M_VEREIN.DAT"),
                  Verein("Anderer Ausrichter", 0) + Verein("SV Poseidon", 0x33));
    SchreibeBytes(Jetzt() + QStringLiteral("/m_Verein.dat"), Veranstalter());
    m_Wettkampf.Oeffne(Jetzt());
  }

  void Uebernehmen() {
    // Answers the folder choice with the earlier competition, so it must exist before the button
    // is clicked.
    OrdnerwahlNaht wahl({Frueher()});
    TmeldenderVerein d(m_Wettkampf);
    d.Scalieren();
    d.FormActivate();
    d.show();
    QVERIFY(Kind<QPushButton>(d, "SchalterUebernehmen")->isVisible());
    Kind<QPushButton>(d, "SchalterUebernehmen")->click();
    // The choice of folder starts in the directory that holds the current competition's folder.
    QCOMPARE(wahl.Starts(), QStringList{m_Dir.path()});
    QCOMPARE(Kind<QLineEdit>(d, "Vereinsname")->text(), QStringLiteral("SV Poseidon"));
    QCOMPARE(Kind<QLineEdit>(d, "Ort")->text(), QStringLiteral("Köln"));
    QCOMPARE(LeseBytes(Jetzt() + QStringLiteral("/m_Verein.dat")), Veranstalter());  // shown, not yet saved
    Kind<QPushButton>(d, "SchalterOK")->click();
    // The file grows from 380 to 760 bytes. The copied record is compared whole, so its first
    // byte, 0x33, must come along as well as the texts.
    QCOMPARE(LeseBytes(Jetzt() + QStringLiteral("/m_Verein.dat")), Veranstalter() + Verein("SV Poseidon", 0x33));

    d.FormActivate();  // a club is stored now: no longer offered
    QVERIFY(!Kind<QPushButton>(d, "SchalterUebernehmen")->isVisible());
  }

  // A folder without a club, or without a club file: the user is told, nothing changes.
  void KeinVerein_data() {
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("nur Satz 0") << Verein("Anderer Ausrichter", 0)
                                << QStringLiteral("Der gewählte Wettkampf enthält keine Vereinsdaten.");
    QTest::newRow("keine Datei") << QByteArray() << QStringLiteral("M_VEREIN.DAT");
    // 500 bytes are one record of 380 and a remainder of 120, so the size fits no whole number of
    // records; the message must name the file, as it does when the file is absent.
    QTest::newRow("beschädigt") << QByteArray(500, 'x') << QStringLiteral("M_VEREIN.DAT");
  }
  void KeinVerein() {
    QFETCH(QByteArray, datei);
    QFETCH(QString, meldung);
    QFile::remove(Frueher() + QStringLiteral("/M_VEREIN.DAT"));
    // init() has written a good file, so it is removed first; an empty row value then means that
    // no file exists.
    if (!datei.isEmpty()) SchreibeBytes(Frueher() + QStringLiteral("/M_VEREIN.DAT"), datei);
    OrdnerwahlNaht wahl({Frueher()});
    TmeldenderVerein d(m_Wettkampf);
    d.FormActivate();
    const QString platzhalter = Kind<QLineEdit>(d, "Vereinsname")->text();
    // The answer is queued before the click, because the message comes up while click() is still
    // running.
    m_Hinweise.Antworten({ErgebnisOK});
    Kind<QPushButton>(d, "SchalterUebernehmen")->click();
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QVERIFY2(m_Hinweise.Verlauf()[0].text.contains(meldung, Qt::CaseInsensitive),
             qPrintable(m_Hinweise.Verlauf()[0].text));
    QCOMPARE(Kind<QLineEdit>(d, "Vereinsname")->text(), platzhalter);
  }
};

QEL_OBERFLAECHENTEST_MAIN(TestVereinsuebernahme)
#include "test_vereinsuebernahme.moc"
