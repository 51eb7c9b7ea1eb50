#!/usr/bin/env python3
"""What a learner waits for in the web quiz, against a bare Qt window built the same way.

Usage: page_bench.py SITE HELLO_SITE [RUNS]

Both sites are served from 127.0.0.1 gzip-compressed, as a static host sends them, to headless Chromium. For
each page: the bytes fetched before the first paint (as sent, gzip) by resource, and the time from navigation
to the first paint of a Qt window on the loopback and at 10 Mbit/s (Chromium's network emulation, 20 ms of
latency), the median of RUNS (3 unless given). For the quiz also the main thread's busy time during the
feedback pause of a wrong answer, which must stay near zero: a tab that spins there drains a tablet.
"""
import pathlib
import statistics
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
import devtools  # noqa: E402
import quiz_in_chromium  # noqa: E402

PAINTED = """(() => { const root = document.querySelector('#qt-shadow-container')?.shadowRoot;
  return !!root && !!root.querySelector('.qt-window'); })()"""


def first_paint(browser, url, throttled):
    browser.call("Network.enable")
    browser.call("Network.setCacheDisabled", cacheDisabled=True)
    browser.call("Network.emulateNetworkConditions", offline=False, latency=20 if throttled else 0,
                 downloadThroughput=10_000_000 / 8 if throttled else -1,
                 uploadThroughput=10_000_000 / 8 if throttled else -1)
    browser.call("Page.navigate", url="about:blank")
    browser.events.clear()
    start = time.monotonic()
    browser.call("Page.navigate", url=url)
    browser.wait_for(PAINTED, 120, "a Qt window in the page")
    seconds = time.monotonic() - start
    sizes = {}
    for event in browser.events:
        if event.get("method") == "Network.loadingFinished":
            sizes[event["params"]["requestId"]] = event["params"]["encodedDataLength"]
    names = {e["params"]["requestId"]: e["params"]["response"]["url"].rsplit("/", 2)[-2:]
             for e in browser.events if e.get("method") == "Network.responseReceived"}
    return seconds, {"/".join(names.get(k, ["?"])): v for k, v in sizes.items()}


def pause_cpu(browser, url):
    """The main thread's busy seconds during the 2-second pause after a wrong answer."""
    browser.call("Network.emulateNetworkConditions", offline=False, latency=0, downloadThroughput=-1,
                 uploadThroughput=-1)
    browser.call("Performance.enable")
    page = quiz_in_chromium.Page(browser, url, 1024, 768, False)
    page.wait_title()
    page.type("1")
    page.click("Let's begin !")
    page.wait_text("Submit")
    time.sleep(1)
    page.type("x")
    page.click("Submit")

    def busy():
        metrics = {m["name"]: m["value"] for m in browser.call("Performance.getMetrics")["metrics"]}
        return metrics["TaskDuration"]

    page.wait_text("不正解")
    before, start = busy(), time.monotonic()
    time.sleep(1.5)
    return busy() - before, time.monotonic() - start


def main():
    site, hello = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    servers = [devtools.serve(site, compressed=True), devtools.serve(hello, compressed=True)]
    urls = [f"http://127.0.0.1:{s.server_port}/index.html" for s in servers]
    browser = devtools.Browser()
    try:
        browser.call("Page.enable")
        for name, url in zip(("quiz", "hello"), urls):
            for throttled in (False, True):
                timings = []
                for _ in range(runs):
                    seconds, sizes = first_paint(browser, url, throttled)
                    timings.append(seconds)
                where = "10 Mbit/s" if throttled else "loopback"
                print(f"{name:5} first paint, {where:9}: {statistics.median(timings):6.2f} s (median of {runs})")
            total = sum(sizes.values())
            print(f"{name:5} bytes fetched before the first paint (gzip): {total:,}")
            for resource, size in sorted(sizes.items(), key=lambda item: -item[1])[:6]:
                print(f"        {size:>12,}  {resource}")
        busy, wall = pause_cpu(browser, urls[0])
        print(f"quiz  the pause's main-thread busy time: {busy * 1000:.0f} ms in {wall:.2f} s "
              f"({100 * busy / wall:.1f} %)")
    finally:
        browser.close()
        for server in servers:
            server.shutdown()


if __name__ == "__main__":
    main()
