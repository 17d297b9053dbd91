// Windows-1252 at the widget boundary and the common text helpers.
#include <QTest>

#include "Testumgebung.h"

#include "kern/common/Cp1252.h"
#include "kern/common/Sprache.h"
#include "kern/common/Texthilfen.h"
#include "kern/common/Zeichenregel.h"

// Pins down the text rules that the program shares: the mapping between Windows-1252 bytes and
// Unicode, trimming, wording by language, and which characters a text may hold. The conversion is
// tested both ways, first over all byte values and then on single characters and whole texts,
// including texts that must be refused. The language test also changes the setting
// Programm::Sprache and puts it back, as the calls without a language argument depend on it.
class TestTexte : public QObject {
  Q_OBJECT

 private slots:
  // Each byte value must become exactly one character and return as the same byte, including the
  // values that Windows-1252 leaves undefined. A mapping that merged two bytes or dropped one
  // would fail the size or the last comparison.
  void alle256BytesHinUndZurueck() {
    QByteArray alle;
    for (int b = 0; b < 256; ++b) alle.append(static_cast<char>(b));
    const QString text = Cp1252::ZuUnicode(alle);
    QCOMPARE(text.size(), 256);
    QVERIFY(Cp1252::Darstellbar(text));
    QCOMPARE(Cp1252::ZuAnsi(text), alle);
  }

