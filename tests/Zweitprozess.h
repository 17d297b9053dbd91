#pragma once
// The desktop program started as a second, real process on a competition folder;
// it holds the folder until it is killed. It inherits the test environment:
// offscreen, throwaway settings, no splash wait.
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include "kern/data/Ordnersperre.h"

class Zweitprozess {
 public:
  // Starts it and waits until it holds the folder; false when it did not come up.
  bool Starte(const QString& ordner) {
    m_Prozess.start(qEnvironmentVariable("QEL_BIN") + QStringLiteral("/qel-transfer"), {ordner});
    if (!m_Prozess.waitForStarted(10000)) return false;
    QElapsedTimer uhr;
    uhr.start();
    while (!QFileInfo::exists(Ordnersperre::Sperrdatei(ordner)) && uhr.elapsed() < 15000) QTest::qWait(20);
    return QFileInfo::exists(Ordnersperre::Sperrdatei(ordner));
  }
  qint64 Pid() const { return m_Prozess.processId(); }
  // Kills it the hard way, so that its lock stays behind as a stale one.
  void Toete() {
    m_Prozess.kill();
    m_Prozess.waitForFinished(10000);
  }
  ~Zweitprozess() {
    if (m_Prozess.state() != QProcess::NotRunning) Toete();
  }

 private:
  QProcess m_Prozess;
};
