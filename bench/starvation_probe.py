#!/usr/bin/env python3
"""Probes the server from outside the way a hostile or broken crowd of workstations would, and
measures what a logged-in user still gets meanwhile:

  1. refused logins: how long one takes for an existing login, an unknown one and one without a
     password (each from fresh loopback addresses, within the five refusals that are not slowed);
  2. for each spread of addresses (--addresses, 4 and 16 by default): a crowd of slow senders
     (one byte every 2 s, connecting again whenever the server closes them) and of parallel wrong
     logins (whose refusals grow slower), spread over that many loopback addresses, while the
     user (127.0.0.1) sends /ping and a small provider open every 0.2 s: their latency;
  3. one other user logged in 16 times, each session sending a runaway select again as soon as
     the last one ends or is refused, while the first user sends the same requests.

The target is every request of the first user answered within 1 s; the probe exits 1 when one
failed or took longer.

    bench/starvation_probe.py --server build/server/vandrelux-servidor [--backends sqlite,postgresql]
                              [--seconds 20] [--addresses 4,16] [--crowd 300] [--database "postgresql://…"]

It starts the server on a fresh demo database for each backend (an SQLite file; for PostgreSQL a
database of a throw-away cluster it starts, as the server tests do, unless --database names one
that --create-demo may fill) and stops it at the end. Standard library only.
"""
import argparse
import http.client
import json
import multiprocessing
import os
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

PASSWORD = "sonda-de-carga"
OTHER_LOGIN = "ana.souza"
OTHER_PASSWORD = "sonda-de-fuga"
# Runs for minutes on either backend (441 menu items to the fourth power).
RUNAWAY = "Select Count(*) As n From CA_Menu a, CA_Menu b, CA_Menu c, CA_Menu d"
TARGET_MS = 1000.0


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


def log_in(port, source, login, password):
    """A session of the login in company 1, as the client opens it: (connection, credential)."""
    c = SourceConnection(port, source)
    _, access = method(c, "<verificar_acesso><login>%s</login><senha>%s</senha></verificar_acesso>" % (login, password))
    credential = element(access, "senha_entidade")
    if not credential:
        raise RuntimeError("the login of %s was refused" % login)
    method(c, "<select_menu><empresa>1</empresa><entidade>%s</entidade></select_menu>" % element(access, "id_entidade"), credential)
    return c, credential


def login_ms(port, source, login, password):
    c = SourceConnection(port, source)
    t0 = time.perf_counter()
    _, reply = method(c, "<verificar_acesso><login>%s</login><senha>%s</senha></verificar_acesso>" % (login, password))
    ms = (time.perf_counter() - t0) * 1000
    c.close()
    assert reply == "", "a wrong password was accepted"
    return ms


class Tally:
    def __init__(self):
        self.lock = threading.Lock()
        self.counts = {}

    def add(self, key):
        with self.lock:
            self.counts[key] = self.counts.get(key, 0) + 1

    def __str__(self):
        with self.lock:
            return ", ".join("%s: %d" % (k, v) for k, v in sorted(self.counts.items(), key=lambda kv: str(kv[0])))


def slow_sender(port, source, stop, ends):
    """Trickles a request one byte every 2 s; connects again whenever the server closes it."""
    request = b"POST /method HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: 10\r\n\r\n0123456789"
    while not stop.is_set():
        s = socket.socket()
        try:
            s.bind((source, 0))
            s.connect(("127.0.0.1", port))
            ends.add("connected")
            for b in request:
                if stop.is_set():
                    break
                s.send(bytes([b]))
                stop.wait(2)
                s.setblocking(False)
                try:
                    told = s.recv(64)
                except BlockingIOError:
                    told = None
                s.setblocking(True)
                if told is not None:
                    ends.add(told[9:12].decode(errors="replace") if told.startswith(b"HTTP/1.1") else "closed")
                    break
        except OSError:
            ends.add("error")
            stop.wait(0.05)
        finally:
            s.close()


def wrong_logins(port, source, stop, counts):
    while not stop.is_set():
        try:
            c = SourceConnection(port, source, timeout=60)
            status, _ = method(c, "<verificar_acesso><login>demo</login><senha>errada</senha></verificar_acesso>")
            counts.add(status)
            c.close()
        except (OSError, http.client.HTTPException):
            counts.add("error")
            stop.wait(0.05)


class User:
    """The logged-in workstation whose requests are timed."""

    def __init__(self, port, credential):
        self.port = port
        self.credential = credential
        self.conn = SourceConnection(port, "127.0.0.1")
        self.failures = []

    def timed(self, request):
        # A kept-alive connection the server closed while idle is opened again, as libcurl does;
        # a request that fails again counts as failed, with the time it took.
        for attempt in range(2):
            t0 = time.perf_counter()
            try:
                status = request()
                return status, (time.perf_counter() - t0) * 1000
            except (OSError, http.client.HTTPException) as e:
                ms = (time.perf_counter() - t0) * 1000
                self.conn.close()
                self.conn = SourceConnection(self.port, "127.0.0.1")
                if attempt == 1:
                    return type(e).__name__, ms

    def ping(self):
        self.conn.request("GET", "/ping", headers={"Authorization": "Bearer " + self.credential})
        r = self.conn.getresponse()
        r.read()
        return r.status

    def small_open(self):
        return post(self.conn, "/provider/open", {"module": "Geral", "provider": "dspPG_Serie",
                                                  "sql": "Select * From PG_Serie", "params": []}, self.credential)[0]

    def measure(self, seconds):
        pings, opens = [], []
        self.phase = Tally()
        until = time.time() + seconds
        while time.time() < until:
            for request, times in ((self.ping, pings), (self.small_open, opens)):
                status, ms = self.timed(request)
                if status != 200:
                    self.failures.append(status)
                    self.phase.add(status)
                times.append(ms)
            time.sleep(0.2)
        return pings, opens


