"""Reads the question editor (and the quiz) through the accessibility bus only, as a screen reader does.

Usage:
  editor_by_screen_reader.py texts PID
      Prints what a screen reader gets from the windows of process PID now on the screen: each window's role and
      name, then the role and name (and a box's text) of every control shown in it, one a line; a table is
      named, not read cell by cell. Exits 1 when the process has no window on the bus yet.
  editor_by_screen_reader.py cell PID NUMBER COLUMN
      Prints what a screen reader reads of the editor's cell of question NUMBER in COLUMN (0: 番号), as
      「答え: meet」.
  editor_by_screen_reader.py active PID
      Prints the name of the window of process PID that the program itself takes for its active one, the one
      its keys go to. Exits 1 when it has none.
  editor_by_screen_reader.py named PID
      Fails unless every control (button, box, menu item, list, table) in the windows of process PID now on the
      screen has a name.
  editor_by_screen_reader.py guide PID
      Fails unless the guide window of process PID (ヘルプ → 使い方) is heard: its text, as a page (no Markdown
      marks) with its headings and its table of the widths, focused for the keys that scroll it.
  editor_by_screen_reader.py view PID TREE_FILE
      Works the editor with process id PID, opened on the question fixture (question N: prompt
      "練習問題 N（テスト）", lead-in "Lead N", follow-on "follow N.", answer "answerN", shown answer
      "正解の表示 N") with question 1 current, through the bus alone: its window, the menus, the table with its
      column headings and cells read with their column, the learner's view in its three scenes, the try box and
      its verdicts, and a name on every control. Writes the editor window's tree to TREE_FILE. Exits 1 with a
      message on the first thing a screen reader user could not hear or do.

Roles are compared as the numbers the program sends: their names come from the client library and change with
its version ("push button" became "button" in AT-SPI 2.56).
"""

import faulthandler
import re
import sys
import time

import pyatspi
from gi.repository import GLib

