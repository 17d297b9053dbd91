/*
 * Builds expected bytes, reads and writes files, and runs external programs for the tests. Both
 * archive readers go through Starte and pass on only standard output, so a failed unzip shows up
 * as empty or partial output, not as an error. The sample paths share one root, taken from the
 * environment on each call.
 */
#include "Testhilfen.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

QByteArray Goldbytes(int groesse, std::initializer_list<std::pair<int, const char*>> teile) {
  QByteArray b(groesse, '\0');
  for (const auto& [offset, hex] : teile) {
    const QByteArray stueck = QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
    // Replaces as many bytes as the piece has, so the record keeps its size while pieces fit: {2,
    // "04 4B"} in 6 bytes gives 00 00 04 4B 00 00.
    b.replace(offset, stueck.size(), stueck);
  }
  return b;
}

QByteArray LeseBytes(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void SchreibeBytes(const QString& pfad, const QByteArray& bytes) {
  QFile f(pfad);
  QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(pfad));
  QCOMPARE(f.write(bytes), bytes.size());
}

QStringList Ordnerinhalt(const QString& ordner) {
  return QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

int Starte(const QString& programm, const QStringList& argumente, QByteArray* aus, QByteArray* fehler) {
  QProcess p;
  p.start(programm, argumente);
  // Also false when the program could not start; `aus` and `fehler` then stay untouched.
  if (!p.waitForFinished(20000)) return -1;
  if (aus) *aus = p.readAllStandardOutput();
  if (fehler) *fehler = p.readAllStandardError();
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QByteArray Entpackt(const QString& archiv, const QString& eintrag) {
  QByteArray aus;
  Starte(QStringLiteral("unzip"), {QStringLiteral("-p"), archiv, eintrag}, &aus);
  return aus;
}

QStringList ArchivEintraege(const QString& archiv) {
  QByteArray aus;
  Starte(QStringLiteral("unzip"), {QStringLiteral("-v"), archiv}, &aus);
  // Length Method Size Cmpr Date Time CRC-32 Name
  static const QRegularExpression zeile(
      QStringLiteral(R"(^\s*\d+\s+(\S+)\s+\d+\s+\S+\s+\S+\s+\S+\s+[0-9a-f]{8}\s+(.+)$)"));
  QStringList eintraege;
  for (const QString& z : QString::fromLocal8Bit(aus).split(QLatin1Char('\n'))) {
    const auto m = zeile.match(z);
    // Headings and the totals line lack the eight-digit CRC and drop out; "100 Defl:N 60 40%
    // 05-12-2024 10:00 1a2b3c4d a.txt" becomes "Defl:N a.txt".
    if (m.hasMatch()) eintraege << m.captured(1) + QLatin1Char(' ') + m.captured(2).trimmed();
  }
  return eintraege;
}

namespace {

QString Geteilt() {
  // QEL_GETEILT names that folder where it is elsewhere (for a work tree of git, say)
  return qEnvironmentVariableIsSet("QEL_GETEILT") ? qEnvironmentVariable("QEL_GETEILT")
                                                  : qEnvironmentVariable("QEL_QUELLE") + "/../shared";
}

}  // namespace

// With an empty `teil`, cleanPath drops the trailing slash and leaves the folder itself, which the
// skip macros check.
QString DsvProbe(const QString& teil) { return QDir::cleanPath(Geteilt() + QStringLiteral("/dsv-samples/") + teil); }

QString LenexProbe(const QString& teil) {
  return QDir::cleanPath(Geteilt() + QStringLiteral("/lenex-samples/") + teil);
}
