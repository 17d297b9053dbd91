/*
 * Builds the main screen on a folder, hands it the other windows as pointers and sets two
 * callbacks by which one window opens another: the options from the shipping dialog, the shipping
 * dialog from the transfer.
 */
#pragma once
#include "app/TAboutBoxTrans.h"
#include "app/TEinstellungsdialog.h"
#include "app/THauptbildschirm.h"
#include "app/TTitelbildschirm.h"
#include "club/TmeldenderVerein.h"
#include "common/THinweisTrans.h"
#include "export/TTransferDialog.h"
#include "shipping/TVersandadresse.h"

// The main screen with every long-lived window, wired as the program wires them.
struct Programmfenster {
  // Declared first because initialisers below use it; members are built in this order and
  // destroyed in reverse.
  THauptbildschirm haupt;
  THinweisTrans hinweis{&haupt};
  TAboutBoxTrans about{&haupt};
  TTransferDialog transfer{haupt.Wettkampf(), &haupt};
  TmeldenderVerein verein{haupt.Wettkampf(), &haupt};
  TTitelbildschirm titel;
  TVersandadresse versand{haupt.Wettkampf(), &haupt};
  explicit Programmfenster(const QString& ordner) : haupt(ordner) {
    // Both callbacks capture `this`, so the struct has to stay where it was built.
    versand.ZeigeEinstellungen = [this] {
      TEinstellungsdialog einstellungen(&versand);
      einstellungen.Scalieren();
      einstellungen.exec();
    };
    transfer.ZeigeVersand = [this](const Versandauftrag& v) { versand.Zeige(v.Empfaenger, v.Archiv, v.Hinweis); };
    haupt.SetzeFenster({.Hinweis = &hinweis,
                        .About = &about,
                        .Transfer = &transfer,
                        .Verein = &verein,
                        .Titel = &titel,
                        .Versand = &versand});
  }
};
