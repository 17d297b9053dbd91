#pragma once
#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Throwaway installation settings: for the life of the test program, and for the
// programs it starts, the settings live in a fresh folder, so that no test reads or
// changes the user's real ones. The splash screen does not wait.
class Testumgebung {
 public:
  Testumgebung() {
    qputenv("XDG_CONFIG_HOME", m_Einstellungen.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_Einstellungen.filePath(QStringLiteral("daten")).toLocal8Bit());  // the best times
    qputenv("QEL_SPLASH_MS", "0");
    const QString datei = QSettings(QStringLiteral("QEL-Transfer"), QStringLiteral("QEL-Transfer")).fileName();
    if (!datei.startsWith(m_Einstellungen.path() + QLatin1Char('/')))
      qFatal("the test would use the real settings %s", qPrintable(datei));
  }
  QString Einstellungsordner() const { return m_Einstellungen.path(); }

 private:
  QTemporaryDir m_Einstellungen;
};

// main() of a test that needs no window.
#define QEL_KERNTEST_MAIN(Klasse)           \
  int main(int argc, char** argv) {         \
    Testumgebung umgebung;                  \
    QCoreApplication anwendung(argc, argv); \
    Klasse test;                            \
    QTEST_SET_MAIN_SOURCE_PATH              \
    return QTest::qExec(&test, argc, argv); \
  }
