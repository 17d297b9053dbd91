/*
 * Builds the choice list of federations in one of three languages and converts between a list
 * position, the code stored for it and a printable text. Positions 0 to 18 come from one table
 * whose order is the same in every language, so their codes follow from the position alone. Behind
 * the separator the nations stand in a different order in each language, so a nation's code is
 * read back from the text of its entry. CodeVonPosition therefore needs the very list in which the
 * position was chosen. VerbandText goes from a code to a position and takes the text from the
 * German list.
 */
#include "kern/club/Verbaende.h"

#include "kern/common/Verbandscode.h"

namespace Verbaende {
namespace {

// Positions 0..18 in list order with their codes; the same in every language.
struct Landesverband {
  const char* text;
  int nummer;  // the "#" code's two digits
};
// The row is the list position, and PositionVonCode and CodeVonPosition index this table from 0 to
// Auswahlposition. The numbers do not follow the rows: Nordrhein-Westfalen stands at position 9
// with number 16, and Rheinland at position 10 with number 9. An added row would shift the
// separator and the nations, so the position constants in the header would have to move along.
constexpr Landesverband kLandesverbaende[] = {
    {"DSV - Baden", 0},
    {"DSV - Bayern", 1},
    {"DSV - Berlin", 2},
    {"DSV - Brandenburg", 3},
    {"DSV - Bremen", 4},
    {"DSV - Hamburg", 5},
    {"DSV - Hessen", 6},
    {"DSV - Mecklenburg/Vorpommern", 7},
    {"DSV - Niedersachsen", 8},
    {"DSV - Nordrhein-Westfalen", 16},
    {"DSV - Rheinland", 9},
    {"DSV - Saarland", 10},
    {"DSV - Sachsen", 11},
    {"DSV - Sachsen-Anhalt", 12},
    {"DSV - Schleswig-Holstein", 13},
    {"DSV - Südwest", 14},
    {"DSV - Thüringen", 15},
    {"DSV - Württemberg", 17},
    {"Auswahlmannschaft DSV, LGrp. etc.", 98},
};

// A name in one language, held as UTF-8, with a three-letter code that is the same in each
// language.
struct Nation {
  const char* name;
  const char* code;
};

// Each of the three nation tables has 49 rows, which fill positions 20 to 68. A nation's position
// depends on the language: Austria is at 51 in this list and at 23 in the English and the French
// one.
constexpr Nation kNationenD[] = {
    {"Albanien", "ALB"},        {"Andorra", "AND"},       {"Armenien", "ARM"},
    {"Azerbaijan", "AZE"},      {"Belgien", "BEL"},       {"Bosnien-Herzegovina", "BIH"},
    {"Bulgarien", "BUL"},       {"Dänemark", "DEN"},      {"Estland", "EST"},
    {"Färoer", "FAR"},          {"Finnland", "FIN"},      {"Frankreich", "FRA"},
    {"Georgien", "GEO"},        {"Gibraltar", "GIB"},     {"Griechenland", "GRE"},
    {"Groß-Britannien", "GBR"}, {"Irland", "IRL"},        {"Island", "ISL"},
    {"Israel", "ISR"},          {"Italien", "ITA"},       {"Kroatien", "CRO"},
    {"Lettland", "LAT"},        {"Liechtenstein", "LIE"}, {"Litauen", "LTU"},
    {"Luxemburg", "LUX"},       {"Macedonien", "MKD"},    {"Malta", "MLT"},
    {"Moldavien", "MDA"},       {"Monaco", "MON"},        {"Niederlande", "NED"},
    {"Norwegen", "NOR"},        {"Österreich", "AUT"},    {"Polen", "POL"},
    {"Portugal", "POR"},        {"Rumänien", "ROM"},      {"Russland", "RUS"},
    {"San Marino", "SMR"},      {"Schweden", "SWE"},      {"Schweiz", "SUI"},
    {"Slovenien", "SLO"},       {"Slowakei", "SVK"},      {"Spanien", "ESP"},
    {"Tschechien", "CZE"},      {"Türkei", "TUR"},        {"Ukraine", "UKR"},
    {"Ungarn", "HUN"},          {"Weißrussland", "BLR"},  {"Yugoslavien", "YUG"},
    {"Zypern", "CYP"},
};

constexpr Nation kNationenE[] = {
    {"Albania", "ALB"},    {"Andorra", "AND"},     {"Armenia", "ARM"},       {"Austria", "AUT"},
    {"Azerbaijan", "AZE"}, {"Belgium", "BEL"},     {"Belarus", "BLR"},       {"Bosnia-Herzegovina", "BIH"},
    {"Bulgaria", "BUL"},   {"Croatia", "CRO"},     {"Cyprus", "CYP"},        {"Czech Republic", "CZE"},
    {"Denmark", "DEN"},    {"Estonia", "EST"},     {"Faroes", "FAR"},        {"Finland", "FIN"},
    {"France", "FRA"},     {"Georgia", "GEO"},     {"Great Britain", "GBR"}, {"Gibraltar", "GIB"},
    {"Greece", "GRE"},     {"Hungary", "HUN"},     {"Ireland", "IRL"},       {"Iceland", "ISL"},
    {"Israel", "ISR"},     {"Italy", "ITA"},       {"Latvia", "LAT"},        {"Liechtenstein", "LIE"},
    {"Lithuania", "LTU"},  {"Luxembourg", "LUX"},  {"Macedonia", "MKD"},     {"Malta", "MLT"},
    {"Moldova", "MDA"},    {"Monaco", "MON"},      {"Netherlands", "NED"},   {"Norway", "NOR"},
    {"Poland", "POL"},     {"Portugal", "POR"},    {"Romania", "ROM"},       {"Russia", "RUS"},
    {"San Marino", "SMR"}, {"Slovakia", "SVK"},    {"Slovenia", "SLO"},      {"Spain", "ESP"},
    {"Sweden", "SWE"},     {"Switzerland", "SUI"}, {"Turkey", "TUR"},        {"Ukraine", "UKR"},
    {"Yugoslavia", "YUG"},
};

constexpr Nation kNationenF[] = {
    {"Albanie", "ALB"},       {"Andorre", "AND"},  {"Armenie", "ARM"},     {"Autriche", "AUT"},
    {"Azerbaidjan", "AZE"},   {"Belgique", "BEL"}, {"Bielorussie", "BLR"}, {"Bosnie-Herzegovie", "BIH"},
    {"Bulgarie", "BUL"},      {"Chypre", "CYP"},   {"Croatie", "CRO"},     {"Danemark", "DEN"},
    {"Espagne", "ESP"},       {"Estonie", "EST"},  {"Faroe", "FAR"},       {"Finlande", "FIN"},
    {"France", "FRA"},        {"Georgie", "GEO"},  {"Gibraltar", "GIB"},   {"Grande-Bretagne", "GBR"},
    {"Grece", "GRE"},         {"Hollande", "NED"}, {"Hongrie", "HUN"},     {"Irlande", "IRL"},
    {"Islande", "ISL"},       {"Israel", "ISR"},   {"Italie", "ITA"},      {"Lettonie", "LAT"},
    {"Liechtenstein", "LIE"}, {"Lituanie", "LTU"}, {"Luxembourg", "LUX"},  {"Macedonie", "MKD"},
    {"Malte", "MLT"},         {"Moldavie", "MDA"}, {"Monaco", "MON"},      {"Norvege", "NOR"},
    {"Pologne", "POL"},       {"Portugal", "POR"}, {"Roumanie", "ROM"},    {"Russie", "RUS"},
    {"San Marin", "SMR"},     {"Slovenie", "SLO"}, {"Slovaquie", "SVK"},   {"Suede", "SWE"},
    {"Suisse", "SUI"},        {"Tcheque", "CZE"},  {"Turquie", "TUR"},     {"Ukraine", "UKR"},
    {"Yougoslavie", "YUG"},
};

// The length comes from the array's type, so no separate count has to be kept in step with a
// table. An entry reads like "Belgien   ( BEL )"; CodeVonPosition relies on the "( " directly
// before the code.
template <size_t N>
QStringList NationenEintraege(const Nation (&nationen)[N]) {
  QStringList liste;
  for (const Nation& n : nationen) {
    const QString code = QLatin1String(n.code);
    // Latvia has one blank fewer in every language.
    const QString abstand = code == QStringLiteral("LAT") ? QStringLiteral("  ") : QStringLiteral("   ");
    liste.append(QString::fromUtf8(n.name) + abstand + QStringLiteral("( ") + code + QStringLiteral(" )"));
  }
  return liste;
}

}  // namespace

QStringList Liste(char sprache) {
  QStringList liste;
  for (const Landesverband& v : kLandesverbaende) liste.append(QString::fromUtf8(v.text));
  // Nineteen entries precede it, so the separator lands at index 19, which is Trennposition.
  liste.append(QLatin1String(Trennlinie));
  // Any letter other than E and F gives the German names.
  switch (sprache) {
    case 'E': liste += NationenEintraege(kNationenE); break;
    case 'F': liste += NationenEintraege(kNationenF); break;
    default: liste += NationenEintraege(kNationenD); break;
  }
  return liste;
}

// The blanks and the bracket must match the prefixes in IstAnhangEintrag and the "( " that
// CodeVonPosition looks for, so that a three-letter code can be read back from the item.
QString AnhangEintrag(char sprache, const QString& code) {
  const char* wort = sprache == 'E' ? "other" : sprache == 'F' ? "autre" : "andere";
  return QLatin1String(wort) + QStringLiteral("   ( ") + code + QStringLiteral(" )");
}

// Tests the words of all three languages, because the caller does not say in which one the item
// was made. The bracket and the blanks belong to the test, so no entry built by Liste matches.
bool IstAnhangEintrag(const QString& eintrag) {
  return eintrag.startsWith(QStringLiteral("andere   ( ")) || eintrag.startsWith(QStringLiteral("other   ( ")) ||
         eintrag.startsWith(QStringLiteral("autre   ( "));
}

// Searches by number because the rows are not in number order: 16 gives position 9, and 9 gives
// position 10. The result is also -1 when Verbandscode finds no table number in the code.
int PositionVonCode(const QString& code) {
  const std::optional<int> n = Verbandscode(code).Tabellennummer();
  if (!n) return -1;
  for (int i = 0; i <= Auswahlposition; ++i)
    if (kLandesverbaende[i].nummer == *n) return i;
  return -1;
}

QString CodeVonPosition(const QStringList& liste, int position) {
  if (position >= 0 && position <= Auswahlposition)
    return Verbandscode::Landesverband(kLandesverbaende[position].nummer).Text();
  // Negative positions and the separator end here. The upper limit is the list's own size, not 68,
  // so an item appended at position 69 still gives its code.
  if (position <= Trennposition || position >= liste.size()) return {};
  const QString& eintrag = liste.at(position);
  // Skips the two characters of "( " and takes the next three, so "Belgien   ( BEL )" gives "BEL".
  // Searching for the bracket makes the number of blanks before it irrelevant.
  const qsizetype klammer = eintrag.indexOf(QStringLiteral("( "));
  return klammer < 0 ? QString() : eintrag.mid(klammer + 2, 3);
}

}  // namespace Verbaende

QString VerbandText(const QString& code) {
  const Verbandscode verband(code);
  if (!verband.IstLandesverband()) return QStringLiteral("FINA-Code:  \"") + code + QLatin1Char('"');
  const int position = Verbaende::PositionVonCode(code);
  // A regional code without a row in the table still gets a text: what follows its first
  // character, in brackets.
  if (position < 0) return QStringLiteral("DSV [") + code.mid(1) + QLatin1Char(']');
  // The position is 0 to 18 here, so the access stays within the list, and the choice of 'D' does
  // not affect the text.
  const QString text = Verbaende::Liste('D').at(position);
  // The selection team prints a fixed 99, although its number in the table is 98.
  if (position == Verbaende::Auswahlposition) return text + QStringLiteral(" [99]");
  // Pads to two digits: an Lsv() of 5 is printed as "[05]".
  return text + QStringLiteral(" [%1]").arg(verband.Lsv(), 2, 10, QLatin1Char('0'));
}
