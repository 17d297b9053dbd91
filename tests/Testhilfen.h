#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>
#include <initializer_list>
#include <utility>

// Expected bytes written by hand: a record of `groesse` zero bytes with the
// given hex pieces ("04 4B F6 6C 6E") placed at their offsets.
inline QByteArray Goldbytes(int groesse, std::initializer_list<std::pair<int, const char*>> teile) {
  QByteArray b(groesse, '\0');
  for (const auto& [offset, hex] : teile) {
    const QByteArray stueck = QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
    b.replace(offset, stueck.size(), stueck);
  }
  return b;
}

inline QByteArray LeseBytes(const QString& pfad) {
  QFile f(pfad);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

inline void SchreibeBytes(const QString& pfad, const QByteArray& bytes) {
  QFile f(pfad);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(f.write(bytes), bytes.size());
}

// Shows the differing bytes when two byte strings are not equal.
#define QCOMPARE_BYTES(ist, soll) QCOMPARE((ist).toHex(' '), (soll).toHex(' '))
