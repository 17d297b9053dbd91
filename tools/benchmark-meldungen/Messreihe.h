#pragma once
#include <sys/resource.h>

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QTextStream>
#include <algorithm>

// The times of one measured step, in milliseconds, and its line in the report.
struct Messreihe {
  QList<double> ms;

  void Nimm(const QElapsedTimer& uhr) { ms << uhr.nsecsElapsed() / 1e6; }
  double Median() const {
    QList<double> s = ms;
    std::sort(s.begin(), s.end());
    return s.isEmpty() ? 0 : s.size() % 2 ? s[s.size() / 2] : (s[s.size() / 2 - 1] + s[s.size() / 2]) / 2;
  }
  double Groesste() const { return ms.isEmpty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
  void Berichte(QTextStream& aus, const char* was) const {
    aus << QStringLiteral("%1 median %2 ms, slowest %3 ms (%4 rounds)\n")
               .arg(QString::fromLatin1(was), -44)
               .arg(Median(), 0, 'f', 2)
               .arg(Groesste(), 0, 'f', 2)
               .arg(ms.size());
  }
};

// The process's peak memory so far, in KiB.
inline long Spitzenspeicher() {
  rusage nutzung{};
  getrusage(RUSAGE_SELF, &nutzung);
  return nutzung.ru_maxrss;
}
