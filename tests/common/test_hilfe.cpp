/*
 * Checks the help in two stages. First, a table of three languages tests the file name and the
 * topic anchors in each HTML file. Then the help is opened at a topic, and the browser's source
 * URL shows which file and fragment are loaded. The language lives in the global
 * Programm::Sprache, which the window test sets before each call that depends on it.
 */
#include <QFile>
#include <QTextBrowser>
#include <QtTest>

#include "Oberflaechentest.h"

#include "common/Hilfe.h"
#include "common/Hilfedateien.h"
#include "data/Programmzustand.h"

// The real help window: only messages go through their seam.
class TestHilfe : public QObject {
  Q_OBJECT

  HinweisNaht m_Hinweise{HinweisFehlschlag};

  static QTextBrowser* Browser() {
    // Hidden windows are skipped, so null means that no help window is showing.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("Hilfefenster") && w->isVisible())
        return w->findChild<QTextBrowser*>(QStringLiteral("Hilfetext"));
    return nullptr;
  }

 private slots:
  void JedeSpracheHatJedesThema_data() {
    QTest::addColumn<char>("sprache");
    QTest::addColumn<QString>("datei");
    QTest::newRow("D") << 'D' << "Trans-D.html";
    QTest::newRow("E") << 'E' << "Trans-E.html";
    QTest::newRow("F") << 'F' << "Trans-F.html";
  }
  void JedeSpracheHatJedesThema() {
    QFETCH(char, sprache);
    QFETCH(QString, datei);
    QCOMPARE(HilfeDateiname(sprache), datei);
    QFile f(HilfeDatei(sprache));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    const QString text = QString::fromUtf8(f.readAll());
    for (const char* thema : {"Uebersicht", "meldender_Verein", "Einzelmeldungen", "Staffelmeldungen", "Kampfrichter",
                              "Transfer_Dialog", "Zeiteingabe"})
      QVERIFY2(text.contains(QStringLiteral("name=\"%1\"").arg(QLatin1String(thema))), thema);
  }

  void FensterZeigtThemaUndFolgtDerSprache() {
    Programm::Sprache = 'F';
    ZeigeHilfe(QStringLiteral("Zeiteingabe"));
    QTextBrowser* b = Browser();
    QVERIFY(b);
    QCOMPARE(b->source().fileName(), QStringLiteral("Trans-F.html"));
    QCOMPARE(b->source().fragment(), QStringLiteral("Zeiteingabe"));
    QVERIFY(b->toPlainText().contains(QStringLiteral("Saisie des temps")));

    // The language is changed first, because the call takes no argument. Afterwards the file must
    // be the German one while the fragment still names the topic opened in French.
    Programm::Sprache = 'D';
    HilfeSpracheGewechselt();
    QCOMPARE(Browser()->source().fileName(), QStringLiteral("Trans-D.html"));
    QCOMPARE(Browser()->source().fragment(), QStringLiteral("Zeiteingabe"));
  }
};

QEL_OBERFLAECHENTEST_MAIN(TestHilfe)
#include "test_hilfe.moc"
