/*
 * Checks that the three languages each have a help file with the same topics, then opens the real
 * help window to see that it shows the requested topic, follows a change of language and stays
 * usable from a modal dialog. The tests find the window by object name among the visible top-level
 * widgets. The language is global, so a test that opens the window sets it first.
 */
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include "kern/common/Sprache.h"
#include "Oberflaechentest.h"

#include "fenster/common/Hilfe.h"
#include "kern/common/Hilfedateien.h"

// Counts the key presses that reach a window's widgets.
struct Tastenzaehler : QObject {
  // Installed on the application, the filter sees the events of its objects before they do;
  // QObject's destructor takes it out again.
  explicit Tastenzaehler(QWidget* fenster) : m_Fenster(fenster) { qApp->installEventFilter(this); }
  bool eventFilter(QObject* ziel, QEvent* e) override {
    // A key press reaches the QWindow first, so the type check keeps that one out and makes the
    // cast valid. A press that a widget ignores goes on to its parent and is counted again, which
    // is why the test asks for more than 0 and not for 1.
    if (e->type() == QEvent::KeyPress && ziel->isWidgetType() && static_cast<QWidget*>(ziel)->window() == m_Fenster)
      ++tasten;
    return false;
  }
  int tasten = 0;

 private:
  QWidget* m_Fenster;
};

// The real help window: only messages go through their seam.
class TestHilfe : public QObject {
  Q_OBJECT

  HinweisNaht m_Hinweise{HinweisFehlschlag};

  static QTextBrowser* Browser() {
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
                              "Transfer_Dialog", "Zeiteingabe", "Schwimmer_uebernehmen", "Listenangaben", "Versand"})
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

    Programm::Sprache = 'D';
    HilfeSpracheGewechselt();
    // Looked up afresh, so the test holds whether the window was kept or replaced.
    QCOMPARE(Browser()->source().fileName(), QStringLiteral("Trans-D.html"));
    QCOMPARE(Browser()->source().fragment(), QStringLiteral("Zeiteingabe"));
  }

  // Help asked for in a modal dialog belongs to it: in front, open to input while
  // the dialog stays open, and inside the screen.
  void HilfeAusEinemModalenDialog() {
    Programm::Sprache = 'E';
    QWidget haupt;
    haupt.show();
    QDialog dialog(&haupt);
    QWidget* besitzer = nullptr;
    QRect rahmen;
    int angekommen = -1;
    bool geschlossen = false;
    // Queued before exec(), which blocks until the dialog closes. The results go out through
    // locals and are compared afterwards: a failing QCOMPARE in the lambda would leave only the
    // lambda, skip accept() and keep exec() waiting.
    QTimer::singleShot(0, &dialog, [&] {
      ZeigeHilfe(QStringLiteral("Kampfrichter"));
      QPointer<QWidget> hilfe = Browser()->window();  // Escape may delete it
      besitzer = hilfe->parentWidget();
      rahmen = hilfe->frameGeometry();
      Tastenzaehler zaehler(hilfe);
      // through the window system, which drops input to windows a modal dialog blocks
      QTest::keyClick(hilfe->windowHandle(), Qt::Key_Down);
      angekommen = zaehler.tasten;
      QTest::keyClick(hilfe->windowHandle(), Qt::Key_Escape);
      // A null QPointer means that the window was deleted, which counts as closed too.
      geschlossen = !hilfe || !hilfe->isVisible();
      dialog.accept();
    });
    dialog.exec();
    QCOMPARE(besitzer, &dialog);
    QVERIFY(angekommen > 0);
    QVERIFY(geschlossen);  // by Escape, where no window manager offers a close box
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(frei.contains(rahmen), qPrintable(QStringLiteral("%1x%2").arg(rahmen.width()).arg(rahmen.height())));
  }
};

QEL_OBERFLAECHENTEST_MAIN(TestHilfe)
#include "test_hilfe.moc"
