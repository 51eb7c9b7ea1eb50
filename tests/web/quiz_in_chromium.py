#!/usr/bin/env python3
"""The web quiz in headless Chromium, driven over the DevTools protocol as a learner would use it.

Usage: quiz_in_chromium.py SITE SCREENSHOT_DIR

SITE is a built site (scripts/web-build.sh). Three copies of it are served from 127.0.0.1: with a set of 70
copies of one question, with one question file only, and with no question folder. The first is played through:
the title, a count of 2, a right and a wrong answer, the results, 最初に戻る and Exit (the page then says that the
quiz has ended). The second runs until a missing file is read and checks that the error report names it; the
third checks that the missing set is told of the site's question folder. Texts are read from Qt's
accessibility tree in the page, as a screen reader reads them; screenshots are taken at a desktop's and a phone's
size.
"""
import pathlib
import shutil
import sys
import tempfile
import time

import devtools

FIND = """(() => {
  const root = document.querySelector('#qt-shadow-container')?.shadowRoot;
  if (!root) return null;
  const reader = root.querySelector('button.hidden-visually-read-by-screen-reader');
  if (reader && !window.readerPressed) { reader.click(); window.readerPressed = true; }
  const found = [];
  for (const e of root.querySelectorAll('.qt-window-a11y-container *')) {
    const r = e.getBoundingClientRect();
    const text = (e.value !== undefined && e.tagName !== 'BUTTON' ? e.value : '') || e.textContent || '';
    // What a screen reader skips is left out: hidden controls stay in the tree, marked aria-hidden.
    if (r.width > 0 && !e.closest('[aria-hidden="true"]'))
      found.push([e.tagName, (e.getAttribute('aria-label') || '') + '|' + text.trim(),
                  r.x + r.width / 2, r.y + r.height / 2]);
  }
  return found;
})()"""


class Page:
    def __init__(self, browser, url, width, height, mobile):
        self.browser = browser
        browser.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                     deviceScaleFactor=3 if mobile else 1, mobile=mobile)
        browser.call("Page.navigate", url=url)

    def controls(self):
        return self.browser.evaluate(FIND) or []

    def wait_text(self, text, seconds=30):
        return self.browser.wait_for(
            f"(() => {{ const f = {FIND}; return f && f.find(c => c[1].includes({text!r})); }})()", seconds,
            f"{text!r} in the page's accessibility tree")

    def wait_title(self):
        # The title's controls are in the tree, hidden, from the start; they show when the slide (1.2 s) is over.
        self.wait_text("Let's begin !")
        time.sleep(2)

    def click(self, text):
        _, _, x, y = self.wait_text(text)
        for kind in ("mousePressed", "mouseReleased"):
            self.browser.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def tap(self, text):
        """A finger's tap on the control (in the page's own pixels, however a phone scales the page)."""
        _, _, x, y = self.wait_text(text)
        point = {"x": x, "y": y}
        self.browser.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
        self.browser.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def compose(self, reading, committed):
        """Types `committed` through an input method: `reading` in composition first, then committed."""
        self.browser.call("Input.imeSetComposition", text=reading, selectionStart=len(reading),
                          selectionEnd=len(reading))
        self.browser.call("Input.insertText", text=committed)

    def close_window(self):
        """Clicks the close control in the caption of the window shown last."""
        x, y = self.browser.evaluate("""(() => {
          const windows = document.querySelector('#qt-shadow-container').shadowRoot.querySelectorAll('.qt-window');
          const buttons = [...windows[windows.length - 1].querySelectorAll('.title-bar .action-button')];
          const r = buttons.map(b => b.getBoundingClientRect()).find(r => r.width > 0);
          return [r.x + r.width / 2, r.y + r.height / 2]; })()""")
        for kind in ("mousePressed", "mouseReleased"):
            self.browser.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def wait_ended(self):
        return self.browser.wait_for("!document.getElementById('ended').hidden && "
                                     "document.getElementById('ended').innerText", 10, "the page saying it has ended")

    def type(self, text):
        self.browser.call("Input.insertText", text=text)

    def texts(self):
        return " ".join(c[1] for c in self.controls())


def check(condition, message):
    if not condition:
        raise AssertionError(message)
    print(f"ok: {message}")


