#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "kern/data/Dateipfade.h"
#include "kern/output/Listenangaben.h"
#include "kern/output/Wettkampfmodell.h"

// What the document writers and the printouts of one creation run are made from,
// as BereiteLaufVor (Laufvorbereitung.h) prepares it: the competition as read, with
// the names and counters of the run. No writer opens a file of the folder.

struct Meldegelder {
  int AnzahlEinzelstarts = 0;
  int AnzahlStaffelstarts = 0;
  double MeldegeldEinzel = 0.0;
  double MeldegeldStaffel = 0.0;
  double MeldegeldGesamt = 0.0;  // flat fee + both sums
};

struct Exportdaten {
  std::shared_ptr<const Wettkampfmodell> Modell;  // the competition; never empty once prepared
  const Wettkampfmodell& Wettkampf() const { return *Modell; }
  QString Exportordner;  // Programmordner + "/Export": the PDF printouts, the archive
  QString Exportname;    // base name of the .DSV and .Zip files
  QString Vereinsteil;   // the club part of the names
  Meldegelder Gelder;
  int AnzahlKampfrichter = 0;  // officials in the entry file
  int AnzahlMeldebloecke = 0;  // swimmers and teams in the entry file
  int AnzahlBeinzeilen = 0;    // relay legs under their teams in the entry list
  int AnzahlListen = 0;        // pages of the entry list (Seitenzahl)
  int Listen = 0;              // the federation's lists the run makes (Listen bits)
  QStringList Listendateien;   // their file names in Exportordner, one for each of Listenformate(Listen) in its order
  QString Lenexdatei;          // the Lenex file's name in Exportordner when Listen has Lenex, else empty
  Listengrundlage Grundlage;   // what a club entry list is made of; read only when one is made
  QStringList Bemerkungen;     // the remarks memo's lines, at most 7
  QStringList Versicherungen;  // the texts of Versicherung0 .. Versicherung6 in the chosen language
  char Sprache = 'D';

  // The files the entry form names: the lists and the Lenex file; the .DSV when there is none.
  QStringList Gemeldet() const {
    QStringList namen = Listendateien;
    if (!Lenexdatei.isEmpty()) namen << Lenexdatei;
    return namen.isEmpty() ? QStringList{Exportname + QStringLiteral(".DSV")} : namen;
  }
};
