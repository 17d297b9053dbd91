#pragma once
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

// Throwaway installation settings: for the life of the test program, and for the
// programs it starts, the settings live in a fresh folder, so that no test reads or
// changes the user's real ones.
class Testumgebung {
 public:
  Testumgebung() { qputenv("XDG_CONFIG_HOME", m_Einstellungen.path().toLocal8Bit()); }
  QString Einstellungsordner() const { return m_Einstellungen.path(); }

 private:
  QTemporaryDir m_Einstellungen;
};

// main() of a test that needs no window.
#define QEL_KERNTEST_MAIN(Klasse)                \
  int main(int argc, char** argv) {              \
    Testumgebung umgebung;                       \
    QCoreApplication anwendung(argc, argv);      \
    Klasse test;                                 \
    QTEST_SET_MAIN_SOURCE_PATH                   \
    return QTest::qExec(&test, argc, argv);      \
  }
