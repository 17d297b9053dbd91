#pragma once
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QObject>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "fenster/common/HilfeNaht.h"
#include "fenster/common/Hinweis.h"
#include "fenster/common/HinweisNaht.h"
#include "Testumgebung.h"

// A message that the test did not answer, or answered with a button it does not
// have, fails the running test with the message's text.
inline void HinweisFehlschlag(const QString& grund) { QTest::qFail(qPrintable(grund), __FILE__, __LINE__); }

// Base of every test that opens windows: for the whole test object no message dialog
// and no help window appears. `m_Hinweise` answers each message strictly from the
// answers the test queued (m_Hinweise.Antworten({ErgebnisJa})), `m_Hilfe` records the topics.
class Oberflaechentest : public QObject {
 protected:
  HinweisNaht m_Hinweise{HinweisFehlschlag};
  HilfeNaht m_Hilfe;
};

// A window's widget by its objectName, as KeePassXC's GUI tests find theirs. A name
// that the window does not have for this type, or has twice, ends the test run with
// the window, the type and the name: every test after it would reach the wrong widget.
template <typename T>
T* Kind(const QObject& fenster, const QString& name) {
  const QList<T*> treffer = fenster.findChildren<T*>(name);
  if (treffer.size() != 1)
    qFatal("%s has %lld widgets of type %s named \"%s\"", fenster.metaObject()->className(),
           static_cast<long long>(treffer.size()), T::staticMetaObject.className(), qPrintable(name));
  return treffer.first();
}
// The widget `name` followed by its number with `stellen` digits: ("ComboWk", 3, 2) is ComboWk03.
template <typename T>
T* Kind(const QObject& fenster, const char* name, int nummer, int stellen = 1) {
  return Kind<T>(fenster, QLatin1String(name) + QStringLiteral("%1").arg(nummer, stellen, 10, QLatin1Char('0')));
}

// Lets the event loop go round until everything posted before has run (a timer
// started now fires only after that), in place of a fixed wait.
#define QEL_EIN_UMLAUF()                              \
  do {                                                \
    QTimer umlauf;                                    \
    umlauf.setSingleShot(true);                       \
    QSignalSpy abgelaufen(&umlauf, &QTimer::timeout); \
    umlauf.start(0);                                  \
    QTRY_COMPARE(abgelaufen.count(), 1);              \
  } while (false)

// The dialog tests' hands on a dialog's lists.
// The items of a drop-down list, in order.
inline QStringList Eintraege(const QComboBox* liste) {
  QStringList e;
  for (int i = 0; i < liste->count(); ++i) e.append(liste->itemText(i));
  return e;
}
// The lines of a list box, in order; with `nurSichtbare` those not hidden.
inline QStringList Eintraege(const QListWidget* liste, bool nurSichtbare = false) {
  QStringList e;
  for (int i = 0; i < liste->count(); ++i)
    if (!nurSichtbare || !liste->item(i)->isHidden()) e.append(liste->item(i)->text());
  return e;
}
// The user picks item `index`, as by mouse or keyboard: the list reports it activated.
inline void WaehleIndex(QComboBox* liste, int index) {
  liste->setCurrentIndex(index);
  emit liste->activated(index);
}
// The user picks the item `text` (by `suche`); fails the test when there is none.
inline void Waehle(QComboBox* liste, const QString& text, Qt::MatchFlags suche = Qt::MatchExactly) {
  const int i = liste->findText(text, suche);
  QVERIFY2(i >= 0, qPrintable(text));
  WaehleIndex(liste, i);
}

// main() of a window test: throwaway installation settings, the syntax message wired
// as in the program.
#define QEL_OBERFLAECHENTEST_MAIN(Klasse)   \
  int main(int argc, char** argv) {         \
    Testumgebung umgebung;                  \
    QApplication anwendung(argc, argv);     \
    VerbindeSyntaxmeldung();                \
    Klasse test;                            \
    QTEST_SET_MAIN_SOURCE_PATH              \
    return QTest::qExec(&test, argc, argv); \
  }
