"""A local SMTP server for the shipping tests, on aiosmtpd.

  smtpserver.py OUTDIR [--security none|starttls|tls] [--cert C --key K]
                [--login USER:PASS] [--refuse-rcpt TEXT] [--silent] [--drop-in-data]

Binds a free port of 127.0.0.1 and prints "PORT n" once it accepts connections.
Each accepted message is saved in OUTDIR as NNN.eml with NNN.json beside it
(envelope, login used, decoded headers, body text, attachments saved as
NNN-FILENAME). --silent accepts connections and never says a word.
--drop-in-data takes any login and the envelope, answers DATA with 354, and
closes the connection after the first bytes of the message.
"""
import argparse
import json
import logging
import os
import signal
import socket
import ssl
import sys
import threading
import warnings
from email import policy
from email.header import decode_header, make_header
from email.parser import BytesParser

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


def freier_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


class Ablage:
    def __init__(self, ordner, abweisen):
        self.ordner = ordner
        self.abweisen = abweisen
        self.zahl = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if self.abweisen and self.abweisen in address:
            return "550 5.1.1 mailbox unavailable"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.zahl += 1
        stamm = os.path.join(self.ordner, "%03d" % self.zahl)
        with open(stamm + ".eml", "wb") as f:
            f.write(envelope.original_content)
        nachricht = BytesParser(policy=policy.default).parsebytes(envelope.original_content)
        anlagen = []
        text = None
        for teil in nachricht.walk():
            if teil.is_multipart():
                continue
            name = teil.get_filename()
            if name:
                datei = stamm + "-" + os.path.basename(name)
                with open(datei, "wb") as f:
                    f.write(teil.get_payload(decode=True))
                anlagen.append({"filename": name, "file": datei, "type": teil.get_content_type()})
            elif teil.get_content_type() == "text/plain" and text is None:
                text = teil.get_content()
        login = session.auth_data.login.decode() if isinstance(session.auth_data, LoginPassword) else None
        angaben = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "login": login,
            "tls": server.transport.get_extra_info("ssl_object") is not None,
            "from": str(nachricht["From"]),
            # as RFC 2047 reads it: adjacent encoded words join without their blank
            "from_words": str(make_header(decode_header(
                BytesParser().parsebytes(envelope.original_content)["From"]))),
            "headers": envelope.original_content.split(b"\r\n\r\n")[0].decode("ascii", "replace"),
            "to": str(nachricht["To"]),
            "subject": str(nachricht["Subject"]),
            "date": str(nachricht["Date"]),
            "message_id": str(nachricht["Message-ID"]),
            "mime_version": str(nachricht["MIME-Version"]),
            "body": text,
            "attachments": anlagen,
        }
        with open(stamm + ".json", "w", encoding="utf-8") as f:
            json.dump(angaben, f, ensure_ascii=False, indent=1)
        return "250 Message accepted"


def schweigen(port):
    s = socket.socket()
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind(("127.0.0.1", port))
    s.listen(8)
    print("PORT %d" % port, flush=True)
    offen = []
    while True:
        verbindung, _ = s.accept()
        offen.append(verbindung)  # kept open, never answered


def abbruch_in_daten(port):
    s = socket.socket()
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind(("127.0.0.1", port))
    s.listen(8)
    print("PORT %d" % port, flush=True)
    antworten = {b"EHLO": b"250-localhost\r\n250 AUTH PLAIN\r\n", b"AUTH": b"235 2.7.0 OK\r\n",
                 b"NOOP": b"250 OK\r\n", b"MAIL": b"250 OK\r\n", b"RCPT": b"250 OK\r\n",
                 b"RSET": b"250 OK\r\n", b"QUIT": b"221 Bye\r\n"}
    while True:
        verbindung, _ = s.accept()
        datei = verbindung.makefile("rb")
        verbindung.sendall(b"220 localhost ESMTP\r\n")
        for zeile in datei:
            verb = zeile.split(b" ")[0].strip().upper()
            if verb == b"AUTH" and len(zeile.split()) == 2:
                verbindung.sendall(b"334 \r\n")
                datei.readline()
            if verb == b"DATA":
                verbindung.sendall(b"354 go ahead\r\n")
                datei.read(64)
                break
            verbindung.sendall(antworten.get(verb, b"500 what\r\n"))
        datei.close()
        verbindung.close()


def main():
    warnings.simplefilter("ignore")
    logging.disable(logging.CRITICAL)
    a = argparse.ArgumentParser()
    a.add_argument("outdir")
    a.add_argument("--security", default="none", choices=["none", "starttls", "tls"])
    a.add_argument("--cert")
    a.add_argument("--key")
    a.add_argument("--login")
    a.add_argument("--refuse-rcpt")
    a.add_argument("--silent", action="store_true")
    a.add_argument("--drop-in-data", action="store_true")
    args = a.parse_args()
    port = freier_port()
    if args.silent:
        schweigen(port)
        return
    if args.drop_in_data:
        abbruch_in_daten(port)
        return

    kontext = None
    if args.security != "none":
        kontext = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        kontext.load_cert_chain(args.cert, args.key)

    parameter = {}
    if args.login:
        benutzer, passwort = args.login.split(":", 1)

        def pruefe(server, session, envelope, mechanism, daten):
            ok = isinstance(daten, LoginPassword) and daten.login.decode() == benutzer \
                and daten.password.decode() == passwort
            return AuthResult(success=ok, handled=False, auth_data=daten)

        parameter.update(authenticator=pruefe, auth_required=True,
                         auth_require_tls=args.security == "starttls")
    if args.security == "starttls":
        parameter.update(tls_context=kontext, require_starttls=True)

    ablage = Ablage(args.outdir, args.refuse_rcpt)
    steuerung = Controller(ablage, hostname="127.0.0.1", port=port,
                           ssl_context=kontext if args.security == "tls" else None,
                           server_hostname="localhost", **parameter)
    steuerung.start()
    print("PORT %d" % port, flush=True)
    ende = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: ende.set())
    try:
        ende.wait()
    except KeyboardInterrupt:
        pass
    steuerung.stop()


if __name__ == "__main__":
    main()
