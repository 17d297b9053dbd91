#pragma once
// The tests' helpers for files, folders and the programs they start.
#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTest>
#include <initializer_list>
#include <utility>

// Expected bytes written by hand: a record of `groesse` zero bytes with the
// given hex pieces ("04 4B F6 6C 6E") placed at their offsets.
QByteArray Goldbytes(int groesse, std::initializer_list<std::pair<int, const char*>> teile);

// The file's bytes; empty when it cannot be read.
QByteArray LeseBytes(const QString& pfad);
// Replaces the file with `bytes`; a failure fails the running test.
void SchreibeBytes(const QString& pfad, const QByteArray& bytes);

// The entry names in `ordner`, sorted.
QStringList Ordnerinhalt(const QString& ordner);

// Runs a program; returns its exit code (-1 when it did not end within 20 s or
// crashed), its standard output and error in `aus` and `fehler`.
int Starte(const QString& programm, const QStringList& argumente, QByteArray* aus = nullptr,
           QByteArray* fehler = nullptr);

// The bytes of one archive entry, read with the real unzip.
QByteArray Entpackt(const QString& archiv, const QString& eintrag);
// The entries of an archive as unzip -v lists them: "method name" each.
QStringList ArchivEintraege(const QString& archiv);

// A sample file of other projects where it is given, in ../shared/dsv-samples beside
// the project's root or in dsv-samples of the folder $QEL_GETEILT (`teil` such as
// "wkdl/nk-broken.dsv7"); the repository holds none.
QString DsvProbe(const QString& teil);
// The same of the Lenex samples, in lenex-samples beside dsv-samples ("synth-results.lef").
QString LenexProbe(const QString& teil);
// Skips the running test with a note where those samples are not given.
#define QEL_BRAUCHT_LENEX_PROBEN()                                                            \
  do {                                                                                        \
    if (!QFileInfo(LenexProbe(QString())).isDir())                                            \
      QSKIP(qPrintable(QStringLiteral("no Lenex samples in %1").arg(LenexProbe(QString())))); \
  } while (false)
// Skips the running test with a note where those samples are not given.
#define QEL_BRAUCHT_DSV_PROBEN()                                                                            \
  do {                                                                                                      \
    if (!QFileInfo(DsvProbe(QString())).isDir())                                                            \
      QSKIP(qPrintable(QStringLiteral("no DSV samples of other projects in %1").arg(DsvProbe(QString())))); \
  } while (false)

// Shows the differing bytes when two byte strings are not equal.
#define QCOMPARE_BYTES(ist, soll) QCOMPARE((ist).toHex(' '), (soll).toHex(' '))
