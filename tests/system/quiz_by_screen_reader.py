"""Works the running program through the accessibility bus only, as a screen reader user would: reads the
title window, starts a quiz of two, reads the question and the answer box's name, answers wrongly and reads the
verdict and the expected answer during the pause, answers rightly, and reads the two result sentences.

Usage: quiz_by_screen_reader.py TREE_FILE PROGRAM...
Starts PROGRAM in the working directory once it listens to the bus, and ends it at the end. It runs with the question fixture (question N: prompt "練習問題 N（テスト）", lead-in "Lead N",
follow-on "follow N.", answer "answerN", shown answer "正解の表示 N"). Writes the accessibility tree of the quiz
window during the pause to TREE_FILE. Exits 1 with a message on the first thing a user could not hear.
"""

import faulthandler
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = "Tamvesio"
announcements = []  # descriptions announced on the focused answer box, in order


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump():
    """Delivers the accessibility events that have arrived."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, find, seconds=15):
    """Polls find() until it returns something, pumping events meanwhile; fails after `seconds`."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump()
        try:
            found = find()
        except Exception:  # the tree changes under us while windows open and close
            found = None
        if found:
            return found
        time.sleep(0.05)
    fail("never found " + what)


# Roles are compared as the numbers the program sends. Their names come from the client library and change
# with its version: AT-SPI 2.46 (Debian 12) calls role 43 "push button", 2.56 (Debian 13) "button".
BUTTON = pyatspi.ROLE_PUSH_BUTTON
LABEL = pyatspi.ROLE_LABEL
TEXT = pyatspi.ROLE_TEXT


def role(node):
    return node.getRole()


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == "tamvesio":
            return app
    return None


def showing_window():
    """The one window of the program on the screen, or None."""
    app = program()
    if app is None:
        return None
    windows = [app.getChildAtIndex(i) for i in range(app.childCount)]
    windows = [w for w in windows if w is not None and showing(w)]
    return windows[0] if len(windows) == 1 else None


def find(window, wanted_role, name=None, pattern=None):
    """The showing node of `window` with this role and name (or name matching `pattern`), or None."""
    for node in walk(window):
        if role(node) != wanted_role or not showing(node):
            continue
        if name is not None and node.name != name:
            continue
        if pattern is not None and not re.fullmatch(pattern, node.name):
            continue
        return node
    return None


def press(button):
    action = button.queryAction()
    for index in range(action.nActions):
        if action.getName(index) == "Press":
            action.doAction(index)
            return
    fail("the button %r has no Press action" % button.name)


def type_into(box, text):
    box.queryEditableText().setTextContents(text)


def dump(node, depth=0):
    states = [pyatspi.stateToString(s) for s in node.getState().getStates()]
    lines = ["%s%s 「%s」%s [%s]" % ("  " * depth, node.getRoleName(), node.name,
                                 " description=「%s」" % node.description if node.description else "",
                                 " ".join(s for s in states if s in ("showing", "focused", "editable")))]
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            lines += dump(child, depth + 1)
    return lines


def on_property_change(event):
    # Qt sends the object with the event, not the new text: the text is read from the object itself.
    if event.type != "object:property-change:accessible-description":
        return
    try:
        source = event.source
        if role(source) == TEXT and source.description:
            announcements.append(source.description)
    except Exception:  # an object of a window that has closed since
        pass


