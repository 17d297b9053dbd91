#pragma once
#include <QByteArray>

// Lenex results of Thiele, Lina (DSV-ID 436195) of Dresdner SC 1898 (3332), swum in a
// 50 m pool on 2 May 2026: 50 m butterfly in 0:37,05, 200 m backstroke disqualified.
inline QByteArray LinasLenexErgebnisse() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LENEX version=\"3.0\"><MEETS>"
         "<MEET name=\"Pokal\" city=\"Bonn\" nation=\"GER\" course=\"LCM\"><SESSIONS>"
         "<SESSION number=\"1\" date=\"2026-05-02\"><EVENTS>"
         "<EVENT eventid=\"1\" number=\"1\"><SWIMSTYLE distance=\"50\" relaycount=\"1\" stroke=\"FLY\" /></EVENT>"
         "<EVENT eventid=\"2\" number=\"2\"><SWIMSTYLE distance=\"200\" relaycount=\"1\" stroke=\"BACK\" /></EVENT>"
         "</EVENTS></SESSION></SESSIONS><CLUBS><CLUB name=\"Dresdner SC 1898\" code=\"3332\"><ATHLETES>"
         "<ATHLETE athleteid=\"1\" lastname=\"Thiele\" firstname=\"Lina\" gender=\"F\" birthdate=\"2016-01-01\" "
         "license=\"436195\"><RESULTS><RESULT resultid=\"1\" eventid=\"1\" swimtime=\"00:00:37.05\" />"
         "<RESULT resultid=\"2\" eventid=\"2\" swimtime=\"00:03:01.00\" status=\"DSQ\" /></RESULTS></ATHLETE>"
         "</ATHLETES></CLUB></CLUBS></MEET></MEETS></LENEX>\n";
}
