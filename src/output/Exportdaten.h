#pragma once
#include <QString>
#include <QStringList>

#include "data/Dateipfade.h"

// What the transfer dialog (or the command-line companion) hands the document
// writers for one creation run. The writers read the data files at `Pfade` and
// advance the counters here.

struct Meldegelder {
  int AnzahlEinzelstarts = 0;
  int AnzahlStaffelstarts = 0;
  double MeldegeldEinzel = 0.0;
  double MeldegeldStaffel = 0.0;
  double MeldegeldGesamt = 0.0;  // flat fee + both sums
};

struct Exportdaten {
  Dateipfade Pfade;      // the competition folder's files
  QString Exportordner;  // Programmordner + "/Export", exists before the writers run
  QString Exportname;    // base name of the .DSV and .Zip files
  QString Vereinsteil;   // the club part of the names
  Meldegelder Gelder;
  int AnzahlKampfrichter = 0;  // advanced by the entry file writer
  int AnzahlMeldebloecke = 0;  // advanced by the entry file writer
  int AnzahlListen = 0;        // set by the RTF entry list writer
  QStringList Listendateien;   // the federation's lists made, file names in Exportordner, format 5 first
  QStringList Bemerkungen;     // the remarks memo's lines, at most 7
  QStringList Versicherungen;  // the texts of Versicherung0 .. Versicherung6 in the chosen language
  char Sprache = 'D';
};