def figures(name, times):
    times = sorted(times)
    p99 = times[min(len(times) - 1, int(len(times) * 0.99))]
    return "  %-6s %4d requests, median %6.1f ms, p99 %6.1f ms, max %6.1f ms" % (name, len(times), statistics.median(times), p99, times[-1])


def measured_under(user, seconds, pressure, release):
    """Starts the pressure (threads or processes), lets it build up for 3 s, times the user's
    requests meanwhile, then releases and ends it: the user's ping and open times."""
    for p in pressure:
        p.start()
    time.sleep(3)
    try:
        return user.measure(seconds)
    finally:
        release()
        for p in pressure:
            p.join()


def report(title, user, pings, opens, lines):
    print(title)
    print(figures("/ping", pings))
    print(figures("open", opens))
    if user.phase.counts:
        print("  the user's requests that failed: %s" % user.phase)
    for line in lines:
        print("  " + line)
    return pings + opens


def crowd_process(port, sources, first, count, stop, results):
    """A share of the crowd in a process of its own, so that its threads do not slow the
    user's timing down (one interpreter lock for hundreds of threads)."""
    ends, counts = Tally(), Tally()
    threads = [threading.Thread(target=slow_sender, args=(port, sources[i % len(sources)], stop, ends)) for i in range(first, first + count)]
    threads += [threading.Thread(target=wrong_logins, args=(port, sources[i % len(sources)], stop, counts)) for i in range(first, first + count)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    results.put((ends.counts, counts.counts))


def crowd_phase(port, user, addresses, crowd, seconds, phase):
    sources = ["127.0.%d.%d" % (phase + 4, i + 1) for i in range(addresses)]
    stop = multiprocessing.Event()
    results = multiprocessing.Queue()
    shares = 4
    processes = [multiprocessing.Process(target=crowd_process, args=(port, sources, k * crowd // shares,
                                                                      (k + 1) * crowd // shares - k * crowd // shares, stop, results))
                 for k in range(shares)]
    ends, counts = Tally(), Tally()

    def release():
        stop.set()
        for _ in processes:
            e, c = results.get()
            for k, v in e.items():
                ends.counts[k] = ends.counts.get(k, 0) + v
            for k, v in c.items():
                counts.counts[k] = counts.counts.get(k, 0) + v

    pings, opens = measured_under(user, seconds, processes, release)
    return report("%d slow senders and %d parallel wrong logins over %d addresses (%s-%s), %d s:"
                  % (crowd, crowd, addresses, sources[0], sources[-1], seconds), user, pings, opens,
                  ["slow senders: %s" % ends, "wrong logins answered: %s" % counts])


def runaway_phase(port, user, admin_credential, seconds):
    # The demo user (who holds every right) gives the other user a password, as the user
    # register does; then that user logs in 16 times.
    admin = SourceConnection(port, "127.0.0.1")
    status, data = post(admin, "/provider/apply", {"module": "Geral", "provider": "dspCA_Entidade", "maxErrors": 0, "delta": [{
        "action": "update", "original": {"Login_Entidade": OTHER_LOGIN, "ID_Entidade": 2},
        "values": {"Senha_Entidade": OTHER_PASSWORD}}]}, admin_credential)
    if status != 200 or json.loads(data)["errors"]:
        raise RuntimeError("the other user's password was not set: %s %s" % (status, data[:200]))
    sessions = [log_in(port, "127.0.0.%d" % (100 + i), OTHER_LOGIN, OTHER_PASSWORD) for i in range(16)]
    stop = threading.Event()
    answers = Tally()

    def runaway(conn, credential):
        while not stop.is_set():
            try:
                status, reply = method(conn, "<select_generico><sentenca_sql>%s</sentenca_sql></select_generico>" % RUNAWAY, credential)
                answers.add(status)
                if status != 200:
                    stop.wait(0.05)
            except (OSError, http.client.HTTPException):
                if stop.is_set():
                    return
                answers.add("error")
                conn.close()
                stop.wait(0.05)

    def release():
        stop.set()
        for conn, _ in sessions:  # hangs up: the server stops their statements
            try:
                conn.sock.shutdown(socket.SHUT_RDWR)
            except (OSError, AttributeError):
                pass

    pings, opens = measured_under(user, seconds, [threading.Thread(target=runaway, args=s) for s in sessions], release)
    return report("another user logged in 16 times, a runaway select in each session, %d s:" % seconds, user, pings, opens,
                  ["runaway selects answered: %s" % answers])


class Cluster:
    """A throw-away PostgreSQL cluster on a free loopback port, as the server tests start one."""

    def __init__(self):
        self.bin = os.environ.get("VX_PG_BIN", "/usr/lib/postgresql/15/bin")
        self.dir = tempfile.mkdtemp(prefix="vx-pg-sonda-")
        self.data = os.path.join(self.dir, "data")
        self.as_postgres = os.geteuid() == 0
        if self.as_postgres:
            shutil.chown(self.dir, "postgres", "postgres")
        self.run("initdb", "-D", self.data, "-U", "postgres", "--auth=trust", "-E", "UTF8", "--no-locale", "--no-sync")
        s = socket.socket()
        s.bind(("127.0.0.1", 0))
        self.port = s.getsockname()[1]
        s.close()
        self.run("pg_ctl", "-D", self.data, "-l", os.path.join(self.dir, "server.log"), "-o",
                 "-p %d -k %s -c listen_addresses=127.0.0.1 -c fsync=off -c full_page_writes=off" % (self.port, self.dir),
                 "-w", "-t", "60", "start")
        self.run("createdb", "-h", "127.0.0.1", "-p", str(self.port), "-U", "postgres", "vx_sonda")

    def run(self, program, *args):
        command = [os.path.join(self.bin, program)] + list(args)
        if self.as_postgres:
            command = ["runuser", "-u", "postgres", "--"] + command
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)

    def connection_string(self):
        return "host=127.0.0.1 port=%d dbname=vx_sonda user=postgres" % self.port

    def stop(self):
        self.run("pg_ctl", "-D", self.data, "-m", "immediate", "-w", "stop")
        shutil.rmtree(self.dir, ignore_errors=True)


def probe(args, backend, database):
    work = tempfile.mkdtemp()
    port_file = os.path.join(work, "porta")
    env = dict(os.environ, VANDRELUX_DEMO_PASSWORD=PASSWORD)
    server = subprocess.Popen([args.server, "--database", database, "--port", "0", "--port-file", port_file, "--create-demo"],
                              env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    timed = []
    try:
        for _ in range(2400):
            if os.path.exists(port_file) and open(port_file).read().strip():
                break
            if server.poll() is not None:
                raise RuntimeError("the server ended at start (%s)" % server.returncode)
            time.sleep(0.05)
        port = int(open(port_file).read())
        print("== %s" % backend)

        # 1. Refused logins, within the five unslowed refusals of each login and address.
        kinds = {"existing (demo)": [], "unknown": [], "without password (ana.souza)": []}
        for i in range(5):
            kinds["existing (demo)"].append(login_ms(port, "127.0.1.%d" % (i + 1), "demo", "errada%d" % i))
            kinds["unknown"].append(login_ms(port, "127.0.2.%d" % (i + 1), "ninguem%d" % i, "errada"))
            kinds["without password (ana.souza)"].append(login_ms(port, "127.0.3.%d" % (i + 1), OTHER_LOGIN, "errada%d" % i))
        medians = {k: statistics.median(v) for k, v in kinds.items()}
        print("refused login, median of 5 (ms):")
        for k, v in medians.items():
            print("  %-30s %7.1f" % (k, v))
        print("  spread (max/min - 1): %.0f %%" % ((max(medians.values()) / min(medians.values()) - 1) * 100))

        conn, credential = log_in(port, "127.0.0.1", "demo", PASSWORD)
        conn.close()
        user = User(port, credential)
        # 2. The crowd, spread over a few addresses and over many.
        for phase, addresses in enumerate(args.addresses):
            timed += crowd_phase(port, user, addresses, args.crowd, args.seconds, phase)
        # 3. One user's runaway selects in many sessions.
        timed += runaway_phase(port, user, credential, args.seconds)
    finally:
        t0 = time.perf_counter()
        server.terminate()
        server.wait(60)
        print("server stopped %.1f s after SIGTERM" % (time.perf_counter() - t0))
        shutil.rmtree(work, ignore_errors=True)
    slowest = max(timed)
    print("slowest request of the user: %.1f ms (target: under %.0f ms)" % (slowest, TARGET_MS))
    return not user.failures and slowest < TARGET_MS


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--server", required=True)
    ap.add_argument("--backends", default="sqlite,postgresql")
    ap.add_argument("--database", help="a database --create-demo may fill, instead of a fresh one (one backend)")
    ap.add_argument("--seconds", type=int, default=20)
    ap.add_argument("--addresses", default="4,16")
    ap.add_argument("--crowd", type=int, default=300)
    args = ap.parse_args()
    args.addresses = [int(n) for n in args.addresses.split(",")]
    ok = True
    for backend in args.backends.split(","):
        cluster = None
        try:
            if args.database:
                database = args.database
            elif backend == "postgresql":
                cluster = Cluster()
                database = cluster.connection_string()
            else:
                database = os.path.join(tempfile.mkdtemp(), "sonda.db")
            ok = probe(args, backend, database) and ok
        finally:
            if cluster:
                cluster.stop()
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