CAPTION_END = " — Tamvesio 問題エディタ"
COLUMNS = ["番号", "問題文", "前の英文", "後の英文", "答え", "表示する正解", "エラーと警告"]
# The menus and the commands each must offer, by their names without the mnemonic and the dots.
MENUS = {
    "ファイル": ["新規", "開く", "保存", "書き出し", "読み込み", "終了"],
    "編集": ["元に戻す", "やり直し", "切り取り", "コピー", "貼り付け", "検索"],
}
WINDOW_ROLES = (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT, pyatspi.ROLE_WINDOW)
# Controls a user works: each must have a name of its own.
CONTROL_ROLES = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_RADIO_BUTTON,
                 pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_TEXT, pyatspi.ROLE_TABLE,
                 pyatspi.ROLE_LIST, pyatspi.ROLE_COMBO_BOX)


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def children(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield child


def shown(node, into_tables=True):
    """`node` and every node under it that is on the screen, depth first."""
    yield node
    if node.getRole() == pyatspi.ROLE_TABLE and not into_tables:
        return
    for child in children(node):
        if showing(child):
            yield from shown(child, into_tables)


def windows_of(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [app for app in children(desktop) if app.get_process_id() == pid]
    return [window for app in apps for window in children(app)
            if window.getRole() in WINDOW_ROLES and showing(window)]


def heard(node):
    """One line of what a screen reader says of `node`: its role and name, and the text a box holds."""
    line = "%s: %s" % (node.getRoleName(), node.name)
    if node.getRole() == pyatspi.ROLE_TEXT:
        line += " = " + node.queryText().getText(0, -1)
    return line


def print_texts(pid):
    try:
        windows = windows_of(pid)
        lines = []
        for window in windows:
            lines.append(heard(window))
            lines += ["  " + heard(node) for node in shown(window, into_tables=False) if node is not window]
    except Exception as error:  # the tree changes while windows open and close: the caller asks again
        print("cannot read the accessibility tree of process %d: %s" % (pid, error), file=sys.stderr)
        return 1
    if not windows:
        print("process %d shows no window on the accessibility bus" % pid, file=sys.stderr)
        return 1
    print("\n".join(lines))
    return 0


def print_cell(pid, number, column):
    try:
        table = must_find("the editor's table", windows_of(pid)[0], pyatspi.ROLE_TABLE)
        print(table.queryTable().getAccessibleAt(number - 1, column).name)
        return 0
    except Exception as error:  # the caller asks again
        print("cannot read the cell of process %d: %s" % (pid, error), file=sys.stderr)
        return 1


def print_active_window(pid):
    try:
        for window in windows_of(pid):
            if window.getState().contains(pyatspi.STATE_ACTIVE):
                print(window.name)
                return 0
    except Exception as error:  # the caller asks again
        print("cannot read the accessibility tree of process %d: %s" % (pid, error), file=sys.stderr)
        return 1
    print("process %d has no active window" % pid, file=sys.stderr)
    return 1


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, find, seconds=10):
    """Polls find() until it returns something; fails after `seconds`."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump()
        try:
            found = find()
        except Exception:  # the tree changes under us
            found = None
        if found:
            return found
        time.sleep(0.05)
    fail("never found " + what)


def find(under, role, name=None, pattern=None):
    """The first node on the screen under `under` with this role and name (or name matching `pattern`)."""
    for node in shown(under):
        if node.getRole() != role:
            continue
        if name is not None and node.name != name:
            continue
        if pattern is not None and not re.fullmatch(pattern, node.name):
            continue
        return node
    return None


def must_find(what, under, role, name=None, pattern=None):
    """As find(), failing with `what` when there is no such node."""
    node = find(under, role, name, pattern)
    if node is None:
        fail("cannot hear " + what)
    return node


def bare(name):
    """A command's name without its mnemonic and dots: 「開く(O)...」 → 「開く」."""
    return re.sub(r"\(.\)|\.\.\.|…", "", name).strip()


def act(node, *names):
    """Does the first of the actions `names` that `node` offers (a button's Press, a radio button's Toggle)."""
    action = node.queryAction()
    offered = [action.getName(index) for index in range(action.nActions)]
    for name in names:
        if name in offered:
            action.doAction(offered.index(name))
            return
    fail("%r offers none of the actions %r, only %r" % (node.name, names, offered))


def dump(node, depth=0):
    states = [pyatspi.stateToString(s) for s in node.getState().getStates()]
    lines = ["%s%s 「%s」%s [%s]" % ("  " * depth, node.getRoleName(), node.name,
                                 " description=「%s」" % node.description if node.description else "",
                                 " ".join(s for s in states if s in ("showing", "focused", "editable", "checked")))]
    if node.getRole() == pyatspi.ROLE_TABLE:
        return lines + ["%s(%d cells)" % ("  " * (depth + 1), node.childCount)]
    for child in children(node):
        lines += dump(child, depth + 1)
    return lines


def check_menus(window):
    bar = must_find("a menu bar in the editor window", window, pyatspi.ROLE_MENU_BAR)
    titles = {bare(item.name): item for item in children(bar) if item.getRole() == pyatspi.ROLE_MENU_ITEM}
    print("menu bar: %s" % "、".join(item.name for item in titles.values()))
    for title, commands in MENUS.items():
        if title not in titles:
            fail("the menu bar has no menu %s, only %r" % (title, list(titles)))
        # A closed menu is on the bus too, as the menu item's child: a screen reader reads it as it opens.
        menu = next(children(titles[title]))
        offered = [bare(item.name) for item in children(menu) if item.getRole() == pyatspi.ROLE_MENU_ITEM]
        missing = [command for command in commands if command not in offered]
        if missing:
            fail("the menu %s lacks %r: it offers %r" % (title, missing, offered))
        print("menu %s: %s" % (title, "、".join(offered)))


def check_table(window):
    table = must_find("a table in the editor window", window, pyatspi.ROLE_TABLE)
    if not table.name:
        fail("the table has no name")
    cells = table.queryTable()
    if (cells.nRows, cells.nColumns) != (70, len(COLUMNS)):
        fail("the table %r has %d rows and %d columns" % (table.name, cells.nRows, cells.nColumns))
    headings = [cells.getColumnHeader(column).name for column in range(cells.nColumns)]
    if headings != COLUMNS:
        fail("the table's column headings read %r" % headings)
    print("table 「%s」: %d rows; columns %s" % (table.name, cells.nRows, "、".join(headings)))
    # Each cell is read with its column, as a form's field with its label.
    expected = {1: "問題文: 練習問題 1（テスト）", 4: "答え: answer1", 0: "番号: 1"}
    for column, reading in expected.items():
        cell = cells.getAccessibleAt(0, column)
        if cell.name != reading:
            fail("the cell of question 1 under %s reads %r, expected %r" % (COLUMNS[column], cell.name, reading))
    answer = cells.getAccessibleAt(11, 4)
    if answer.name != "答え: answer12":
        fail("the answer cell of question 12 reads %r" % answer.name)
    print("cells: %r; %r" % (cells.getAccessibleAt(0, 4).name, answer.name))
    # A cell with a problem says so, as its description.
    shown_answer = cells.getAccessibleAt(0, 5)
    if not shown_answer.description.startswith("警告: "):
        fail("the shown answer of question 1, which has a warning, describes itself as %r" % shown_answer.description)
    print("a cell's problem: %r" % shown_answer.description)
    # The number and the problems are not typed in, and say so.
    for column in (0, len(COLUMNS) - 1):
        cell = cells.getAccessibleAt(0, column)
        if not cell.description.endswith("読み取り専用"):
            fail("the cell of question 1 under %s describes itself as %r, not as read-only"
                 % (COLUMNS[column], cell.description))
    print("read-only cells: %r" % cells.getAccessibleAt(0, 0).description)


def check_learner_view(window):
    learner = must_find("the panel 学習者に見える画面", window, pyatspi.ROLE_PANEL, "学習者に見える画面")
    quiz = must_find("the quiz window in the learner's view", learner, pyatspi.ROLE_FRAME, "学習者に見える画面")
    prompt = wait_for("the prompt of question 1", lambda: find(quiz, pyatspi.ROLE_LABEL, "練習問題 1（テスト）"))
    box = must_find("the quiz window's answer box named after its line", quiz, pyatspi.ROLE_TEXT,
                    "Lead 1 （　　） follow 1.")
    submit = must_find("the quiz window's button Submit !", quiz, pyatspi.ROLE_PUSH_BUTTON, "Submit !")
    print("learner's view, question: %r; box %r; %r" % (prompt.name, box.name, submit.name))

    scenes = {bare(button.name): button for button in shown(learner)
              if button.getRole() == pyatspi.ROLE_RADIO_BUTTON}
    if sorted(scenes) != sorted(["問題", "正解", "不正解"]):
        fail("the scenes to choose read %r" % list(scenes))
    act(scenes["正解"], "Toggle", "Press")
    right = wait_for("the verdict 正解", lambda: find(quiz, pyatspi.ROLE_LABEL, "正解"))
    if find(quiz, pyatspi.ROLE_LABEL, "不正解") is not None:
        fail("the scene 正解 shows 不正解 too")
    act(scenes["不正解"], "Toggle", "Press")
    wrong = wait_for("the verdict 不正解", lambda: find(quiz, pyatspi.ROLE_LABEL, "不正解"))
    expected = wait_for("the expected answer", lambda: find(quiz, pyatspi.ROLE_LABEL, "正解は　正解の表示 1"))
    print("scenes: %r; %r with %r" % (right.name, wrong.name, expected.name))
    act(scenes["問題"], "Toggle", "Press")
    wait_for("the prompt again", lambda: not find(quiz, pyatspi.ROLE_LABEL, "不正解")
             and find(quiz, pyatspi.ROLE_LABEL, "練習問題 1（テスト）"))
    return learner, quiz


def check_try_box(learner, quiz):
    box = must_find("the box 答えを試す", learner, pyatspi.ROLE_TEXT, pattern=r"答えを試す.*")
    if not box.getState().contains(pyatspi.STATE_EDITABLE):
        fail("the box 答えを試す cannot be typed into")
    judge = must_find("the button 判定 beside the try box", learner, pyatspi.ROLE_PUSH_BUTTON, pattern=r"判定.*")
    print("try box: %r, button %r" % (box.name, judge.name))
    for typed, verdict, scene in (("answer1", "正解:", "正解"), ("Answer1", "不正解:", "不正解")):
        box.queryEditableText().setTextContents(typed)
        act(judge, "Press")
        said = wait_for("the verdict on %r" % typed,
                        lambda: find(learner, pyatspi.ROLE_LABEL, pattern=re.escape(verdict) + ".*"))
        # The verdict is the box's description too, so that it is read where the focus stays.
        if not box.description.startswith(verdict):
            fail("after %r the try box describes itself as %r" % (typed, box.description))
        wait_for("the scene %s after %r" % (scene, typed), lambda: find(quiz, pyatspi.ROLE_LABEL, scene))
        print("tried %r: %r" % (typed, said.name))


def check_every_control_named(window):
    controls = [node for node in shown(window, into_tables=False) if node.getRole() in CONTROL_ROLES]
    unnamed = ["%s in %s" % (node.getRoleName(), node.parent.name or node.parent.getRoleName())
               for node in controls if not node.name.strip()]
    if unnamed:
        fail("controls without a name in %r: %r" % (window.name, unnamed))
    print("every one of the %d controls shown in %r has a name" % (len(controls), window.name))
    return 0


def check_guide(pid):
    faulthandler.dump_traceback_later(30, exit=True)
    window = wait_for("the guide's window",
                      lambda: next((w for w in windows_of(pid) if w.name.startswith("使い方" + CAPTION_END[:3])), None))
    page = must_find("the guide's text", window, pyatspi.ROLE_LABEL, name="問題の書き方")
    text = page.queryText().getText(0, -1)
    for part in ["問題の書き方", "1. ファイルの形式", "English summary", "前の英文", "137 px", "英字で 12 文字ほど"]:
        if part not in text:
            fail("the guide's text lacks 「%s」; it starts: %r" % (part, text[:200]))
    for mark in ["|---", "## ", "**"]:
        if mark in text:
            fail("the guide is heard with its Markdown mark %r" % mark)
    if not page.getState().contains(pyatspi.STATE_FOCUSED):
        fail("the guide's text is not focused: its keys do not scroll it")
    print("the guide is heard as a page of %d characters, focused" % len(text))
    return 0


def check_view(pid, tree_file):
    faulthandler.dump_traceback_later(90, exit=True)
    window = wait_for("the editor's window", lambda: next(iter(windows_of(pid)), None))
    if not window.name.endswith(CAPTION_END):
        fail("the editor's window is called %r" % window.name)
    print("window: %r" % window.name)
    check_menus(window)
    check_table(window)
    learner, quiz = check_learner_view(window)
    check_try_box(learner, quiz)
    check_every_control_named(window)
    with open(tree_file, "w", encoding="utf-8") as out:
        out.write("\n".join(dump(window)) + "\n")
    print("the editor can be read by ear")
    return 0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "texts":
        return print_texts(int(sys.argv[2]))
    if len(sys.argv) == 5 and sys.argv[1] == "cell":
        return print_cell(int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]))
    if len(sys.argv) == 3 and sys.argv[1] == "active":
        return print_active_window(int(sys.argv[2]))
    if len(sys.argv) == 3 and sys.argv[1] == "named":
        return max([check_every_control_named(window) for window in windows_of(int(sys.argv[2]))] or [1])
    if len(sys.argv) == 3 and sys.argv[1] == "guide":
        return check_guide(int(sys.argv[2]))
    if len(sys.argv) == 4 and sys.argv[1] == "view":
        return check_view(int(sys.argv[2]), sys.argv[3])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
