#!/usr/bin/python3
"""A loopback FTP server for tests: serves ROOT to one user and to anonymous logins, on a free
port written to PORTFILE; every USER and PASS it receives is appended to PORTFILE.logins.

usage: ftp_server.py ROOT USER PASSWORD PORTFILE [normal|cut|slow]
  cut   sends only the first half of every .vad file (a transfer cut short)
  slow  sends at 2 KiB a second
"""
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer

root, user, password, portfile = sys.argv[1:5]
mode = sys.argv[5] if len(sys.argv) > 5 else "normal"

authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elr")
authorizer.add_anonymous(root, perm="elr")


class LoggingHandler(FTPHandler):
    def _log_login(self, line):
        with open(portfile + ".logins", "a") as f:
            f.write(line + "\n")

    def ftp_USER(self, line):
        self._log_login("USER " + line)
        return super().ftp_USER(line)

    def ftp_PASS(self, line):
        self._log_login("PASS " + line)
        return super().ftp_PASS(line)


class CutHandler(LoggingHandler):
    def ftp_RETR(self, file):
        if not file.endswith(".vad"):
            return super().ftp_RETR(file)
        with open(file, "rb") as f:
            data = f.read()
        self.push_dtp_data(data[: len(data) // 2], isproducer=False, file=file, cmd="RETR")


handler = CutHandler if mode == "cut" else LoggingHandler
handler.authorizer = authorizer
if mode == "slow":
    ThrottledDTPHandler.write_limit = 2048
    handler.dtp_handler = ThrottledDTPHandler

server = FTPServer(("127.0.0.1", 0), handler)
with open(portfile + ".tmp", "w") as f:
    f.write(str(server.socket.getsockname()[1]))
import os

os.replace(portfile + ".tmp", portfile)
server.serve_forever()
