#pragma once
#include <QString>

// The officials of an earlier competition's Kari.Dat (read only) added to this one:
// name and group, no section (sections belong to each competition). An official
// whose trimmed name is already here is skipped. All or nothing: the complete new
// file replaces the old one in one rename through `neuPfad`.
struct Uebernahmezahlen {
  int Hinzugefuegt = 0;
  int Vorhanden = 0;
};
Uebernahmezahlen UebernimmKampfrichter(const QString& pfad, const QString& neuPfad, const QString& fruehererPfad);
