#!/usr/bin/python3
"""The wall panel's costs, measured where a person meets them: the whole process's CPU and the frames its
window draws on the rest screen beside the outdoor page and a camera page, the cameras' sessions after a
rest, the time from a touch to the drawn page and from the gate opening to its live picture (read off the
screen), from the alarm's fault at the controller to its alert's banner on the screen, and a soak's memory,
threads and open files. Each figure stands beside its reference, measured in
the same run. Runs inside a network namespace of its own (the simulators take their real ports) with an X
server of its own; started by bench/run.sh.

Usage: panel_bench.py BUILD [--soak-minutes N] [--parts costs,latencies,alerts,soak]
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import tempfile
import time
import urllib.request

W, H = 414, 736
DISPLAY = ":93"
CAMERA_PORTS = {671, 672, 673, 674}
CAMERA_BUTTON = (207, 518)      # the outdoor page's camera button
PICTURE_MIDDLE = (0, 150, W, 150)  # a band through the camera page's picture (the bars are bright)
BANNER_MARK = (15, 650, 6, 40)  # the lowest alert banner's coloured stripe, over the chart's dark panel
PADLOCK = (91, 285, 40, 30)     # over the padlock's shackle: closed (luma 79 here), swung open (55)
MEASURE_SECONDS = 60            # each CPU and frame figure is one minute
PASSWORD = "bench-Kamera-7"
TICK = os.sysconf("SC_CLK_TCK")


def sh(*args, **kw):
    return subprocess.run(args, check=True, **kw)


class Bench:
    def __init__(self, build, soak_minutes, parts):
        self.parts = parts
        self.build = build
        self.soak_minutes = soak_minutes
        self.work = tempfile.mkdtemp(prefix="panel-bench-")
        self.procs = []
        self.rows = []

    # --- the world around the client -------------------------------------------------------------------
    def start(self, args, out, env=None):
        p = subprocess.Popen(args, stdout=open(out, "w"), stderr=subprocess.STDOUT, env=env)
        self.procs.append(p)
        return p

    def wait_for(self, path, text, seconds=20):
        end = time.time() + seconds
        while time.time() < end:
            if os.path.exists(path) and text in open(path, errors="replace").read():
                return
            time.sleep(0.1)
        raise SystemExit(f"bench: {path} never said {text!r}")

    def world(self):
        self.start(["Xvfb", DISPLAY, "-screen", "0", f"{W}x{H}x24", "-nolisten", "tcp"], f"{self.work}/xvfb.out")
        pw = f"{self.work}/pw"
        open(pw, "w").write(PASSWORD + "\n")
        os.chmod(pw, 0o600)
        self.start([f"{self.build}/homesim", "--directory-port", "8670", "--installation-id", "demo"],
                   f"{self.work}/homesim.out")
        self.wait_for(f"{self.work}/homesim.out", "controller on")
        self.start([f"{self.build}/camsim", "--user", "nuvra", "--password-file", pw, "--pattern", "smpte"],
                   f"{self.work}/camsim.out")
        self.wait_for(f"{self.work}/camsim.out", "listening")
        for _ in range(50):
            if subprocess.run(["xdpyinfo", "-display", DISPLAY], capture_output=True).returncode == 0:
                break
            time.sleep(0.1)

    def client(self, name, panel, history=None, **display):
        ini = f"{self.work}/{name}.ini"
        lines = ["[General]", "directoryHost=127.0.0.1:8670", "installationId=demo", "cameraUserName=nuvra",
                 f"cameraPassword={PASSWORD}", f"panelMode={1 if panel else 0}"]
        lines += [f"{k}={v}" for k, v in display.items()]
        open(ini, "w").write("\n".join(lines) + "\n")
        os.chmod(ini, 0o600)
        env = dict(os.environ, DISPLAY=DISPLAY, QT_QPA_PLATFORM="xcb",
                   QT_LOGGING_RULES="qt.scenegraph.time.renderloop=true;home.*.info=false;qt.qpa.*=false",
                   QT_MESSAGE_PATTERN="%{time process} %{category} %{message}")
        out = f"{self.work}/{name}.out"
        args = [f"{self.build}/otthon", "--settings", ini, "--lang", "hu"]
        args += ["--history", history] if history else ["--no-history"]
        p = self.start(args, out, env)
        p.out = out
        p.started = time.time()
        self.wait_for(out, "renderloop", 20)
        time.sleep(3)  # the first status drawn
        return p

    def stop(self, p):
        p.send_signal(signal.SIGTERM)
        try:
            p.wait(10)
        except subprocess.TimeoutExpired:
            p.kill()

    # --- what is measured -------------------------------------------------------------------------------
    @staticmethod
    def cpu_seconds(pid):
        fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICK

    @staticmethod
    def frames(p):
        return sum(1 for line in open(p.out, errors="replace") if "Frame rendered" in line)

    @staticmethod
    def sessions():
        n = 0
        for line in open("/proc/net/tcp").readlines()[1:]:
            f = line.split()
            remote_port = int(f[2].split(":")[1], 16)
            if remote_port in CAMERA_PORTS and f[3] == "01":
                n += 1
        return n

    def minute_of(self, p):
        """CPU (percent of a core) and frames drawn in one minute."""
        c0, f0, t0 = self.cpu_seconds(p.pid), self.frames(p), time.time()
        time.sleep(MEASURE_SECONDS)
        c1, f1, t1 = self.cpu_seconds(p.pid), self.frames(p), time.time()
        return 100 * (c1 - c0) / (t1 - t0), (f1 - f0) * 60 / (t1 - t0)

    @staticmethod
    def click(x, y):
        sh("xdotool", "mousemove", str(x), str(y), "click", "1", env=dict(os.environ, DISPLAY=DISPLAY))

    @staticmethod
    def key(name):
        sh("xdotool", "key", name, env=dict(os.environ, DISPLAY=DISPLAY))

    def controller(self, command):
        urllib.request.urlopen(f"http://127.0.0.1:670/nuvra/nuvra.php?dt={command}", timeout=10).read()

    @staticmethod
    def simulate(setting):
        urllib.request.urlopen(f"http://127.0.0.1:8670/control?{setting}", timeout=10).read()

    def seen_after(self, act, region, changed, seconds=6):
        """Seconds from act() to the first screen frame where changed(mean luma of region) holds."""
        rec = f"{self.work}/rec-{time.time():.0f}.nut"
        # Every frame stamped by the wall clock, as act()'s moment is.
        ff = subprocess.Popen(["ffmpeg", "-loglevel", "error", "-y", "-use_wallclock_as_timestamps", "1",
                               "-t", str(seconds), "-f", "x11grab", "-framerate", "60", "-video_size", f"{W}x{H}",
                               "-i", DISPLAY, "-copyts", "-c:v", "ffv1", rec])
        time.sleep(1.0)
        at = time.time()
        act()
        ff.wait()
        num, den = subprocess.run(["ffprobe", "-v", "error", "-select_streams", "v", "-show_entries",
                                   "stream=time_base", "-of", "csv=p=0", rec],
                                  capture_output=True, text=True).stdout.strip().split("/")
        x, y, w, h = region
        probe = subprocess.run(
            ["ffmpeg", "-loglevel", "error", "-copyts", "-i", rec, "-vf",
             f"crop={w}:{h}:{x}:{y},signalstats,metadata=print:key=lavfi.signalstats.YAVG:file=-",
             "-f", "null", "-"], capture_output=True, text=True).stdout.split("\n")
        os.remove(rec)
        stamp = None
        for line in probe:
            if line.startswith("frame:"):
                stamp = int(line.split("pts:")[1].split()[0]) * int(num) / int(den)
            elif "YAVG=" in line and stamp is not None and stamp > at and changed(float(line.split("=")[1])):
                return stamp - at
        return None

    # --- the parts --------------------------------------------------------------------------------------
    def costs(self):
        awake = self.client("awake", panel=False)
        cpu_page, frames_page = self.minute_of(awake)
        self.click(*CAMERA_BUTTON)
        time.sleep(5)
        cpu_camera, frames_camera = self.minute_of(awake)
        sessions_open = self.sessions()
        self.stop(awake)

        resting = self.client("rest", panel=True, dimAfterSeconds=2, clockAfterSeconds=4, homeAfterSeconds=0)
        self.click(*CAMERA_BUTTON)  # wakes it
        self.click(*CAMERA_BUTTON)  # the camera page, left open
        time.sleep(8)
        cpu_rest, frames_rest = self.minute_of(resting)
        sessions_rest = self.sessions()
        self.stop(resting)

        self.rows += [
            ("CPU on the rest screen, % of a core", f"{cpu_rest:.2f}", f"outdoor page {cpu_page:.2f}",
             "<= 0.5 and <= outdoor page", cpu_rest <= 0.5 and cpu_rest <= cpu_page + 0.05),
            ("frames drawn a minute on the rest screen", f"{frames_rest:.1f}", f"outdoor page {frames_page:.1f}",
             "<= 2", frames_rest <= 2),
            ("camera sessions, camera page left open and rested", str(sessions_rest),
             f"left open awake {sessions_open}", "0", sessions_rest == 0),
            ("CPU, camera page left open (panel rests), % of a core", f"{cpu_rest:.2f}",
             f"awake desktop window {cpu_camera:.2f} ({frames_camera:.0f} frames a minute)", "-", True),
        ]

    def latencies(self):
        # Rests 8 s after a touch: long enough for a measure to end and the next touch to find it awake.
        c = self.client("wake", panel=True, dimAfterSeconds=6, clockAfterSeconds=8, homeAfterSeconds=0,
                        gateCamera=1)
        whole = (0, 0, W, H)
        wakes, taps, gates = [], [], []
        for _ in range(3):
            time.sleep(10)  # resting
            wakes.append(self.seen_after(lambda: self.click(300, 700), whole, lambda y: y > 25, seconds=3))
            # reference: an awake page's tap on the camera button to the camera page's first live picture
            taps.append(self.seen_after(lambda: self.click(*CAMERA_BUTTON), PICTURE_MIDDLE, lambda y: y > 80))
            self.click(40, 22)  # "‹ Vissza": back to the outdoor page
            time.sleep(10)  # resting again
            gates.append(self.seen_after(lambda: self.controller("light:I8"), whole, lambda y: y > 70, seconds=8))
            self.controller("light:I8")  # locked again
            self.key("Escape")  # the household closes the pop-up
        self.stop(c)
        wake, tap, gate = self.median(wakes), self.median(taps), self.median(gates)
        self.rows += [
            ("touch to drawn page on waking, ms", f"{wake:.0f}", f"tap to camera picture {tap:.0f}", "<= 100",
             wake <= 100),
            ("gate opening to its live picture on a resting panel, ms", f"{gate:.0f}",
             f"tap to camera picture {tap:.0f}", "tap's + one poll (1 s)", gate <= tap + 1100),
        ]

    def alerts(self):
        """The alarm's fault at the controller to its banner drawn, beside the gate's change at the controller
        to the page's own padlock drawn: both travel one poll."""
        c = self.client("alerts", panel=False)
        banners, pages = [], []
        for _ in range(3):
            banners.append(self.seen_after(lambda: self.simulate("alarmfault=1"), BANNER_MARK, lambda y: y > 70, 4))
            self.simulate("alarmfault=0")
            time.sleep(13)  # its end said for ten seconds, then gone
            pages.append(self.seen_after(lambda: self.controller("light:I8"), PADLOCK, lambda y: y < 67, 4))
            self.controller("light:I8")
            time.sleep(3)
        self.stop(c)
        banner, page = self.median(banners), self.median(pages)
        self.rows += [
            ("alarm's fault at the controller to its banner drawn, ms", f"{banner:.0f}",
             f"gate's change to its padlock drawn {page:.0f}", "<= one poll + 100 (1100)", banner <= 1100),
        ]

    @staticmethod
    def median(xs):
        xs = [x for x in xs if x is not None]
        return statistics.median(xs) * 1000 if xs else float("nan")

    def soak(self):
        history = f"{self.work}/history.sqlite"
        c = self.client("soak", panel=True, history=history, dimAfterSeconds=3, clockAfterSeconds=6,
                        homeAfterSeconds=5)

        def one_sample():
            if c.poll() is not None:
                raise RuntimeError("the client ended during the soak")
            rss = int(next(l for l in open(f"/proc/{c.pid}/status") if l.startswith("VmRSS")).split()[1]) / 1024
            return rss, len(os.listdir(f"/proc/{c.pid}/task")), len(os.listdir(f"/proc/{c.pid}/fd")), \
                os.path.getsize(history) + sum(os.path.getsize(history + s) for s in ("-wal",) if os.path.exists(history + s))

        def sample():
            # Resting and quiet for longer than Qt's pooled threads outlive their work (30 s), then at ten
            # moments a second apart: a poll's socket in flight is not counted.
            time.sleep(35)
            samples = [one_sample() for _ in range(10) if time.sleep(1) is None]
            return tuple(min(column) for column in zip(*samples))

        def cycle(minute):
            for step in range(3):  # a rest and a wake every 20 s
                self.click(300, 700)
                if step == 0 and minute % 2 == 0:
                    self.click(*CAMERA_BUTTON)  # the camera page, closed by going home
                if step == 1 and minute % 3 == 0:
                    urllib.request.urlopen("http://127.0.0.1:8670/control?fault=drop", timeout=10).read()
                if step == 2 and minute % 3 == 0:
                    urllib.request.urlopen("http://127.0.0.1:8670/control?fault=none", timeout=10).read()
                time.sleep(20)

        cycle(0)
        first = sample()
        for minute in range(1, self.soak_minutes):
            cycle(minute)
        last = sample()
        self.stop(c)
        self.rows += [
            (f"soak {self.soak_minutes} min: resident memory, MB", f"{last[0]:.1f}", f"after the first cycle {first[0]:.1f}",
             "within 5", abs(last[0] - first[0]) <= 5),
            ("soak: threads", str(last[1]), f"after the first cycle {first[1]}", "same", last[1] == first[1]),
            ("soak: open files", str(last[2]), f"after the first cycle {first[2]}", "same", last[2] == first[2]),
            ("soak: history file, kB", f"{last[3] / 1024:.0f}", f"after the first cycle {first[3] / 1024:.0f}",
             "rows only", True),
        ]

    def table(self):
        print("\nbench: the wall panel")
        print(f"  {'figure':58} {'value':>8}  {'reference (same run)':44} {'target':28} met")
        for name, value, ref, target, met in self.rows:
            print(f"  {name:58} {value:>8}  {ref:44} {target:28} {'yes' if met else 'NO'}")

    def run(self):
        try:
            self.world()
            for part in self.parts:
                getattr(self, part)()
            self.table()
        except Exception:
            for p in self.procs:
                if getattr(p, "out", None) and p.poll() is not None:
                    print(f"bench: the client ended with {p.returncode}; its last lines:")
                    print("".join(l for l in open(p.out, errors="replace").readlines()[-15:] if "renderloop" not in l))
            raise
        finally:
            for p in reversed(self.procs):
                if p.poll() is None:
                    p.kill()
            shutil.rmtree(self.work, ignore_errors=True)


if __name__ == "__main__":
    a = argparse.ArgumentParser()
    a.add_argument("build")
    a.add_argument("--soak-minutes", type=int, default=6)
    a.add_argument("--parts", default="costs,latencies,alerts,soak", help="which of costs, latencies, alerts, soak")
    args = a.parse_args()
    Bench(os.path.abspath(args.build), args.soak_minutes, args.parts.split(",")).run()
