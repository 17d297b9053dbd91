#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs a program; returns its exit code, its standard output and error in `aus` and `fehler`.
int Starte(const QString& programm, const QStringList& argumente, QByteArray* aus = nullptr,
           QByteArray* fehler = nullptr);

// The entry names in `ordner`, sorted.
QStringList Inhalt(const QString& ordner);

// The bytes of one archive entry, read with the real unzip.
QByteArray Entpackt(const QString& archiv, const QString& eintrag);

// The entries of an archive as unzip -v lists them: "method name" each.
QStringList ArchivEintraege(const QString& archiv);

QByteArray Bytes(const QString& pfad);