def main():
    site, shots = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    shots.mkdir(parents=True, exist_ok=True)
    scratch = pathlib.Path(tempfile.mkdtemp(prefix="tamvesio-web-test."))
    browser = None
    servers = []
    try:
        one_question, single_file, no_set = (scratch / n for n in ("one-question", "single-file", "no-set"))
        for copy in (one_question, single_file, no_set):
            shutil.copytree(site, copy)
        for number in range(2, 71):
            shutil.copy(site / "question" / "1.txt", one_question / "question" / f"{number}.txt")
            (single_file / "question" / f"{number}.txt").unlink()
        shutil.rmtree(no_set / "question")
        urls = []
        for folder in (one_question, single_file, no_set):
            server = devtools.serve(str(folder))
            servers.append(server)
            urls.append(f"http://127.0.0.1:{server.server_port}/index.html")
        browser = devtools.Browser()
        browser.call("Page.enable")
        browser.call("Emulation.setFocusEmulationEnabled", enabled=True)

        # A desktop: a right answer, a wrong one, the results.
        page = Page(browser, urls[0], 1024, 768, False)
        page.wait_title()
        browser.screenshot(str(shots / "desktop-title.png"))
        check("vesio" in page.texts(), "the title shows its texts once the slide is over")
        page.type("2")  # the count box has the focus, its text selected
        page.click("Let's begin !")
        page.wait_text("はじめまして。")
        check("Nice to" in page.texts(), "the quiz window shows the prompt and the lead-in")
        page.click("はじめまして。")  # a click anywhere leaves the answer box its focus
        page.compose("みーと", "meet")  # through the browser's input method: taken once, not twice
        page.click("Submit")
        page.wait_text("正解")
        browser.screenshot(str(shots / "desktop-right.png"))
        check("不正解" not in page.texts(), "a right answer, typed through an input method, is judged right")
        page.type("zz")  # during the pause: belongs to no question
        time.sleep(1)
        check("正解" in page.texts() and "はじめまして。" not in page.texts(), "the verdict stands through the pause")
        time.sleep(1.6)
        page.wait_text("はじめまして。")
        check("zz" not in page.texts(), "what was typed during the pause is gone when the next question comes")
        page.type("met")
        page.click("Submit")
        page.wait_text("不正解")
        check("Nice to meet you." in page.texts(), "a wrong answer shows the expected answer")
        browser.screenshot(str(shots / "desktop-wrong.png"))
        page.wait_text("最初に戻る", 10)
        check("50" in page.texts(), "the results give the rate of one right answer in two")
        browser.screenshot(str(shots / "desktop-results.png"))
        page.click("最初に戻る")
        page.wait_title()
        page.click("Exit")
        ended = page.wait_ended()
        browser.screenshot(str(shots / "desktop-ended.png"))
        check("もう一度始める" in ended, "after 終了 the page says the quiz has ended and offers to start again")

        # Closed at any moment: during the slide, and during the pause after an answer.
        browser.call("Runtime.enable")
        page = Page(browser, urls[0], 1024, 768, False)
        page.wait_text("Let's begin !")
        time.sleep(0.6)
        page.close_window()
        check("終わりました" in page.wait_ended(), "the title closed during its slide ends the quiz in the page")
        page = Page(browser, urls[0], 1024, 768, False)
        page.wait_title()
        page.click("Let's begin !")
        page.wait_text("はじめまして。")
        page.type("meet")
        page.click("Submit")
        page.wait_text("正解")
        page.close_window()
        check("終わりました" in page.wait_ended(), "the quiz closed during the pause ends the quiz in the page")
        time.sleep(2.5)  # past the end of the pause it was closed in
        failures = [e for e in browser.events if e.get("method") == "Runtime.exceptionThrown"]
        check(not failures, "no error in the page after closing at those moments " +
              "; ".join(f["params"]["exceptionDetails"]["exception"]["description"][:3000] for f in failures[:2]))

        # A phone held upright: the title scaled to the page's width.
        page = Page(browser, urls[0], 390, 844, True)
        browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        page.wait_title()
        browser.screenshot(str(shots / "phone-title.png"))
        width = browser.evaluate("document.documentElement.clientWidth")
        check(width >= 660, f"the phone lays the page out {width} px wide, room for the title window")
        page.tap("Let's begin !")
        page.wait_text("はじめまして。")
        page.tap("Nice to")  # a tap beside the answer box leaves it the focus; an on-screen keyboard types
        page.type("meet")
        page.tap("Submit")
        page.wait_text("正解")
        browser.screenshot(str(shots / "phone-right.png"))
        check("不正解" not in page.texts(), "on a phone, taps and the on-screen keyboard answer a question")

        # A file missing from the site: the error report names it.
        page = Page(browser, urls[1], 1024, 768, False)
        page.wait_title()
        page.type("9")
        page.click("Let's begin !")
        deadline = time.monotonic() + 90
        while "question/" not in page.texts():
            if time.monotonic() > deadline:
                raise AssertionError("no error report in 90 s of answering")
            submit = [c for c in page.controls() if "Submit" in c[1]]
            if submit:  # the quiz window, as it stood a moment ago
                page.type("meet")
                for kind in ("mousePressed", "mouseReleased"):
                    browser.call("Input.dispatchMouseEvent", type=kind, x=submit[0][2], y=submit[0][3],
                                 button="left", clickCount=1)
            time.sleep(0.5)
        report = page.texts()
        check(any(f"question/{n}.txt" in report for n in range(2, 71)),
              "a question file missing from the site is reported, naming it")
        browser.screenshot(str(shots / "desktop-missing-file.png"))

        # No question folder at all.
        page = Page(browser, urls[2], 1024, 768, False)
        page.wait_title()
        page.click("Let's begin !")
        page.wait_text("サイト")
        check("「question」フォルダー" in page.texts(), "a site without its set is told of its question folder")
        browser.screenshot(str(shots / "desktop-missing-set.png"))
        page.click("OK")  # where the page's accessibility tree places it, as a finger on a phone finds it
        ended = page.wait_ended()
        check("終わりました" in ended, "after the error report the page says the quiz has ended")
    finally:
        if browser:
            browser.close()
        for server in servers:
            server.shutdown()
        shutil.rmtree(scratch, ignore_errors=True)
    print("web quiz in Chromium: passed")


if __name__ == "__main__":
    main()
