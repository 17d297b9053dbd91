#pragma once
#include <QApplication>
#include <QObject>
#include <QTest>

#include "common/HilfeNaht.h"
#include "common/Hinweis.h"
#include "common/HinweisNaht.h"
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

// main() of a window test: throwaway installation settings, the syntax message wired
// as in the program.
#define QEL_OBERFLAECHENTEST_MAIN(Klasse)        \
  int main(int argc, char** argv) {              \
    Testumgebung umgebung;                       \
    QApplication anwendung(argc, argv);          \
    VerbindeSyntaxmeldung();                     \
    Klasse test;                                 \
    QTEST_SET_MAIN_SOURCE_PATH                   \
    return QTest::qExec(&test, argc, argv);      \
  }
