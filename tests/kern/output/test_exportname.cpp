/*
 * Pins down the base name of the export files, which joins the date as yymmdd, the venue, the mark
 * "-Me-" and the club, and the club part taken back out of that name. The table covers spelling
 * and replacement of characters; a separate test covers the length limit, where cutting can remove
 * the mark itself.
 */
#include <QRegularExpression>
#include <QTest>

#include "Testumgebung.h"

#include "kern/output/Exportname.h"

class TestExportname : public QObject {
  Q_OBJECT
 private slots:
  void Basisname_data() {
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("ort");
    QTest::addColumn<QString>("verein");
    QTest::addColumn<QString>("exportname");
    QTest::addColumn<QString>("vereinsteil");
    QTest::newRow("worked example") << "13.05.2007"
                                    << "Köln"
                                    << "SV Blau-Weiß Musterstadt"
                                    << "070513-Koeln-Me-SVBlau-WeissMusterstadt"
                                    << "SVBlau-WeissMusterstadt";
    // Blanks vanish, at the ends as well as inside, while a slash leaves an underscore in its
    // place.
    QTest::newRow("slash and sharp s") << "01.02.2024"
                                       << "  Bonn  "
                                       << " SV Blau/Weiß "
                                       << "240201-Bonn-Me-SVBlau_Weiss"
                                       << "SVBlau_Weiss";
    QTest::newRow("all umlauts") << "01.02.2024"
                                 << "ÄÖÜäöüß"
                                 << "A&B"
                                 << "240201-AeOeUeaeoeuess-Me-A_B"
                                 << "A_B";
    // The club part starts after the first "-Me-" of the finished name, so a venue containing the
    // mark passes its own tail into the club part.
    QTest::newRow("-Me- in the venue") << "01.02.2024"
                                       << "Bad-Me-Stadt"
                                       << "SVX"
                                       << "240201-Bad-Me-Stadt-Me-SVX"
                                       << "Stadt-Me-SVX";
    // Searching for the last mark instead of the first would leave just "Ulm" here.
    QTest::newRow("-Me- in the club") << "01.02.2024"
                                      << "Ulm"
                                      << "TV-Me-Ulm"
                                      << "240201-Ulm-Me-TV-Me-Ulm"
                                      << "TV-Me-Ulm";
    // Dots stay, and each forbidden character gets its own underscore without runs being merged:
    // the six characters after y give six underscores.
    QTest::newRow("path characters") << "01.02.2024"
                                     << "../../etc"
                                     << "C:\\x/y*?\"<>|"
                                     << "240201-.._.._etc-Me-C__x_y______"
                                     << "C__x_y______";
    // Only the German umlauts and the sharp s are spelled out; another accented letter or ligature
    // becomes one underscore.
    QTest::newRow("other letters") << "01.02.2024"
                                   << "Zürich é"
                                   << "Œuvre 1"
                                   << "240201-Zuerich_-Me-_uvre1"
                                   << "_uvre1";
  }
  void Basisname() {
    QFETCH(QString, datum);
    QFETCH(QString, ort);
    QFETCH(QString, verein);
    QFETCH(QString, exportname);
    QFETCH(QString, vereinsteil);
    const Exportbasis b = BildeExportname(datum, ort, verein);
    QCOMPARE(b.Exportname, exportname);
    QCOMPARE(b.Vereinsteil, vereinsteil);
  }

  // Overlong names are cut to 150, before and after spelling out umlauts; a
  // venue that fills the name leaves no club part, so the whole name stands for it.
  void LangeNamen() {
    // The date and its hyphen take 7 characters, so the venue fills the other 143 and "-Me-" is
    // cut away.
    const Exportbasis lang = BildeExportname("01.02.2024", QString(200, QLatin1Char('/')), "SVX");
    QCOMPARE(lang.Exportname.size(), 150);
    QCOMPARE(lang.Vereinsteil, lang.Exportname);
    static const QRegularExpression sicher(QStringLiteral("^[A-Za-z0-9._-]+$"));
    QVERIFY(sicher.match(lang.Exportname).hasMatch());
    // "240201-Ort-Me-" has 14 characters. The first cut leaves 136 umlauts, which grow to 272
    // letters; the second cut leaves 136 letters again, or 68 times "ae".
    const Exportbasis umlaute = BildeExportname("01.02.2024", "Ort", QString(140, QChar(0xE4)));
    QCOMPARE(umlaute.Exportname.size(), 150);
    QCOMPARE(umlaute.Vereinsteil, QStringLiteral("ae").repeated(68));
  }
};

QEL_KERNTEST_MAIN(TestExportname)
#include "test_exportname.moc"