def main():
    tree_file = sys.argv[1]
    # A call into the bus that never returns would otherwise end only at the test's own time-out, silently:
    # well before that, print where it hung and give up.
    faulthandler.dump_traceback_later(90, exit=True)
    # Listening before the program starts: it learns from the registry which events anyone wants.
    pyatspi.Registry.registerEventListener(on_property_change, "object:property-change")
    running = subprocess.Popen(sys.argv[2:], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    try:
        work_the_quiz(tree_file)
    finally:
        running.terminate()
        running.wait()


def work_the_quiz(tree_file):
    # The title window, once its letters have slid in and the rest is shown.
    title = wait_for("the title window", showing_window)
    if title.name != TITLE:
        fail("the title window is called %r" % title.name)
    begin = wait_for("「Let's begin !」", lambda: find(title, BUTTON, "Let's begin !"))
    letters = "".join(n.name for n in walk(title) if role(n) == LABEL and len(n.name) == 1)
    rest = wait_for("the rest of the title", lambda: find(title, LABEL, "vesio"))
    print("title window: %r, letters %r + %r" % (title.name, letters, rest.name))
    if letters + rest.name != TITLE:
        fail("the title reads %r" % (letters + rest.name))
    count = find(title, TEXT, "挑戦問題数")
    if count is None:
        fail("no text box named 挑戦問題数")
    if find(title, LABEL, "挑戦問題数") is None:
        fail("the label 挑戦問題数 cannot be read")
    print("count box: %r holds %r" % (count.name, count.queryText().getText(0, -1)))
    type_into(count, "2")
    press(begin)

    # The first question: the prompt, and the box named after its line.
    quiz = wait_for("the quiz window", lambda: (lambda w: w if w and find(w, BUTTON, "Submit !") else None)(
        showing_window()))
    if quiz.name != TITLE:
        fail("the quiz window is called %r" % quiz.name)
    prompt = wait_for("the prompt", lambda: find(quiz, LABEL, pattern=r"練習問題 \d+（テスト）"))
    number = re.search(r"\d+", prompt.name).group(0)
    box = find(quiz, TEXT, "Lead %s （　　） follow %s." % (number, number))
    if box is None:
        names = [n.name for n in walk(quiz) if role(n) == TEXT]
        fail("the answer box is not named after its line: %r" % names)
    print("question: %r; answer box: %r" % (prompt.name, box.name))
    if not box.getState().contains(pyatspi.STATE_FOCUSED):
        fail("the answer box does not have the focus")

    # A wrong answer: during the pause the verdict and the expected answer can be read, and were announced.
    type_into(box, "wrong")
    press(find(quiz, BUTTON, "Submit !"))
    verdict = wait_for("the verdict 不正解", lambda: find(quiz, LABEL, "不正解"), seconds=2)
    expected = "正解は　正解の表示 %s" % number
    line = wait_for("the expected answer", lambda: find(quiz, LABEL, expected), seconds=2)
    wait_for("the announcement", lambda: announcements, seconds=2)
    print("pause: %r, %r; announced: %r" % (verdict.name, line.name, announcements))
    if announcements[0] != "不正解　" + expected:
        fail("the announcement was %r" % announcements[0])
    if not box.getState().contains(pyatspi.STATE_FOCUSED):
        fail("the answer box lost the focus during the pause")
    with open(tree_file, "w", encoding="utf-8") as out:
        out.write("\n".join(dump(quiz)) + "\n")

    # The second question, answered rightly.
    second = wait_for("the second question", lambda: find(quiz, BUTTON, "Submit !"), seconds=5)
    prompt = wait_for("the second prompt", lambda: find(quiz, LABEL, pattern=r"練習問題 \d+（テスト）"))
    number = re.search(r"\d+", prompt.name).group(0)
    box = find(quiz, TEXT, "Lead %s （　　） follow %s." % (number, number))
    if box is None:
        fail("the second answer box is not named after its line")
    type_into(box, "answer" + number)
    press(second)
    wait_for("the verdict 正解", lambda: find(quiz, LABEL, "正解"), seconds=2)

    # The results.
    results = wait_for("the results window", lambda: (lambda w: w if w and find(w, BUTTON, "最初に戻る")
                                                      else None)(showing_window()), seconds=10)
    if results.name != TITLE:
        fail("the results window is called %r" % results.name)
    result = wait_for("the result sentence", lambda: find(results, LABEL, "あなたは 2問中 1問正解しました"))
    rate = wait_for("the rate", lambda: find(results, LABEL, "正答率 50％"))
    print("results: %r, %r" % (result.name, rate.name))
    print("the quiz can be done by ear")


main()
