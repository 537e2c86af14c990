#!/usr/bin/env python3
"""Probes the server from outside the way a hostile or broken workstation would, and measures
what a logged-in user still gets meanwhile:

  1. refused logins: how long one takes for an existing login, an unknown one and one without a
     password (each from fresh loopback addresses, within the five refusals that are not slowed);
  2. 300 slow senders (one byte every 2 s, from 127.0.0.2) and 300 parallel wrong logins (from
     127.0.0.3), while the user (127.0.0.1) sends /ping and a small provider open: their latency.

    bench/starvation_probe.py --server build/server/vandrelux-servidor [--database "postgresql://…"]

It starts the server on a fresh demo database (an SQLite file unless --database names one that
--create-demo may fill) and stops it at the end. Standard library only.
"""
import argparse
import http.client
import json
import os
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

PASSWORD = "sonda-de-carga"


def post(conn, path, body, credential=None):
    headers = {"Content-Type": "application/json"}
    if credential:
        headers["Authorization"] = "Bearer " + credential
    conn.request("POST", path, body=json.dumps(body).encode(), headers=headers)
    r = conn.getresponse()
    return r.status, r.read()


def method(conn, xml, credential=None):
    status, data = post(conn, "/method", {"method": "Executar_Geral_COM", "input": xml}, credential)
    if status != 200:
        return status, ""
    return status, json.loads(data)["result"]


class SourceConnection(http.client.HTTPConnection):
    """An HTTP connection from a chosen loopback address."""

    def __init__(self, port, source, timeout=60):
        super().__init__("127.0.0.1", port, timeout=timeout, source_address=(source, 0))


def element(xml, name):
    start = xml.find("<%s>" % name)
    if start < 0:
        return ""
    start += len(name) + 2
    return xml[start:xml.find("<", start)]


def login_ms(port, source, login, password):
    c = SourceConnection(port, source)
    t0 = time.perf_counter()
    _, reply = method(c, "<verificar_acesso><login>%s</login><senha>%s</senha></verificar_acesso>" % (login, password))
    ms = (time.perf_counter() - t0) * 1000
    c.close()
    assert reply == "", "a wrong password was accepted"
    return ms


def slow_sender(port, stop, opened):
    s = socket.socket()
    try:
        s.bind(("127.0.0.2", 0))
        s.connect(("127.0.0.1", port))
        opened.append(1)
        request = b"POST /method HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: 10\r\n\r\n0123456789"
        for b in request:
            if stop.is_set():
                break
            s.send(bytes([b]))
            stop.wait(2)
    except OSError:
        pass
    finally:
        s.close()


def wrong_logins(port, stop, counts):
    while not stop.is_set():
        try:
            c = SourceConnection(port, "127.0.0.3", timeout=60)
            status, _ = method(c, "<verificar_acesso><login>demo</login><senha>errada</senha></verificar_acesso>")
            counts[status] = counts.get(status, 0) + 1
            c.close()
        except (OSError, http.client.HTTPException):
            counts["erro"] = counts.get("erro", 0) + 1
            time.sleep(0.05)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--server", required=True)
    ap.add_argument("--database")
    ap.add_argument("--seconds", type=int, default=20)
    args = ap.parse_args()

    work = tempfile.mkdtemp()
    database = args.database or os.path.join(work, "sonda.db")
    port_file = os.path.join(work, "porta")
    env = dict(os.environ, VANDRELUX_DEMO_PASSWORD=PASSWORD)
    server = subprocess.Popen([args.server, "--database", database, "--port", "0", "--port-file", port_file, "--create-demo"],
                              env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        for _ in range(1200):
            if os.path.exists(port_file) and open(port_file).read().strip():
                break
            time.sleep(0.05)
        port = int(open(port_file).read())

        # 1. Refused logins, within the five unslowed refusals of each login and address.
        kinds = {"existing (demo)": [], "unknown": [], "without password (ana.souza)": []}
        for i in range(5):
            kinds["existing (demo)"].append(login_ms(port, "127.0.1.%d" % (i + 1), "demo", "errada%d" % i))
            kinds["unknown"].append(login_ms(port, "127.0.2.%d" % (i + 1), "ninguem%d" % i, "errada"))
            kinds["without password (ana.souza)"].append(login_ms(port, "127.0.3.%d" % (i + 1), "ana.souza", "errada%d" % i))
        medians = {k: statistics.median(v) for k, v in kinds.items()}
        print("refused login, median of 5 (ms):")
        for k, v in medians.items():
            print("  %-30s %7.1f" % (k, v))
        print("  spread (max/min - 1): %.0f %%" % ((max(medians.values()) / min(medians.values()) - 1) * 100))

        # 2. The user's requests while slow senders and wrong logins press on the server.
        user = SourceConnection(port, "127.0.0.1")
        _, access = method(user, "<verificar_acesso><login>demo</login><senha>%s</senha></verificar_acesso>" % PASSWORD)
        credential = element(access, "senha_entidade")
        method(user, "<select_menu><empresa>1</empresa><entidade>1</entidade></select_menu>", credential)

        stop = threading.Event()
        opened, counts = [], {}
        pressure = [threading.Thread(target=slow_sender, args=(port, stop, opened)) for _ in range(300)]
        pressure += [threading.Thread(target=wrong_logins, args=(port, stop, counts)) for _ in range(300)]
        for t in pressure:
            t.start()
        time.sleep(3)
        pings, opens = [], []

        def timed(request):
            # A kept-alive connection the server closed while idle is opened again, as libcurl does.
            for attempt in range(2):
                t0 = time.perf_counter()
                try:
                    status = request()
                    return status, (time.perf_counter() - t0) * 1000
                except (http.client.RemoteDisconnected, BrokenPipeError, ConnectionResetError):
                    user.close()
            raise RuntimeError("the user's request failed twice")

        def ping():
            user.request("GET", "/ping", headers={"Authorization": "Bearer " + credential})
            r = user.getresponse()
            r.read()
            return r.status

        def small_open():
            return post(user, "/provider/open", {"module": "Geral", "provider": "dspPG_Serie",
                                                 "sql": "Select * From PG_Serie", "params": []}, credential)[0]

        try:
            until = time.time() + args.seconds
            while time.time() < until:
                status, ms = timed(ping)
                assert status == 200, status
                pings.append(ms)
                status, ms = timed(small_open)
                assert status == 200, status
                opens.append(ms)
                time.sleep(0.2)
        finally:
            stop.set()
            for t in pressure:
                t.join()
        print("under 300 slow senders and 300 parallel wrong logins (%d s):" % args.seconds)
        print("  /ping: %d requests, median %.1f ms, max %.1f ms" % (len(pings), statistics.median(pings), max(pings)))
        print("  open:  %d requests, median %.1f ms, max %.1f ms" % (len(opens), statistics.median(opens), max(opens)))
        print("  slow senders connected: %d; wrong-login answers by status: %s" % (len(opened), counts))
    finally:
        t0 = time.perf_counter()
        server.terminate()
        server.wait(60)
        print("server stopped %.1f s after SIGTERM" % (time.perf_counter() - t0))


if __name__ == "__main__":
    sys.exit(main())