  void zeichen_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("unicode");
    QTest::newRow("A") << 0x41 << 0x41;
    QTest::newRow("Euro") << 0x80 << 0x20AC;
    // An undefined byte keeps its own number as the code point, so it survives the round trip
    // rather than turning into a replacement character.
    QTest::newRow("undefiniert 81") << 0x81 << 0x81;
    QTest::newRow("Anfuehrung unten") << 0x84 << 0x201E;
    QTest::newRow("Gedankenstrich") << 0x96 << 0x2013;
    QTest::newRow("undefiniert 9D") << 0x9D << 0x9D;
    QTest::newRow("Y Trema") << 0x9F << 0x0178;
    QTest::newRow("geschuetzt") << 0xA0 << 0xA0;
    QTest::newRow("sz") << 0xDF << 0xDF;
    QTest::newRow("ae") << 0xE4 << 0xE4;
    QTest::newRow("y Trema") << 0xFF << 0xFF;
  }

  void zeichen() {
    QFETCH(int, code);
    QFETCH(int, unicode);
    // The cast to unsigned char matters for codes from 0x80 on, which would be negative where
    // plain char is signed. The line after it checks the opposite direction with the same pair.
    QCOMPARE(int(Cp1252::Zeichen(static_cast<unsigned char>(code)).unicode()), unicode);
    QCOMPARE(Cp1252::Code(QChar(char16_t(unicode))), code);
  }

  void darstellbar_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("darstellbar");
    QTest::newRow("Umlaute") << QStringLiteral("Jürgen Größe Ærø") << true;
    QTest::newRow("Euro und Anfuehrung") << QStringLiteral("„5 €“ – ok") << true;
    QTest::newRow("leer") << QString() << true;
    QTest::newRow("polnisch") << QStringLiteral("Łucja") << false;
    QTest::newRow("Latin-1 Steuerzeichen 80") << QString(QChar(0x80)) << false;  // 0x80 is the euro sign
    QTest::newRow("Emoji") << QStringLiteral("Anna 🏊") << false;
    QTest::newRow("kyrillisch") << QStringLiteral("Иван") << false;
  }

  void darstellbar() {
    QFETCH(QString, text);
    QFETCH(bool, darstellbar);
    QCOMPARE(Cp1252::Darstellbar(text), darstellbar);
    // The line starts with content, so the test can tell appending from overwriting and can see
    // whether a refused text left anything behind.
    QByteArray zeile("vorher;");
    if (darstellbar) {
      QCOMPARE(Cp1252::ZuUnicode(Cp1252::ZuAnsi(text)), text);
      Cp1252::HaengeAnsiAn(zeile, text);
      QCOMPARE(zeile, "vorher;" + Cp1252::ZuAnsi(text));
    } else {
      // A character without a byte raises an exception and is not replaced by a question mark or
      // the like, so callers have to ask Darstellbar first or catch it.
      QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Cp1252::ZuAnsi(text));
      // a failed line leaves what was there before
      QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Cp1252::HaengeAnsiAn(zeile, text));
      QCOMPARE(zeile, QByteArray("vorher;"));
    }
  }

  // Only the ordinary blank is trimmed, and only at the two ends. A tab stops the trimming on its
  // side, as "\t7 " becomes "\t7", and a no-break space stays too, so QString::trimmed() would not
  // be an equal replacement.
  void entferneLeerzeichen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ergebnis");
    QTest::newRow("beide Seiten") << "  7 "
                                  << "7";
    QTest::newRow("innen bleibt") << " von Hans  "
                                  << "von Hans";
    QTest::newRow("nur Blanks") << "    "
                                << "";
    QTest::newRow("leer") << ""
                          << "";
    QTest::newRow("Tab bleibt") << "\t7 "
                                << "\t7";
    QTest::newRow("geschuetztes Blank bleibt") << QStringLiteral("\u00A07") << QStringLiteral("\u00A07");
  }

  void entferneLeerzeichen() {
    QFETCH(QString, text);
    QFETCH(QString, ergebnis);
    QCOMPARE(EntferneLeerzeichen(text), ergebnis);
  }

  // The three wordings chosen by the language; English before one is chosen and for any other letter.
  void sprachtext_data() {
    QTest::addColumn<char>("sprache");
    QTest::addColumn<QString>("text");
    QTest::newRow("D") << 'D' << "3 Einträge";
    QTest::newRow("E") << 'E' << "3 entries";
    QTest::newRow("F") << 'F' << "3 inscriptions à régler";
    QTest::newRow("keine gewählt") << char(0) << "3 entries";
    QTest::newRow("fremd") << 'X' << "3 entries";
  }
  void sprachtext() {
    QFETCH(char, sprache);
    // The number 3 goes into the %1 of the chosen wording, which gives "3 entries" for 'E'.
    const Sprachtext t = Sprachtext::Aus("%1 Einträge", "%1 entries", "%1 inscriptions à régler", 3);
    QTEST(t.In(sprache), "text");
    // Text() and NachSprache() take no letter and read this shared setting, so it is kept here and
    // written back for the tests that follow.
    const char vorher = Programm::Sprache;
    Programm::Sprache = sprache;
    QTEST(t.Text(), "text");
    QTEST(NachSprache("3 Einträge", "3 entries", "3 inscriptions à régler"), "text");
    Programm::Sprache = vorher;
  }

  // Both letters must hand the text back unchanged, blanks at the ends and characters beyond
  // Latin-1 included.
  void wandleZeichensatzLaesstTextStehen() {
    const QString text = QStringLiteral(" Jürgen „Ü“ € ");
    QCOMPARE(WandleZeichensatz('A', text), text);
    QCOMPARE(WandleZeichensatz('R', text), text);
  }

  // The one rule of the input fields, the member-list import and the check.
  void zeichenregel_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("art");
    // The index of the first offending character, counted from 0, or -1 when the text is fine.
    QTest::addColumn<int>("stelle");
    const int keiner = int(Zeichenfehler::Keiner);
    QTest::newRow("plain name") << QString::fromUtf8("Müller-Lüdenscheidt") << keiner << -1;
    QTest::newRow("empty") << QString() << keiner << -1;
    QTest::newRow("blanks at the ends") << " Anna " << keiner << -1;
    QTest::newRow("no-break space inside") << QString::fromUtf8("Anna\u00A0Maria") << keiner << -1;
    // A no-break space is a fault only at an end, here at index 4 behind the four letters. Inside
    // the text it passes, and ordinary blanks pass even at the ends.
    QTest::newRow("no-break space at the end")
        << QString::fromUtf8("Anna\u00A0") << int(Zeichenfehler::Randabstand) << 4;
    QTest::newRow("no-break space at the start")
        << QString::fromUtf8("\u00A0Anna") << int(Zeichenfehler::Randabstand) << 0;
    QTest::newRow("semicolon") << "Meier;Anna" << int(Zeichenfehler::Trenner) << 5;
    QTest::newRow("tab") << "Meier\tAnna" << int(Zeichenfehler::Steuerzeichen) << 5;
    // Byte 0x81 reads back as U+0081, which Cp1252 can represent but which counts as a control
    // character here, so being representable is not enough to pass.
    QTest::newRow("undefined 1252 byte read back") << QString(QChar(0x81)) << int(Zeichenfehler::Steuerzeichen) << 0;
    QTest::newRow("not in 1252") << QString::fromUtf8("Łucja") << int(Zeichenfehler::NichtDarstellbar) << 0;
    // Both characters are faults of different kinds. The one further left decides kind and
    // position, whatever the kinds are.
    QTest::newRow("the first fault counts") << QString::fromUtf8("Ł;") << int(Zeichenfehler::NichtDarstellbar) << 0;
  }
  void zeichenregel() {
    QFETCH(QString, text);
    QFETCH(int, art);
    QFETCH(int, stelle);
    const Zeichenbefund b = PruefeText(text);
    QCOMPARE(int(b.Art), art);
    // The cast gives both sides of QCOMPARE the same type.
    QCOMPARE(b.Stelle, qsizetype(stelle));
  }
};

QEL_KERNTEST_MAIN(TestTexte)
#include "test_texte.moc"
