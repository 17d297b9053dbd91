/*
 * Checks that an exception leaving an event handler reaches the user as a message and that the
 * next event is still handled. Stoerer throws for two event types and counts the others; the test
 * sends three events in turn and then reads the recorded messages. main builds a TAnwendung
 * because sendEvent delivers through the application object.
 */
#include <QtTest>

#include "kern/common/Sprache.h"
#include "fenster/app/TAnwendung.h"
#include "fenster/common/Hinweis.h"
#include "kern/data/DateiFehler.h"
#include "Oberflaechentest.h"

// An object whose handler fails the way a file operation does.
class Stoerer : public QObject {
 public:
  int behandelt = 0;
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User)
      throw DateiFehler(QStringLiteral("/daten/EMeldung.Dat"), DateiFehler::Operation::Lesen,
                        QStringLiteral("Eingabe-/Ausgabefehler"));
    if (e->type() == QEvent::User + 1) throw std::runtime_error("kaputt");
    ++behandelt;
    return QObject::event(e);
  }
};

class TestAnwendung : public Oberflaechentest {
  Q_OBJECT

 private slots:
  void FehlerImHandlerWirdGemeldetUndDasProgrammLaeuftWeiter() {
    // One answer for each of the two events that throw, queued before they are sent.
    m_Hinweise.Antworten({ErgebnisOK, ErgebnisOK});
    Programm::Sprache = 'D';
    Stoerer s;
    QEvent fehler(QEvent::User);
    // The event whose handler threw counts as not handled.
    QVERIFY(!QCoreApplication::sendEvent(&s, &fehler));
    QEvent anderer(QEvent::Type(QEvent::User + 1));
    QCoreApplication::sendEvent(&s, &anderer);
    QEvent weiter(QEvent::Type(QEvent::User + 2));
    QCoreApplication::sendEvent(&s, &weiter);
    // Both throws leave before the counter, so only the third event is counted.
    QCOMPARE(s.behandelt, 1);

    QCOMPARE(m_Hinweise.Verlauf().size(), 2);
    const HinweisNaht::Meldung& m = m_Hinweise.Verlauf().first();
    QCOMPARE(m.art, Hinweisart::Fehler);
    QCOMPARE(m.text, QStringLiteral("Die Datei\n/daten/EMeldung.Dat\nkonnte nicht gelesen werden.\n\n"
                                    "Grund: Eingabe-/Ausgabefehler"));
    QVERIFY(m_Hinweise.Verlauf().at(1).text.endsWith(QStringLiteral("kaputt")));
  }
};

int main(int argc, char** argv) {
  Testumgebung umgebung;
  TAnwendung anwendung(argc, argv);
  TestAnwendung test;
  return QTest::qExec(&test, argc, argv);
}
#include "test_anwendung.moc"
