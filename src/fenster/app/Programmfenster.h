#pragma once
#include <QString>

#include "fenster/app/TAboutBoxTrans.h"
#include "fenster/app/THauptbildschirm.h"
#include "fenster/app/TTitelbildschirm.h"
#include "fenster/club/TmeldenderVerein.h"
#include "fenster/common/THinweisTrans.h"
#include "fenster/export/TTransferDialog.h"
#include "fenster/shipping/TVersandadresse.h"

// The program's long-lived windows, made in the order of start-up and wired to one
// another: the main screen knows them all, the transfer dialog hands its archive to
// the shipping dialog, the shipping dialog opens the settings. The nation-code, entry
// and officials dialogs are made anew for each use.
class Programmfenster {
 public:
  // `ordner`: the candidate program folder, as THauptbildschirm takes it.
  explicit Programmfenster(const QString& ordner);
  Programmfenster(const Programmfenster&) = delete;
  Programmfenster& operator=(const Programmfenster&) = delete;

  THauptbildschirm Haupt;
  THinweisTrans Hinweis{&Haupt};
  TAboutBoxTrans About{&Haupt};
  TTransferDialog Transfer{Haupt.Wettkampf(), &Haupt};
  TmeldenderVerein Verein{Haupt.Wettkampf(), &Haupt};
  TTitelbildschirm Titel;
  TVersandadresse Versand{Haupt.Wettkampf(), &Haupt};
};
