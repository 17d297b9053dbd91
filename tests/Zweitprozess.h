#pragma once
// The desktop program started as a second, real process on a competition folder,
// with throwaway settings; it holds the folder until it is killed.
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include "data/Ordnersperre.h"

class Zweitprozess {
 public:
  // Starts it and waits until it holds the folder; false when it did not come up.
  bool Starte(const QString& ordner) {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.insert(QStringLiteral("QEL_SPLASH_MS"), QStringLiteral("0"));
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), m_Einstellungen.path());
    m_Prozess.setProcessEnvironment(umgebung);
    m_Prozess.start(qEnvironmentVariable("QEL_BIN") + QStringLiteral("/qel-transfer"), {ordner});
    if (!m_Prozess.waitForStarted(10000)) return false;
    QElapsedTimer uhr;
    uhr.start();
    while (!QFileInfo::exists(Ordnersperre::Sperrdatei(ordner)) && uhr.elapsed() < 15000) QTest::qWait(20);
    return QFileInfo::exists(Ordnersperre::Sperrdatei(ordner));
  }
  // Kills it the hard way, so that its lock stays behind as a stale one.
  void Toete() {
    m_Prozess.kill();
    m_Prozess.waitForFinished(10000);
  }
  ~Zweitprozess() {
    if (m_Prozess.state() != QProcess::NotRunning) Toete();
  }

 private:
  QTemporaryDir m_Einstellungen;
  QProcess m_Prozess;
};
